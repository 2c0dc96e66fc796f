#pragma once
// Qt implementations of the desktop services.
#include <QPrinter>
#include <memory>

#include "ui/platform/Servizi.h"

namespace Piattaforma {

class DialoghiQt final : public ServizioDialoghi {
public:
    std::optional<std::string> ApriFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                        const std::string& cartella) override;
    std::optional<FileScelto> SalvaFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                        const std::string& nomePredefinito, const std::string& cartella) override;
    std::optional<long> ScegliColore(QWidget* owner, long bgrIniziale) override;
    std::optional<int> ImpostaStampante(QWidget* owner) override;
};

class StampaQt final : public ServizioStampa {
public:
    bool Stampa(const ::Stampa::Documento& doc) override;
    bool StampaImmagine(QWidget* finestra, int copie) override;
    int LarghezzaFoglioTwips() override;
};

// The printer the dialogs and the printing share for the whole run.
QPrinter& StampanteCondivisa();

class DesktopQt final : public ServizioDesktop {
public:
    bool ApriIndirizzo(const std::string& indirizzo) override;
    bool Connesso() override;
    bool AvviaProgramma(const std::string& nome) override;
};

class ReteQt final : public ServizioRete {
public:
    RispostaRete Scarica(const std::string& indirizzo, int timeoutMs, std::size_t massimoByte,
                         const std::function<bool()>& annulla) override;
};

// "File di testo (*.Txt)|*.Txt" -> "File di testo (*.Txt)" entries for Qt dialogs.
QString FiltroQt(const std::string& filtro);

} // namespace Piattaforma

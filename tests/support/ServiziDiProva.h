#pragma once
// Scripted doubles of the desktop services, and one fixture that installs them all
// with a temporary program folder for window tests.
#include <atomic>
#include <QImage>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform/Servizi.h"
#include "ui/platform/TastoEsc.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace Prova {

class DialoghiDiProva final : public Piattaforma::ServizioDialoghi {
public:
    DialoghiDiProva() { Piattaforma::ImpostaDialoghi(this); }
    ~DialoghiDiProva() override { Piattaforma::ImpostaDialoghi(nullptr); }

    // Answers, in order; an empty queue answers "cancelled".
    std::deque<std::optional<std::string>> fileDaAprire;
    std::deque<std::optional<std::string>> fileDaSalvare;
    std::deque<int> filtriScelti;   // the filter left chosen with each file saved; 0 when empty
    std::deque<std::optional<long>> colori;
    std::deque<std::optional<int>> copie;

    struct Chiamata { std::string tipo, titolo, filtro, predefinito, cartella; };
    std::vector<Chiamata> chiamate;

    std::optional<std::string> ApriFile(QWidget*, const std::string& titolo, const std::string& filtro,
                                        const std::string& cartella) override;
    std::optional<Piattaforma::FileScelto> SalvaFile(QWidget*, const std::string& titolo, const std::string& filtro,
                                                     const std::string& nome, const std::string& cartella) override;
    std::optional<long> ScegliColore(QWidget*, long iniziale) override;
    std::optional<int> ImpostaStampante(QWidget*) override;
};

class StampaDiProva final : public Piattaforma::ServizioStampa {
public:
    StampaDiProva() { Piattaforma::ImpostaStampante(this); }
    ~StampaDiProva() override { Piattaforma::ImpostaStampante(nullptr); }
    bool Stampa(const ::Stampa::Documento& doc) override;
    bool StampaImmagine(QWidget* finestra, int copie) override;
    int LarghezzaFoglioTwips() override { return larghezzaFoglioTwips; }

    std::vector<::Stampa::Documento> documenti;   // one per print job
    std::vector<std::string> immagini;            // objectName of each window printed as an image
    std::vector<int> larghezzeImmagini;           // its width in pixels as it was printed
    std::vector<int> copieImmagini;               // the copies of it in the job
    std::vector<QImage> figure;                   // its picture as it was printed
    // Called with each window printed as an image, while it still exists.
    std::function<void(QWidget*)> allaStampaImmagine;
    int larghezzaFoglioTwips = 11906;             // A4
    bool guasta = false;                          // every job fails
};

class DesktopDiProva final : public Piattaforma::ServizioDesktop {
public:
    DesktopDiProva() { Piattaforma::ImpostaDesktop(this); }
    ~DesktopDiProva() override { Piattaforma::ImpostaDesktop(nullptr); }
    bool ApriIndirizzo(const std::string& i) override { indirizzi.push_back(i); return true; }
    bool Connesso() override { return connesso; }
    bool AvviaProgramma(const std::string& n) override { programmi.push_back(n); return programmaPresente; }

    std::vector<std::string> indirizzi;
    std::vector<std::string> programmi;
    bool connesso = true;
    bool programmaPresente = false;
};

class GuidaDiProva final : public Piattaforma::ServizioGuida {
public:
    GuidaDiProva() { Piattaforma::ImpostaGuida(this); }
    ~GuidaDiProva() override { Piattaforma::ImpostaGuida(nullptr); }
    void MostraArgomento(QWidget*, int contesto) override { argomenti.push_back(contesto); }
    void Chiudi() override { ++chiusure; }
    std::vector<int> argomenti;
    int chiusure = 0;
};

// The Esc key as the test holds it: down while `premuto` is true.
class TastoEscDiProva final : public Piattaforma::ServizioTastoEsc {
public:
    TastoEscDiProva() { Piattaforma::ImpostaTastoEsc(this); }
    ~TastoEscDiProva() override { Piattaforma::ImpostaTastoEsc(nullptr); }
    bool EscPremuto() const override { return premuto.load(); }
    std::atomic<bool> premuto{false};
};

// Everything a window test needs: a program folder with archives (fill it, then Apri()),
// and every platform service scripted. Windows left open are closed at the end.
struct AmbienteFinestre {
    AmbienteFinestre();
    ~AmbienteFinestre();

    CartellaProgramma cartella;
    MessaggiDiProva messaggi;
    DialoghiDiProva dialoghi;
    StampaDiProva stampa;
    DesktopDiProva desktop;
    GuidaDiProva guida;
    TastoEscDiProva tastoEsc;
};

} // namespace Prova

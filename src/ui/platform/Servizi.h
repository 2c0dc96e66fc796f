#pragma once
// The desktop services the windows use, each behind a small interface: the Qt
// implementation serves the program, a scripted double serves the tests
// (tests/support/ServiziDiProva.h). Messages are in core/base/Messaggi.h (the domain calls them).
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/base/Stampa.h"

class QWidget;
class QPagedPaintDevice;

namespace Piattaforma {

// The file chosen in a save dialog and the filter left chosen (its place in the list, from 0).
struct FileScelto {
    std::string file;
    int filtro = 0;
};

// Open, save and colour dialogs, and the printer dialog.
class ServizioDialoghi {
public:
    virtual ~ServizioDialoghi() = default;
    // filtro in the classic form "File di testo (*.Txt)|*.Txt|Tutti (*.*)|*.*".
    virtual std::optional<std::string> ApriFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                                const std::string& cartella) = 0;
    // Opens in `cartella` (the dialog's own choice when empty) with the name proposed.
    virtual std::optional<FileScelto> SalvaFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                                const std::string& nomePredefinito, const std::string& cartella) = 0;
    // BGR colour; nullopt when cancelled.
    virtual std::optional<long> ScegliColore(QWidget* owner, long bgrIniziale) = 0;
    // The printer dialog: the number of copies chosen, nullopt when cancelled.
    virtual std::optional<int> ImpostaStampante(QWidget* owner) = 0;
};

// The printer chosen in the last printer dialog (or the default one).
class ServizioStampa {
public:
    virtual ~ServizioStampa() = default;
    // Prints one document as one job. False when printing failed (nothing more is sent).
    virtual bool Stampa(const ::Stampa::Documento& doc) = 0;
    // Prints the window as it looks on the screen, `copie` copies each on a sheet of its own,
    // as one job. False when printing failed.
    virtual bool StampaImmagine(QWidget* finestra, int copie) = 0;
    // The width of the sheet StampaImmagine prints on, in twips.
    virtual int LarghezzaFoglioTwips() = 0;
};

// Web and mail addresses handed to the desktop; the connection state.
class ServizioDesktop {
public:
    virtual ~ServizioDesktop() = default;
    virtual bool ApriIndirizzo(const std::string& indirizzo) = 0;   // http(s) or mailto
    virtual bool Connesso() = 0;
    // Starts a program found on the PATH (the system information tool); false when absent.
    virtual bool AvviaProgramma(const std::string& nome) = 0;
};

// Compiled help at a topic number.
class ServizioGuida {
public:
    virtual ~ServizioGuida() = default;
    virtual void MostraArgomento(QWidget* owner, int contesto) = 0;
    virtual void Chiudi() = 0;
};

// HTTP download of an address to bytes.
struct RispostaRete {
    bool riuscita = false;     // a response arrived (any status)
    bool annullata = false;    // the caller cancelled
    bool scaduta = false;      // time-out
    int stato = 0;             // HTTP status
    std::string tipo;          // Content-Type
    std::string corpo;         // body bytes
    std::string errore;        // what went wrong, when not riuscita
    int codice = 0;            // the transfer's error number (0: none)
};
class ServizioRete {
public:
    virtual ~ServizioRete() = default;
    // Blocks while processing events; `annulla` is polled and stops the transfer when true.
    virtual RispostaRete Scarica(const std::string& indirizzo, int timeoutMs, std::size_t massimoByte,
                                 const std::function<bool()>& annulla) = 0;
};

ServizioDialoghi& Dialoghi();
ServizioStampa& Stampante();
ServizioDesktop& Desktop();
ServizioGuida& Guida();
ServizioRete& Rete();
void ImpostaDialoghi(ServizioDialoghi* s);
void ImpostaStampante(ServizioStampa* s);
void ImpostaDesktop(ServizioDesktop* s);
void ImpostaGuida(ServizioGuida* s);
void ImpostaRete(ServizioRete* s);

// Draws a document on any Qt paint device set up as a printer (also a PDF writer).
bool DisegnaDocumento(QPagedPaintDevice& dispositivo, const ::Stampa::Documento& doc);
// Writes a document to a PDF file (for a look at a printout, and in tests).
bool ScriviPdf(const ::Stampa::Documento& doc, const QString& percorso);

} // namespace Piattaforma

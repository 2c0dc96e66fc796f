#pragma once
// The services of the desktop that domain code needs, seen from the domain side.
// The windows install the Qt implementations at start-up; tests install scripted doubles.
// Message box styles and answers keep the classic numeric values, so a message reads
// as it was designed: MsgBox("Data errata !", vbExclamation).
#include <string>

namespace Messaggi {

// Buttons
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Answers
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Title shown when a message is given none.
inline constexpr const char* TitoloProgramma = "Stellvoro 2";

struct Messaggio {
    std::string testo;
    int stile = vbOKOnly;
    std::string titolo;   // empty: the program's own title

    int Pulsanti() const { return stile & 0x0F; }
    int Icona() const { return stile & 0xF0; }
    int Predefinito() const { return (stile & 0xF00) >> 8; }   // 0, 1, 2
};

class ServizioMessaggi {
public:
    virtual ~ServizioMessaggi() = default;
    virtual int Mostra(const Messaggio& m) = 0;
};

// The service in use; nullptr restores the silent default (answers OK / the default button).
void ImpostaServizioMessaggi(ServizioMessaggi* s);
ServizioMessaggi* ServizioMessaggiCorrente();

// Shows a message and returns the answer (vbOK, vbYes, ...).
int MsgBox(const std::string& testo, int stile = vbOKOnly, const std::string& titolo = {});

} // namespace Messaggi

/*
 * Shows a Messaggi::Messaggio as a modal QMessageBox parented to the active window and returns the
 * program's answer code for the button pressed. The message's flags are translated into a Qt icon
 * and a set of Italian buttons. InstallaServiziQt registers one static instance as the message
 * service.
 */
#include "ui/platform/MessaggiQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace Piattaforma {
using namespace Messaggi;

int MessaggiQt::Mostra(const Messaggio& m)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(m.titolo.empty() ? std::string(TitoloProgramma) : m.titolo));
    QString testo = QString::fromStdString(m.testo);
    // CR LF pairs and lone CRs become LF, so each line break shows once.
    testo.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(testo);
    switch (m.Icona()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Each button carries the answer code returned when it is clicked. The vector's order is the
    // order in which buttons are added, and the order that Predefinito indexes.
    struct Pulsante { const char* testo; int risposta; QMessageBox::ButtonRole ruolo; };
    std::vector<Pulsante> pulsanti;
    switch (m.Pulsanti()) {
    case vbOKCancel: pulsanti = {{"OK", vbOK, QMessageBox::AcceptRole}, {"Annulla", vbCancel, QMessageBox::RejectRole}}; break;
    case vbAbortRetryIgnore:
        pulsanti = {{"Interrompi", vbAbort, QMessageBox::RejectRole}, {"Riprova", vbRetry, QMessageBox::AcceptRole},
                    {"Ignora", vbIgnore, QMessageBox::AcceptRole}};
        break;
    case vbYesNoCancel:
        pulsanti = {{"Sì", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole},
                    {"Annulla", vbCancel, QMessageBox::RejectRole}};
        break;
    case vbYesNo: pulsanti = {{"Sì", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole}}; break;
    case vbRetryCancel: pulsanti = {{"Riprova", vbRetry, QMessageBox::AcceptRole}, {"Annulla", vbCancel, QMessageBox::RejectRole}}; break;
    default: pulsanti = {{"OK", vbOK, QMessageBox::AcceptRole}}; break;
    }
    std::vector<QPushButton*> creati;
    for (const auto& p : pulsanti) creati.push_back(box.addButton(QString::fromUtf8(p.testo), p.ruolo));
    // Predefinito is a zero-based index into the buttons added. A negative index wraps to a huge
    // size_t and, like one past the end, leaves Qt's own default.
    const std::size_t predefinito = static_cast<std::size_t>(m.Predefinito());
    if (predefinito < creati.size()) box.setDefaultButton(creati[predefinito]);
    // Esc answers like the last button for questions with Cancel or No, OK otherwise.
    box.setEscapeButton(creati.back());
    box.exec();
    // The clicked button's answer is returned. If no created button matches, the last button's
    // answer is returned, the same one Esc gives.
    for (std::size_t i = 0; i < creati.size(); ++i)
        if (box.clickedButton() == creati[i]) return pulsanti[i].risposta;
    return pulsanti.back().risposta;
}

void InstallaServiziQt()
{
    // Static, so the pointer handed over stays valid for the whole run. Repeated calls register
    // the same object.
    static MessaggiQt messaggi;
    ImpostaServizioMessaggi(&messaggi);
}

} // namespace Piattaforma

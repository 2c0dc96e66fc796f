#pragma once
// Class cHtmlHelp: the compiled help of the program. The help is a Qt Help collection
// ("Stellvoro.qhc" with "Stellvoro.qch" in the program folder) whose pages carry the
// topic numbers the windows ask for; it is shown in the program's help viewer.
// The program installs the one object of the run as the help service
// (Piattaforma::Guida()), so every help button reaches it through MostraArgomento.
#include <QPointer>
#include <QUrl>
#include <memory>
#include <string>

#include "ui/platform/Servizi.h"

class QHelpEngine;
class QTextBrowser;
class QWidget;

class cHtmlHelp final : public Piattaforma::ServizioGuida {
public:
    cHtmlHelp();
    ~cHtmlHelp() override;
    cHtmlHelp(const cHtmlHelp&) = delete;
    cHtmlHelp& operator=(const cHtmlHelp&) = delete;

    // The window the help is called for (the main window).
    QWidget* HelpWindow() const { return helpWindow_; }
    void HelpWindow(QWidget* finestra) { helpWindow_ = finestra; }
    // The collection file; a "::/" and what follows it (a topic path) is not part of it.
    const std::string& HelpFile() const { return helpFile_; }
    void HelpFile(const std::string& file);

    // Each display member returns the help viewer, or nullptr when nothing was shown.
    QWidget* DisplayContext(int TopicNum);
    // A page of the collection by its file name ("restrizioni.html"); empty: the first page.
    QWidget* DisplayTopic(const std::string& TopicName);
    // A short text in a pop-up near the active window.
    QWidget* PopUp(const std::string& Text);
    QWidget* DisplaySearch();
    QWidget* DisplayTOC();
    QWidget* DisplayIndex(const std::string& sKeyWord);
    // The topic of a control (its property "HelpContextID"); none: the focused control.
    QWidget* HelpContextPop(QWidget* elControl = nullptr);
    // The page of a topic number. laVentana names a viewer window; the program passes "".
    QWidget* HelpContext(int TopicNum, const std::string& laVentana = {});

    // The file a help call is made on: the clean file, followed by " >" and the window
    // name when one is given.
    std::string FileChiamata(const std::string& laVentana = {}) const;
    // The page of a topic number in the collection; empty when the collection lacks it.
    QUrl IndirizzoArgomento(int TopicNum);
    // The viewer, when it exists.
    QWidget* Visualizzatore() const;

    // Help service.
    void MostraArgomento(QWidget* owner, int contesto) override;
    void Chiudi() override;

private:
    std::string CleanHelpFile() const;
    // The engine on the clean file, opened on first use; nullptr when it cannot be read.
    QHelpEngine* Motore();
    // Shows the viewer at a page; a missing collection shows a page saying so.
    QWidget* MostraPagina(const QUrl& pagina, const QString& assente);

    QPointer<QWidget> helpWindow_;
    std::string helpFile_;
    std::unique_ptr<QHelpEngine> motore_;
    std::string fileMotore_;
    bool motoreValido_ = false;
    QPointer<QWidget> visualizzatore_;
};

namespace Lotto {
// The help object of the run: created by the main window's first load, released when
// it closes.
inline std::unique_ptr<cHtmlHelp> Guida;
// Creates the help object on "Stellvoro.qhc" of the program folder, bound to the main
// window, and installs it as the help service.
void CreaGuida(QWidget* finestraPrincipale);
// Closes the viewer, removes the help service and releases the object.
void RilasciaGuida();
} // namespace Lotto

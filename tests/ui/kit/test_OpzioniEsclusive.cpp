// Every window's option buttons make one choice per set: a click ticks the button, unticks the
// others of its set and leaves the window's other choices alone, whatever frame holds them.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <functional>

#include "ui/ambo/frmAmboEnucleato.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"
#include "ui/app/frmColori.h"
#include "ui/app/frmEsclusioni.h"
#include "ui/archive/frm10Estrazioni10eLotto.h"
#include "ui/archive/frm10EstrazioniSuperEnaLotto.h"
#include "ui/archive/frmAggiornaInternet.h"
#include "ui/archive/frmAggiornaSuperInternet.h"
#include "ui/archive/frmAggiornamenti.h"
#include "ui/archive/frmAggiornamentiSuper.h"
#include "ui/archive/frmEsportazione.h"
#include "ui/archive/frmInputEstrazioni.h"
#include "ui/archive/frmInputEstrazioniSuperEnalotto.h"
#include "ui/archive/frmStampaEstrazioni.h"
#include "ui/archive/frmStampaEstrazioni10eLotto.h"
#include "ui/archive/frmStampaEstrazioniSuperEnalotto.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/kit/Finestre.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "ui/precursors/frmSceltaPrecursori.h"
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"
#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"
#include "ui/searches/frmAmbateAmbiTerniMulti.h"
#include "ui/searches/frmNumeriSimpatici.h"
#include "ui/searches/frmPuntiIncogniti.h"
#include "ui/searches/frmUtility.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// Opens window type T through Finestre::Mostra with no parent, for windows whose constructor needs
// no extra argument.
template <class T>
QWidget* Apri()
{
    return Finestre::Mostra<T>(nullptr);
}

// Opens every window listed, counts its option buttons, and expects ScelteNonEsclusive to report
// nothing for any of them.
TEST(OpzioniEsclusiveTest, OgniInsiemeDiOpzioniEUnaSolaScelta)
{
    // The formations window's session, as the main window keeps it (it outlives every window).
    Precursori::SessioneFormazioniNumeriche formazioni;
    Prova::AmbienteFinestre amb;
    // The shipped archives are loaded so that windows needing draw data can open.
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    struct Caso {
        const char* nome;
        std::function<QWidget*()> apri;
    };
    const Caso casi[] = {
        {"frmColori", Apri<frmColori>},
        {"frmEsclusioni", Apri<frmEsclusioni>},
        {"frmInputEstrazioni", Apri<frmInputEstrazioni>},
        {"frmInputEstrazioniSuperEnalotto", Apri<frmInputEstrazioniSuperEnalotto>},
        {"frmAggiornamenti", Apri<frmAggiornamenti>},
        {"frmAggiornamentiSuper", Apri<frmAggiornamentiSuper>},
        {"frmAggiornaInternet", Apri<frmAggiornaInternet>},
        {"frmAggiornaSuperInternet", Apri<frmAggiornaSuperInternet>},
        {"frmEsportazione", Apri<frmEsportazione>},
        {"frmStampaEstrazioni", Apri<frmStampaEstrazioni>},
        {"frmStampaEstrazioniSuperEnalotto", Apri<frmStampaEstrazioniSuperEnalotto>},
        {"frmStampaEstrazioni10eLotto", Apri<frmStampaEstrazioni10eLotto>},
        {"frm10EstrazioniSuperEnaLotto", Apri<frm10EstrazioniSuperEnaLotto>},
        {"frm10Estrazioni10eLotto", Apri<frm10Estrazioni10eLotto>},
        {"frmCostruttore", Apri<frmCostruttore>},
        {"frmSceltaPrecursori", [&] { return static_cast<QWidget*>(Finestre::Mostra<frmSceltaPrecursori>(nullptr, formazioni)); }},
        {"frmPrecursoriScalverno", Apri<frmPrecursoriScalverno>},
        {"frmPrecursoriScalvernoSuper", Apri<frmPrecursoriScalvernoSuper>},
        {"frmPrecursoriScalverno10eLotto", Apri<frmPrecursoriScalverno10eLotto>},
        {"frmPrecursoriScalvernoGruppi",
         [&] { return static_cast<QWidget*>(Finestre::Mostra<frmPrecursoriScalvernoGruppi>(nullptr, formazioni)); }},
        {"frmPrecursoriFioccardu", Apri<frmPrecursoriFioccardu>},
        {"frmAmboEnucleato", Apri<frmAmboEnucleato>},
        {"frmStatisticaGenerale",
         [] {
             // frmStatisticaGenerale is reached only by pressing cdmVediFormStatistica on
             // frmAmboEnucleato, then fetched with Istanza.
             Prova::Premi(Finestre::Mostra<frmAmboEnucleato>(nullptr), "cdmVediFormStatistica");
             return static_cast<QWidget*>(Finestre::Istanza<frmStatisticaGenerale>());
         }},
        {"frmStatisticaAmbiMatematici",
         [] {
             // frmStatisticaAmbiMatematici is opened the same way, by the Command1 button of
             // frmAmboEnucleato.
             Prova::Premi(Finestre::Mostra<frmAmboEnucleato>(nullptr), "Command1");
             return static_cast<QWidget*>(Finestre::Istanza<frmStatisticaAmbiMatematici>());
         }},
        {"frmConsultaEstrazioni", [] { return static_cast<QWidget*>(Finestre::Nuova<frmConsultaEstrazioni>(nullptr)); }},
        {"frmPuntiIncogniti", Apri<frmPuntiIncogniti>},
        {"frmAmbateAmbiTerniMulti", Apri<frmAmbateAmbiTerniMulti>},
        {"frmNumeriSimpatici", Apri<frmNumeriSimpatici>},
        {"frmUtility", Apri<frmUtility>},
    };
    int opzioni = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget* f = c.apri();
        // A window that fails to open ends the whole test, because the loop below would
        // dereference it.
        ASSERT_NE(f, nullptr);
        opzioni += static_cast<int>(f->findChildren<QRadioButton*>().size());
        // Joining the reports gives one failure message naming every set at fault; an empty string
        // means each set makes one choice.
        EXPECT_EQ(Prova::ScelteNonEsclusive(f).join("\n").toStdString(), "");
        f->close();
        // Events are processed so the closed window is dealt with before the next one opens.
        Prova::ElaboraEventi();
    }
    EXPECT_GT(opzioni, 40);   // the walk reached the windows that have option buttons
}

} // namespace

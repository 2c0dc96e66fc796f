// What the builder answers to its capogioco panel (FrameAbbinamenti) and its lunghetta
// panel (fraLunghette), and the sortite detail windows: the panels carry their handlers and
// ask here for what the rest of the window holds.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Verifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/builder/FormeCostruttore.h"

void frmCostruttore::CollegaAbbinamenti()
{
    connect(abbinamenti_, &PannelloAbbinamenti::PassoChiesto, this,
            [this](int verso) { abbinamenti_->Passa(verso, LeggiOpzioni().IndiceMensileScelto); });
    // The paired numbers are those of the algorithm verified last.
    connect(abbinamenti_, &PannelloAbbinamenti::AbbinatiChiesti, this, [this] {
        abbinamenti_->CalcolaAbbinati(LeggiOpzioni(), verifica_->Codice());
    });
    connect(abbinamenti_, &PannelloAbbinamenti::DataAbbinati, opzioni_, &PannelloOpzioni::ScriviDataFine);
    connect(abbinamenti_, &PannelloAbbinamenti::ColpiMancanti, opzioni_, [this] { opzioni_->Fuoco("txtColpi"); });
    connect(abbinamenti_, &PannelloAbbinamenti::RuoteLette, this,
            [this](const std::array<bool, 12>& ricerca, const std::array<bool, 12>& gioco) {
                sessione_.RuoteRicerca = ricerca;
                sessione_.Parametri.RuoteGioco = gioco;
            });
    connect(abbinamenti_, &PannelloAbbinamenti::CapoAbbinamentiChiesto, this,
            [this] { abbinamenti_->ApriCapoAbbinamenti(LeggiOpzioni().RuoteGioco, convergenze_->Previsioni()); });
    connect(abbinamenti_, &PannelloAbbinamenti::SalvaChiesto, this, &frmCostruttore::cmdPrintTofileAbbinamenti_Click);

    // The lunghetta of the algorithms found: those in play are the ones "Seleziona algoritmi
    // in corso" ticks, each forecast is read after a full verification; the ticks, the
    // forecast and the cases verified last are cleared afterwards.
    connect(risultati_, &PannelloRisultati::LunghetteChieste, lunghetta_, &QWidget::show);
    connect(lunghetta_, &PannelloLunghetta::Vai, this, [this] {
        const Costruttore::OpzioniCostruttore opzioni = LeggiOpzioni();
        PannelloLunghetta::Algoritmi a;
        for (const auto& riga : algoritmi_->Valori()) a.Testi.push_back(riga.Testo);
        a.SegnaInGioco = [this] {
            algoritmi_->SpuntaTutte(false);
            risultati_->PremiSelezionaAlgoInCorso();
            std::vector<bool> inGioco;
            for (int r = 0; r < algoritmi_->Righe(); ++r) inGioco.push_back(algoritmi_->Spuntata(r));
            return inGioco;
        };
        a.Previsione = [this, &a, &opzioni](std::size_t i, int colpi) {
            const int r = static_cast<int>(i);
            const std::string codice = algoritmi_->Etichetta(r);
            const auto [spia1, spia2] =
                Costruttore::ValoriSpia(algoritmi_->Dato(r).SottoVoci[3], opzioni.TipoSpia == Costruttore::TipoSpia::Ambo);
            verifica_->Occupato = false;
            verifica_->VerificaAlgoritmo(a.Testi[i], codice, spia1, 0, colpi, spia2);
            return verifica_->Capo().toStdString();
        };
        if (!lunghetta_->Componi(opzioni, a)) return;
        verifica_->Occupato = false;
        algoritmi_->SpuntaTutte(false);
        verifica_->SvuotaCasi();
    });

    // Each press opens one more sortite detail window, with the occurrences of that moment;
    // "Excel" has no action.
    connect(risultati_, &PannelloRisultati::ListaSortiteChiesta, this, [this] {
        if (auto* f = frmListaSortite::Apri(this, risultati_->Uscite(), risultati_->ColonnaSpia()))
            FinestraListaSortite = f;
    });
}

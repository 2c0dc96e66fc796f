// What the builder answers to its capogioco panel (FrameAbbinamenti) and its lunghetta
// panel (fraLunghette): the panels carry their handlers and ask here for what the rest of
// the window holds.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Verifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/FormeCostruttore.h"

void frmCostruttore::CollegaAbbinamenti()
{
    connect(abbinamenti_, &PannelloAbbinamenti::PassoChiesto, this,
            [this](int verso) { abbinamenti_->Passa(verso, LeggiOpzioni().Opzioni.IndiceMensileScelto); });
    // The paired numbers are those of the algorithm verified last; the draw they count from
    // becomes the end date.
    connect(abbinamenti_, &PannelloAbbinamenti::AbbinatiChiesti, this, [this] {
        LeggiOpzioni();
        abbinamenti_->CalcolaAbbinati(verifica_->Codice());
    });
    connect(abbinamenti_, &PannelloAbbinamenti::DataAbbinati, this, &frmCostruttore::ImpostaDataFine);
    connect(abbinamenti_, &PannelloAbbinamenti::ColpiMancanti, opzioni_, [this] { opzioni_->Fuoco("txtColpi"); });
    connect(abbinamenti_, &PannelloAbbinamenti::RuoteLette, this,
            [this](const std::array<bool, 12>& ricerca, const std::array<bool, 12>& gioco) {
                sessione_.RuoteRicerca = ricerca;
                sessione_.Parametri.RuoteGioco = gioco;
            });
    connect(abbinamenti_, &PannelloAbbinamenti::CapoAbbinamentiChiesto, this, [this] {
        abbinamenti_->ApriCapoAbbinamenti(LeggiOpzioni().Opzioni.RuoteGioco, convergenze_->Previsioni());
    });
    connect(abbinamenti_, &PannelloAbbinamenti::SalvaChiesto, this,
            [this] { abbinamenti_->SalvaAbbinati(LeggiOpzioni().Opzioni.Colpi); });

    // The lunghetta of the algorithms found: those in play are the ones "Seleziona algoritmi
    // in corso" ticks, each forecast is read after a full verification; the ticks, the
    // forecast and the cases verified last are cleared afterwards.
    connect(risultati_, &PannelloRisultati::LunghetteChieste, lunghetta_, &QWidget::show);
    connect(lunghetta_, &PannelloLunghetta::Vai, this, [this] {
        const bool amboSpia = LeggiOpzioni().Opzioni.TipoSpia == Costruttore::TipoSpia::Ambo;
        PannelloLunghetta::Algoritmi a;
        for (const auto& riga : algoritmi_->Valori()) a.Testi.push_back(riga.Testo);
        a.SegnaInGioco = [this] {
            algoritmi_->SpuntaTutte(false);
            risultati_->PremiSelezionaAlgoInCorso();
            std::vector<bool> inGioco;
            for (int r = 0; r < algoritmi_->Righe(); ++r) inGioco.push_back(algoritmi_->Spuntata(r));
            return inGioco;
        };
        a.Previsione = [this, &a, amboSpia](std::size_t i, int colpi) {
            const int r = static_cast<int>(i);
            const std::string codice = algoritmi_->Etichetta(r);
            const auto [spia1, spia2] = Costruttore::ValoriSpia(algoritmi_->Dato(r).SottoVoci[3], amboSpia);
            verifica_->VerificaAlgoritmo(a.Testi[i], codice, spia1, 0, colpi, spia2);
            return verifica_->Capo().toStdString();
        };
        if (!lunghetta_->Componi(a)) return;
        algoritmi_->SpuntaTutte(false);
        verifica_->SvuotaCasi();
    });
}

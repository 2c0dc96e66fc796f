#pragma once
// The formation list of the formations window (the frame Frame1_2): the numeric formations of
// the session, ticked to take part in a run, the selection by size (txtElementi, Aggiorna),
// Selez./deselez.tutto, and the element viewer a double click opens (fraTag, ">>", Chiudi).
// It shows the session it is given and carries the handlers of its controls; the toggle of
// Selez./deselez.tutto is the session's, so the panel asks the window for it (SelezionaTutte).
#include <QGroupBox>
#include <cstdint>
#include <string>
#include <vector>

#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"
#include "ui/kit/Pannello.h"

template <class Riga>
class ModelloRighe;

// A row of the formation list.
struct RigaFormazione {
    std::int32_t Indice = 0;   // 1-based, the "N." column
    std::string Nome;
    std::int32_t Elementi = 0;
    int Da = 0;
};

namespace Ui {
class PannelloFormazioniNumeriche;
}

class PannelloFormazioniNumeriche : public Pannello<Ui::PannelloFormazioniNumeriche, QGroupBox> {
    Q_OBJECT
public:
    // A formation's name as the lists and the element viewer show it: a longer one is cut
    // there; the reports take it whole.
    static constexpr int NomeMostrato = Precursori::CaratteriNomeMostrati;

    explicit PannelloFormazioniNumeriche(QWidget* parent = nullptr);
    ~PannelloFormazioniNumeriche() override;

    void Collega(const Precursori::SessioneFormazioniNumeriche& sessione) { sessione_ = &sessione; }
    // Fills the list from the session's table, none ticked.
    void Mostra();
    // How many formations the list shows.
    int Righe() const;
    // The formations ticked, as indexes into the session's table, in the list's order.
    std::vector<std::int32_t> Scelte() const;
    // Ticks every formation, or none.
    void SpuntaTutte(bool tutte);

    void cmdAggiorna_Click();
    void cmdSelezionaTutto_Click();
    void ListView_DblClick();
    void cmdProx_Click();
    void cmdChiudi_Click();

signals:
    // Selez./deselez.tutto was pressed: the window turns the session's toggle and ticks.
    void SelezionaTutte();

private:
    const Precursori::SessioneFormazioniNumeriche* sessione_ = nullptr;
    ModelloRighe<RigaFormazione>* formazioni_ = nullptr;
    std::int32_t elementoMostrato_ = 1;
};

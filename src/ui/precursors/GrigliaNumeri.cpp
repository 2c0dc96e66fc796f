/*
 * Builds the grid of 90 number boxes, colours each by its state and keeps the count label current.
 * The constructor looks every box up by name into chkNumero at indices 1..90, leaving element 0
 * null. It routes each toggle to chkNumero_Click, which recolours the box, recounts and emits
 * NumeroCambiato. Spuntati, TestoSpunte and CaricaSpunte read and write the ticks as an array or
 * as a 90-character string. The two buttons set every box at once.
 */
#include "ui/precursors/GrigliaNumeri.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/platform/Colori.h"
#include "ui_GrigliaNumeri.h"

namespace {

void Colora(QCheckBox* c, const QColor& testo, const QColor& sfondo)
{
    // The palette starts from the box's current one, so with an invalid sfondo the background
    // keeps whatever the last call set.
    QPalette p = c->palette();
    for (auto r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(r, testo);
    if (sfondo.isValid()) {
        p.setColor(QPalette::Window, sfondo);
        p.setColor(QPalette::Button, sfondo);
    }
    c->setPalette(p);
    // Without auto-fill, the Window colour set above would not be painted behind the box.
    c->setAutoFillBackground(true);
}

} // namespace

GrigliaNumeri::GrigliaNumeri(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::GrigliaNumeri>())
{
    ui->setupUi(this);
    for (int n = 1; n <= 90; ++n) {
        auto* c = findChild<QCheckBox*>(QString("chkNumero_%1").arg(n));
        chkNumero[static_cast<std::size_t>(n)] = c;
        // Every box starts with the unticked text colour and no background change; the form colour
        // applies only when a box is unticked later.
        Colora(c, QColor(128, 0, 0), QColor());
        connect(c, &QCheckBox::toggled, this, [this, n] { chkNumero_Click(n); });
    }
    connect(ui->cmdSeleziona, &QPushButton::clicked, this, [this] { cmdSeleziona_Click(); });
    connect(ui->cmdElimina, &QPushButton::clicked, this, [this] { cmdElimina_Click(); });
    QPalette p = ui->lblSelezionati->palette();
    p.setColor(QPalette::WindowText, QColor(64, 0, 64));
    ui->lblSelezionati->setPalette(p);
}

GrigliaNumeri::~GrigliaNumeri() = default;

std::array<bool, 91> GrigliaNumeri::Spuntati() const
{
    std::array<bool, 91> s{};
    for (int n = 1; n <= 90; ++n) s[static_cast<std::size_t>(n)] = chkNumero[static_cast<std::size_t>(n)]->isChecked();
    return s;
}

std::string GrigliaNumeri::TestoSpunte() const
{
    std::string s(90, '0');
    for (int n = 1; n <= 90; ++n)
        if (chkNumero[static_cast<std::size_t>(n)]->isChecked()) s[static_cast<std::size_t>(n - 1)] = '1';
    return s;
}

void GrigliaNumeri::CaricaSpunte(const std::string& s)
{
    for (int n = 1; n <= 90; ++n)
        chkNumero[static_cast<std::size_t>(n)]->setChecked(n <= static_cast<int>(s.size()) &&
                                                             s[static_cast<std::size_t>(n - 1)] == '1');
}

void GrigliaNumeri::chkNumero_Click(int Index)
{
    QCheckBox* c = chkNumero[static_cast<std::size_t>(Index)];
    if (c->isChecked()) {
        Colora(c, QColor(0, 128, 0), QColor(255, 255, 192));
    } else {
        // A form colour that is not a number leaves the background as it was.
        bool ok = false;
        // A negative or non-numeric setting gives an invalid colour.
        const long bgr = coloreForm_.trimmed().toLong(&ok);
        Colora(c, QColor(128, 0, 0), ok && bgr >= 0 ? Piattaforma::ColoreDaBGR(bgr) : QColor());
    }
    ContaNumeriSelezionati();
    emit NumeroCambiato(Index);
}

void GrigliaNumeri::ContaNumeriSelezionati()
{
    int n = 0;
    for (int i = 1; i <= 90; ++i) n += chkNumero[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    ui->lblSelezionati->setText(" " + QString::number(n));
}

void GrigliaNumeri::ImpostaTutti(bool spuntato)
{
    // Each box that changes raises its own NumeroCambiato, so selecting all can signal up to 90
    // times.
    for (int n = 1; n <= 90; ++n) chkNumero[static_cast<std::size_t>(n)]->setChecked(spuntato);
}

void GrigliaNumeri::cmdSeleziona_Click() { ImpostaTutti(true); }
void GrigliaNumeri::cmdElimina_Click() { ImpostaTutti(false); }

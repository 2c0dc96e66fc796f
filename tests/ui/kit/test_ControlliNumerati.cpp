#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "ui/kit/ControlliNumerati.h"

namespace {

// A window's numbered controls are gathered from its own frames, by exact name and type; a
// window it owns (a result window, a dialog) is another window: its controls are never taken,
// even when they carry the same names.
TEST(ControlliNumeratiTest, SoloIControlliDellaPropriaFinestra)
{
    QWidget finestra;
    auto* cornice = new QFrame(&finestra);
    auto* interna = new QFrame(cornice);
    auto* figlia = new QDialog(&finestra);   // a window of its own, owned by this one
    std::array<QCheckBox*, 5> propri{};
    propri[0] = new QCheckBox(&finestra);
    propri[2] = new QCheckBox(cornice);
    propri[3] = new QCheckBox(interna);
    const char* nomi[] = {"chkRuota_0", nullptr, "chkRuota_2", "chkRuota_3", nullptr};
    for (int i = 0; i < 5; ++i)
        if (propri[static_cast<std::size_t>(i)]) propri[static_cast<std::size_t>(i)]->setObjectName(nomi[i]);
    // Same names in the owned window, a label where a check box is asked, names that only
    // look alike.
    for (const char* n : {"chkRuota_1", "chkRuota_4", "chkRuota_2"}) (new QCheckBox(figlia))->setObjectName(n);
    (new QLabel(cornice))->setObjectName("chkRuota_1");
    for (const char* n : {"chkRuota_04", "chkRuota_+4", "chkRuota_ 4", "chkRuotaG_4"}) (new QCheckBox(interna))->setObjectName(n);

    std::array<QCheckBox*, 5> a;
    a.fill(propri[0]);   // whatever was there before is replaced from `da` on
    ControlliNumerati::Raccogli(&finestra, a, "chkRuota", 1);
    EXPECT_EQ(a[0], propri[0]);
    EXPECT_EQ(a[1], nullptr);
    EXPECT_EQ(a[2], propri[2]);
    EXPECT_EQ(a[3], propri[3]);
    EXPECT_EQ(a[4], nullptr);

    // The owned window gathers its own.
    std::array<QCheckBox*, 5> f{};
    ControlliNumerati::Raccogli(figlia, f, "chkRuota");
    EXPECT_EQ(f[0], nullptr);
    ASSERT_NE(f[1], nullptr);
    EXPECT_EQ(f[1]->parent(), figlia);
    EXPECT_EQ(f[2]->parent(), figlia);
    EXPECT_EQ(f[4]->parent(), figlia);
}

} // namespace

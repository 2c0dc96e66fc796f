/*
 * Tests that CMouse, when destroyed, restores the pointer it found at its first SetPointer call,
 * and that a CMouse never set leaves the pointer alone.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/platform/CMouse.h"

TEST(CMouse, RipristinaIlPuntatoreCheTrova)
{
    ASSERT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    {
        CMouse primo;
        primo.SetPointer(CMouse::vbHourglass);
        EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbHourglass);
        // The hourglass is shown as a Qt override cursor with the wait shape.
        ASSERT_TRUE(QApplication::overrideCursor());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CMouse secondo;
            secondo.SetPointer(CMouse::vbDefault);
            secondo.SetPointer(CMouse::vbHourglass);   // remembers only the first one it found
        }
        EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbHourglass);
    }
    // Back at the default, the override cursor is removed, not just reset.
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    EXPECT_FALSE(QApplication::overrideCursor());
    {
        CMouse mai;   // never set: leaves the pointer alone
        CMouse::ImpostaPuntatore(CMouse::vbHourglass);
    }
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbHourglass);
    CMouse::ImpostaPuntatore(CMouse::vbDefault);
}

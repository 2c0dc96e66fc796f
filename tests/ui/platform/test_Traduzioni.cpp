/*
 * Tests that InstallaTraduzioni returns the installed translator, or null when Qt's translations
 * are missing, and that the texts of Qt-built dialogs and buttons then read in Italian.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTranslator>

#include "ui/platform/Traduzioni.h"

namespace {

// The standard dialogs and buttons that Qt builds speak Italian once the start-up has
// installed Qt's translations.
TEST(Traduzioni, DialoghiStandardInItaliano)
{
    QTranslator* traduzione = Piattaforma::InstallaTraduzioni();
    ASSERT_NE(traduzione, nullptr) << "Qt's translations (qt6-translations-l10n) are not installed";

    QMessageBox domanda;
    domanda.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(domanda.button(QMessageBox::Yes)->text(), "&Sì");
    EXPECT_EQ(domanda.button(QMessageBox::Cancel)->text(), "Annulla");

    QFileDialog apri;
    // The non-native dialog is built from Qt widgets, so its "lookInLabel" child exists to be
    // read.
    apri.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(apri.findChild<QLabel*>("lookInLabel")->text(), "Cerca in:");
    QColorDialog colore;
    colore.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colore.windowTitle(), "Seleziona colore");

    // Removing and deleting the translator returns the later tests to untranslated texts.
    QCoreApplication::removeTranslator(traduzione);
    delete traduzione;
}

} // namespace

/*
 * Prints a document to a PDF in a temporary folder and checks that the file has content. When
 * pdftoppm is on the PATH, its first page is rendered to a PNG. The image is then scanned for ink:
 * there must be enough, not too much, and all of it inside a 10 mm margin. The STELLVORO_ANTEPRIME
 * variable names a folder where copies of the PDF and PNG are kept.
 */
#include "support/AnteprimaStampa.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/platform/Servizi.h"

namespace Prova {

void ControllaPaginaStampata(const Stampa::Documento& doc, const std::string& nome)
{
    // The folder and everything written in it are removed when `cartella` goes out of scope.
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString pdf = cartella.filePath(QString::fromStdString(nome) + ".pdf");
    ASSERT_TRUE(Piattaforma::ScriviPdf(doc, pdf));
    ASSERT_GT(QFile(pdf).size(), 1000);
    const QString anteprime = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    if (!anteprime.isEmpty()) {
        // `QFile::copy` refuses to overwrite an existing file, so the previous copy is removed
        // first.
        QFile::remove(anteprime + "/" + QString::fromStdString(nome) + ".pdf");
        QFile::copy(pdf, anteprime + "/" + QString::fromStdString(nome) + ".pdf");
    }

    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) return;   // no renderer on this machine: the PDF alone is checked
    const QString base = cartella.filePath(QString::fromStdString(nome));
    constexpr int dpi = 60;
    QProcess p;
    // Only page 1 is rendered (`-f 1 -l 1`). `-singlefile` makes the output exactly base.png, with
    // no page suffix.
    p.start(pdftoppm, {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", pdf, base});
    // Waits for the renderer for up to 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QImage pagina(base + ".png");
    ASSERT_FALSE(pagina.isNull());
    if (!anteprime.isEmpty()) pagina.save(anteprime + "/" + QString::fromStdString(nome) + ".png");

    // Ink: dark or coloured pixels. The page must carry text, and all of it inside the margins.
    int inchiostro = 0, sinistra = pagina.width(), destra = -1, alto = pagina.height(), basso = -1;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            // A lightness below 200 on the 0–255 scale counts as ink; pale backgrounds do not.
            if (c.lightness() < 200) {
                ++inchiostro;
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
                alto = std::min(alto, y);
                basso = std::max(basso, y);
            }
        }
    const int pixel = pagina.width() * pagina.height();
    // Ink must cover more than 0.5 % of the page and less than a third of it.
    EXPECT_GT(inchiostro, pixel / 200) << nome << ": the page is blank";
    EXPECT_LT(inchiostro, pixel / 3) << nome;
    // At 60 dpi this is 600 / 25 = 24 pixels, about 10 mm.
    const int margine = dpi * 10 / 25;   // 10 mm
    EXPECT_GE(sinistra, margine) << nome;
    EXPECT_LE(destra, pagina.width() - margine) << nome;
    EXPECT_GE(alto, margine) << nome;
    EXPECT_LE(basso, pagina.height() - margine) << nome;
}

} // namespace Prova

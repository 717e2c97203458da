// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingExport.h"
#include "support/FileBytes.h"
#include "support/FullDisk.h"
#include "support/Sections.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a two-section drawing with default options and a permanent load on the upper section.
// Each export test gets the drawing from here.
DessinContrefort Dessin()
{
    TData data;
    data.Sections = {SectionMaconnerie(0, 1.0), SectionMaconnerie(3, 0.6)};
    data.Sections[1].se_chargePG = {0, -2000};
    return ConstruireDessin(data, OptionsDessin{});
}

} // namespace

// Only png, svg and pdf are recognised, whatever their case. Only the last extension counts, so
// "f.png.txt" gets no format. Any other path gives an empty string.
TEST(DrawingExport, FormatComesFromTheExtensionWhateverItsCase)
{
    const struct {
        const char* chemin;
        const char* format;
    } cases[] = {{"a/b.png", "png"}, {"b.SVG", "svg"}, {"c.Pdf", "pdf"}, {"d.jpg", ""}, {"e", ""}, {"f.png.txt", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatExportDessin(QString::fromLatin1(c.chemin)), QString::fromLatin1(c.format)) << c.chemin;
}

TEST(DrawingExport, EachFormatIsWrittenAtTheChosenSize)
{
    QTemporaryDir dossier;
    const DessinContrefort dessin = Dessin();
    const QString png = dossier.filePath(QStringLiteral("d.png"));
    // EcrireDessin returns no value when it succeeds and an error message when it fails. The PNG
    // must come out at the exact pixel size asked for.
    ASSERT_FALSE(EcrireDessin(png, QSize(321, 234), dessin, QStringLiteral("Dessin - C1")).has_value());
    EXPECT_EQ(QImage(png).size(), QSize(321, 234));
    const QString svg = dossier.filePath(QStringLiteral("d.svg"));
    // The title is written into the SVG's title element with its &, < and > escaped as XML.
    ASSERT_FALSE(EcrireDessin(svg, QSize(321, 234), dessin, QStringLiteral("a & <b>")).has_value());
    const QByteArray octetsSvg = OctetsFichier(svg);
    EXPECT_TRUE(octetsSvg.contains("width=\"")) << octetsSvg.left(400).constData();
    EXPECT_TRUE(octetsSvg.contains("<title>a &amp; &lt;b&gt;</title>"));
    // An upper-case extension still selects PDF, and the file starts with the PDF signature.
    const QString pdf = dossier.filePath(QStringLiteral("d.PDF"));
    ASSERT_FALSE(EcrireDessin(pdf, QSize(321, 234), dessin, QStringLiteral("Dessin - C1")).has_value());
    EXPECT_TRUE(OctetsFichier(pdf).startsWith("%PDF-"));
}

TEST(DrawingExport, AnUnknownFormatIsRefusedAndWritesNothing)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("d.jpg"));
    // The format is refused from the extension alone, so no file is created at the path.
    const std::optional<QString> erreur = EcrireDessin(chemin, QSize(100, 100), Dessin(), QString());
    ASSERT_TRUE(erreur.has_value());
    EXPECT_TRUE(erreur->startsWith(QStringLiteral("Format de fichier non reconnu")));
    EXPECT_FALSE(QFile::exists(chemin));
}

// Skipped unless a tmpfs can be mounted. The disk is filled after the old picture is written, so
// the new PNG cannot fit. The error must say "disque plein", and the earlier bytes must still be
// there.
TEST(DrawingExport, AFullDiskLeavesThePreviousPictureWhole)
{
    FullDisk disque;
    if (!disque.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (needs the superuser)";
    const QString chemin = disque.filePath(QStringLiteral("dessin.png"));
    const QByteArray ancien("l'ancienne image");
    ASSERT_TRUE(EcrireOctetsFichier(chemin, ancien));
    disque.fill();
    const std::optional<QString> erreur = EcrireDessin(chemin, QSize(800, 600), Dessin(), QString());
    ASSERT_TRUE(erreur.has_value());
    EXPECT_TRUE(erreur->contains(QStringLiteral("disque plein"))) << erreur->toStdString();
    EXPECT_EQ(OctetsFichier(chemin), ancien);
    // Frees the filled space once the checks are done.
    disque.empty();
}

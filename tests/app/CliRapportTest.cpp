// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliDocument.h"
#include "CliRun.h"
#include "support/PdfReader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shortens the SHA-256 of the file's bytes to its first 12 hex digits, the form the test looks for
// in every page footer of the report.
QString Empreinte(const QString& chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().left(12));
}

// Two sections 2 m apart, loaded at the centre of the top one with -6000 vertical permanent load
// and a horizontal wind load vent; the test expects 300 to be SATISFAISANT and 1750 to fail on
// eccentricity.
QList<TSection> Contrefort(double vent)
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {vent, 0};
    return {bas, haut};
}

} // namespace

TEST(CliRapport, TheWholeDocumentWithItsFingerprintSignOffAndSummaryInOrder)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils absent";
    QTemporaryDir dir;
    // The zero second argument is all that sets this section apart; the summary must show Nord C2
    // refused at section 2.
    TSection nulle = SectionMaconnerie(2, 0, 1);
    // The property keys differ in case and accents, yet the cover page expects them as Établi par
    // and Vérifié par, with the date joined to the author's line.
    const QString doc = Document()
                            .propriete(QStringLiteral("Affaire"), QStringLiteral("2026-114"))
                            .propriete(QStringLiteral("établi par"), QStringLiteral("J. Méranger"))
                            .propriete(QStringLiteral("Établi le"), QStringLiteral("03/12/2026"))
                            .propriete(QStringLiteral("VÉRIFIÉ PAR"), QStringLiteral("A. Castaing"))
                            .calcul(QStringLiteral("Nord C1"), Contrefort(300))
                            .calcul(QStringLiteral("Nord C2"), {SectionMaconnerie(0), nulle})
                            .calcul(QStringLiteral("Nord C3"), Contrefort(1750))
                            .ecrire(dir, QStringLiteral("chapelle.Tolvane"));
    const QString pdf = dir.filePath(QStringLiteral("rapport.pdf"));
    const Execution r = LancerCli({QStringLiteral("rapport"), doc, QStringLiteral("-o"), pdf});
    // A refused calculation makes the status 2; the report is written all the same.
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nord C2"))) << r.err.toStdString();
    const int pages = PagesPdf(pdf);
    ASSERT_GT(pages, 5);
    const QString empreinte = Empreinte(doc);
    // Every page, cover and summary included, must carry page n / N and the fingerprint of the
    // document file.
    for (int n = 1; n <= pages; ++n) {
        const QString page = TextePdf(pdf, n, n);
        EXPECT_TRUE(page.contains(QStringLiteral("page %1 / %2").arg(n).arg(pages))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral(", empreinte ") + empreinte)) << n << page.toStdString();
    }
    const QStringList garde = LignesPdf(pdf, 1, 1);
    for (const char* attendu : {"Établi par J. Méranger 03/12/2026", "Vérifié par A. Castaing", "Affaire 2026-114"})
        EXPECT_TRUE(LigneContient(garde, QString::fromUtf8(attendu))) << attendu << "\n" << garde.join(u'\n').toStdString();
    // The summary's rows, as laid out, in document order with their verdicts.
    const QStringList sommaire = LignesPdf(pdf, 2, 2);
    // Index of the first summary line containing the text, or -1, so the row checks below can
    // compare positions.
    const auto ligne = [&sommaire](const QString& texte) {
        for (qsizetype i = 0; i < sommaire.size(); ++i)
            if (sommaire[i].contains(texte))
                return i;
        return qsizetype(-1);
    };
    const qsizetype c1 = ligne(QStringLiteral("Nord C1 SATISFAISANT"));
    const qsizetype c2 = ligne(QStringLiteral("Nord C2 DONNÉES REFUSÉES Section 2 : "));
    const qsizetype c3 = ligne(QStringLiteral("Nord C3"));
    EXPECT_GE(c1, 0) << sommaire.join(u'\n').toStdString();
    EXPECT_GT(c2, c1) << sommaire.join(u'\n').toStdString();
    EXPECT_GT(c3, c2) << sommaire.join(u'\n').toStdString();
    // The failure detail of Nord C3, with its section and combination, must come below Nord C2's
    // row.
    EXPECT_GT(ligne(QStringLiteral("NON CONFORME Excentricité, section 1 0.90 G + 1.50 W")), c2);
    // pdfinfo -meta prints the XMP metadata; part 1 marks PDF/A-1, and the author is expected
    // there too.
    const QString meta = QString::fromUtf8(SortieOutilPdf(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf}));
    EXPECT_TRUE(meta.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")));
    EXPECT_TRUE(meta.contains(QStringLiteral("J. Méranger")));

    // Named calculations only, in the order given.
    const QString choisis = dir.filePath(QStringLiteral("choisis.pdf"));
    const Execution deux = LancerCli({QStringLiteral("rapport"), doc, QStringLiteral("--calcul"), QStringLiteral("Nord C3"),
                                      QStringLiteral("--calcul"), QStringLiteral("Nord C1"), QStringLiteral("-o"), choisis});
    // Without Nord C2 no calculation is refused, and the status drops from 2 to 1.
    EXPECT_EQ(deux.status, 1) << deux.err.toStdString();
    const QString choix = TextePdf(choisis, 2, 2);
    // Calculations appear in the order of the --calcul options, not in document order.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Nord C3.*Nord C1")).match(choix).hasMatch()) << choix.toStdString();
    EXPECT_FALSE(choix.contains(QStringLiteral("Nord C2")));
}

// Three misuses, each refused with status 3: an unknown calculation, named in guillemets in the
// message; no -o, answered with the expected usage; and the document itself given as output.
TEST(CliRapport, WrongUsesAreRefusedWithoutWritingAnything)
{
    QTemporaryDir dir;
    const QString doc = Document().calcul(QStringLiteral("C1"), Contrefort(300)).ecrire(dir, QStringLiteral("d.Tolvane"));
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    const Execution inconnu = LancerCli({QStringLiteral("rapport"), doc, QStringLiteral("--calcul"), QStringLiteral("C9"),
                                         QStringLiteral("-o"), pdf});
    EXPECT_EQ(inconnu.status, 3);
    EXPECT_TRUE(inconnu.err.contains(QStringLiteral("« C9 »"))) << inconnu.err.toStdString();
    const Execution sansSortie = LancerCli({QStringLiteral("rapport"), doc});
    EXPECT_EQ(sansSortie.status, 3);
    EXPECT_TRUE(sansSortie.err.contains(QStringLiteral("-o FICHIER.pdf")));
    const Execution surLeDocument = LancerCli({QStringLiteral("rapport"), doc, QStringLiteral("-o"), doc});
    EXPECT_EQ(surLeDocument.status, 3);
    // Only the first run named r.pdf, and it must not have been created.
    EXPECT_FALSE(QFile::exists(pdf));
}

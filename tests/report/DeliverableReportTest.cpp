// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "report/CalculationNote.h"
#include "report/DeliverableReport.h"
#include "ReportPdfBench.h"
#include "support/FakePlatformServices.h"
#include "support/FileBytes.h"
#include "support/FullDisk.h"
#include "support/PdfReader.h"
#include "support/Sections.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The worked example: a bottom section and a top one with a permanent and a
// wind point load; nsections - 2 plain sections between them make it longer.
TData ExempleCalcule(int nsections = 2)
{
    TDonneesAppli DA;
    DA.Data.Sections.append(SectionMaconnerie(0, 1.0));
    for (int i = 1; i < nsections - 1; ++i)
        DA.Data.Sections.append(SectionMaconnerie(3.0 * i / (nsections - 1), 1.0));
    TSection haut = SectionMaconnerie(3, 0.6);
    haut.se_chargePG = {0, -2000};
    haut.se_posicharge = 0.3;
    haut.se_chargePW = {300, 0};
    DA.Data.Sections.append(haut);
    EXPECT_TRUE(CalculerDonnees(DA));
    return DA.Data;
}

EntreeRapport Entree(const TData& data, bool listerDonnees = false)
{
    EntreeRapport e;
    e.identite.fichier = QStringLiteral("chapelle-nord.Tolvane");
    e.identite.modification = QDateTime(QDate(2026, 12, 1), QTime(8, 15));
    e.identite.empreinte = QStringLiteral("3fa2c1d09e4b");
    e.commentaires = QStringLiteral("Chapelle Saint-Éloi\nreprise du contrefort nord");
    e.proprietes = {{QStringLiteral("Affaire"), QStringLiteral("2026-114")}, {QStringLiteral("Auteur"), QStringLiteral("J. Méranger")}};
    e.calcul = QStringLiteral("Contrefort C2");
    e.repere = QStringLiteral("C2-nord");
    e.indice = QStringLiteral("B");
    e.dateIndice = QStringLiteral("3 mars 2026");
    e.donnees = data;
    e.pageNote = PageNdC(e.donnees, listerDonnees);
    e.reserve = QStringLiteral("1.85");
    e.dateEdition = QDateTime(QDate(2026, 12, 7), QTime(9, 30));
    return e;
}

class RapportPdf : public BancRapportPdf {};

// The number of the first page whose text holds texte; 0 when none does.
int PageContenant(const QString& chemin, const QString& texte)
{
    const int pages = PagesPdf(chemin);
    for (int n = 1; n <= pages; ++n)
        if (TextePdf(chemin, n, n).contains(texte))
            return n;
    return 0;
}

} // namespace

TEST_F(RapportPdf, TitleBlockSummaryAndPageNumbersReadBack)
{
    const QString chemin = Ecrire(Entree(ExempleCalcule()));
    // Summary and sign-off, method, data, drawing, and the short note of two sections.
    const int pages = PagesPdf(chemin);
    ASSERT_GE(pages, 5);
    const QString premiere = TextePdf(chemin, 1, 1);
    for (const char* attendu : {"chapelle-nord.Tolvane", "Contrefort C2", "Repère", "C2-nord", "Indice", "B",
                                "Date de l'indice", "3 mars 2026", "Affaire", "2026-114", "Auteur", "J. Méranger",
                                "Chapelle Saint-Éloi", "reprise du contrefort nord", "Édité le 07/12/2026 à 09:30",
                                "Enregistré le 01/12/2026 à 08:15", "Empreinte (SHA-256) 3fa2c1d09e4b",
                                "Résultat : SATISFAISANT", "Contrainte normale", "Excentricité",
                                "Angle de frottement", "0.90 G + 1.50 W", "charges variables) : 1.85"})
        EXPECT_TRUE(premiere.contains(QString::fromUtf8(attendu))) << attendu << "\n" << premiere.toStdString();
    // The sign-off follows the summary, whole, on that page or the next.
    EXPECT_TRUE(TextePdf(chemin, 1, 2).contains(QStringLiteral("Visas Visa Nom Date Signature")));
    // Every page says what it comes from and where it stands.
    for (int n = 1; n <= pages; ++n) {
        const QString page = TextePdf(chemin, n, n);
        EXPECT_TRUE(page.contains(QStringLiteral("page %1 / %2").arg(n).arg(pages))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral("Tolvane ")));
        EXPECT_TRUE(page.contains(QStringLiteral("chapelle-nord.Tolvane du 01/12/2026 08:15, empreinte 3fa2c1d09e4b")))
            << n;
        EXPECT_TRUE(page.contains(QStringLiteral("Calcul « Contrefort C2 » — édité le 07/12/2026 à 09:30"))) << n;
    }
    const int methode = PageContenant(chemin, QStringLiteral("Hypothèses et méthode"));
    const int dessin = PageContenant(chemin, QStringLiteral("Dessin du contrefort"));
    EXPECT_GT(methode, 1);
    EXPECT_GT(dessin, methode);
    QString note = TextePdf(chemin, pages, pages);
    // The title's spaced letters come back joined.
    EXPECT_TRUE(note.remove(u' ').contains(QStringLiteral("RESULTATS")));
    EXPECT_FALSE(TextePdf(chemin).contains(QStringLiteral("retouchée")));
}

TEST_F(RapportPdf, TheDrawingPageHoldsTheColouredDrawing)
{
    const QString chemin = Ecrire(Entree(ExempleCalcule()));
    const int dessin = PageContenant(chemin, QStringLiteral("Dessin du contrefort"));
    ASSERT_GT(dessin, 0);
    const QImage page = PagePdf(chemin, dessin);
    ASSERT_FALSE(page.isNull());
    // Red axes, blue loads and the resultants: hundreds of coloured pixels
    // even at 40 dpi, where the text of the page has none.
    EXPECT_GT(PixelsColores(page), 150);
    // The note's check cells on their level colours.
    EXPECT_GT(PixelsColores(PagePdf(chemin, PagesPdf(chemin))), 0);
}

TEST_F(RapportPdf, TheSignOffComesFromThePropertiesAndARetouchedNoteIsMarked)
{
    EntreeRapport e = Entree(ExempleCalcule());
    e.proprietes = {{QStringLiteral("CLIENT"), QStringLiteral("Commune de Lézat")},
                    {QStringLiteral("établi par"), QStringLiteral("J. Méranger")},
                    {QStringLiteral("Établi le"), QStringLiteral("3 décembre 2026")},
                    {QStringLiteral("Vérifié par"), QStringLiteral("A. Castaing")},
                    {QStringLiteral("approuvé par"), QStringLiteral("P. Dubreuil")},
                    {QStringLiteral("Approuvé le"), QStringLiteral("9 décembre 2026")}};
    e.pageNoteOrigine = e.pageNote;
    const QString chemin = Ecrire(e);
    const QStringList lignes = LignesPdf(chemin, 1, 2);
    for (const char* attendu : {"Client Commune de Lézat", "Visa Nom Date Signature",
                                "Établi par J. Méranger 3 décembre 2026", "Vérifié par A. Castaing",
                                "Approuvé par P. Dubreuil 9 décembre 2026", "Note retouchée manuellement :"})
        EXPECT_TRUE(LigneContient(lignes, QString::fromUtf8(attendu))) << attendu << "\n" << lignes.join(u'\n').toStdString();
    // The sign-off names are in their block, not again among the properties.
    EXPECT_EQ(TextePdf(chemin, 1, 2).count(QStringLiteral("J. Méranger")), 1);
    const int pages = PagesPdf(chemin);
    for (int n = 1; n <= pages; ++n)
        EXPECT_TRUE(TextePdf(chemin, n, n).contains(QStringLiteral("Note retouchée manuellement"))) << n;
    EXPECT_TRUE(TextePdf(chemin, pages, pages).contains(QStringLiteral("Note de calcul — Note retouchée manuellement")));
}

TEST_F(RapportPdf, ALongNoteGoesOnNumberedPagesWithTheTotalOnEach)
{
    const QString chemin = Ecrire(Entree(ExempleCalcule(40), true));
    const int pages = PagesPdf(chemin);
    ASSERT_GT(pages, 6);
    for (int n : {1, 2, pages / 2, pages})
        EXPECT_TRUE(TextePdf(chemin, n, n).contains(QStringLiteral("page %1 / %2").arg(n).arg(pages))) << n;
    // The heading rows of a table cut by a page are repeated on the next.
    int repetitions = 0;
    for (int n = PageContenant(chemin, QStringLiteral("Dessin du contrefort")) + 2; n <= pages; ++n)
        if (TextePdf(chemin, n, n).contains(QStringLiteral("poids propre")))
            ++repetitions;
    EXPECT_GE(repetitions, 2);
}

TEST_F(RapportPdf, WithoutRevisionNorReserveTheirLinesSayNothingFalse)
{
    EntreeRapport e = Entree(ExempleCalcule());
    e.repere.clear();
    e.indice.clear();
    e.dateIndice.clear();
    e.reserve.clear();
    e.proprietes.clear();
    const QString premiere = TextePdf(Ecrire(e), 1, 1);
    EXPECT_FALSE(premiere.contains(QStringLiteral("Repère")));
    EXPECT_FALSE(premiere.contains(QStringLiteral("Indice")));
    EXPECT_TRUE(premiere.contains(QStringLiteral("charges variables) : non calculée")));
}

TEST_F(RapportPdf, TheSummaryExplainsTheVerdictNamesTheUpliftAndDefinesTheMargins)
{
    // Two sections 1 m × 1 m, 2 m apart, 6000 daN down at the centre of the
    // top with a wind of 1750 daN: 0.90 G + 1.50 W puts the resultant 0.583 m
    // from the centre of the bottom section (1.17 of X/2), which the retained
    // combination (1.35 G + 1.50 W, 0.389 m) does not show. A wind of 4000 daN
    // up at the centre of the top lifts it under the same combination
    // (-5400 + 6000 = +600 daN; with 0.75 W, -5400 + 3000 still presses).
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {1750, 0};
    TData vent;
    vent.Sections = {bas, haut};
    CalculerResultats(vent);
    EntreeRapport e = Entree(vent);
    e.reservePoussee = QStringLiteral("poussées horizontales admissibles de ×0.23 à ×6.47");
    const QString premiere = TextePdf(Ecrire(e), 1, 2).simplified();
    for (const char* attendu : {"Résultat : NON CONFORME", "Taux", "0.90 G + 1.50 W", "0.583 m", "1.17",
                                "NON CONFORME", "la plus défavorable des 25 combinaisons dans toutes les sections",
                                "réserve de charge est le plus grand facteur",
                                "Poussées de voûtes et d'arcs : poussées horizontales admissibles de ×0.23 à ×6.47",
                                "composantes horizontales des charges permanentes ponctuelles"})
        EXPECT_TRUE(premiere.contains(QString::fromUtf8(attendu))) << attendu << "\n" << premiere.toStdString();
    EXPECT_FALSE(premiere.contains(QStringLiteral("soulèvement")));

    TData leve = vent;
    leve.Sections[1].se_chargePW = {0, 4000};
    CalculerResultats(leve);
    const QString souleve = TextePdf(Ecrire(Entree(leve)), 1, 1).simplified();
    EXPECT_TRUE(souleve.contains(QStringLiteral("NON CONFORME, soulèvement : section 2, combinaison 0.90 G + 1.50 W")))
        << souleve.toStdString();
    // Without a vault thrust, no line about it.
    EXPECT_FALSE(souleve.contains(QStringLiteral("Poussées de voûtes")));
}

TEST(RapportPdfEcriture, AFullDiskLeavesThePreviousFileWhole)
{
    FakePlatformServices plateforme;
    FullDisk disque;
    if (!disque.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (needs the superuser)";
    const QString chemin = disque.filePath(QStringLiteral("rapport.pdf"));
    const QByteArray ancien("%PDF-1.4 l'ancien rapport");
    ASSERT_TRUE(EcrireOctetsFichier(chemin, ancien));
    disque.fill();
    const std::optional<QString> erreur = EcrireRapportPdf(chemin, Entree(ExempleCalcule()));
    ASSERT_TRUE(erreur.has_value());
    EXPECT_TRUE(erreur->contains(QStringLiteral("Impossible d'enregistrer le fichier"))) << erreur->toStdString();
    EXPECT_EQ(OctetsFichier(chemin), ancien);
    disque.empty();
}

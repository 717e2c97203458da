// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing page of the deliverable report, read back from the PDF as a
// checking engineer reads it: level marks, lengths, load values, legend and
// scale bar, the family colours, the line of thrust asked for, the margins.

#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "model/LineOfThrust.h"
#include "model/LoadCombinations.h"
#include "report/CalculationNote.h"
#include "report/DeliverableReport.h"
#include "ReportPdfBench.h"
#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"
#include "support/Sections.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The worked example: a permanent and a wind point load at the top.
TData ExempleCalcule()
{
    TDonneesAppli DA;
    DA.Data.Sections.append(SectionMaconnerie(0, 1.0));
    TSection haut = SectionMaconnerie(3, 0.6);
    haut.se_chargePG = {0, -2000};
    haut.se_posicharge = 0.3;
    haut.se_chargePW = {300, 0};
    DA.Data.Sections.append(haut);
    EXPECT_TRUE(CalculerDonnees(DA));
    return DA.Data;
}

EntreeRapport Entree(const TData& data)
{
    EntreeRapport e;
    e.identite.fichier = QStringLiteral("chapelle-nord.Tolvane");
    e.calcul = QStringLiteral("Contrefort C2");
    e.donnees = data;
    e.pageNote = PageNdC(e.donnees, false);
    e.dateEdition = QDateTime(QDate(2026, 12, 7), QTime(9, 30));
    return e;
}

// pdftotext may or may not put a space between a number and its unit.
QString SansEspaces(QString texte) { return texte.remove(u' '); }

class PageDessinPdf : public BancRapportPdf {
protected:
    // The page whose title is the drawing's, wherever the report puts it.
    static int PageDuDessin(const QString& chemin)
    {
        const int n = PagePdfCommencantPar(chemin, QStringLiteral("Dessin du contrefort"));
        EXPECT_GT(n, 0) << "no drawing page";
        return std::max(n, 1);
    }
};

} // namespace

TEST_F(PageDessinPdf, LevelMarksLengthsLoadValuesLegendAndScaleReadBack)
{
    const QString chemin = Ecrire(Entree(ExempleCalcule()));
    const int n = PageDuDessin(chemin);
    const QString page = TextePdf(chemin, n, n);
    ASSERT_TRUE(page.contains(QStringLiteral("Dessin du contrefort"))) << page.toStdString();
    for (const char* attendu :
         {"1 \u25BD +0.000", "2 \u25BD +3.000", "X = 1.000 m", "X = 0.600 m", "G : 0 / -2000 daN", "W : 300 / 0 daN",
          "n \u25BD cote : section n, niveau (m)", "X : longueur de la section (m)", "\u2192 G : permanentes",
          "\u2192 S : neige", "\u2192 W : vent", "\u2192 Q : exploitation",
          "charges H / V : daN, daN/m", "\u2192 résultante, couleur du niveau",
          "chaque famille de charges à sa couleur"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(attendu))) << attendu << "\n" << page.toStdString();
    // The scale bar of a 3 m buttress is half a metre long.
    EXPECT_TRUE(SansEspaces(page).contains(QStringLiteral("00.5m"))) << page.toStdString();
    // No line of thrust unless asked for.
    EXPECT_FALSE(page.contains(QStringLiteral("ligne de poussée"))) << page.toStdString();
}

TEST_F(PageDessinPdf, LineOfThrustOfTheCombinationChosenIsNamedInTheLegend)
{
    const TData data = ExempleCalcule();
    const int determinante = CombinaisonLignePousseeParDefaut(data);
    struct Cas {
        int combinaison;
        QString attendu;
    };
    for (const Cas& cas :
         {Cas{-1, QStringLiteral("\u2014 ligne de poussée (déterminante) : %1").arg(LibellesCombinaisons()[determinante])},
          Cas{24, QStringLiteral("\u2014 ligne de poussée : %1").arg(LibellesCombinaisons()[24])}}) {
        EntreeRapport e = Entree(data);
        e.optionsDessin.lignePoussee = true;
        e.optionsDessin.combinaisonPoussee = cas.combinaison;
        const QString chemin = Ecrire(e);
        const int n = PageDuDessin(chemin);
        const QString page = TextePdf(chemin, n, n);
        EXPECT_TRUE(page.contains(cas.attendu)) << cas.attendu.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("\u2014 tiers central"))) << page.toStdString();
        EXPECT_EQ(page.contains(QStringLiteral("(déterminante)")), cas.combinaison < 0) << page.toStdString();
    }
}

TEST_F(PageDessinPdf, FamiliesInTheirColoursAndTheDrawingWithinItsMargins)
{
    const QString chemin = Ecrire(Entree(ExempleCalcule()));
    const QImage image = PagePdf(chemin, PageDuDessin(chemin), 60);
    ASSERT_FALSE(image.isNull());
    // A pixel of a colour is one where that colour dominates (text and
    // scaled lines are smoothed).
    int bleus = 0;
    int verts = 0;
    int horsMarges = 0;
    // 15 mm of margin at 60 dpi, less a pixel for smoothing.
    const int marge = int(15 / 25.4 * 60) - 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            bleus += c.blue() - std::max(c.red(), c.green()) > 100;
            verts += c.green() - std::max(c.red(), c.blue()) > 60;
            const bool blanc = c.red() > 250 && c.green() > 250 && c.blue() > 250;
            if (!blanc && (x < marge || y < marge || x >= image.width() - marge || y >= image.height() - marge))
                ++horsMarges;
        }
    EXPECT_GT(bleus, 20); // the G load and its value
    EXPECT_GT(verts, 20); // the W load and its value, and the green resultants
    EXPECT_EQ(horsMarges, 0);
}

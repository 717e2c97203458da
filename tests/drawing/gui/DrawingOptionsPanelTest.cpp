// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/gui/DrawingOptionsPanel.h"

#include "drawing/DrawingCommands.h"
#include "drawing/DrawingLabels.h"
#include "drawing/DrawingRenderer.h"
#include "drawing/gui/ButtressDrawingView.h"
#include "drawing/gui/FrmPbx.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Searches every radio button under the display group for an exact caption match and returns
// nullptr when none matches, which is why the first test asserts non-null before using the result.
QRadioButton* choix(DrawingOptionsPanel& panneau, const QString& texte)
{
    for (QRadioButton* b : panneau.RGaffiDR->findChildren<QRadioButton*>())
        if (b->text() == texte)
            return b;
    return nullptr;
}

// A click on the round indicator, as a user does it.
void cliquer(QRadioButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, QPoint(6, bouton->height() / 2)); }

// Gathers the item texts in row order so that a whole list can be compared with one QStringList
// equality.
QStringList libelles(const QListWidget* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

// Only a Qt::Checked item passes; partially checked counts as unchecked, and an empty list yields
// true.
bool toutCoche(const QListWidget* liste)
{
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() != Qt::Checked)
            return false;
    return true;
}

// The panel's initial state: a horizontal load-scale slider spanning -100 to 100, starting at 0
// with a page step of 20 and a single step of 1; the "données" choice selected; both load lists
// fully checked and visible.
TEST(PanneauOptions, StartsWithTheDocumentedControls)
{
    DrawingOptionsPanel panneau;
    bool etiquette = false;
    // Every label in the panel is searched rather than a named member, so only the presence of
    // this exact text is required.
    for (const QLabel* l : panneau.findChildren<QLabel*>())
        etiquette = etiquette || l->text() == QStringLiteral("échelle des charges");
    EXPECT_TRUE(etiquette);
    EXPECT_EQ(panneau.SBechCharges->orientation(), Qt::Horizontal);
    EXPECT_EQ(panneau.SBechCharges->minimum(), -100);
    EXPECT_EQ(panneau.SBechCharges->maximum(), 100);
    EXPECT_EQ(panneau.SBechCharges->pageStep(), 20);
    EXPECT_EQ(panneau.SBechCharges->singleStep(), 1);
    EXPECT_EQ(panneau.SBechCharges->value(), 0);
    EXPECT_EQ(panneau.RGaffiDR->title(), QStringLiteral("affichage"));
    ASSERT_NE(choix(panneau, QStringLiteral("données")), nullptr);
    ASSERT_NE(choix(panneau, QStringLiteral("résultats")), nullptr);
    ASSERT_NE(choix(panneau, QStringLiteral("les deux")), nullptr);
    EXPECT_TRUE(choix(panneau, QStringLiteral("données"))->isChecked());
    EXPECT_EQ(libelles(panneau.CkBxAffiChPR), (QStringList{QStringLiteral("ponctuelles"), QStringLiteral("réparties")}));
    EXPECT_EQ(libelles(panneau.CkBxAffiChGSWQ),
              (QStringList{QStringLiteral("permanentes"), QStringLiteral("neige"), QStringLiteral("vent"),
                           QStringLiteral("exploitation")}));
    EXPECT_TRUE(toutCoche(panneau.CkBxAffiChPR));
    EXPECT_TRUE(toutCoche(panneau.CkBxAffiChGSWQ));
    EXPECT_FALSE(panneau.CkBxAffiChPR->isHidden());
    EXPECT_FALSE(panneau.CkBxAffiChGSWQ->isHidden());
}

TEST(PanneauOptions, EveryUserChangeAsksForARedrawAndIsReadBack)
{
    DrawingOptionsPanel panneau;
    panneau.show();
    // Counts optionsChangees emissions from this point on; each later expectation is a running
    // total, one per distinct user change.
    int redessins = 0;
    QObject::connect(&panneau, &DrawingOptionsPanel::optionsChangees, [&] { ++redessins; });

    // SliderPageStepAdd moves the value as a click in the track does, 0 + 20 = 20, so one signal
    // is emitted and Options() reads 20.
    panneau.SBechCharges->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(redessins, 1);
    EXPECT_EQ(panneau.Options().echelleCharges, 20);

    // The click lands on the round indicator through QTest, so the test covers the panel's
    // reaction to a real toggle, not a programmatic setChecked.
    cliquer(choix(panneau, QStringLiteral("résultats")));
    EXPECT_EQ(redessins, 2);
    EXPECT_EQ(panneau.Options().affichage, OptionsDessin::Affichage::Resultats);
    // The load lists are hidden while only results are shown.
    EXPECT_TRUE(panneau.CkBxAffiChPR->isHidden());
    EXPECT_TRUE(panneau.CkBxAffiChGSWQ->isHidden());

    cliquer(choix(panneau, QStringLiteral("les deux")));
    EXPECT_EQ(redessins, 3);
    EXPECT_EQ(panneau.Options().affichage, OptionsDessin::Affichage::LesDeux);
    EXPECT_FALSE(panneau.CkBxAffiChPR->isHidden());

    // Item 1 of the first list is "réparties" in the order checked above; changing its check state
    // alone must emit the signal and clear only that flag.
    panneau.CkBxAffiChPR->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(redessins, 4);
    EXPECT_FALSE(panneau.Options().reparties);
    EXPECT_TRUE(panneau.Options().ponctuelles);

    // Item 2 of the second list is "vent", so only o.vent turns false while the other three
    // families stay true.
    panneau.CkBxAffiChGSWQ->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(redessins, 5);
    const OptionsDessin o = panneau.Options();
    EXPECT_TRUE(o.permanentes);
    EXPECT_TRUE(o.neige);
    EXPECT_FALSE(o.vent);
    EXPECT_TRUE(o.exploitation);

    // Clicking the choice already made changes nothing.
    cliquer(choix(panneau, QStringLiteral("les deux")));
    // Re-clicking the selected choice leaves the count at 5, so an unchanged selection emits
    // nothing.
    EXPECT_EQ(redessins, 5);
}

// setOptions shows a full option set without emitting; fields left untouched on o read back with
// their defaults, seen here as reparties being true.
TEST(PanneauOptions, SetOptionsShowsThemSilently)
{
    DrawingOptionsPanel panneau;
    int redessins = 0;
    QObject::connect(&panneau, &DrawingOptionsPanel::optionsChangees, [&] { ++redessins; });
    OptionsDessin o;
    o.echelleCharges = -40;
    o.affichage = OptionsDessin::Affichage::Resultats;
    o.ponctuelles = false;
    o.exploitation = false;
    panneau.setOptions(o);
    EXPECT_EQ(redessins, 0);
    const OptionsDessin lu = panneau.Options();
    EXPECT_EQ(lu.echelleCharges, -40);
    EXPECT_EQ(lu.affichage, OptionsDessin::Affichage::Resultats);
    EXPECT_FALSE(lu.ponctuelles);
    EXPECT_TRUE(lu.reparties);
    EXPECT_FALSE(lu.exploitation);
    // Choosing Resultats through setOptions hides the load lists just as the user's click does.
    EXPECT_TRUE(panneau.CkBxAffiChPR->isHidden());
}

// Counts only exact colour matches, so antialiased edge pixels in blended shades are not counted.
int pixelsDe(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == couleur;
    return n;
}

// Parses the frame's drawing text and returns the Euclidean length of the first arrow, or 0 when
// there is none; the scale tests compare these lengths.
double longueurPremiereFleche(const QString& texte)
{
    for (const InstructionDessin& c : LireCommandesDessin(texte))
        if (c.genre == InstructionDessin::Genre::Fleche)
            return std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    return 0;
}

// The panel drives the frame: each change redraws the buttress of the model.
TEST(PanneauOptions, RedrawsTheButtressInTheFrame)
{
    // The upper section sits at se_niveau 3, which the frame's top edge ymax must reach, and
    // MaxCharge equals the bottom section's 1000 load.
    TDonneesAppli DA;
    TSection bas;
    bas.se_htrsec = 1;
    bas.se_chargePG = {0, -1000};
    bas.se_Xctr = 0.5;
    bas.se_maxExc.mx_torsPondere = {0, -3000, 0};
    bas.se_maxExc.mx_statut = 2;
    TSection haut;
    haut.se_niveau = 3;
    haut.se_htrsec = 0.6;
    DA.Data.Sections = {bas, haut};
    DA.Data.MaxCharge = 1000;
    DA.Data.MaxEffortV = 3000;

    QWidget fenetre;
    fenetre.resize(400, 423);
    TFrmPbx cadre;
    cadre.SetParents(&fenetre, &fenetre);
    fenetre.show();
    DrawingOptionsPanel panneau;
    // The connection makes the panel drive the frame: each emitted change redraws the model with
    // the panel's current options.
    QObject::connect(&panneau, &DrawingOptionsPanel::optionsChangees,
                     [&] { AfficherDessin(&DA, panneau.Options(), cadre); });
    // The first drawing is made by hand, since no signal has fired yet.
    AfficherDessin(&DA, panneau.Options(), cadre);
    EXPECT_DOUBLE_EQ(cadre.Etendue().ymax, 3);
    const double depart = longueurPremiereFleche(cadre.Texte());
    // At scale 0, the 1000 load equal to MaxCharge draws an arrow 0.6 long.
    EXPECT_NEAR(depart, 0.6, 1e-3);

    panneau.SBechCharges->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_NEAR(longueurPremiereFleche(cadre.Texte()), 2 * depart, 1e-3);
    // One page step (value 20) doubles the scale stored on the model: 3 / 5 / 1000 × 2 = 0.0012,
    // so the 1000 load becomes 1.2, twice the starting 0.6.
    EXPECT_DOUBLE_EQ(DA.Data.EchCharges, 3.0 / 5 / 1000 * 2);

    // grab() renders the drawing widget to an image; the data view must paint the G family's
    // colour and none of the colour of resultant 2.
    const QImage donnees = cadre.PBx->grab().toImage();
    EXPECT_GT(pixelsDe(donnees, CouleurBGR(CouleurFamille(FamilleCharge::G))), 50);
    EXPECT_EQ(pixelsDe(donnees, CouleurBGR(CouleurResultante(2))), 0);

    // Switching to results swaps the two colours: the G load vanishes and the resultant appears.
    cliquer(choix(panneau, QStringLiteral("résultats")));
    const QImage resultats = cadre.PBx->grab().toImage();
    EXPECT_EQ(pixelsDe(resultats, CouleurBGR(CouleurFamille(FamilleCharge::G))), 0);
    EXPECT_GT(pixelsDe(resultats, CouleurBGR(CouleurResultante(2))), 50);

    // Without a model nothing changes.
    const QString avant = cadre.Texte();
    // A null model is ignored and leaves the frame's drawing text as it was.
    AfficherDessin(nullptr, panneau.Options(), cadre);
    EXPECT_EQ(cadre.Texte(), avant);
    cadre.setParent(nullptr);
}

} // namespace

// Arrows standing above and beside the buttress stay inside the frame: it is
// fitted to everything drawn, not only to the sections.
TEST(AfficherDessin, TheFrameTakesInTheArrowsOutsideTheButtress)
{
    // Only the upper section carries loads, placed at se_posicharge 0.6, so both arrow tails fall
    // outside the sections' own outline.
    TDonneesAppli DA;
    TSection bas;
    bas.se_htrsec = 1;
    TSection haut;
    haut.se_niveau = 3;
    haut.se_htrsec = 0.6;
    haut.se_posicharge = 0.6;
    haut.se_chargePG = {0, -1000};   // tail 0.6 above the top
    haut.se_chargePW = {-1000, 0};   // tail 0.6 beyond the outer face
    DA.Data.Sections = {bas, haut};
    DA.Data.MaxCharge = 1000;

    QWidget fenetre;
    fenetre.resize(400, 423);
    TFrmPbx cadre;
    cadre.SetParents(&fenetre, &fenetre);
    OptionsDessin options;
    AfficherDessin(&DA, options, cadre);
    // ymax 3.6 is level 3 plus the 0.6 tail above; xmax 1.2 is the 0.6 face plus the 0.6 tail
    // beyond it.
    EXPECT_NEAR(cadre.Etendue().ymax, 3.6, 1e-9);
    EXPECT_NEAR(cadre.Etendue().xmax, 1.2, 1e-9);
    // The level marks stand left of the buttress, the scale bar under it.
    EXPECT_LT(cadre.Etendue().xmin, 0);
    EXPECT_LT(cadre.Etendue().ymin, 0);
    // Every arrow's start point must lie within the fitted extent, with 1e-9 slack for
    // floating-point rounding.
    for (const InstructionDessin& c : LireCommandesDessin(cadre.Texte())) {
        if (c.genre != InstructionDessin::Genre::Fleche)
            continue;
        EXPECT_LE(c.x1, cadre.Etendue().xmax + 1e-9);
        EXPECT_LE(c.y1, cadre.Etendue().ymax + 1e-9);
    }
}

// On screen the drawing reads as in the report: level marks, lengths and
// values beside what they name, all inside the frame, and the legend in its
// top right corner with each family in its colour.
TEST(AfficherDessin, LabelsAndLegendStandInsideTheFrame)
{
    TDonneesAppli DA;
    TSection bas;
    bas.se_htrsec = 1;
    bas.se_posicharge = 0.2;
    bas.se_chargePW = {800, 0};
    TSection haut;
    haut.se_niveau = 3;
    haut.se_htrsec = 0.6;
    haut.se_posicharge = 0.3;
    haut.se_chargePG = {0, -1000};
    DA.Data.Sections = {bas, haut};
    DA.Data.MaxCharge = 1000;

    QWidget fenetre;
    fenetre.resize(640, 423);
    TFrmPbx cadre;
    cadre.SetParents(&fenetre, &fenetre);
    fenetre.show();
    AfficherDessin(&DA, OptionsDessin(), cadre);
    // The drawing area in pixels, with its origin at the picture box's top left.
    const QRectF zone(QPointF(0, 0), QSizeF(cadre.PBx->size()));
    // The legend rectangle is recomputed from the parsed commands and the area size, through the
    // same helpers the painter uses; it must be non-empty and end kMargeLegende inside the right
    // edge.
    const QRectF legende = CadreLegende(TailleLegende(LireCommandesDessin(cadre.Texte())), cadre.PBx->size());
    ASSERT_FALSE(legende.isEmpty());
    EXPECT_NEAR(legende.right(), zone.right() - kMargeLegende, 1e-9);
    int etiquettes = 0;
    for (const InstructionDessin& c : LireCommandesDessin(cadre.Texte())) {
        if (c.genre != InstructionDessin::Genre::Etiquette)
            continue;
        ++etiquettes;
        // Each label's box is moved to the pixel of its anchor through the frame's view, then must
        // sit wholly in the area and clear of the legend; on failure the label text is printed.
        const QRectF boite = BoiteEtiquette(c).translated(cadre.Vue().versPixel(c.x1, c.y1));
        EXPECT_TRUE(zone.contains(boite)) << c.texte.toStdString();
        EXPECT_FALSE(boite.intersects(legende)) << c.texte.toStdString();
    }
    // 8 labels in all: 2 sections × (level mark + length), 2 load values, and the scale bar's 2
    // ends.
    EXPECT_EQ(etiquettes, 2 * 2 + 2 + 2); // marks and lengths, two values, the bar's two ends

    const QImage image = cadre.PBx->grab().toImage();
    // Counts pixels of r that meet the predicate; both bounds are inclusive, matching QRect's
    // right() and bottom().
    const auto domine = [&](const QRect& r, auto test) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += test(image.pixelColor(x, y));
        return n;
    };
    const QRect coin = legende.toAlignedRect();
    // Strongly blue and strongly green pixels must both appear in the legend corner; the margins
    // of 100 and 60 over the other channels tolerate antialiasing.
    EXPECT_GT(domine(coin, [](const QColor& c) { return c.blue() - std::max(c.red(), c.green()) > 100; }), 10);
    EXPECT_GT(domine(coin, [](const QColor& c) { return c.green() - std::max(c.red(), c.blue()) > 60; }), 10);
    cadre.setParent(nullptr);
}

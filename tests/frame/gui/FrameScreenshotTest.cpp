// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameWindow.h"

#include "drawing/gui/DrawingOptionsPanel.h"
#include "drawing/gui/FrmPbx.h"

#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

// For a look at the three pages of the frame with the church example:
// TOLVANE_SCREENSHOT_DIR=/some/folder xvfb-run build/tests/frame/test_frame_gui
// --gtest_filter='CadreTolvaneCaptures*' writes cadre-donnees.png,
// cadre-dessin.png, cadre-resultats.png and cadre-dessin-les-deux.png there.
TEST(CadreTolvaneCaptures, ThreePagesOfTheChurchExample)
{
    // FenetreCadre builds the tab bar and the frame on a real document session; ouvrir reads the
    // example and waits until the window is exposed, and selectionner({0}) selects the first
    // calculation's tab so the frame shows it.
    FenetreCadre f;
    ASSERT_TRUE(f.ouvrir("eglise-contreforts.Tolvane"));
    f.selectionner({0});
    // The size is set before the idle pass so every capture below has the same 1100 by 760 layout,
    // not the constructor's 1000 by 720.
    f.fenetre->resize(1100, 760);
    f.inactivite();
    // Empty when the variable is unset: the images are then only checked to be non-null and
    // nothing is written.
    const QByteArray dossier = qgetenv("TOLVANE_SCREENSHOT_DIR");

    struct Page {
        PageCadre page;
        const char* fichier;
    };
    for (const Page& p : {Page{PageCadre::Donnees, "cadre-donnees.png"}, Page{PageCadre::Dessin, "cadre-dessin.png"},
                          Page{PageCadre::Resultats, "cadre-resultats.png"}}) {
        ASSERT_TRUE(f.cadre->ChoisirPage(p.page));
        // Makes row 3, column 1 of the data sheet current, so its capture shows a selected cell.
        if (p.page == PageCadre::Donnees)
            f.cadre->VLE->setCurrentIndex(f.cadre->VLE->model()->index(3, 1));
        // Lets the deferred display finish before the window is grabbed.
        f.inactivite();
        const QImage image = f.fenetre->grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!dossier.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(dossier)).filePath(QString::fromUtf8(p.fichier))));
        }
    }

    // The drawing with the loads and the resultants of the computed sections.
    ASSERT_TRUE(f.cadre->ChoisirPage(PageCadre::Dessin));
    // Both kinds of display at once, and AfficherDessin redraws with them.
    OptionsDessin options;
    options.affichage = OptionsDessin::Affichage::LesDeux;
    f.cadre->PnOptions->setOptions(options);
    f.cadre->AfficherDessin();
    f.inactivite();
    // The drawing's text must hold a COULEUR line with one of the two colours CouleurResultante
    // gives for 0 and 1.
    EXPECT_TRUE(f.cadre->Pbx->Texte().contains(QStringLiteral("COULEUR\t") + QString::number(CouleurResultante(0)))
                || f.cadre->Pbx->Texte().contains(QStringLiteral("COULEUR\t") + QString::number(CouleurResultante(1))));
    if (!dossier.isEmpty()) {
        EXPECT_TRUE(f.fenetre->grab().toImage().save(
            QDir(QString::fromLocal8Bit(dossier)).filePath(QStringLiteral("cadre-dessin-les-deux.png"))));
    }
}

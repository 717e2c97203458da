// SPDX-License-Identifier: GPL-3.0-or-later
// The habits of a desktop tool, through the real main window: a cancelled
// command changes nothing, the usual undo keys, undo steps that name their
// field, a visible keyboard focus, commands found in the menus, an empty
// window that invites, a window named for screen readers, tabs that show
// their verdict.

#include "ChurchSheet.h"
#include "support/gui/TabCaptionColour.h"

#include "drawing/gui/FrmPbx.h"
#include "files/DocFich.h"
#include "shell/TabBand.h"
#include "util/DoUndo.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QMimeData>
#include <QImage>

namespace {

// Returns the first visible push button below dans whose text is exactly texte, or nullptr; hidden
// buttons are skipped, so a panel no longer shown does not count.
QPushButton* BoutonDeTexte(QWidget& dans, const QString& texte)
{
    for (QPushButton* b : dans.findChildren<QPushButton*>())
        if (b->text() == texte && b->isVisible())
            return b;
    return nullptr;
}

// Pixels of tab ix painted in a colour (within a small tolerance).
int PixelsDeCouleur(TCustomTabsXo& barre, int ix, const QColor& couleur)
{
    // The rectangle keeps 4 pixels clear on each side of the tab and starts below the strip's top
    // margin, so only the inside of the tab is sampled: a tab 100 wide at left 40 gives columns 44
    // to 135.
    const QRect texte(barre.GaucheOnglet(ix) + 4, barre.MargeHaute() + 4, barre.LargeurOnglet(ix) - 8,
                      barre.TabsHeight() - 8);
    // The strip is grabbed as it paints itself, so the count reflects what is drawn.
    const QImage image = barre.grab().toImage();
    int n = 0;
    for (int y = texte.top(); y <= texte.bottom(); ++y)
        for (int x = texte.left(); x <= texte.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when each channel is within 5 of the colour: (204, 28, 33) matches
            // (200, 30, 30) but (206, 30, 30) does not.
            n += std::abs(c.red() - couleur.red()) < 6 && std::abs(c.green() - couleur.green()) < 6
                 && std::abs(c.blue() - couleur.blue()) < 6;
        }
    return n;
}

} // namespace

TEST_F(FicheEglise, OpenCancelledLeavesTheDocumentOpenAndAsked)
{
    // Tab 1 is the first calculation; tab 0 is the general page.
    CliquerOnglet(1);
    // Typing 125 into row 3 of section 1 sets its width to 1.25 m and makes the document modified.
    Taper(TSheetRows::Ligne(0, 3), QStringLiteral("125"));
    const QString titre = fenetre->windowTitle();
    ASSERT_TRUE(fenetre->Session().CompteurModifications()->Modified());
    // The file dialog is cancelled: nothing is asked and nothing is closed.
    fenetre->AcFichOuv->trigger();
    inactivite();
    // Besides no question being asked, the title, path, modified flag, typed width and undo
    // history all stay as they were.
    EXPECT_TRUE(plateforme.questions.empty()) << "no question about saving before a file is chosen";
    ASSERT_TRUE(fenetre->Session().DocumentOuvert());
    EXPECT_EQ(fenetre->windowTitle(), titre);
    EXPECT_EQ(document().pathF, fenetre->DF().PathFichier());
    EXPECT_TRUE(fenetre->Session().CompteurModifications()->Modified());
    EXPECT_DOUBLE_EQ(section(0, 0).se_lrgsec, 1.25);
    EXPECT_TRUE(fenetre->AcEditUndo->isEnabled()) << "the history is kept";
}

TEST_F(FicheEglise, CtrlZCtrlYAndCtrlShiftZUndoAndRedoAndTheStepNamesItsField)
{
    CliquerOnglet(1);
    const double avant = section(0, 1).se_htrsec;
    // A length of 185 cm in section 2; the undo step names the section, counted from 1, and the
    // field in words.
    Taper(TSheetRows::Ligne(1, 2), QStringLiteral("185"));
    EXPECT_EQ(DerniereEtape(), QStringLiteral("changement d'une valeur : section 2, longueur"));
    vle().setFocus();
    inactivite();
    QTest::keyClick(&vle(), Qt::Key_Z, Qt::ControlModifier);
    inactivite();
    EXPECT_DOUBLE_EQ(section(0, 1).se_htrsec, avant) << "Ctrl+Z";
    // Keys go to whatever has the focus after each undo or redo, which need not be the sheet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    inactivite();
    EXPECT_DOUBLE_EQ(section(0, 1).se_htrsec, 1.85) << "Ctrl+Y";
    // Undo, then Ctrl+Shift+Z redoes, so the length is 1.85 again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    inactivite();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    inactivite();
    EXPECT_DOUBLE_EQ(section(0, 1).se_htrsec, 1.85) << "Ctrl+Shift+Z";
    // The historic key still works.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::AltModifier);
    inactivite();
    EXPECT_DOUBLE_EQ(section(0, 1).se_htrsec, avant) << "Alt+Backspace";

    // The label names the field of a value typed and left without Enter too.
    ASSERT_NE(TaperSansQuitter(TSheetRows::Ligne(2, 8), QStringLiteral("31")), nullptr);
    // Clicking another tab commits the value still in the editor, 31 degrees in section 3, and its
    // step names the field all the same.
    CliquerOnglet(2);
    EXPECT_EQ(DerniereEtape(), QStringLiteral("changement d'une valeur : section 3, angle de frottement"));
}

TEST_F(FicheEglise, TheControlReachedWithEnterShowsItsFocusRing)
{
    CliquerOnglet(1);
    // The flag is cleared first so that State_KeyboardFocusChange below can only come from Enter
    // moving the focus.
    fenetre->setAttribute(Qt::WA_KeyboardFocusChange, false);
    vle().setFocus(Qt::MouseFocusReason);
    inactivite();
    QWidget* avant = QApplication::focusWidget();
    ASSERT_EQ(avant, &vle());
    QTest::keyClick(avant, Qt::Key_Return);
    inactivite();
    QWidget* atteint = QApplication::focusWidget();
    ASSERT_NE(atteint, nullptr);
    EXPECT_NE(atteint, avant) << "Enter moves to the next control";
    QStyleOption option;
    // initFrom takes the widget's focus state and the window's keyboard-focus flag, which styles
    // read to draw the focus ring.
    option.initFrom(atteint);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange) << "styles draw the focus ring";
}

TEST_F(FicheEglise, TheTabCommandsAreInTheCalculMenuAndADoubleClickRenames)
{
    QMenu* calcul = fenetre->MenuCalcul;
    ASSERT_NE(calcul, nullptr);
    bool dansLaBarre = false;
    // The Calcul menu must be one of the menu bar's menus.
    for (QAction* a : fenetre->menuBar()->actions())
        dansLaBarre = dansLaBarre || a->menu() == calcul;
    EXPECT_TRUE(dansLaBarre);
    QAction* ajouter = fenetre->ActionCalcul(TCommandeOnglet::Ajouter);
    ASSERT_NE(ajouter, nullptr);
    EXPECT_EQ(ajouter->text(), QStringLiteral("&Ajouter un calcul"));
    EXPECT_TRUE(calcul->actions().contains(fenetre->MiCalcul));

    CliquerOnglet(2);
    const int n = fenetre->TC()->TabsCount();
    // Emits what opening the menu emits, before the action's enabled state is checked.
    emit calcul->aboutToShow();
    ASSERT_TRUE(ajouter->isEnabled());
    // The name for the new calculation is queued on the platform before the action prompts for it.
    plateforme.inputs.push_back(QStringLiteral("Contrefort sud"));
    ajouter->trigger();
    inactivite();
    ASSERT_EQ(fenetre->TC()->TabsCount(), n + 1);
    EXPECT_TRUE(fenetre->TC()->ExisteTab(QStringLiteral("Contrefort sud")));

    // A double click on a calculation's tab renames it; on the general page it does nothing.
    TdcTabControl* onglets = fenetre->TC();
    onglets->Bande().RendreVisible(0); // the new tab scrolled the strip
    inactivite();
    plateforme.inputs.push_back(QStringLiteral("Nef C3 revu"));
    // As the desktop delivers a double click: a click, then the double click.
    QTest::mouseClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(1) + 10, onglets->height() / 2));
    QTest::mouseDClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(1) + 10, onglets->height() / 2));
    inactivite();
    // The double click on tab 1 renames it with the queued name, as one undo step.
    EXPECT_EQ(onglets->GetTab(1), QStringLiteral("Nef C3 revu"));
    EXPECT_EQ(DerniereEtape(), QStringLiteral("Renommer un onglet"));
    // The general page prompts for no name: the queued answers are not consumed and its tab keeps
    // the caption PG.
    const std::size_t demandes = plateforme.inputs.size();
    QTest::mouseClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(0) + 5, onglets->height() / 2));
    QTest::mouseDClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(0) + 5, onglets->height() / 2));
    inactivite();
    EXPECT_EQ(plateforme.inputs.size(), demandes);
    EXPECT_EQ(onglets->GetTab(0), QStringLiteral("PG"));
}

TEST_F(FicheEglise, TheDuplicateIsSelectedAndShown)
{
    CliquerOnglet(1);
    // With n tabs before the copy, the copy's tab is at index n, the last one.
    const int n = fenetre->TC()->TabsCount();
    emit fenetre->MenuCalcul->aboutToShow();
    fenetre->ActionCalcul(TCommandeOnglet::DupliquerEnFin)->trigger();
    inactivite();
    ASSERT_EQ(fenetre->TC()->TabsCount(), n + 1);
    int ixdeb = -1;
    int nbsel = 0;
    // InfoSelection gives the first selected tab and the number selected: the copy alone.
    fenetre->TC()->InfoSelection(ixdeb, nbsel);
    EXPECT_EQ(ixdeb, n);
    EXPECT_EQ(nbsel, 1);
    // The document's selection, the frame's model and the copied data all follow the copy, whose
    // data start equal to the first calculation's.
    const TCalcul* copie = document().Calculs().last();
    ASSERT_EQ(document().CalculsSel().size(), 1);
    EXPECT_EQ(document().CalculsSel()[0], copie);
    EXPECT_EQ(cadre->ModeleCourant(), copie->DAP.get()) << "the copy is the calculation shown";
    EXPECT_EQ(DataVersTexte(copie->DAP->Data), DataVersTexte(calcul(0).DAP->Data));
}

TEST_F(FicheEglise, TheWindowIsNamedForScreenReadersAsItsCaption)
{
    // The file name is in the caption, and the accessible name equals the caption, both on the
    // widget and through Qt's accessibility interface.
    EXPECT_TRUE(fenetre->windowTitle().contains(QStringLiteral("eglise.Tolvane")));
    EXPECT_EQ(fenetre->accessibleName(), fenetre->windowTitle());
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(fenetre.get());
    ASSERT_NE(interface, nullptr);
    EXPECT_EQ(interface->text(QAccessible::Name), fenetre->windowTitle());
    // After closing, the name becomes that of a window with no document.
    fenetre->AcFichFerm->trigger();
    inactivite();
    EXPECT_EQ(fenetre->accessibleName(), QStringLiteral("Tolvane : (rien en cours)"));
}

TEST_F(FicheEglise, EachTabShowsTheColourOfItsVerdictAndRefusedDataKeepTheRedCaption)
{
    TdcTabControl& barre = *fenetre->TC();
    // Tab ix shows calculation ix − 1; every calculation must already hold results, and its tab
    // more than 20 pixels of its verdict's colour.
    for (int ix = 1; ix < barre.TabsCount(); ++ix) {
        const TDonneesAppli& DA = *calcul(ix - 1).DAP;
        ASSERT_TRUE(DA.ResultatsAJour()) << "opening computes every calculation";
        EXPECT_GT(PixelsDeCouleur(barre, ix, QColor(CouleurNiveau(DA.Data.StatutGlobal))), 20) << ix;
    }
    CliquerOnglet(1);
    const QColor verdict(CouleurNiveau(calcul(0).DAP->Data.StatutGlobal));
    // A length of 0 in section 1 leaves the calculation with a result of -1: the tab loses its
    // verdict colour and shows red caption pixels instead.
    Taper(TSheetRows::Ligne(0, 2), QStringLiteral("0"));
    AllerALaPage(PageCadre::Resultats);
    EXPECT_EQ(calcul(0).DAP->ResultatCalcul(), -1);
    EXPECT_EQ(PixelsDeCouleur(barre, 1, verdict), 0) << "refused data have no verdict";
    EXPECT_GT(PixelsRougesLegende(barre, 1), 0) << "the red caption of refused data";
}

// The empty window says what can be done, and does it.
struct FenetreVide : FenetreEglise {
    // A temporary examples folder holding a copy of the church file; the window starts with no
    // document and is then pointed at this folder.
    QTemporaryDir exemples;
    void SetUp() override
    {
        FenetreEglise::SetUp();
        ASSERT_TRUE(QFile::copy(chemin, exemples.filePath(QStringLiteral("eglise-contreforts.Tolvane"))));
        Demarrer({}, FabriqueCadreContrefort());
        fenetre->setDossierExemples(exemples.path());
        inactivite();
    }
};

TEST_F(FenetreVide, InvitesToCreateOpenOrStartFromAnExample)
{
    QWidget* accueil = fenetre->PnAccueil();
    ASSERT_NE(accueil, nullptr);
    ASSERT_TRUE(accueil->isVisible());
    // The invitation offers New and Open with their shortcuts, and a button for the example named
    // after the file without its extension.
    EXPECT_NE(BoutonDeTexte(*accueil, QStringLiteral("Nouveau document (Ctrl+N)")), nullptr);
    EXPECT_NE(BoutonDeTexte(*accueil, QStringLiteral("Ouvrir un document... (Ctrl+O)")), nullptr);
    QPushButton* exemple = BoutonDeTexte(*accueil, QStringLiteral("Exemple : eglise-contreforts"));
    ASSERT_NE(exemple, nullptr);
    exemple->setFocus();
    // Space on the focused button opens the example as a click would, and the invitation hides
    // while a document is open.
    QTest::keyClick(exemple, Qt::Key_Space);
    inactivite();
    ASSERT_TRUE(fenetre->Session().DocumentOuvert());
    EXPECT_FALSE(accueil->isVisible());

    fenetre->AcFichFerm->trigger();
    inactivite();
    ASSERT_FALSE(fenetre->Session().DocumentOuvert());
    EXPECT_TRUE(accueil->isVisible());
    // The example was a copy; a document opened by its name is a recent one.
    ASSERT_TRUE(fenetre->DF().Ouvrir(chemin));
    // Closing the document opened by its path leaves it among the recent documents.
    fenetre->AcFichFerm->trigger();
    inactivite();
    // The recent button shows only the file name.
    QPushButton* recent = BoutonDeTexte(*accueil, QStringLiteral("eglise.Tolvane"));
    ASSERT_NE(recent, nullptr) << "the recent documents are offered";
    QTest::mouseClick(recent, Qt::LeftButton);
    inactivite();
    EXPECT_TRUE(fenetre->Session().DocumentOuvert());

    fenetre->AcFichFerm->trigger();
    inactivite();
    // The New button makes a document, which hides the invitation again.
    QTest::mouseClick(BoutonDeTexte(*accueil, QStringLiteral("Nouveau document (Ctrl+N)")), Qt::LeftButton);
    inactivite();
    EXPECT_TRUE(fenetre->Session().DocumentOuvert());
    EXPECT_FALSE(accueil->isVisible());
}

// With a large desktop font the window writes in it, and the tab strip and
// the sheet's rows grow to show their captions whole.
TEST(TailleDePolice, TheWindowFollowsTheDesktopFont)
{
    // The font is enlarged before the window is built, so the window takes it from the start.
    FakePlatformServices plateforme;
    const QFont avant = QApplication::font();
    QFont grande = avant;
    grande.setPixelSize(22);
    QApplication::setFont(grande);
    {
        auto fenetre = std::make_unique<TFBaseM2>(FabriqueCadreContrefort());
        EXPECT_EQ(fenetre->font().pixelSize(), 22) << "no fixed 12-pixel Arial";
        TdcTabControl* onglets = fenetre->TC();
        // Height of text in the strip's font: the tabs keep at least 8 pixels and the strip 19
        // pixels more than it.
        const int texte = onglets->fontMetrics().height();
        EXPECT_GE(onglets->TabsHeight(), texte + 8);
        EXPECT_GE(onglets->height(), texte + 19);
    }
    // The previous font is put back once the window, in the inner scope, is destroyed, so later
    // tests see the usual font.
    QApplication::setFont(avant);
}

// An example started from the invitation is a new document holding a copy:
// the user's edits and saves never reach the installed example, which may
// well be read-only.
TEST_F(FenetreVide, AnExampleOpensAsANewDocumentAndTheExampleStaysAsItWas)
{
    const QString exemple = exemples.filePath(QStringLiteral("eglise-contreforts.Tolvane"));
    // The example is made read-only and its bytes kept, to check at the end that saving never
    // wrote into it.
    QFile::setPermissions(exemple, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray octets = [&] {
        QFile f(exemple);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(octets.isEmpty());
    QPushButton* bouton = BoutonDeTexte(*fenetre->PnAccueil(), QStringLiteral("Exemple : eglise-contreforts"));
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton);
    inactivite();
    ASSERT_TRUE(fenetre->Session().DocumentOuvert());
    const TFichPb& copie = *fenetre->Session().Document();
    // The document is new: its path differs from the example's, its name begins with NC, and the
    // caption shows that name.
    EXPECT_TRUE(fenetre->DF().DocNouveau());
    EXPECT_NE(QFileInfo(copie.pathF).absoluteFilePath(), QFileInfo(exemple).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(copie.pathF).fileName().startsWith(QStringLiteral("NC"))) << copie.pathF.toStdString();
    EXPECT_TRUE(fenetre->windowTitle().contains(QFileInfo(copie.pathF).fileName()));
    EXPECT_GT(copie.Calculs().size(), 0u) << "the example's calculations are there";
    // Opening the example is no edit: saving stays disabled and no message was shown.
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled()) << "nothing to save before an edit";
    EXPECT_TRUE(plateforme.messages.empty());

    // An edit, then "Enregistrer": the name is asked, the copy is written there.
    TdcTabControl* onglets = fenetre->TC();
    QTest::mouseClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(1) + 10, onglets->height() / 2));
    inactivite();
    auto* cadre = fenetre->findChild<TFTolvane*>();
    ASSERT_NE(cadre, nullptr);
    // The width of section 1 is typed as 125 through the cell's editor, as a user would.
    const QModelIndex cellule = cadre->VLE->model()->index(TSheetRows::Ligne(0, 3), 1);
    cadre->VLE->setFocus();
    cadre->VLE->setCurrentIndex(cellule);
    cadre->VLE->edit(cellule);
    inactivite();
    auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editeur, nullptr);
    editeur->selectAll();
    QTest::keyClicks(editeur, QStringLiteral("125"));
    QTest::keyClick(editeur, Qt::Key_Return);
    inactivite();
    const QString nom = dossier.filePath(QStringLiteral("mon-eglise.Tolvane"));
    // The save dialog's answer is queued, since a new document asks for a name.
    plateforme.fileNames.push_back(nom);
    fenetre->AcFichEnr->trigger();
    inactivite();
    const QString enregistre = fenetre->Session().Document()->pathF;
    // The file name is compared without regard to case.
    EXPECT_EQ(QFileInfo(enregistre).fileName().compare(QStringLiteral("mon-eglise.Tolvane"), Qt::CaseInsensitive), 0)
        << enregistre.toStdString();
    EXPECT_TRUE(QFile::exists(enregistre));
    EXPECT_FALSE(fenetre->Session().CompteurModifications()->Modified());
    // The example still holds the bytes read before it was opened.
    QFile f(exemple);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), octets) << "the example is untouched";
    // The owner's write permission is given back before the temporary folder is removed.
    QFile::setPermissions(exemple, QFile::ReadOwner | QFile::WriteOwner);
}

// "Tracé==>PP" on the page "Dessin" of the real window: the clipboard holds
// the drawing as SVG and as a 300 dpi PNG 16 cm wide, both readable.
TEST_F(FicheEglise, TheDrawingIsCopiedAsSvgAndAsAPrintResolutionPng)
{
    // Tracé==>PP on the Dessin page puts its MIME data on the platform's clipboard.
    CliquerOnglet(1);
    AllerALaPage(PageCadre::Dessin);
    QTest::mouseClick(cadre->Pbx->BtTracePP, Qt::LeftButton);
    inactivite();
    ASSERT_NE(plateforme.clipboardMime, nullptr);
    QImage png;
    ASSERT_TRUE(png.loadFromData(plateforme.clipboardMime->data(QStringLiteral("image/png")), "PNG"));
    // 16 cm at 300 dpi: 16 / 2.54 × 300 = 1889.76, so the PNG is 1890 pixels wide.
    EXPECT_EQ(png.width(), qRound(16.0 / 2.54 * 300));
    const QSize zone = cadre->Pbx->PBx->size();
    // The height follows the proportions of the drawing area, within 0.01.
    EXPECT_NEAR(double(png.height()) / png.width(), double(zone.height()) / zone.width(), 0.01);
    QSvgRenderer svg(plateforme.clipboardMime->data(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(svg.isValid());
    // The same paper: the SVG's size is given in millimetres.
    EXPECT_NEAR(double(svg.defaultSize().height()) / svg.defaultSize().width(), double(png.height()) / png.width(), 0.01);
    // A size given in millimetres appears as a value ending in mm before its closing quote.
    EXPECT_TRUE(plateforme.clipboardMime->data(QStringLiteral("image/svg+xml")).contains("mm\""));
}

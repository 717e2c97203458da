// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a small screen: it fits the screen with every control on
// it, the calculation page scrolls where it must, and captions, the
// conventions' box, the drawing options, the sheet's values and the
// properties grid show their text whole. Registered a second time for a
// 1024 × 700 screen at 100 % and at 150 % (tests/frame/CMakeLists.txt);
// TOLVANE_ECRAN_ATTENDU then names the screen the run must have.

#include "ChurchSheet.h"

#include "documents/gui/FPropEdit.h"
#include "drawing/gui/DrawingOptionsPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>

namespace {

// Where a widget shows: inside its window, unless a scroll area holds it.
bool DansUneZoneDefilante(const QWidget* w, const QWidget* fenetre)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Every visible control of the window that lies (even partly) off it, or a
// caption shown shorter than its text: the faults a small screen or a large
// font reveals.
QStringList Defauts(QWidget& fenetre)
{
    QStringList defauts;
    const QRect dedans = fenetre.rect();
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow())
            continue;
        const QString nom = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!DansUneZoneDefilante(w, &fenetre)) {
            const QRect place(w->mapTo(&fenetre, QPoint(0, 0)), w->size());
            if (!dedans.contains(place))
                defauts << QStringLiteral("%1 hors de la fenêtre").arg(nom);
        }
        if (auto* etiquette = qobject_cast<QLabel*>(w); etiquette && !etiquette->text().isEmpty()) {
            if (etiquette->wordWrap()) {
                if (etiquette->height() < etiquette->heightForWidth(etiquette->width()))
                    defauts << QStringLiteral("%1 coupé en hauteur").arg(nom);
            } else if (etiquette->width() < etiquette->minimumSizeHint().width()
                       || etiquette->height() < etiquette->minimumSizeHint().height()) {
                defauts << QStringLiteral("%1 coupé").arg(nom);
            }
        }
        if (auto* bouton = qobject_cast<QAbstractButton*>(w); bouton && !bouton->text().isEmpty()) {
            const QSize texte = bouton->sizeHint();
            if (bouton->width() < texte.width() - 1 || bouton->height() < bouton->minimumSizeHint().height())
                defauts << QStringLiteral("%1 « %2 » coupé").arg(nom, bouton->text());
        }
    }
    return defauts;
}

// The cells of a table's column whose text does not show whole: wider than
// the column, and taller once wrapped than its row.
QStringList CellulesCoupees(const QTableView& table, int colonne)
{
    QStringList coupees;
    const int largeur = table.columnWidth(colonne) - 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int i = 0; i < table.model()->rowCount(); ++i) {
        const QString texte = table.model()->index(i, colonne).data(Qt::DisplayRole).toString();
        if (texte.isEmpty())
            continue;
        const QRect place = table.fontMetrics().boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, texte);
        if (place.width() > largeur || place.height() > table.rowHeight(i))
            coupees << texte;
    }
    return coupees;
}

struct ToutesTailles : FicheEglise {
    QRect ecran;

    void SetUp() override
    {
        FicheEglise::SetUp();
        if (HasFatalFailure())
            return;
        QScreen* s = fenetre->screen();
        ASSERT_NE(s, nullptr);
        ecran = s->availableGeometry();
        // A dedicated run says which screen it gives: 1024 × 700 device pixels.
        const QByteArray attendu = qgetenv("TOLVANE_ECRAN_ATTENDU");
        if (!attendu.isEmpty()) {
            // Within the rounding of the scale factor.
            const QSizeF pixels = QSizeF(s->geometry().size()) * s->devicePixelRatio();
            const QStringList taille = QString::fromLatin1(attendu).split(u'x');
            ASSERT_EQ(taille.size(), 2);
            EXPECT_NEAR(pixels.width(), taille[0].toDouble(), 2.0);
            EXPECT_NEAR(pixels.height(), taille[1].toDouble(), 2.0);
        }
        // The window as the user maximises it on that screen.
        fenetre->setGeometry(ecran);
        inactivite();
    }

    void VerifierPage(const char* ou)
    {
        inactivite();
        EXPECT_LE(fenetre->width(), ecran.width()) << ou;
        EXPECT_LE(fenetre->height(), ecran.height()) << ou;
        const QStringList defauts = Defauts(*fenetre);
        EXPECT_TRUE(defauts.isEmpty()) << ou << " : " << defauts.join(QStringLiteral(" ; ")).toStdString();
    }

    // The calculation page can be scrolled to show the whole frame.
    void VerifierDefilement()
    {
        auto* defilement = fenetre->findChild<QScrollArea*>(QStringLiteral("DefilementCadre"));
        ASSERT_NE(defilement, nullptr);
        EXPECT_GE(cadre->width(), cadre->minimumSizeHint().width());
        EXPECT_GE(cadre->height(), cadre->minimumSizeHint().height());
        EXPECT_GE(defilement->viewport()->width() + defilement->horizontalScrollBar()->maximum(), cadre->width());
        EXPECT_GE(defilement->viewport()->height() + defilement->verticalScrollBar()->maximum(), cadre->height());
    }
};

} // namespace

TEST_F(ToutesTailles, TheWindowFitsTheScreenWithItsControlsAndCaptionsWhole)
{
    EXPECT_LE(fenetre->minimumSizeHint().width(), ecran.width());
    EXPECT_LE(fenetre->minimumSizeHint().height(), ecran.height());
    VerifierPage("page générale");

    CliquerOnglet(1);
    ASSERT_TRUE(cadre->isVisible());
    for (PageCadre page : {PageCadre::Donnees, PageCadre::Dessin, PageCadre::Resultats}) {
        AllerALaPage(page);
        VerifierDefilement();
        VerifierPage(page == PageCadre::Donnees ? "page Données" : page == PageCadre::Dessin ? "page Dessin" : "page Résultats");
    }

    // The conventions' box shows its lines whole: no horizontal scrolling,
    // all of them in its height.
    AllerALaPage(PageCadre::Donnees);
    QPlainTextEdit* info = cadre->MmInfo;
    EXPECT_FALSE(info->horizontalScrollBar()->isVisible());
    EXPECT_EQ(info->verticalScrollBar()->maximum(), 0) << "the conventions read without scrolling";

    // The sheet's keys and values read whole, the long comments on several lines.
    for (int colonne : {0, 1})
        EXPECT_TRUE(CellulesCoupees(vle(), colonne).isEmpty()) << CellulesCoupees(vle(), colonne).join(u'|').toStdString();

    // The drawing options show every caption whole, and every row.
    AllerALaPage(PageCadre::Dessin);
    for (QListWidget* liste : cadre->PnOptions->findChildren<QListWidget*>()) {
        for (int i = 0; i < liste->count(); ++i) {
            const QRect rangee = liste->visualItemRect(liste->item(i));
            EXPECT_TRUE(liste->viewport()->rect().contains(rangee)) << liste->objectName().toStdString() << ' ' << i;
            EXPECT_GE(rangee.width(), liste->sizeHintForColumn(0)) << liste->item(i)->text().toStdString();
        }
    }
}

TEST_F(ToutesTailles, ThePropertiesGridShowsItsNamesAndValuesWhole)
{
    // The dialog as "Propriétés ..." shows it, with long properties added to
    // a copy of the header, without waiting for an answer.
    TFPropEdit* dialogue = fenetre->PropEdit();
    ASSERT_NE(dialogue, nullptr);
    TFileHeader entete = document().FH;
    entete.SetValeur(QStringLiteral("Affaire"), QStringLiteral("Église Saint-Martin, contreforts de la nef et du chœur"));
    entete.SetValeur(QStringLiteral("Bureau d'études"), QStringLiteral("Vok ingénierie, structures maçonnées"));
    dialogue->Preparer(entete);
    dialogue->show();
    inactivite();
    const QRect place = dialogue->frameGeometry();
    EXPECT_TRUE(ecran.contains(place)) << "the dialog lies on the screen";
    for (QTableView* grille : dialogue->findChildren<QTableView*>()) {
        if (!grille->isVisible())
            continue;
        for (int c = 0; c < grille->model()->columnCount(); ++c)
            EXPECT_TRUE(CellulesCoupees(*grille, c).isEmpty()) << CellulesCoupees(*grille, c).join(u'|').toStdString();
    }
    dialogue->reject();
}

// A large desktop font on the same screen: the window still fits, and no
// caption is cut.
TEST(ToutesTaillesGrandePolice, TheWindowFitsWithALargeDesktopFont)
{
    FakePlatformServices plateforme;
    const QFont avant = QApplication::font();
    QFont grande = avant;
    grande.setPixelSize(std::max(18, QFontInfo(avant).pixelSize() * 3 / 2));
    QApplication::setFont(grande);
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("eglise.Tolvane"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_EXAMPLES_DIR "/eglise-contreforts.Tolvane"), chemin));
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
        auto fenetre = std::make_unique<TFBaseM2>(FabriqueCadreContrefort());
        fenetre->DebutAppli({chemin});
        const QRect ecran = fenetre->screen()->availableGeometry();
        fenetre->setGeometry(ecran);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        inactivite();
        EXPECT_LE(fenetre->minimumSizeHint().height(), ecran.height());
        EXPECT_LE(fenetre->minimumSizeHint().width(), ecran.width());
        TdcTabControl* onglets = fenetre->TC();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(1) + 10, onglets->height() / 2));
        inactivite();
        auto* cadre = fenetre->findChild<TFTolvane*>();
        ASSERT_NE(cadre, nullptr);
        for (int page = 0; page < cadre->PCPages->count(); ++page) {
            cadre->PCPages->setCurrentIndex(page);
            inactivite();
            EXPECT_LE(fenetre->height(), ecran.height());
            const QStringList defauts = Defauts(*fenetre);
            EXPECT_TRUE(defauts.isEmpty()) << "page " << page << " : " << defauts.join(QStringLiteral(" ; ")).toStdString();
        }
        cadre->PCPages->setCurrentIndex(0);
        inactivite();
        for (int colonne : {0, 1})
            EXPECT_TRUE(CellulesCoupees(*cadre->VLE, colonne).isEmpty()) << CellulesCoupees(*cadre->VLE, colonne).join(u'|').toStdString();
    }
    QApplication::setFont(avant);
}

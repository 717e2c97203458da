// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "documents/FileHeader.h"
#include "documents/gui/FPropEdit.h"
#include "settings/PlacedWindow.h"
#include "settings/WinReg.h"
#include "util/FixedPitchFont.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kBel = QString(QChar(7));

// The main window as the settings store sees it.
class FenetrePrincipale final : public PlacedWindow {
public:
    // TWinReg files this window's settings under this form name.
    QString formName() const override { return QStringLiteral("FBaseM2"); }
    // A fixed normal placement and a fixed desktop give the settings store values that do not
    // depend on the machine; setPlacement drops whatever is restored.
    WindowPlacement placement() const override { return {WindowPlacement::State::Normal, QRect(0, 0, 800, 600)}; }
    void setPlacement(const WindowPlacement&) override {}
    QRect desktop() const override { return QRect(0, 0, 1920, 1080); }
};

void inactivite()
{
    // Three rounds, because events posted while one round runs (clicks, focus moves, edits that
    // finish later) are only handled in the next round.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The dialog over the settings store of a main window, both in a temporary
// folder, with the scripted desktop answering its questions.
struct DialogueProprietes : ::testing::Test {
    QTemporaryDir dossier;
    FakePlatformServices plateforme;
    std::unique_ptr<TWinReg> principal;
    std::unique_ptr<TFPropEdit> dialogue;

    DialogueProprietes()
    {
        // The native and INI user-scope settings both go to the temporary folder, so the test
        // never reads or writes the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier.path());
        Demarrer();
    }

    // The program starts: the store is loaded, then the dialog is created.
    void Demarrer()
    {
        principal = std::make_unique<TWinReg>(TWinReg::Role::MainWindow);
        // The window has to be set before ChargeReg(0) loads the store.
        principal->SetFenetre(std::make_unique<FenetrePrincipale>());
        principal->setNomAppli(QStringLiteral("Tolvane"));
        principal->setDossierINI(dossier.path());
        principal->setControlKeyQuery([] { return false; });
        principal->ChargeReg(0);
        // The dialog is created after the store has loaded, so it starts with the stored internal
        // names and size, as the restart test shows.
        dialogue = std::make_unique<TFPropEdit>();
    }

    // The program ends: the store is written out.
    void Arreter()
    {
        // The dialog goes before RangeReg(0) writes the store, the same order as when the program
        // ends. The store is released only if the write succeeds.
        dialogue.reset();
        ASSERT_TRUE(principal->RangeReg(0));
        principal.reset();
    }

    // Opens the dialog modally on the header; the user's gestures run once it
    // is shown and end with OK or Cancel (Cancel when they did not close it).
    std::optional<QStringList> Editer(const TFileHeader& FH, const std::function<void(TFPropEdit&)>& gestes)
    {
        // A zero-delay timer fires only after the modal loop inside Editer has started, so the
        // gestures act on the dialog while it is shown. Using the dialog as the context object
        // cancels the timer if the dialog is destroyed first.
        QTimer::singleShot(0, dialogue.get(), [this, gestes] {
            gestes(*dialogue);
            // If the gestures left the dialog open, it is rejected so that Editer returns.
            if (dialogue->isVisible())
                dialogue->reject();
        });
        // The entries come back on OK; Cancel gives an empty optional.
        return dialogue->Editer(FH);
    }

    static void Cliquer(QAbstractButton* bouton)
    {
        QTest::mouseClick(bouton, Qt::LeftButton);
        inactivite();
    }
    static void Ok(TFPropEdit& d) { Cliquer(d.Boutons->button(QDialogButtonBox::Ok)); }
    static void Annuler(TFPropEdit& d) { Cliquer(d.Boutons->button(QDialogButtonBox::Cancel)); }

    // The user types a value in the cell of a grid, as at the keyboard.
    static void SaisirValeur(QTableWidget* grille, int ligne, const QString& valeur)
    {
        grille->setFocus();
        grille->setCurrentCell(ligne, 1);
        // F2 opens the editor of the value cell (column 1) that was just made current.
        QTest::keyClick(grille, Qt::Key_F2);
        inactivite();
        auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editeur, nullptr) << "F2 opens the cell's editor";
        editeur->selectAll();
        QTest::keyClicks(editeur, valeur);
    }

    // The empty rows the properties page offers for the names the reports
    // read, those the header has left out.
    static QStringList Offertes(const QStringList& presentes = {})
    {
        QStringList lignes;
        // Gives "name=" for each default internal name that the header lacks, compared without
        // case; these are the empty rows added below the header's own.
        for (const TProprieteNommee& n : NomsInternesParDefaut())
            if (!presentes.contains(n.nom, Qt::CaseInsensitive))
                lignes.append(n.nom + u'=');
        return lignes;
    }
    static QStringList DefautNomsInternes()
    {
        QStringList lignes;
        // The internal-names grid as it first looks: each default name with its associated
        // property.
        for (const TProprieteNommee& n : NomsInternesParDefaut())
            lignes.append(n.nom + u'=' + n.valeur);
        return lignes;
    }

    static QStringList Lignes(const QTableWidget* grille)
    {
        QStringList lignes;
        for (int i = 0; i < grille->rowCount(); ++i)
            lignes.append(grille->item(i, 0)->text() + u'=' + grille->item(i, 1)->text());
        return lignes;
    }
};

TFileHeader EnteteExemple()
{
    TFileHeader FH;
    FH.SetValeur(QStringLiteral("Auteur"), QStringLiteral("Zoé"));
    FH.SetValeur(QStringLiteral("comments"), QStringLiteral("ligne 1\r\nligne 2"));
    FH.SetValeur(QStringLiteral("Affaire"), QStringLiteral("nef"));
    // ClearModified lets the tests check that the dialog never changes the header it is given.
    FH.ClearModified();
    return FH;
}

} // namespace

TEST_F(DialogueProprietes, ShowsTheHeaderAndGivesItBackWithTheCommentLast)
{
    const TFileHeader FH = EnteteExemple();
    const auto entrees = Editer(FH, [](TFPropEdit& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Propriétés du fichier"));
        EXPECT_EQ(d.PCpages->currentIndex(), TFPropEdit::PageProprietes);
        QStringList pages;
        for (int i = 0; i < d.PCpages->count(); ++i)
            pages.append(d.PCpages->tabText(i));
        EXPECT_EQ(pages, (QStringList{QStringLiteral("Commentaires"), QStringLiteral("Propriétés"),
                                      QStringLiteral("Noms internes"), QStringLiteral("Divers")}));
        EXPECT_EQ(d.VLEprop->horizontalHeaderItem(0)->text(), QStringLiteral("Propriété"));
        EXPECT_EQ(d.VLEprop->horizontalHeaderItem(1)->text(), QStringLiteral("Valeur"));
        // The header's named properties come first, in their order, with "comments" left out; then
        // the offered rows for the names it lacks. "Affaire" is present, so it is not offered.
        EXPECT_EQ(Lignes(d.VLEprop), (QStringList{QStringLiteral("Auteur=Zoé"), QStringLiteral("Affaire=nef")}
                                      + Offertes({QStringLiteral("Affaire")})));
        // The memo shows the comment with LF breaks and does not wrap lines.
        EXPECT_EQ(d.MmComm->toPlainText(), QStringLiteral("ligne 1\nligne 2"));
        EXPECT_EQ(d.MmComm->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_TRUE(d.MmDivers->toPlainText().isEmpty());

        // Row 1 holds "Affaire".
        SaisirValeur(d.VLEprop, 1, QStringLiteral("choeur"));
        d.PCpages->setCurrentIndex(TFPropEdit::PageCommentaires);
        d.MmComm->setFocus();
        // Ctrl+End puts the cursor at the end of the text before the new line is added.
        QTest::keyClick(d.MmComm, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(d.MmComm, Qt::Key_Return);
        QTest::keyClicks(d.MmComm, QStringLiteral("ligne 3"));
        Ok(d);
    });
    ASSERT_TRUE(entrees);
    // Offered rows left empty are dropped. The comment comes last, with its three lines joined by
    // BEL.
    EXPECT_EQ(*entrees, (QStringList{QStringLiteral("Auteur=Zoé"), QStringLiteral("Affaire=choeur"),
                                     QStringLiteral("comments=ligne 1") + kBel + "ligne 2" + kBel + "ligne 3"}));
    EXPECT_FALSE(FH.Modified()) << "the dialog only answers: its caller changes the header";

    TFileHeader applique = FH;
    // Applying the answer to a copy turns each BEL back into CRLF.
    applique.RemplacerProprietes(*entrees);
    EXPECT_EQ(applique.GetValeur(QStringLiteral("comments")), QStringLiteral("ligne 1\r\nligne 2\r\nligne 3"));
}

TEST_F(DialogueProprietes, AHeaderWithoutPropertiesGetsOneEmptyComment)
{
    const TFileHeader vide;
    const auto entrees = Editer(vide, [](TFPropEdit& d) {
        // Only the rows offered, which left empty add nothing.
        EXPECT_EQ(Lignes(d.VLEprop), Offertes());
        EXPECT_TRUE(d.MmComm->toPlainText().isEmpty());
        Ok(d);
    });
    ASSERT_TRUE(entrees);
    // Even with no comment typed, the answer holds an empty comment entry.
    EXPECT_EQ(*entrees, QStringList{QStringLiteral("comments=")});
}

TEST_F(DialogueProprietes, AnExistingNameIsAskedAgainUntilAnotherOrCancel)
{
    // The answers are used in order. "auteur" is refused because it matches "Auteur" without case,
    // "comments" is refused because the comments page owns it, and "Date" is accepted, after three
    // questions and two refusals. The second click uses the other "Date", which is now refused,
    // and then the empty answer cancels.
    plateforme.inputs = {QStringLiteral("auteur"), QStringLiteral("comments"), QStringLiteral("Date"),
                         QStringLiteral("Date"), std::nullopt};
    const auto entrees = Editer(EnteteExemple(), [this](TFPropEdit& d) {
        Cliquer(d.BtAjouter);
        EXPECT_EQ(plateforme.questions, (std::vector<QString>(3, TFPropEdit::kQuestionNom)));
        EXPECT_EQ(plateforme.messages, (std::vector<QString>(2, QStringLiteral("la propriété existe déjà"))));
        const int offertes = int(Offertes({QStringLiteral("Affaire")}).size());
        EXPECT_EQ(Lignes(d.VLEprop).back(), QStringLiteral("Date="));
        // The new row is added after the header's two rows and the offered rows, and it becomes
        // the current row.
        EXPECT_EQ(d.VLEprop->currentRow(), 2 + offertes) << "the new row, ready for its value";

        Cliquer(d.BtAjouter); // "Date" again, then the question is cancelled
        EXPECT_EQ(plateforme.questions.size(), 5u);
        EXPECT_EQ(plateforme.messages.size(), 3u);
        // The cancelled question adds no row.
        EXPECT_EQ(d.VLEprop->rowCount(), 3 + offertes);
        SaisirValeur(d.VLEprop, 2 + offertes, QStringLiteral("12 mars"));
        Ok(d);
    });
    ASSERT_TRUE(entrees);
    EXPECT_EQ(*entrees, (QStringList{QStringLiteral("Auteur=Zoé"), QStringLiteral("Affaire=nef"),
                                     QStringLiteral("Date=12 mars"),
                                     QStringLiteral("comments=ligne 1") + kBel + "ligne 2"}));
}

TEST_F(DialogueProprietes, DeletingAsksFirstAndCancelGivesNothingBack)
{
    // The first delete is answered No and keeps the row; the second is answered Yes. Both times
    // the question names the property of the current row.
    plateforme.answers = {PlatformServices::Answer::No, PlatformServices::Answer::Yes};
    plateforme.inputs = {QStringLiteral("Nouvelle")};
    const auto entrees = Editer(EnteteExemple(), [this](TFPropEdit& d) {
        d.VLEprop->setCurrentCell(0, 1);
        Cliquer(d.BtSupprimer);
        const int offertes = int(Offertes({QStringLiteral("Affaire")}).size());
        EXPECT_EQ(d.VLEprop->rowCount(), 2 + offertes) << "answered No";
        Cliquer(d.BtSupprimer);
        EXPECT_EQ(plateforme.questions,
                  (std::vector<QString>(2, QStringLiteral("supprimer la propriété Auteur ?"))));
        EXPECT_EQ(Lignes(d.VLEprop), QStringList{QStringLiteral("Affaire=nef")} + Offertes({QStringLiteral("Affaire")}));
        Cliquer(d.BtAjouter);
        // One row removed and one added ("Nouvelle"), so the count is back to 2 plus the offered
        // rows.
        EXPECT_EQ(d.VLEprop->rowCount(), 2 + offertes);
        Annuler(d);
    });
    EXPECT_FALSE(entrees);

    // Opened again, the dialog shows the header as it is, not the cancelled rows.
    const auto encore = Editer(EnteteExemple(), [](TFPropEdit& d) {
        EXPECT_EQ(Lignes(d.VLEprop), (QStringList{QStringLiteral("Auteur=Zoé"), QStringLiteral("Affaire=nef")}
                                      + Offertes({QStringLiteral("Affaire")})));
        Ok(d);
    });
    ASSERT_TRUE(encore);
    // Auteur, Affaire and the comment; the offered rows left empty add nothing.
    EXPECT_EQ(encore->size(), 3);
}

TEST_F(DialogueProprietes, TheButtonsActOnTheGridOfThePageInFront)
{
    plateforme.inputs = {QStringLiteral("AUT")};
    Editer(EnteteExemple(), [this](TFPropEdit& d) {
        d.PCpages->setCurrentIndex(TFPropEdit::PageCommentaires);
        // The comments page has no list, so the add and delete buttons are hidden.
        EXPECT_FALSE(d.BtAjouter->isVisible());
        EXPECT_FALSE(d.BtSupprimer->isVisible());

        d.PCpages->setCurrentIndex(TFPropEdit::PageDivers);
        EXPECT_TRUE(d.BtAjouter->isVisible());
        Cliquer(d.BtAjouter);
        Cliquer(d.BtSupprimer);
        // On "Divers" the buttons can be seen but act on nothing: no question is asked and the
        // answer "AUT" is left for the internal-names page.
        EXPECT_TRUE(plateforme.questions.empty()) << "no list on the page \"Divers\"";

        d.PCpages->setCurrentIndex(TFPropEdit::PageNomsInternes);
        EXPECT_EQ(d.VLEnomsint->horizontalHeaderItem(0)->text(), QStringLiteral("nom interne"));
        EXPECT_EQ(d.VLEnomsint->horizontalHeaderItem(1)->text(), QStringLiteral("propriété associée"));
        EXPECT_EQ(d.LbNote->text(), TFPropEdit::kNoteNomsInternes);
        EXPECT_TRUE(d.LbNote->isVisible());
        Cliquer(d.BtAjouter);
        // The new internal name is added after the defaults, with an empty associated property.
        EXPECT_EQ(Lignes(d.VLEnomsint), DefautNomsInternes() + QStringList{QStringLiteral("AUT=")});
        // The properties grid keeps its rows while the dialog stays open.
        EXPECT_EQ(d.VLEprop->rowCount(), 2 + Offertes({QStringLiteral("Affaire")}).size());
        Annuler(d);
    });
}

TEST_F(DialogueProprietes, TheInternalNamesSurviveARestartOfTheProgram)
{
    plateforme.inputs = {QStringLiteral("AUT"), QStringLiteral("AFF")};
    // One Yes for each default internal name, to confirm each deletion in the loop below.
    plateforme.answers.assign(NomsInternesParDefaut().size(), PlatformServices::Answer::Yes);
    // Kept in the settings after OK as after Cancel: they are no part of the document.
    Editer(TFileHeader(), [](TFPropEdit& d) {
        d.PCpages->setCurrentIndex(TFPropEdit::PageNomsInternes);
        // A list of his own: the user deletes the names given at first.
        while (d.VLEnomsint->rowCount() > 0) {
            // The loop always deletes the first row until the grid is empty.
            d.VLEnomsint->setCurrentCell(0, 1);
            Cliquer(d.BtSupprimer);
        }
        Cliquer(d.BtAjouter);
        // The value "Auteur" is typed into AUT's row. The next click on the add button then adds
        // AFF with an empty value.
        SaisirValeur(d.VLEnomsint, 0, QStringLiteral("Auteur"));
        Cliquer(d.BtAjouter);
        d.resize(610, 430);
        Annuler(d);
    });
    Arreter();
    // The internal names are written as "name=value" lines, each ending in CRLF, under the key
    // FPropEdit/HeaderData, even though the session ended with Cancel.
    EXPECT_EQ(QSettings(QStringLiteral("Vok"), QStringLiteral("Tolvane")).value(QStringLiteral("FPropEdit/HeaderData")).toString(),
              QStringLiteral("AUT=Auteur\r\nAFF=\r\n"));

    Demarrer();
    // After the restart, the dialog loads the stored list and not the defaults.
    EXPECT_EQ(Lignes(dialogue->VLEnomsint), (QStringList{QStringLiteral("AUT=Auteur"), QStringLiteral("AFF=")}));
    EXPECT_EQ(dialogue->size(), QSize(610, 430)) << "its placement comes back too";
}

TEST_F(DialogueProprietes, TheNamesTheReportsReadAreOfferedAndKeptOnlyWhenFilled)
{
    const auto entrees = Editer(EnteteExemple(), [](TFPropEdit& d) {
        // "Affaire" is there already; the others wait, empty, below the header's own.
        const QStringList lignes = Lignes(d.VLEprop);
        // The header's two rows plus eight offered rows.
        ASSERT_EQ(lignes.size(), 10);
        EXPECT_EQ(lignes[2], QStringLiteral("Ouvrage="));
        EXPECT_EQ(lignes[4], QStringLiteral("Établi par="));
        EXPECT_EQ(lignes[9], QStringLiteral("Approuvé le="));
        // Rows 4 and 5 are offered rows that start empty; filling them keeps them.
        SaisirValeur(d.VLEprop, 4, QStringLiteral("J. Meranger"));
        SaisirValeur(d.VLEprop, 5, QStringLiteral("03/12/2026"));
        Ok(d);
    });
    ASSERT_TRUE(entrees);
    // Offered rows that were filled follow the header's own rows in grid order, the comment stays
    // last, and the rows left empty are dropped.
    EXPECT_EQ(*entrees, (QStringList{QStringLiteral("Auteur=Zoé"), QStringLiteral("Affaire=nef"),
                                     QStringLiteral("Établi par=J. Meranger"), QStringLiteral("Établi le=03/12/2026"),
                                     QStringLiteral("comments=ligne 1") + kBel + "ligne 2"}));

    // A name the user adds to the internal names is offered too.
    plateforme.inputs = {QStringLiteral("Indice du rapport")};
    Editer(EnteteExemple(), [](TFPropEdit& d) {
        d.PCpages->setCurrentIndex(TFPropEdit::PageNomsInternes);
        // The name comes from the scripted answer, and the internal names are kept even though the
        // session is cancelled.
        Cliquer(d.BtAjouter);
        Annuler(d);
    });
    Editer(EnteteExemple(), [](TFPropEdit& d) {
        // At the next opening, the new internal name is offered last in the properties grid.
        EXPECT_EQ(Lignes(d.VLEprop).back(), QStringLiteral("Indice du rapport="));
        Annuler(d);
    });
}

TEST_F(DialogueProprietes, KeyboardAndAssistiveTechnologiesReachEveryControl)
{
    Editer(EnteteExemple(), [](TFPropEdit& d) {
        d.activateWindow();
        d.VLEprop->setFocus();
        inactivite();
        // Ctrl+Tab from inside a page goes to the next page, also from a memo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab from the properties grid moves to the next page, "Noms internes", and is not
        // taken by the grid.
        EXPECT_EQ(d.PCpages->currentIndex(), TFPropEdit::PageNomsInternes);
        d.PCpages->setCurrentIndex(TFPropEdit::PageCommentaires);
        d.MmComm->setFocus();
        QTest::keyClick(d.MmComm, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(d.PCpages->currentIndex(), TFPropEdit::PageProprietes);
        // Tab leaves a memo or a grid for the next control.
        d.PCpages->setCurrentIndex(TFPropEdit::PageCommentaires);
        d.MmComm->setFocus();
        QTest::keyClick(d.MmComm, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), d.MmComm);
        EXPECT_FALSE(d.MmComm->toPlainText().contains(u'\t'));
        d.PCpages->setCurrentIndex(TFPropEdit::PageProprietes);
        d.VLEprop->setFocus();
        QTest::keyClick(d.VLEprop, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), d.VLEprop);

        // Each memo and grid must have an accessible name and a fixed-pitch font.
        for (QWidget* w : std::initializer_list<QWidget*>{d.MmComm, d.VLEprop, d.VLEnomsint, d.MmDivers}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
            EXPECT_TRUE(MesureChasseFixe(w->font())) << w->objectName().toStdString();
        }
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(d.BtAjouter), static_cast<QAbstractButton*>(d.BtSupprimer)})
            EXPECT_NE(b->focusPolicy() & Qt::TabFocus, 0) << b->text().toStdString();
        Annuler(d);
    });
}

TEST_F(DialogueProprietes, AValueStillBeingTypedCountsWhenTheDialogIsConfirmed)
{
    const auto entrees = Editer(EnteteExemple(), [](TFPropEdit& d) {
        SaisirValeur(d.VLEprop, 0, QStringLiteral("Paul"));
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the cell is still being edited";
        // Confirmed without leaving the cell, as the default button does from the keyboard.
        d.accept();
    });
    ASSERT_TRUE(entrees);
    EXPECT_EQ(entrees->front(), QStringLiteral("Auteur=Paul"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/ResultsPage.h"
#include "frame/SheetEditing.h"

#include <QWidget>
#include <functional>
#include <map>

class DrawingOptionsPanel;
class NoteView;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class TDocumentSession;
class TDonneesAppli;
class TFrmPbx;
class TModeleFiche;
class TNavigator;
class TWinReg;
class TdcRelais;
class TDelegueFiche;
struct EntreeRapport;
struct EntreeRapportDocument;
class TCalcul;

// Buttress frame.
// The calculation page of the main window: the data-entry sheet with the
// drawing beside it ("Données"), the drawing with its display options
// ("Dessin"), and the verdict with the calculation note ("Résultats"). It
// shows the model the session gives it and reads the sheet back through its
// relay on the session's data control, so every edit is one undo record; it
// owns nothing of the document. The program's one drawing frame is created
// here and moved between the two drawing pages.
class TFTolvane : public QWidget {
    Q_OBJECT
public:
    // The session must outlive the frame. WR (may be null) is the store of
    // the sheet's width; its values are read here and on ChargerReglages.
    TFTolvane(TDocumentSession& session, TWinReg* WR, QWidget* parent = nullptr);
    ~TFTolvane() override;

    // The session view's three calls. AfficherDonnees shows a model on the
    // data page (going back to it); LireFiche reads the sheet back into a
    // model; AfficherVerdict shows the verdict of a model just computed.
    void AfficherDonnees(TDonneesAppli& DA);
    void LireFiche(TDonneesAppli& DA);
    void AfficherVerdict(TDonneesAppli& DA);

    // The page shown, and the user's change of page: leaving "Données"
    // records pending edits and computes the selected calculations; refused
    // (false, with a message) while several calculations are edited at once.
    PageCadre PageActive() const;
    bool ChoisirPage(PageCadre page);

    // The sheet's width from the settings, and back into them
    // ("Tolvane_VLEwidth"); the main window calls them from its settings hooks.
    void ChargerReglages();
    void RangerReglages();

    // The sections text a calculation holding texte would hold once what is
    // being typed into the sheet is read; nothing is recorded.
    QString SaisieFicheEnCours(const QString& texte) const;

    // The section commands and moves, as the menu and the navigator run them.
    void ExecuterCommandeSection(CommandeSection commande);
    void NaviguerSections(DeplacementSection deplacement);
    // Rebuilds the drawing of the current model in the frame of the page shown.
    void AfficherDessin();
    // The model shown, or null when none is (or it no longer belongs to the
    // open document).
    TDonneesAppli* ModeleCourant() const;

    // The deliverable report of the calculation shown, with the note as the
    // view shows it (retouches included); false when no calculation is shown.
    bool EntreeRapportCourante(EntreeRapport& entree) const;
    // The commands of the results page and of the page "Dessin".
    void ImprimerRapport();
    void ExporterRapportPdf();
    void ExporterDessin();
    // "Résultats==>PP": the results of the calculation shown on the clipboard.
    void CopierResultatsPP() { CopierResultats(); }
    // "Rapport du document...": the calculations to report and the output
    // chosen in a dialog, then the report of the whole document saved as a
    // PDF file or printed.
    void RapportDocument();
    // What the whole-document report shows, the note of the calculation shown
    // taken as the view holds it when the user retouched it.
    EntreeRapportDocument EntreeRapportDocumentCourante(const QList<const TCalcul*>& calculs = {}) const;

    // The design size, which the page takes when the screen has room for it.
    QSize sizeHint() const override { return QSize(783, 615).expandedTo(minimumSizeHint()); }
    // The smallest size at which every page shows its controls and captions
    // whole, in the desktop's font; the main window scrolls the page below it.
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

public:

    // Controls, for the main window and the tests.
    QTabWidget* PCPages = nullptr;
    QPlainTextEdit* MmInfo = nullptr;
    QTableView* VLE = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* PnImg = nullptr;
    QPushButton* BtEditerlessections = nullptr;
    QMenu* PPMed = nullptr;
    TNavigator* NavSec = nullptr;
    TdcRelais* dcRelaisVLE = nullptr;
    DrawingOptionsPanel* PnOptions = nullptr;
    QWidget* PnDessin = nullptr;
    TFrmPbx* Pbx = nullptr;
    QLabel* PnStatutCalcul = nullptr;
    // The governing combination of each check, and the uplift if any.
    QLabel* PnGouvernantes = nullptr;
    // The load reserve of the calculation whose verdict is shown.
    QLabel* PnReserve = nullptr;
    // The range of its vault and arch thrusts, hidden when it has none.
    QLabel* PnReservePoussee = nullptr;
    // What each margin means, in one sentence each.
    QLabel* PnDefinitionMarges = nullptr;
    // The unusual values of the data, hidden when there are none.
    QLabel* PnAvertissements = nullptr;
    QCheckBox* CkBxListDonnees = nullptr;
    QPushButton* BtResultatsPP = nullptr;
    NoteView* WB = nullptr;
    QPushButton* BtImprimer = nullptr;
    QPushButton* BtExporterPdf = nullptr;
    QPushButton* BtExporterDessin = nullptr;
    QAction* ActionSection(CommandeSection commande) const { return FActions.at(commande); }
    const TFicheContrefort& Fiche() const { return FFiche; }

private:
    QWidget* creerPageDonnees();
    QWidget* creerPageDessin();
    QWidget* creerPageResultats();
    void pageChangee(int index);
    void preparerMenu();
    void afficherNote();
    // The results page of a model whose data are not computed: the reason in
    // place of the verdict, the margins and the note.
    void afficherNonCalcule(const TDonneesAppli& DA);
    // The copy of the results to the clipboard, refused for data not computed.
    void CopierResultats();
    void afficherSurRelais(bool multiaff, const QString& valeur);
    void valeurSaisie();
    void rechargerGrille();
    void appliquerLargeurFiche();
    // The file name offered by the export commands: the calculation's name
    // in the document's folder, without extension.
    QString nomExportPropose() const;
    // The report's input, or false after telling the user why there is none.
    bool preparerRapport(EntreeRapport& entree);
    // Whether the open document holds changes not saved to its file.
    bool documentModifie() const;

    TDocumentSession& FSession;
    TWinReg* FWR;
    TFicheContrefort FFiche;
    TModeleFiche* FModele = nullptr;
    TDelegueFiche* FDelegue = nullptr;
    std::map<CommandeSection, QAction*> FActions;
    TDonneesAppli* FDA = nullptr;
    PageCadre FPage = PageCadre::Donnees;
    bool FChangementInterne = false;
    // Set by every drawing; lets a display cycle tell whether the sheet drew.
    bool FDessinAffiche = false;
    int FLargeurFiche = 500;
    bool FLargeurAppliquee = false;
    // The model whose verdict the panel shows, and whether it was computed.
    const TDonneesAppli* FVerdictDe = nullptr;
    bool FVerdictCalcule = false;
    // The language of the note the view shows; a report or a copy made in
    // another one builds the note again.
    QString FLangueNote;
};

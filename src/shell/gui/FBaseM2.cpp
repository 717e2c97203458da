// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gui/FBaseM2.h"

#include "documents/FichPb.h"
#include "documents/gui/FPropEdit.h"
#include "editing/DataControl.h"
#include "editing/gui/DcMemo.h"
#include "editing/gui/DcPanneau.h"
#include "files/DocFich.h"
#include "settings/ConfigParameters.h"
#include "settings/NoteTexts.h"
#include "settings/WinReg.h"
#include "help/gui/HelpWindow.h"
#include "util/Version.h"
#include "settings/gui/AidePerso.h"
#include "settings/gui/FConfig.h"
#include "settings/gui/FSelLangue.h"
#include "settings/gui/FinfoRev.h"
#include "settings/gui/PlacedWidget.h"
#include "shell/DocumentSession.h"
#include "shell/gui/ApplicationIcon.h"
#include "shell/gui/DcTabControl.h"
#include "util/ApplicationFiles.h"
#include "util/ApplicationFolder.h"
#include "util/DoUndo.h"
#include "util/Errors.h"
#include "util/PlatformServices.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// An action whose hint shows in the status bar and as its tooltip.
QAction* Action(QObject* parent, const QString& caption, const QString& hint = {})
{
    auto* action = new QAction(caption, parent);
    if (!hint.isEmpty()) {
        action->setStatusTip(hint);
        action->setToolTip(hint);
    }
    return action;
}

QString SansAcces(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

TFBaseM2::TFBaseM2(TFabriqueCadre fabriqueCadre, QWidget* parent)
    : QMainWindow(parent)
    , FWR(std::make_unique<TWinReg>(TWinReg::Role::MainWindow))
    , FFabriqueCadre(std::move(fabriqueCadre))
{
    setObjectName(QStringLiteral("FBaseM2"));
    setAccessibleName(QStringLiteral("Tolvane"));
    // The application's icon when the start-up gave one: drawing it again at
    // every size costs more than the rest of the window's frame.
    setWindowIcon(QApplication::windowIcon().isNull() ? IconeApplication() : QApplication::windowIcon());
    // The desktop's font, at the size the user chose for it: a fixed pixel
    // size would stay tiny at 150 % and cut texts with a large desktop font.

    FSession = std::make_unique<TDocumentSession>(*this);
    FDF = std::make_unique<TDocFich>();

    CreerActions();
    CreerMenus();
    CreerBarreOutils();
    CreerPages();

    FLiaison = std::make_unique<TLiaisonOnglets>(FTC->Onglets(), *FSession);
    setOnglets(&FTC->Onglets());
    FTC->Brancher(*FLiaison);

    statusBar();
    resize(800, 420);
    FWR->setNomAppli(QStringLiteral("Tolvane"));
    FWR->setOnChargeReg([this] { WRChargeReg(); });
    FWR->setOnRangeReg([this] { WRRangeReg(); });
    AttacherFenetre(*FWR, *this);
    LierDocuments();

    // Key preview: the Enter key moves through the controls of this window.
    qApp->installEventFilter(this);
    setWindowTitle(QStringLiteral("Tolvane"));
    FSession->MAJCommandes();
    LierAideEtLangue();
}

// The widgets that name the session's objects go before the session: the tab
// bar, the memo's relay and the undo buttons.
TFBaseM2::~TFBaseM2()
{
    qApp->removeEventFilter(this);
    if (FPanneau)
        FPanneau->ArreterSuiviFocus();
    FTC->Debrancher();
    setOnglets(nullptr);
    FLiaison.reset();
    FCadre.reset();
    // The document component's hooks lead here: none may run any more.
    FDF->OnInit = nullptr;
    FDF->OnNouveau = nullptr;
    FDF->OnLire = nullptr;
    FDF->OnEcrire = nullptr;
    FDF->OnEnPlace = nullptr;
    FDF->OnDebutAppli = nullptr;
    FDF->OnMaj = nullptr;
    delete takeCentralWidget();
    delete FTBrEdit;
    FDF.reset();
    FSession.reset();
}

void TFBaseM2::CreerActions()
{
    const QStyle* s = style();
    AcFichNv = Action(this, QStringLiteral("&Nouveau"), QStringLiteral("nouvel éditeur"));
    AcFichNv->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    AcFichNv->setShortcut(QKeySequence::New);
    AcFichOuv = Action(this, QStringLiteral("&Ouvrir..."), QStringLiteral("ouvrir un fichier"));
    AcFichOuv->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    AcFichOuv->setShortcut(QKeySequence::Open);
    AcFichEnr = Action(this, QStringLiteral("&Enregistrer"), QStringLiteral("enregistrer"));
    AcFichEnr->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    AcFichEnr->setShortcut(QKeySequence::Save);
    AcFichEnrSous = Action(this, QStringLiteral("enregistrer &Sous..."));
    AcFichFerm = Action(this, QStringLiteral("&Fermer"), QStringLiteral("fermer la fenêtre"));
    AcFichFerm->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
    AcEditUndo = Action(this, QStringLiteral("&Défaire"));
    // The desktop's own keys beside the historic Alt+Backspace.
    AcEditUndo->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)});
    AcEditRedo = Action(this, QStringLiteral("&Refaire"));
    AcEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    MiQuitter = Action(this, QStringLiteral("&Quitter"), QStringLiteral("Quitter l'application"));
    MiQuitter->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    MiCalcul = Action(this, QStringLiteral("&Calculer tous les onglets"), QStringLiteral("calculer tous les onglets"));
    MIproprietes = Action(this, QStringLiteral("Propriétés ..."));
    MiRapportDocument = Action(this, QStringLiteral("Rapport du &document..."),
                               QStringLiteral("rapport de tous les calculs du document, en PDF ou imprimé"));
    MIoptions = Action(this, QStringLiteral("&Options..."), QStringLiteral("paramétrages du logiciel"));
    MILangue = Action(this, QStringLiteral("Langue"));
    MiIndexAide = Action(this, QStringLiteral("&Index de l'aide"));
    MiIndexAide->setShortcut(QKeySequence::HelpContents);
    MiAbout = Action(this, QStringLiteral("&A propos..."));
    for (QAction* a : {AcFichNv, AcFichOuv, AcFichEnr, AcFichEnrSous, AcFichFerm, AcEditUndo, AcEditRedo, MiQuitter,
                       MiCalcul, MIproprietes, MiRapportDocument, MIoptions, MILangue, MiIndexAide, MiAbout})
        a->setShortcutContext(Qt::WindowShortcut);
    // "Propriétés ..." needs an open document: AppliquerCommandes enables it.
    MIproprietes->setEnabled(false);
    MiRapportDocument->setEnabled(false);

    connect(AcFichNv, &QAction::triggered, this, [this] { CommandeFichier([this] { FDF->Nouveau(); }); });
    connect(AcFichOuv, &QAction::triggered, this, [this] { CommandeFichier([this] { FDF->Ouvrir(); }); });
    connect(AcFichEnr, &QAction::triggered, this, [this] { CommandeFichier([this] { FDF->Enregistrer(); }); });
    connect(AcFichEnrSous, &QAction::triggered, this, [this] { CommandeFichier([this] { FDF->EnregistrerSous(); }); });
    connect(AcFichFerm, &QAction::triggered, this, [this] { CommandeFichier([this] { FDF->Fermer(true); }); });
    connect(AcEditUndo, &QAction::triggered, this, [this] { Defaire(false); });
    connect(AcEditRedo, &QAction::triggered, this, [this] { Defaire(true); });
    connect(MiQuitter, &QAction::triggered, this, &QWidget::close);
    connect(MiCalcul, &QAction::triggered, this, [this] { MiCalculClick(); });
    connect(MiIndexAide, &QAction::triggered, this, [this] { AfficherAide(); });
    connect(MIproprietes, &QAction::triggered, this, [this] { MIproprietesClick(); });
    connect(MiRapportDocument, &QAction::triggered, this, [this] {
        EnregistrerTousChangements();
        if (FCadre && FSession->Document())
            FCadre->RapportDocument();
    });
    MIoptions->setEnabled(true);
    connect(MIoptions, &QAction::triggered, this, [this] { MIoptionsClick(); });
}

void TFBaseM2::CreerMenus()
{
    QMenu* fichiers = menuBar()->addMenu(QStringLiteral("&Fichiers"));
    fichiers->addAction(AcFichNv);
    MiRecents = fichiers->addMenu(QStringLiteral("&Récents"));
    MiRecents->setEnabled(false);
    fichiers->addAction(AcFichOuv);
    fichiers->addAction(AcFichEnr);
    fichiers->addAction(AcFichEnrSous);
    fichiers->addAction(AcFichFerm);
    fichiers->addAction(MiRapportDocument);
    fichiers->addSeparator();
    fichiers->addAction(MiQuitter);
    fichiers->addSeparator();
    fichiers->addAction(MIproprietes);

    QMenu* edition = menuBar()->addMenu(QStringLiteral("&Edition"));
    edition->addAction(AcEditUndo);
    edition->addAction(AcEditRedo);

    // "&Calcul" computes every tab and holds the commands of the tab strip's
    // popup menu, so that they are found without a right click.
    MenuCalcul = menuBar()->addMenu(QStringLiteral("&Calcul"));
    MenuCalcul->setObjectName(QStringLiteral("MenuCalcul"));
    MenuCalcul->addAction(MiCalcul);
    MenuCalcul->addSeparator();
    const QMap<TCommandeOnglet, QString> libelles{
        {TCommandeOnglet::Ajouter, QStringLiteral("&Ajouter un calcul")},
        {TCommandeOnglet::Inserer, QStringLiteral("&Insérer un calcul")},
        {TCommandeOnglet::Renommer, QStringLiteral("&Renommer le calcul...")},
        {TCommandeOnglet::DupliquerEnFin, QStringLiteral("&Dupliquer en fin")},
        {TCommandeOnglet::Supprimer, QStringLiteral("&Supprimer")},
        {TCommandeOnglet::Couper, QStringLiteral("C&ouper")},
        {TCommandeOnglet::Copier, QStringLiteral("Co&pier")},
        {TCommandeOnglet::CollerAvant, QStringLiteral("Coller a&vant")},
        {TCommandeOnglet::CollerEnFin, QStringLiteral("Coller en &fin")},
        {TCommandeOnglet::EnregistrerCommeDefaut, QStringLiteral("&Enregistrer l'onglet comme défaut")},
    };
    for (const TCommandeOnglet commande :
         {TCommandeOnglet::Ajouter, TCommandeOnglet::Inserer, TCommandeOnglet::Renommer, TCommandeOnglet::DupliquerEnFin,
          TCommandeOnglet::Supprimer, TCommandeOnglet::Couper, TCommandeOnglet::Copier, TCommandeOnglet::CollerAvant,
          TCommandeOnglet::CollerEnFin, TCommandeOnglet::EnregistrerCommeDefaut}) {
        if (commande == TCommandeOnglet::Supprimer || commande == TCommandeOnglet::Couper
            || commande == TCommandeOnglet::EnregistrerCommeDefaut)
            MenuCalcul->addSeparator();
        QAction* action = MenuCalcul->addAction(libelles.value(commande));
        connect(action, &QAction::triggered, this, [this, commande] { FTC->ExecuterCommande(commande); });
        FActionsCalcul.insert(commande, action);
    }
    // Enabled as the tab menu would be: by the selection and the clipboard.
    connect(MenuCalcul, &QMenu::aboutToShow, this, [this] {
        FTC->PreparerMenu();
        for (auto it = FActionsCalcul.cbegin(); it != FActionsCalcul.cend(); ++it)
            it.value()->setEnabled(FTC->ActionMenu(it.key()) && FTC->ActionMenu(it.key())->isEnabled());
    });
    // "Langue" is an entry of the menu bar that acts when clicked.
    QMenu* voir = menuBar()->addMenu(QStringLiteral("&Voir"));
    voir->addAction(MIoptions);
    menuBar()->addAction(MILangue);

    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->addAction(MiIndexAide);
    MIAidePersonnalisee = aide->addMenu(QStringLiteral("Aide personnalisée"));
    MIAidePersonnalisee->setEnabled(false);
    aide->addSeparator();
    aide->addAction(MiAbout);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setToolTipsVisible(true);
}

void TFBaseM2::CreerBarreOutils()
{
    FTBrEdit = addToolBar(QStringLiteral("Barre d'outils"));
    FTBrEdit->setObjectName(QStringLiteral("TBrEdit"));
    FTBrEdit->setMovable(false);
    FTBrEdit->setIconSize(QSize(20, 20));
    for (QAction* a : {AcFichNv, AcFichOuv, AcFichEnr, AcFichFerm}) {
        FTBrEdit->addAction(a);
        // Assistive technologies read the button's hint, as a user sees it.
        if (QWidget* bouton = FTBrEdit->widgetForAction(a))
            bouton->setAccessibleName(a->statusTip().isEmpty() ? SansAcces(a->text()) : a->statusTip());
    }
    FTBrEdit->addSeparator();
    FPanneau = new TdcPanneau(&FSession->DC(), FTBrEdit);
    FPanneau->setObjectName(QStringLiteral("DC"));
    FPanneau->setDC_listes(true);
    FPanneau->setFixedSize(86, std::max(25, FPanneau->fontMetrics().height() + 8));
    FTBrEdit->addWidget(FPanneau);
}

void TFBaseM2::CreerPages()
{
    auto* PnTC = new QWidget(this);
    PnTC->setObjectName(QStringLiteral("PnTC"));
    auto* colonne = new QVBoxLayout(PnTC);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    FTC = new TdcTabControl(PnTC);
    FTC->setObjectName(QStringLiteral("TC"));
    // Tall enough for the caption in the desktop's font, never below the
    // historic 31 pixels (tabs of 20).
    const int hauteurTexte = FTC->fontMetrics().height();
    FTC->setFixedHeight(std::max(31, hauteurTexte + 19));
    FTC->setMargeHaute(2);
    FTC->setTabsHeight(std::max(20, hauteurTexte + 8));
    FTC->setTabsBoutons(true);
    FTC->setMultiSelect(true);
    FTC->setEnabled(false);
    colonne->addWidget(FTC);

    FPnPgs = new QWidget(PnTC);
    FPnPgs->setObjectName(QStringLiteral("PnPgs"));
    auto* pages = new QVBoxLayout(FPnPgs);
    pages->setContentsMargins(0, 0, 0, 0);

    FPnData = new QWidget(FPnPgs);
    FPnData->setObjectName(QStringLiteral("PnData"));
    FPnData->setAccessibleName(QStringLiteral("Page du calcul"));
    auto* data = new QVBoxLayout(FPnData);
    data->setContentsMargins(0, 0, 0, 0);
    FPnData->hide();
    pages->addWidget(FPnData);

    FPnPG = new QGroupBox(QStringLiteral("Mémo"), FPnPgs);
    FPnPG->setObjectName(QStringLiteral("GBmemo"));
    auto* memo = new QVBoxLayout(FPnPG);
    FMemoFich = new TdcMemo(FPnPG);
    FMemoFich->setObjectName(QStringLiteral("MemoFich"));
    FMemoFich->setAccessibleName(QStringLiteral("Mémo du fichier"));
    FMemoFich->setDataControl(&FSession->DC());
    FMemoFich->setURtext(QStringLiteral("mémo du fichier"));
    FMemoFich->setRefuserSaisieMult(true);
    memo->addWidget(FMemoFich);
    FPnPG->hide();
    pages->addWidget(FPnPG);

    CreerAccueil();
    pages->addWidget(FPnAccueil);

    colonne->addWidget(FPnPgs, 1);
    setCentralWidget(PnTC);
}

void TFBaseM2::CreerAccueil()
{
    auto* defilement = new QScrollArea(FPnPgs);
    defilement->setObjectName(QStringLiteral("PnAccueil"));
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setAccessibleName(QStringLiteral("Pour commencer"));
    FListeAccueil = new QWidget;
    defilement->setWidget(FListeAccueil);
    new QVBoxLayout(FListeAccueil);
    FPnAccueil = defilement;
    FDossierExemples = CheminFichierApplication(QStringLiteral("examples"));
    RemplirAccueil();
}

void TFBaseM2::setDossierExemples(const QString& dossier)
{
    FDossierExemples = dossier;
    RemplirAccueil();
}

void TFBaseM2::RemplirAccueil()
{
    auto* colonne = static_cast<QVBoxLayout*>(FListeAccueil->layout());
    // Filled again from a click on one of its own buttons: they go later.
    while (QLayoutItem* item = colonne->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    auto* titre = new QLabel(QStringLiteral("Aucun document ouvert."), FListeAccueil);
    QFont grande = titre->font();
    grande.setBold(true);
    if (grande.pointSizeF() > 0)
        grande.setPointSizeF(grande.pointSizeF() * 1.3);
    else
        grande.setPixelSize(int(grande.pixelSize() * 1.3 + 0.5));
    titre->setFont(grande);
    colonne->addWidget(titre);
    auto* invitation = new QLabel(QStringLiteral("Pour commencer, créez un document, ouvrez-en un ou partez d'un exemple. "
                                                 "Un document contient un mémo et un calcul de contrefort par onglet ; "
                                                 "le menu « Calcul » ajoute les calculs."),
                                  FListeAccueil);
    invitation->setWordWrap(true);
    colonne->addWidget(invitation);
    const auto bouton = [this, colonne](const QString& texte, const QString& bulle, auto&& action) {
        auto* b = new QPushButton(texte, FListeAccueil);
        b->setToolTip(bulle);
        b->setAccessibleName(texte.isEmpty() ? bulle : QString(texte).remove(u'&'));
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        connect(b, &QPushButton::clicked, this, action);
        colonne->addWidget(b);
        return b;
    };
    bouton(QStringLiteral("Nouveau document (Ctrl+N)"), QStringLiteral("Un document vide, à enregistrer sous le nom de votre choix"),
           [this] { AcFichNv->trigger(); })
        ->setObjectName(QStringLiteral("BtAccueilNouveau"));
    bouton(QStringLiteral("Ouvrir un document... (Ctrl+O)"), QStringLiteral("Choisir un document .Tolvane"),
           [this] { AcFichOuv->trigger(); })
        ->setObjectName(QStringLiteral("BtAccueilOuvrir"));
    const QStringList recents = FDF ? FDF->Recents().mid(0, 6) : QStringList();
    if (!recents.isEmpty()) {
        colonne->addSpacing(fontMetrics().height() / 2);
        colonne->addWidget(new QLabel(QStringLiteral("Documents récents :"), FListeAccueil));
        for (const QString& chemin : recents)
            bouton(QFileInfo(chemin).fileName(), QDir::toNativeSeparators(chemin), [this, chemin] {
                CommandeFichier([this, chemin] { FDF->OuvrirRecent(chemin); });
            });
    }
    const QFileInfoList exemples
        = QDir(FDossierExemples).entryInfoList({QStringLiteral("*.Tolvane")}, QDir::Files, QDir::Name);
    if (!exemples.isEmpty()) {
        colonne->addSpacing(fontMetrics().height() / 2);
        colonne->addWidget(new QLabel(QStringLiteral("Exemples :"), FListeAccueil));
        for (const QFileInfo& exemple : exemples) {
            const QString chemin = exemple.absoluteFilePath();
            // A copy, as a new document: the installed example is never
            // where the user's changes are saved.
            bouton(QStringLiteral("Exemple : ") + exemple.completeBaseName(),
                   QStringLiteral("Une copie de %1, comme nouveau document à enregistrer sous le nom de votre choix ; "
                                  "l'exemple lui-même n'est pas modifié")
                       .arg(QDir::toNativeSeparators(chemin)),
                   [this, chemin] { CommandeFichier([this, chemin] { FDF->NouveauDepuis(chemin); }); });
        }
    }
    colonne->addStretch(1);
}

void TFBaseM2::DebutAppli(const QStringList& documents)
{
    setWindowTitle(QStringLiteral("Tolvane"));
    TAutoFile& association = FWR->AutoFile(1);
    association._1ext = QStringLiteral("Tolvane");
    association._2titre = QStringLiteral("fichier Tolvane ");
    association.TestAssoc = true;
    PreparerAideEtLangue();
    // Loads the settings (WRChargeReg), runs DFDebutAppli, opens the document
    // named on the command line and refreshes the commands.
    FDF->DebutAppli(documents);
}

void TFBaseM2::LierDocuments()
{
    TDocFich& DF = *FDF;
    DF.ExtensionFichiers = QStringLiteral("Tolvane");
    DF.setExtBak(QStringLiteral("+bak"));
    DF.FiltreFichiers = QStringLiteral("fichiers Tolvane (*.Tolvane)|*.Tolvane|tous fichiers (*.*)|*.*");
    DF.FormatNouveau = QStringLiteral("NC%2.2d");
    DF.NomFicAide = QStringLiteral("Tolvane.chm");
    DF.MaxHisto = 0;
    DF.NomHisto = QStringLiteral("HistoFichiers");
    DF.setDelaiSvgAuto(10);
    DF.CompWinReg = FWR.get();
    DF.VerrouillerAcces = TSetVerr::vfNomUtil;
    DF.EnregistrerNouveau = false;
    DF.AutoOuvrirRecent = false;

    DF.OnNouveau = [this](const QString& PathModele, const QString& PF, TCtrlFic*) {
        TDocFich::Resultat r;
        FSession->DFNouveau(PathModele, PF, r.DU, r.ok);
        return r;
    };
    DF.OnLire = [this](const QString& PF, TCtrlFic* HF, int mode) {
        TDocFich::Resultat r;
        FSession->DFLire(PF, mode, r.DU, r.ok, r.modif, HF ? HF->FFichierRecupere : QString());
        return r;
    };
    DF.OnEcrire = [this](const QString& PF, TCtrlFic*, int mode) {
        TDocFich::Resultat r;
        FSession->DFEcrire(PF, mode, r.DU, r.ok, r.modif);
        return r;
    };
    DF.OnEnPlace = [this] { FSession->DFEnPlace(); };
    DF.OnInit = [this] {
        FSession->DFInit();
        // The caption no longer names a document that is closed.
        FSession->AfficherTitre();
    };
    DF.OnDebutAppli = [this] { DFDebutAppli(); };
    DF.OnMaj = [this] { DFMaj(); };
}

void TFBaseM2::DFMaj()
{
    FSession->MAJCommandes();
    MiRecents->clear();
    for (const QString& chemin : FDF->Recents()) {
        QAction* entree = MiRecents->addAction(QDir::toNativeSeparators(chemin));
        connect(entree, &QAction::triggered, this, [this, chemin] { CommandeFichier([this, chemin] { FDF->OuvrirRecent(chemin); }); });
    }
    MiRecents->setEnabled(!FDF->Recents().isEmpty());
    if (FPnAccueil) {
        RemplirAccueil();
        FPnAccueil->setVisible(!FSession->DocumentOuvert());
    }
}

void TFBaseM2::CommandeFichier(const std::function<void()>& commande)
{
    EnregistrerTousChangements();
    try {
        commande();
    } catch (const std::exception& e) {
        services().showMessage(QString::fromUtf8(e.what()), PlatformServices::Icon::Error);
    }
}

void TFBaseM2::DFDebutAppli()
{
    // The properties dialog waits for "Propriétés ...": nothing of it shows
    // before, and it is the costliest widget of the start-up.
    FSettingsLoaded = true;
    CreerFenetreRevision();
    HebergerCadre(*FPnData);
    // The calculation page never squeezes the frame below its own smallest
    // size: on a small screen it scrolls instead (HebergerCadre), so the
    // window itself fits any screen.
    OuvrirALaTailleDeConception();
    FFinfoRev->InitialShow();
}

namespace {
// Room around the calculation page: the panels' frames and margins.
constexpr int kMargePage = 9;
} // namespace

void TFBaseM2::OuvrirALaTailleDeConception()
{
    // A placement the user left is kept as it was stored.
    if (!FCadre || !FWR->GetStr(QStringLiteral("WinLTWH")).isEmpty())
        return;
    // At the first start the window opens large enough for the calculation
    // page at its design size, as far as the screen allows; below that, the
    // page scrolls. Around the page: the bars, the tab strip and the frame's
    // margins.
    const QSize conception = FCadre->Widget()->sizeHint();
    const int barres = menuBar()->sizeHint().height() + FTBrEdit->sizeHint().height() + FTC->sizeHint().height()
                       + statusBar()->sizeHint().height();
    QSize voulue(conception.width() + 2 * kMargePage, conception.height() + barres + 2 * kMargePage);
    if (const QScreen* ecran = screen())
        voulue = voulue.boundedTo(ecran->availableGeometry().size());
    resize(voulue.expandedTo(size()));
}

void TFBaseM2::HebergerCadre(QWidget& panel)
{
    if (FFabriqueCadre) {
        FCadre = FFabriqueCadre(panel, *this);
    }
    if (FCadre) {
        auto* defilement = new QScrollArea(&panel);
        defilement->setObjectName(QStringLiteral("DefilementCadre"));
        defilement->setWidgetResizable(true);
        defilement->setFrameShape(QFrame::NoFrame);
        defilement->setAccessibleName(QStringLiteral("Page du calcul"));
        QWidget* cadre = FCadre->Widget();
        // A frame that gives no size computes its own, from its pages and font.
        if (const QSize minimum = FCadre->TailleMinimale(); minimum.isValid())
            cadre->setMinimumSize(minimum);
        defilement->setWidget(cadre);
        panel.layout()->addWidget(defilement);
        return;
    }
    // No frame was given: the panel says so rather than showing nothing.
    auto* hote = new QLabel(QStringLiteral("Cadre de saisie du contrefort non disponible dans cette version."), &panel);
    hote->setObjectName(QStringLiteral("HoteCadre"));
    hote->setAlignment(Qt::AlignCenter);
    panel.layout()->addWidget(hote);
}

void TFBaseM2::WRChargeReg()
{
    FDF->GetHistoF();
    const QString dossier = FWR->GetStr(QStringLiteral("DossierParDefaut"));
    if (!dossier.isEmpty())
        FDF->setDirDossDefaut(dossier);
}

void TFBaseM2::WRRangeReg()
{
    FDF->PutHistoF();
    FWR->PutStr(QStringLiteral("DossierParDefaut"), FDF->DirDossDefaut());
    if (FCadre)
        FCadre->RangerReglages();
}

void TFBaseM2::CalculerSelection() { FSession->CalculerSelection(); }

void TFBaseM2::AfficherAide()
{
    const QString fichier = FDF->FichierAide();
    // The manual is shown in the program's own help window, at the section of
    // the page shown; a help file of the user's own, beside the executable,
    // still opens with the program the desktop has for it.
    if (!QFileInfo::exists(fichier)) {
        if (!FFenetreAide) {
            FFenetreAide = std::make_unique<TFenetreAide>(CheminManuel(), DossierCollectionAide());
            FFenetreAide->setWindowIcon(windowIcon());
        }
        if (!FFenetreAide->Pret()) {
            services().showMessage(FFenetreAide->Erreur(), PlatformServices::Icon::Warning, QStringLiteral("Aide"));
            FFenetreAide.reset();
            return;
        }
        PageAide page = PageAide::Sommaire;
        if (FSession->DocumentOuvert())
            page = FPnPG->isVisible() ? PageAide::Generale : FCadre ? FCadre->PageAideActive() : PageAide::Donnees;
        FFenetreAide->Afficher(AdresseAide(page));
        return;
    }
    if (!services().openUrl(QUrl::fromLocalFile(fichier)))
        services().showMessage(
            QStringLiteral("Aucun programme de ce poste ne sait afficher le fichier d'aide « %1 ».").arg(QDir::toNativeSeparators(fichier)),
            PlatformServices::Icon::Warning, QStringLiteral("Aide"));
}

void TFBaseM2::MIoptionsClick() { ChoisirDossierParDefaut(); }

void TFBaseM2::ChoisirDossierParDefaut()
{
    const QString parametres = QStringLiteral("1") + kSeparateurConfig + QStringLiteral("dossier par défaut");
    // Without a folder of its own, new documents go to the current folder:
    // that is the folder the user sees and may change.
    QString valeurs = FDF->DirDossDefaut().isEmpty() ? QDir::currentPath() + u'/' : FDF->DirDossDefaut();
    if (ExecuterConfig(QStringLiteral("Configuration Tolvane"), parametres, valeurs))
        FDF->setDirDossDefaut(ChampValeur(valeurs, 0));
}

void TFBaseM2::MiCalculClick()
{
    EnregistrerTousChangements();
    FSession->Calculer();
}

void TFBaseM2::Defaire(bool refaire)
{
    TDataControl& dc = FSession->DC();
    dc.EnregistrerChangements();
    if (refaire)
        dc.Redo();
    else
        dc.Undo();
}

bool TFBaseM2::FormCloseQuery()
{
    EnregistrerTousChangements();
    if (!FSession->DocumentOuvert())
        return true;
    FDF->setModified(FSession->CompteurModifications()->Modified());
    try {
        return FDF->Fermer(true);
    } catch (const std::exception& e) {
        // A save that failed keeps the window and what the user typed.
        services().showMessage(QString::fromUtf8(e.what()), PlatformServices::Icon::Error);
        return false;
    }
}

void TFBaseM2::FormClose()
{
    FPanneau->ArreterSuiviFocus();
    RangerFenetreRevision();
    FDF->FinAppli();
}

void TFBaseM2::ArreterSurDemande()
{
    EnregistrerTousChangements();
    if (FSession->DocumentOuvert())
        FDF->setModified(FSession->CompteurModifications()->Modified());
    FPanneau->ArreterSuiviFocus();
    RangerFenetreRevision();
    FDF->FinAppliInterrompue();
    hide();
}

void TFBaseM2::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFBaseM2::changeEvent(QEvent* event)
{
    // A screen reader announces the window by its accessible name: it names
    // the open document as the caption does.
    if (event->type() == QEvent::WindowTitleChange)
        setAccessibleName(windowTitle());
    QMainWindow::changeEvent(event);
}

void TFBaseM2::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!focusWidget() && FPnPG->isVisible())
        FMemoFich->setFocus();
}

bool TFBaseM2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // A cell's editor still open after Enter holds a value it refused:
        // the keyboard stays on it.
        const QWidget* vue = focus && focus->parentWidget() ? focus->parentWidget()->parentWidget() : nullptr;
        const bool editeurCellule = qobject_cast<const QAbstractItemView*>(vue) != nullptr;
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && watched == focus && focus
            && focus->window() == this && !editeurCellule && !qobject_cast<QPlainTextEdit*>(focus)
            && !qobject_cast<QTextEdit*>(focus)) {
            focusNextPrevChild(true);
            // A move by the keyboard: the control reached shows its focus
            // ring, as after Tab.
            setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* atteint = QApplication::focusWidget())
                atteint->update();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// TVueSession

void TFBaseM2::AfficherTitre(const QString& titre) { setWindowTitle(titre); }

void TFBaseM2::AfficherPage(Page page)
{
    FPnData->setVisible(page == Page::Calcul);
    FPnPG->setVisible(page == Page::Generale);
    FPnAccueil->setVisible(page == Page::Aucune && !FSession->DocumentOuvert());
}

void TFBaseM2::AppliquerCommandes(const EtatCommandes& etat)
{
    AcFichEnr->setEnabled(etat.enregistrer);
    AcFichEnrSous->setEnabled(etat.enregistrerSous);
    AcFichFerm->setEnabled(etat.fermer);
    MiCalcul->setEnabled(etat.calcul);
    FTC->setEnabled(etat.onglets);
    AcEditUndo->setEnabled(etat.defaire);
    AcEditRedo->setEnabled(etat.refaire);
    MIproprietes->setEnabled(etat.proprietes);
    MiRapportDocument->setEnabled(etat.proprietes);
}

TdcBaseRelais& TFBaseM2::RelaisMemo() { return FMemoFich->Relais(); }

void TFBaseM2::ViderMemo()
{
    // Emptying the memo is a display of its own: it may come before the data
    // control's first display cycle (a close requested right at start-up), so
    // it opens and ends its own cycle instead of counting as a second display.
    TdcBaseRelais& relais = FMemoFich->Relais();
    relais.NouveauCycle();
    relais.AfficherValeur(QString());
    relais.ObjetFait();
}

void TFBaseM2::DonnerFocusMemo() { FMemoFich->setFocus(); }

void TFBaseM2::RetirerFocus()
{
    if (QWidget* focus = focusWidget())
        focus->clearFocus();
}

void TFBaseM2::AfficherDonnees(TDonneesAppli& DA)
{
    if (FCadre)
        FCadre->AfficherDonnees(DA);
}

void TFBaseM2::LireFiche(TDonneesAppli& DA)
{
    if (FCadre)
        FCadre->LireFiche(DA);
}

void TFBaseM2::AfficherVerdict(TDonneesAppli& DA)
{
    if (FCadre)
        FCadre->AfficherVerdict(DA);
}

QString TFBaseM2::SaisieFicheEnCours(const QString& texte) const
{
    return FCadre ? FCadre->SaisieFicheEnCours(texte) : texte;
}

// Document properties

void TFBaseM2::CreerPropEdit()
{
    // Created once the settings are loaded: it reads its placement and the
    // internal names from them.
    if (!FPropEdit && FSettingsLoaded)
        FPropEdit = new TFPropEdit(this);
}

TFPropEdit* TFBaseM2::PropEdit()
{
    CreerPropEdit();
    return FPropEdit;
}

void TFBaseM2::MIproprietesClick()
{
    EnregistrerTousChangements();
    const TFichPb* document = FSession->Document();
    if (!document)
        return;
    CreerPropEdit();
    if (!FPropEdit)
        return;
    if (const auto entrees = FPropEdit->Editer(document->FH))
        FSession->ModifierProprietes(*entrees);
}

// Language, personal help and revision window

void TFBaseM2::LierAideEtLangue()
{
    FAidePerso = std::make_unique<TAidePerso>();
    MILangue->setEnabled(true);
    MiAbout->setEnabled(true);
    connect(MILangue, &QAction::triggered, this, [this] { MILangueClick(); });
    connect(MiAbout, &QAction::triggered, this, [this] { MiAboutClick(); });
}

void TFBaseM2::PreparerAideEtLangue()
{
    try {
        FAidePerso->CreerMenuAidePerso(*MIAidePersonnalisee, QStringLiteral("*.*"), DossierApplication());
    } catch (const EInOutError& e) {
        // Without a folder for the memo files the rest of the start-up goes on.
        services().showMessage(e.message(), PlatformServices::Icon::Warning, QStringLiteral("Aide personnalisée"));
    }
    if (ChargerTextesNdC(CheminTextesNdC(), false))
        AfficherLangue();
    else
        MILangue->setVisible(false);
}

void TFBaseM2::AfficherLangue() { MILangue->setText(QStringLiteral("Langue (") + LangueActive() + u')'); }

void TFBaseM2::MILangueClick()
{
    if (ChoisirLangue(CheminTextesNdC()))
        AfficherLangue();
}

void TFBaseM2::CreerFenetreRevision()
{
    FFinfoRev = TFinfoRev::Creer(this);
    FFinfoRev->setWindowTitle(QStringLiteral("Tolvane"));
    // The description, then the version and the licence, as "--version" gives them.
    FFinfoRev->MemoRev->setPlainText(QStringLiteral("Tolvane - calcul de tolvanes\n"
                                                    "Stabilité des contreforts en maçonnerie, documents au format 5_1\n\n")
                                     + TexteVersion(QStringLiteral("Tolvane")));
}

void TFBaseM2::RangerFenetreRevision()
{
    if (!FFinfoRev)
        return;
    // A revision window still open at start-up goes with the main window.
    FFinfoRev->close();
    FFinfoRev->RangerReglages();
}

void TFBaseM2::MiAboutClick()
{
    if (FFinfoRev)
        FFinfoRev->executer();
}

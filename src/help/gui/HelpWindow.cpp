// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/gui/HelpWindow.h"

#include "help/HelpManual.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

TNavigateurAide::TNavigateurAide(QHelpEngine& moteur, QWidget* parent) : QTextBrowser(parent), FMoteur(moteur)
{
    // Links to outside addresses open in the system's browser instead of replacing the manual's
    // page.
    setOpenExternalLinks(true);
}

QVariant TNavigateurAide::loadResource(int type, const QUrl& nom)
{
    // Manual pages and the files they link under qthelp are read from the registered collection
    // through the engine. Other schemes use QTextBrowser's own loading.
    if (nom.scheme() == QLatin1String("qthelp"))
        return FMoteur.fileData(nom);
    return QTextBrowser::loadResource(type, nom);
}

QString DossierCollectionAide()
{
    // The collection lives in a subfolder "aide" of the user's writable cache location.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/aide");
}

TFenetreAide::TFenetreAide(const QString& cheminManuel, const QString& dossierCollection, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Aide de Tolvane"));
    setAccessibleName(QStringLiteral("Aide de Tolvane"));
    // The folder and its parents are created first, so the collection file can be made inside it.
    QDir().mkpath(dossierCollection);
    FMoteur = new QHelpEngine(QDir(dossierCollection).filePath(QStringLiteral("tolvane.qhc")), this);
    // The collection is ours, in the user's cache: the manual is registered
    // in it (a help engine is read-only unless told otherwise).
    FMoteur->setReadOnly(false);
    // Three outcomes are possible: the manual is missing, the engine fails to set up, or
    // registration succeeds or fails. Only a successful registration sets FPret. The window is
    // built in every case and shows FErreur when not ready.
    if (!QFileInfo::exists(cheminManuel)) {
        FErreur = QStringLiteral("Le manuel « %1 » est introuvable.").arg(QDir::toNativeSeparators(cheminManuel));
    } else if (!FMoteur->setupData()) {
        FErreur = QStringLiteral("L'aide ne peut pas être préparée : %1").arg(FMoteur->error());
    } else {
        // The collection names the manual by its path: a manual moved or
        // rebuilt since is registered again.
        const QString espace = QLatin1String(kEspaceManuel);
        const QString enregistre = FMoteur->documentationFileName(espace);
        // canonicalFilePath is empty for a file that no longer exists, so a registered manual
        // whose file is gone never matches and is unregistered. A manual registered under the
        // install folder, now found beside the executable, is also unregistered.
        if (!enregistre.isEmpty() && QFileInfo(enregistre).canonicalFilePath() != QFileInfo(cheminManuel).canonicalFilePath())
            FMoteur->unregisterDocumentation(espace);
        // Registration happens only when the namespace has no file: on first use, or just after
        // unregistering. A manual already registered at the same path is kept as it is.
        if (FMoteur->documentationFileName(espace).isEmpty() && !FMoteur->registerDocumentation(cheminManuel))
            FErreur = QStringLiteral("Le manuel « %1 » ne peut pas être lu : %2")
                          .arg(QDir::toNativeSeparators(cheminManuel), FMoteur->error());
        else
            FPret = true;
    }

    // The tabs and the page are built even when the manual is not ready. The window keeps its
    // layout, with the message above.
    auto* separateur = new QSplitter(this);
    Onglets = new QTabWidget(separateur);
    Onglets->setAccessibleName(QStringLiteral("Sommaire, index et recherche"));
    QHelpContentWidget* sommaire = FMoteur->contentWidget();
    sommaire->setAccessibleName(QStringLiteral("Sommaire du manuel"));
    Onglets->addTab(sommaire, QStringLiteral("&Sommaire"));

    // The index tab stacks a filter line above the engine's index widget.
    auto* pageIndex = new QWidget;
    auto* colonneIndex = new QVBoxLayout(pageIndex);
    FiltreIndex = new QLineEdit(pageIndex);
    FiltreIndex->setPlaceholderText(QStringLiteral("Mot à chercher dans l'index"));
    FiltreIndex->setAccessibleName(QStringLiteral("Mot de l'index"));
    QHelpIndexWidget* index = FMoteur->indexWidget();
    index->setAccessibleName(QStringLiteral("Index du manuel"));
    colonneIndex->addWidget(FiltreIndex);
    colonneIndex->addWidget(index);
    Onglets->addTab(pageIndex, QStringLiteral("&Index"));

    auto* pageRecherche = new QWidget;
    auto* colonneRecherche = new QVBoxLayout(pageRecherche);
    QHelpSearchEngine* recherche = FMoteur->searchEngine();
    colonneRecherche->addWidget(recherche->queryWidget());
    colonneRecherche->addWidget(recherche->resultWidget());
    Onglets->addTab(pageRecherche, QStringLiteral("&Recherche"));

    Navigateur = new TNavigateurAide(*FMoteur, separateur);
    Navigateur->setAccessibleName(QStringLiteral("Page du manuel"));
    separateur->addWidget(Onglets);
    separateur->addWidget(Navigateur);
    // Only the page pane has a stretch factor, so width gained on resizing goes to the page and
    // the tabs keep their size.
    separateur->setStretchFactor(1, 3);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    if (!FPret) {
        auto* message = new QLabel(FErreur, this);
        message->setWordWrap(true);
        colonne->addWidget(message);
    }
    colonne->addWidget(separateur);
    resize(900, 640);

    connect(sommaire, &QHelpContentWidget::linkActivated, this, [this](const QUrl& url) { Afficher(url); });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& lien, const QString&) { Afficher(lien.url); });
    // Each keystroke narrows the index to the entries matching the filter.
    connect(FiltreIndex, &QLineEdit::textChanged, index, [index](const QString& texte) { index->filterIndices(texte); });
    // A search is started with the query widget's current input. The result widget's links open in
    // the page like those of the contents and the index.
    connect(recherche->queryWidget(), &QHelpSearchQueryWidget::search, recherche,
            [recherche] { recherche->search(recherche->queryWidget()->searchInput()); });
    connect(recherche->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            [this](const QUrl& url) { Afficher(url); });
    // The chapters are shown at once, not folded under the manual's title.
    connect(FMoteur->contentModel(), &QHelpContentModel::contentsCreated, sommaire,
            [sommaire] { sommaire->expandToDepth(0); });
    // The connection above is made before createContents, so the signal that ends the build cannot
    // be missed. Nothing is built when the manual is not ready.
    if (FPret) {
        FMoteur->contentModel()->createContents(QString());
        FMoteur->indexModel()->createIndex(QString());
        recherche->reindexDocumentation();
    }
}

TFenetreAide::~TFenetreAide() = default;

void TFenetreAide::Afficher(const QUrl& adresse)
{
    // Without a ready manual the page is left as it is, but the window still comes up, showing its
    // error message.
    if (FPret)
        Navigateur->setSource(adresse);
    // Raising and activating also bring forward a window that is already open behind others.
    show();
    raise();
    activateWindow();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/FConfig.h"

#include "settings/gui/ConfigLineDelegate.h"
#include "settings/gui/ConfigParametersModel.h"
#include "settings/gui/FSelListe.h"
#include "settings/gui/PlacedWidget.h"
#include "util/PlatformServices.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds and runs the options dialog. A header whose first section sets the label column width
// sits above a list view of TModeleParametres drawn by TDelegueParametre, and beside them are
// buttons to edit, search, confirm, cancel and get help. Editing is handed to the TEditionConfig
// member together with colour and printer pickers; when the edition reports a change, the model
// signals that row so it is repainted. The edit button, Enter and double-click all lead to
// Modifier. ExecuterConfig loads the window settings before showing the dialog, and a guard stores
// them, the column width included as "Sep", when it returns. This constant is the label column's
// width before any stored width is loaded.
constexpr int kLargeurColonneDessin = 80;
// The floor of the label column, used as the header's minimum section size and as the lower bound
// when the stored width is loaded.
constexpr int kLargeurColonneMini = 50;

} // namespace

TFConfig::TFConfig(Cle, const QString& parametres, const QString& valeurs)
    : QDialog(nullptr)
    , FEdition(parametres, valeurs)
{
    setObjectName(QStringLiteral("FConfig"));
    setWindowTitle(QStringLiteral("Configuration"));
    resize(460, 300);

    // The header needs a model only for its one column title; it has no rows.
    auto* enteteModele = new QStandardItemModel(0, 1, this);
    enteteModele->setHorizontalHeaderLabels({QStringLiteral("paramètre")});
    FHC = new QHeaderView(Qt::Horizontal, this);
    FHC->setObjectName(QStringLiteral("HC"));
    FHC->setModel(enteteModele);
    FHC->setMinimumSectionSize(kLargeurColonneMini);
    // Without stretching, the section keeps the width the user drags it to instead of filling the
    // header.
    FHC->setStretchLastSection(false);
    FHC->setSectionResizeMode(QHeaderView::Interactive);
    FHC->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FHC->resizeSection(0, kLargeurColonneDessin);
    // The header never takes focus, so Tab moves from the list straight to the buttons.
    FHC->setFocusPolicy(Qt::NoFocus);
    // As a scroll area the header would ask for room for scroll bars.
    FHC->setFixedHeight(FHC->sizeHint().height() + 4);
    FHC->setAccessibleName(QStringLiteral("Largeur de la colonne des paramètres"));

    // The model keeps a reference to FEdition, which is built in the member initialiser list
    // before this body runs.
    FModele = new TModeleParametres(FEdition, this);
    FLbParams = new QListView(this);
    FLbParams->setObjectName(QStringLiteral("LbParams"));
    FLbParams->setAccessibleName(QStringLiteral("Paramètres"));
    FLbParams->setModel(FModele);
    // The delegate reads the header's section width at every paint; the list is its parent.
    FLbParams->setItemDelegate(new TDelegueParametre(*FHC, FLbParams));
    // Uniform sizes spare the view a size query per row; this holds because the delegate's height
    // is fixed.
    FLbParams->setUniformItemSizes(true);
    FLbParams->setSelectionMode(QAbstractItemView::SingleSelection);
    // No in-place editing: Enter is caught by the event filter and double-click by the signal
    // below, and both open the dialog's own editor.
    FLbParams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLbParams->installEventFilter(this);

    FBtModifier = new QPushButton(QStringLiteral("Modifier ..."), this);
    FBtModifier->setObjectName(QStringLiteral("BtModifier"));
    FBtRechercher = new QPushButton(QStringLiteral("Rechercher ..."), this);
    FBtRechercher->setObjectName(QStringLiteral("BtRechercher"));
    FBBok = new QPushButton(QStringLiteral("OK"), this);
    FBBok->setObjectName(QStringLiteral("BBok"));
    FBBok->setDefault(true);
    FBBann = new QPushButton(QStringLiteral("Annuler"), this);
    FBBann->setObjectName(QStringLiteral("BBann"));
    FBBaide = new QPushButton(QStringLiteral("Aide"), this);
    FBBaide->setObjectName(QStringLiteral("BBaide"));

    auto* liste = new QVBoxLayout;
    liste->setSpacing(0);
    liste->addWidget(FHC);
    liste->addWidget(FLbParams, 1);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(FBtModifier);
    boutons->addWidget(FBtRechercher);
    boutons->addStretch(1);
    boutons->addWidget(FBBok);
    boutons->addWidget(FBBann);
    boutons->addWidget(FBBaide);
    auto* fiche = new QHBoxLayout(this);
    fiche->addLayout(liste, 1);
    fiche->addLayout(boutons);
    setTabOrder(FLbParams, FBtModifier);
    setTabOrder(FBtModifier, FBtRechercher);
    setTabOrder(FBtRechercher, FBBok);
    setTabOrder(FBBok, FBBann);
    setTabOrder(FBBann, FBBaide);
    FLbParams->setFocus();

    // Resizing the column repaints the list at once. The delegate draws the split from the header
    // width, and nothing else would tell the list that this width changed.
    connect(FHC, &QHeaderView::sectionResized, FLbParams->viewport(), qOverload<>(&QWidget::update));
    connect(FLbParams->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& courant) {
                // The keyboard's current line is the selected one, so that
                // Enter edits the line the user sees.
                if (courant.isValid())
                    FLbParams->selectionModel()->select(courant, QItemSelectionModel::ClearAndSelect);
                MettreAJourBoutons();
            });
    // Also follows selection changes that leave the current index in place, such as a
    // control-click that deselects it.
    connect(FLbParams->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { MettreAJourBoutons(); });
    connect(FLbParams, &QAbstractItemView::doubleClicked, this, [this] { Modifier(); });
    connect(FBtModifier, &QPushButton::clicked, this, [this] { Modifier(); });
    connect(FBtRechercher, &QPushButton::clicked, this, [this] { Rechercher(); });
    connect(FBBok, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBBann, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBBaide, &QPushButton::clicked, this, [this] { Aide(); });

    FWR.setPixelsPerInchDsgn(120);
    // The load and store hooks link the column width to the stored settings.
    FWR.setOnChargeReg([this] { WRChargeReg(); });
    FWR.setOnRangeReg([this] { WRRangeReg(); });
    AttacherFenetre(FWR, *this);
    // Sets the starting state of the buttons while no line is chosen, that is with -1.
    MettreAJourBoutons();
}

TFConfig::~TFConfig() = default;

int TFConfig::LigneChoisie() const
{
    const QModelIndex courant = FLbParams->currentIndex();
    // A current index alone is no choice: the line must also be selected, since the current row
    // can be deselected.
    if (!courant.isValid() || !FLbParams->selectionModel()->isSelected(courant))
        return -1;
    return courant.row();
}

void TFConfig::MettreAJourBoutons()
{
    const int ligne = LigneChoisie();
    // The edition decides for each line, -1 included, whether each button applies.
    FBtModifier->setEnabled(FEdition.ModifierPossible(ligne));
    FBtRechercher->setEnabled(FEdition.RechercherPossible(ligne));
}

void TFConfig::Afficher(int ligne) { FModele->ValeurChangee(ligne); }

void TFConfig::Modifier()
{
    const int ligne = LigneChoisie();
    // Afficher runs only when the edition reports a change, so an editor that is cancelled
    // repaints nothing.
    if (FEdition.Modifier(ligne, Editeurs()))
        Afficher(ligne);
}

void TFConfig::Rechercher()
{
    const int ligne = LigneChoisie();
    if (FEdition.Rechercher(ligne, Editeurs()))
        Afficher(ligne);
}

void TFConfig::Aide()
{
    services().showMessage(
        QStringLiteral("Choisissez un paramètre dans la liste, puis :\n"
                       "« Modifier ... » (ou double-clic, ou Entrée) pour saisir sa valeur ;\n"
                       "« Rechercher ... » pour la choisir dans un dossier, un fichier ou la liste des imprimantes.\n"
                       "« OK » enregistre les valeurs, « Annuler » les laisse telles qu'elles étaient."),
        PlatformServices::Icon::Information, QStringLiteral("Aide"));
}

// Bundles the colour and printer pickers for the edition, each one opening its dialog with this
// dialog as parent.
TEditeursGraphiques TFConfig::Editeurs()
{
    TEditeursGraphiques editeurs;
    editeurs.couleur = [this](const QColor& initiale, const QString& titre) { return ChoisirCouleur(initiale, titre); };
    editeurs.imprimante = [this] { return ChoisirImprimante(); };
    return editeurs;
}

std::optional<QColor> TFConfig::ChoisirCouleur(const QColor& initiale, const QString& titre)
{
    QColorDialog CD(initiale, this);
    CD.setObjectName(QStringLiteral("CD"));
    CD.setWindowTitle(titre);
    // Cancel gives nullopt rather than the initial colour.
    if (CD.exec() != QDialog::Accepted)
        return std::nullopt;
    return CD.selectedColor();
}

std::optional<QString> TFConfig::ChoisirImprimante()
{
    const QStringList imprimantes = QPrinterInfo::availablePrinterNames();
    if (imprimantes.isEmpty()) {
        // An empty list would leave the user nothing to choose but Cancel.
        services().showMessage(QStringLiteral("Aucune imprimante n'est installée sur ce poste."),
                               PlatformServices::Icon::Information, QStringLiteral("Configurer"));
        return std::nullopt;
    }
    // Printer names are joined one per line, the form ChoisirDansListe splits.
    const TChoixListe choix = ChoisirDansListe(imprimantes.join(u'\n'), QStringLiteral("choisir l'imprimante"));
    // An empty text means nothing was picked, whether by cancel or by OK with no line selected.
    if (choix.texte.isEmpty())
        return std::nullopt;
    return choix.texte;
}

bool TFConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FLbParams && event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // Only plain Enter or Return edits. Returning true consumes the key, so the list does not
        // also act on it.
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && touche->modifiers() == Qt::NoModifier) {
            Modifier();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFConfig::mouseDoubleClickEvent(QMouseEvent* event)
{
    QDialog::mouseDoubleClickEvent(event);
    // A double-click on the dialog outside the list also edits the chosen line; with none chosen,
    // Modifier passes -1.
    Modifier();
}

void TFConfig::WRChargeReg()
{
    // "Sep" is absent on the first use: the column then takes the header's
    // minimum width.
    FHC->resizeSection(0, std::max(FWR.GetLong(QStringLiteral("Sep"), 0), FHC->minimumSectionSize()));
}

// Stores the width the user left, which WRChargeReg reads back on the next opening.
void TFConfig::WRRangeReg() { FWR.PutLong(QStringLiteral("Sep"), FHC->sectionSize(0)); }

bool ExecuterConfig(const QString& titre, const QString& parametres, QString& valeurs)
{
    auto FConfig = std::make_unique<TFConfig>(TFConfig::Cle(), parametres, valeurs);
    // Loaded before the guard exists, so if this step throws, nothing is stored.
    FConfig->WR().ChargeFenReg(QString());
    // The settings are stored whatever happens once the dialog is up, even
    // when an editor fails.
    struct Rangement {
        TFConfig& fiche;
        // rangement is declared after FConfig and is therefore destroyed first, so it stores while
        // the dialog still exists, on every return path.
        ~Rangement() { fiche.WR().RangeFenReg(); }
    } rangement{*FConfig};
    FConfig->setWindowTitle(titre);
    if (FConfig->exec() != QDialog::Accepted)
        return false;
    // Values are copied out only on acceptance; on cancel the caller's text is untouched.
    valeurs = FConfig->valtxt();
    return true;
}

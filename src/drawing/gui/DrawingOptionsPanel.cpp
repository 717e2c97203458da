// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/gui/DrawingOptionsPanel.h"

#include "model/LoadCombinations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Every item starts checked; callers read and write the items by index, so the order of the labels
// fixes what each index means.
QListWidget* listeACocher(const QString& nom, const QStringList& libelles, QWidget* parent)
{
    auto* liste = new QListWidget(parent);
    liste->setObjectName(nom);
    for (const QString& libelle : libelles) {
        auto* item = new QListWidgetItem(libelle, liste);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Tall enough for every item and wide enough for every caption, in the
    // desktop's font: no scrolling, nothing cut.
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height assumes every row is as tall as row 0: row height times count, the frame on both
    // sides and 4 pixels of slack. Example: rows of 20, two items, frame 1: 46 pixels.
    liste->setFixedHeight(liste->sizeHintForRow(0) * liste->count() + 2 * liste->frameWidth() + 4);
    liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() + 4);
    return liste;
}

// i must name an existing row; the indices used below match the labels passed at construction.
bool coche(const QListWidget* liste, int i) { return liste->item(i)->checkState() == Qt::Checked; }

void cocher(QListWidget* liste, int i, bool oui) { liste->item(i)->setCheckState(oui ? Qt::Checked : Qt::Unchecked); }

} // namespace

DrawingOptionsPanel::DrawingOptionsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawingOptionsPanel"));
    auto* colonne = new QVBoxLayout(this);

    colonne->addWidget(new QLabel(QStringLiteral("échelle des charges"), this));
    SBechCharges = new QScrollBar(Qt::Horizontal, this);
    SBechCharges->setObjectName(QStringLiteral("SBechCharges"));
    // A symmetric range with 0 in the middle; the raw value becomes OptionsDessin::echelleCharges.
    SBechCharges->setRange(-100, 100);
    SBechCharges->setPageStep(20);
    SBechCharges->setSingleStep(1);
    SBechCharges->setValue(0);
    colonne->addWidget(SBechCharges);

    RGaffiDR = new QGroupBox(QStringLiteral("affichage"), this);
    RGaffiDR->setObjectName(QStringLiteral("RGaffiDR"));
    auto* radios = new QVBoxLayout(RGaffiDR);
    // Each button's id is its index in choix, and Options casts that id to
    // OptionsDessin::Affichage, so the order of the captions must follow that enumeration.
    choixAffichage_ = new QButtonGroup(this);
    const QStringList choix{QStringLiteral("données"), QStringLiteral("résultats"), QStringLiteral("les deux")};
    for (int i = 0; i < choix.size(); ++i) {
        auto* bouton = new QRadioButton(choix[i], RGaffiDR);
        radios->addWidget(bouton);
        choixAffichage_->addButton(bouton, i);
    }
    // A button is checked from the start so that checkedId normally has a valid id.
    choixAffichage_->button(0)->setChecked(true);
    colonne->addWidget(RGaffiDR);

    CkBxAffiChPR = listeACocher(QStringLiteral("CkBxAffiChPR"),
                                {QStringLiteral("ponctuelles"), QStringLiteral("réparties")}, this);
    colonne->addWidget(CkBxAffiChPR);
    CkBxAffiChGSWQ = listeACocher(QStringLiteral("CkBxAffiChGSWQ"),
                                  {QStringLiteral("permanentes"), QStringLiteral("neige"), QStringLiteral("vent"),
                                   QStringLiteral("exploitation")},
                                  this);
    colonne->addWidget(CkBxAffiChGSWQ);
    CkBxLignePoussee = new QCheckBox(QStringLiteral("&Ligne de poussée"), this);
    CkBxLignePoussee->setObjectName(QStringLiteral("CkBxLignePoussee"));
    CkBxLignePoussee->setAccessibleName(QStringLiteral("Ligne de poussée"));
    CkBxLignePoussee->setAccessibleDescription(
        QStringLiteral("Trace la ligne de poussée d'une combinaison (passage de sa résultante à chaque niveau) et le "
                       "tiers central de chaque section"));
    CkBxLignePoussee->setToolTip(QStringLiteral("Ligne de poussée et tiers central des sections"));
    colonne->addWidget(CkBxLignePoussee);
    CbCombinaisonPoussee = new QComboBox(this);
    CbCombinaisonPoussee->setObjectName(QStringLiteral("CbCombinaisonPoussee"));
    CbCombinaisonPoussee->setAccessibleName(QStringLiteral("Combinaison de la ligne de poussée"));
    CbCombinaisonPoussee->setToolTip(QStringLiteral("La combinaison dont la ligne de poussée est tracée ; par défaut "
                                                    "la combinaison déterminante de l'excentricité"));
    // Item data -1 stands for the determining combination, k for combination k; Options returns
    // this data, not the index.
    CbCombinaisonPoussee->addItem(QStringLiteral("combinaison déterminante"), -1);
    for (int k = 0; k < int(LibellesCombinaisons().size()); ++k)
        CbCombinaisonPoussee->addItem(LibellesCombinaisons()[k], k);
    colonne->addWidget(CbCombinaisonPoussee);
    colonne->addStretch(1);

    connect(SBechCharges, &QScrollBar::valueChanged, this, [this] { changement(); });
    // idToggled fires for the button switched off and for the one switched on; reacting only to
    // the latter gives one change per choice.
    connect(choixAffichage_, &QButtonGroup::idToggled, this, [this](int, bool choisi) {
        if (choisi)
            changement();
    });
    connect(CkBxAffiChPR, &QListWidget::itemChanged, this, [this] { changement(); });
    connect(CkBxAffiChGSWQ, &QListWidget::itemChanged, this, [this] { changement(); });
    connect(CkBxLignePoussee, &QCheckBox::toggled, this, [this] { changement(); });
    connect(CbCombinaisonPoussee, &QComboBox::currentIndexChanged, this, [this] { changement(); });
    // Sets the initial visibility from the starting widget state; no optionsChangees is emitted
    // during construction.
    appliquerVisibilite();
}

OptionsDessin DrawingOptionsPanel::Options() const
{
    OptionsDessin o;
    o.echelleCharges = SBechCharges->value();
    // checkedId is -1 when no button is checked, which is read as the first mode.
    o.affichage = static_cast<OptionsDessin::Affichage>(std::max(choixAffichage_->checkedId(), 0));
    o.ponctuelles = coche(CkBxAffiChPR, 0);
    o.reparties = coche(CkBxAffiChPR, 1);
    o.permanentes = coche(CkBxAffiChGSWQ, 0);
    o.neige = coche(CkBxAffiChGSWQ, 1);
    o.vent = coche(CkBxAffiChGSWQ, 2);
    o.exploitation = coche(CkBxAffiChGSWQ, 3);
    o.lignePoussee = CkBxLignePoussee->isChecked();
    o.combinaisonPoussee = CbCombinaisonPoussee->currentData().toInt();
    return o;
}

void DrawingOptionsPanel::setOptions(const OptionsDessin& o)
{
    // While silence_ is set, every signal raised by the setters below is ignored by changement, so
    // nothing is emitted for the intermediate states; visibility is then updated once, and
    // setOptions itself emits no optionsChangees.
    silence_ = true;
    SBechCharges->setValue(o.echelleCharges);
    // A mode with no matching button leaves the current choice as it is.
    if (QAbstractButton* bouton = choixAffichage_->button(static_cast<int>(o.affichage)))
        bouton->setChecked(true);
    cocher(CkBxAffiChPR, 0, o.ponctuelles);
    cocher(CkBxAffiChPR, 1, o.reparties);
    cocher(CkBxAffiChGSWQ, 0, o.permanentes);
    cocher(CkBxAffiChGSWQ, 1, o.neige);
    cocher(CkBxAffiChGSWQ, 2, o.vent);
    cocher(CkBxAffiChGSWQ, 3, o.exploitation);
    CkBxLignePoussee->setChecked(o.lignePoussee);
    // A combination index not in the list falls back to the first item, the determining
    // combination.
    CbCombinaisonPoussee->setCurrentIndex(std::max(0, CbCombinaisonPoussee->findData(o.combinaisonPoussee)));
    silence_ = false;
    appliquerVisibilite();
}

void DrawingOptionsPanel::appliquerVisibilite()
{
    // The load lists only mean something when loads may be shown.
    const bool charges = Options().chargesAffichables();
    CkBxAffiChPR->setVisible(charges);
    CkBxAffiChGSWQ->setVisible(charges);
    // The combination's combo box only shows while the line of thrust is asked for.
    CbCombinaisonPoussee->setVisible(CkBxLignePoussee->isChecked());
}

void DrawingOptionsPanel::changement()
{
    // Set only inside setOptions; any change made there reaches neither the visibility nor the
    // signal through this path.
    if (silence_)
        return;
    appliquerVisibilite();
    emit optionsChangees();
}

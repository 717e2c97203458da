// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/gui/DocumentReportDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFRapportDocument::TFRapportDocument(const QStringList& calculs, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFRapportDocument"));
    setWindowTitle(QStringLiteral("Rapport du document"));
    // Making this label the list's buddy sends keyboard focus to the list.
    auto* note = new QLabel(QStringLiteral("Calculs du rapport, dans l'ordre du document :"), this);
    LbCalculs = new QListWidget(this);
    LbCalculs->setObjectName(QStringLiteral("LbCalculs"));
    LbCalculs->setAccessibleName(QStringLiteral("Calculs du rapport"));
    note->setBuddy(LbCalculs);
    // Each name becomes a checkable item, ticked at first. Its row equals its index in calculs,
    // which is what CalculsChoisis returns.
    for (const QString& nom : calculs) {
        auto* item = new QListWidgetItem(nom, LbCalculs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // The first row is made current only when the list has any rows, so an empty list has no
    // current row.
    if (LbCalculs->count() > 0)
        LbCalculs->setCurrentRow(0);

    BtPdf = new QPushButton(QStringLiteral("Enregistrer en &PDF..."), this);
    BtPdf->setObjectName(QStringLiteral("BtPdf"));
    BtPdf->setAccessibleName(QStringLiteral("Enregistrer le rapport en PDF"));
    // The PDF button is the default, so Enter saves a PDF.
    BtPdf->setDefault(true);
    BtImprimer = new QPushButton(QStringLiteral("&Imprimer..."), this);
    BtImprimer->setObjectName(QStringLiteral("BtImprimer"));
    BtImprimer->setAccessibleName(QStringLiteral("Imprimer le rapport"));
    BtAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtAnnuler->setObjectName(QStringLiteral("BtAnnuler"));
    BtAnnuler->setAccessibleName(QStringLiteral("Annuler"));

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BtPdf);
    boutons->addWidget(BtImprimer);
    boutons->addWidget(BtAnnuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(note);
    colonne->addWidget(LbCalculs, 1);
    colonne->addLayout(boutons);

    // Each output button records its choice before accepting the dialog. Cancelling rejects it and
    // leaves Choix() at Aucune.
    connect(BtPdf, &QPushButton::clicked, this, [this] { Choisir(Sortie::Pdf); });
    connect(BtImprimer, &QPushButton::clicked, this, [this] { Choisir(Sortie::Impression); });
    connect(BtAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // Ticking or unticking any item re-evaluates which buttons are enabled.
    connect(LbCalculs, &QListWidget::itemChanged, this, [this] { MajBoutons(); });
    // Called once here so that the buttons start in the right state before any item changes.
    MajBoutons();
}

QList<int> TFRapportDocument::CalculsChoisis() const
{
    // Rows are scanned in order, so the indexes come out ascending, in document order.
    QList<int> choisis;
    for (int i = 0; i < LbCalculs->count(); ++i)
        if (LbCalculs->item(i)->checkState() == Qt::Checked)
            choisis.append(i);
    return choisis;
}

void TFRapportDocument::Choisir(Sortie sortie)
{
    // The choice is stored before accept(), so Choix() is already set when exec() returns.
    FChoix = sortie;
    accept();
}

void TFRapportDocument::MajBoutons()
{
    // A document without calculation still has its cover and its summary.
    const bool possible = LbCalculs->count() == 0 || !CalculsChoisis().isEmpty();
    // The buttons are disabled only when there are calculations and none of them is ticked.
    BtPdf->setEnabled(possible);
    BtImprimer->setEnabled(possible);
}

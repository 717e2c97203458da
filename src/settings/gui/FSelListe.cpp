// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/FSelListe.h"

#include "settings/gui/PlacedWidget.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

// Builds the list-selection dialog and runs it through ChoisirDansListe. That function splits the
// choices text into lines, creates the dialog with its private key and loads its local window
// settings. It returns the text and index of the line only when the user accepted with an item
// selected. A guard stores the settings however the function is left.
TFSelListe::TFSelListe(Cle, const QStringList& choix)
    : QDialog(nullptr)
{
    setObjectName(QStringLiteral("FSelListe"));
    setWindowTitle(QStringLiteral("Sélectionner un répertoire"));
    resize(320, 260);

    FLBx = new QListWidget(this);
    FLBx->setObjectName(QStringLiteral("LBx"));
    FLBx->setAccessibleName(QStringLiteral("Choix"));
    FLBx->setSelectionMode(QAbstractItemView::SingleSelection);
    FLBx->addItems(choix);
    FBBok = new QPushButton(QStringLiteral("OK"), this);
    FBBok->setObjectName(QStringLiteral("BBok"));
    FBBok->setDefault(true);
    FBBann = new QPushButton(QStringLiteral("Annuler"), this);
    FBBann->setObjectName(QStringLiteral("BBann"));

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(FBBok);
    boutons->addWidget(FBBann);
    auto* fiche = new QVBoxLayout(this);
    fiche->addWidget(FLBx, 1);
    fiche->addLayout(boutons);
    FLBx->setFocus();

    connect(FBBok, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBBann, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click accepts at once, with the clicked item as the current one.
    connect(FLBx, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    FWR.setPixelsPerInchDsgn(120);
    AttacherFenetre(FWR, *this);
}

TFSelListe::~TFSelListe() = default;

TChoixListe ChoisirDansListe(const QString& choix, const QString& titre)
{
    // Splitting "a\nb\n" gives "a", "b" and "". An empty text gives one empty line, so the step
    // below also leaves an empty list for it.
    QStringList lignes = choix.split(u'\n');
    // Only a trailing empty piece is dropped; empty lines in the middle stay as choices.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    // Cuts the carriage return left by Windows line ends, so "a\r\nb" gives "a" and "b".
    for (QString& ligne : lignes)
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);

    auto FSelListe = std::make_unique<TFSelListe>(TFSelListe::Cle(), lignes);
    FSelListe->WR().ChargeRegLocal(0);
    struct Rangement {
        TFSelListe& fiche;
        // Declared after FSelListe, so it is destroyed first and stores while the dialog still
        // exists.
        ~Rangement() { fiche.WR().RangeRegLocal(-1); }
    } rangement{*FSelListe};
    if (!titre.isEmpty())
        FSelListe->setWindowTitle(titre);

    TChoixListe resultat;
    if (FSelListe->exec() == QDialog::Accepted) {
        const int ligne = FSelListe->LBx()->currentRow();
        const QListWidgetItem* item = FSelListe->LBx()->currentItem();
        // Accepting with no selected line, as with OK pressed on an untouched list, leaves the
        // result at its empty text and -1.
        if (ligne >= 0 && item && item->isSelected()) {
            resultat.texte = item->text();
            resultat.index = ligne;
        }
    }
    return resultat;
}

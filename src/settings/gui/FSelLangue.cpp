// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/FSelLangue.h"

#include "settings/gui/AvisLangue.h"

#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// Builds the language dialog and runs it. Preparer fills a combo box with the table's language
// codes, sorted without regard to case, and selects the active one. ChoisirLangue loads the table
// when it is empty, places the dialog at the mouse pointer but inside the free area of that
// screen, and on OK makes the chosen code current. The change notice is sent only when the active
// language really differs afterwards, so choosing the same language again redraws no window.
TFSelLangue::TFSelLangue(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FSelLangue"));
    setWindowTitle(QStringLiteral("Sélection de la langue pour les sorties"));

    LbLangue = new QLabel(QStringLiteral("Langue active :"), this);
    CBxLng = new QComboBox(this);
    CBxLng->setObjectName(QStringLiteral("CBxLng"));
    CBxLng->setEditable(false);
    CBxLng->setAccessibleName(QStringLiteral("Langue active"));
    CBxLng->setToolTip(QStringLiteral("Langues disponibles pour les notes de calcul ; "
                                      "d'autres langues peuvent être ajoutées dans le fichier textesndc.txt"));
    CBxLng->setMinimumWidth(160);
    LbLangue->setBuddy(CBxLng);

    auto* boutons = new QDialogButtonBox(this);
    OKBtn = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LbLangue);
    colonne->addWidget(CBxLng);
    colonne->addSpacing(8);
    colonne->addWidget(boutons);
    // Fixed at the layout's preferred size but never narrower than 320 pixels, so the user cannot
    // resize it.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

void TFSelLangue::Preparer(const TTextesNdC& textes)
{
    QStringList codes = textes.Codes();
    codes.sort(Qt::CaseInsensitive);
    CBxLng->clear();
    CBxLng->addItems(codes);
    // indexOf gives -1 when the active language is not among the codes, which leaves the combo
    // with no current item.
    CBxLng->setCurrentIndex(int(codes.indexOf(textes.LangueActive())));
}

QString TFSelLangue::LangueChoisie() const { return CBxLng->currentText(); }

bool ChoisirLangue(const QString& chemin)
{
    TTextesNdC& textes = TextesNdC();
    // The table is loaded only once; a table already filled keeps its entries and its current
    // language.
    if (textes.AucuneEntree())
        ChargerTextesNdC(chemin, true);
    TFSelLangue dialogue;
    dialogue.Preparer(textes);
    // At the mouse pointer, but whole on its screen.
    QPoint coin = QCursor::pos();
    // With no screen under the pointer, the dialog goes to the raw pointer position.
    if (const QScreen* ecran = QGuiApplication::screenAt(coin)) {
        const QRect bureau = ecran->availableGeometry();
        // Keeps the right edge on the desktop. For example, with a desktop from 0 to 1919 and a
        // dialog 320 wide, a pointer at x 1800 gives x 1599. The max keeps the upper bound no
        // lower than the lower one when the dialog is wider than the screen, as std::clamp
        // requires.
        coin.setX(std::clamp(coin.x(), bureau.left(), std::max(bureau.left(), bureau.right() - dialogue.width())));
        coin.setY(std::clamp(coin.y(), bureau.top(), std::max(bureau.top(), bureau.bottom() - dialogue.height())));
    }
    dialogue.move(coin);
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    const QString avant = textes.LangueActive();
    textes.RendreCourante(dialogue.LangueChoisie());
    // Compared after RendreCourante, so only a real change of the active language is announced.
    if (textes.LangueActive() != avant)
        emit AvisLangue().LangueChangee();
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "Rapport du document": which calculations the report holds (all, in
// document order, ticked at first) and whether it is saved as a PDF file or
// printed.
class TFRapportDocument : public QDialog {
    Q_OBJECT
public:
    enum class Sortie { Aucune, Pdf, Impression };

    TFRapportDocument(const QStringList& calculs, QWidget* parent = nullptr);

    Sortie Choix() const { return FChoix; }
    // The indexes of the ticked calculations, in document order.
    QList<int> CalculsChoisis() const;

    QListWidget* LbCalculs = nullptr;
    QPushButton* BtPdf = nullptr;
    QPushButton* BtImprimer = nullptr;
    QPushButton* BtAnnuler = nullptr;

private:
    void Choisir(Sortie sortie);
    void MajBoutons();

    Sortie FChoix = Sortie::Aucune;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/gui/SheetGridModel.h"

#include <QFont>

TModeleFiche::TModeleFiche(TFicheContrefort& fiche, QObject* parent)
    : QAbstractTableModel(parent)
    , FFiche(fiche)
    , FNbLignes(fiche.Lignes().NbLignes())
{
}

// A flat table: any valid parent has no children.
int TModeleFiche::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FNbLignes; }

int TModeleFiche::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TModeleFiche::data(const QModelIndex& index, int role) const
{
    // The row is checked against the sheet's live count, not FNbLignes. A row the sheet has
    // dropped before Recharger therefore reads as empty.
    if (!index.isValid() || index.row() >= FFiche.Lignes().NbLignes())
        return {};
    const TLigneFiche& ligne = FFiche.Lignes().LigneFiche(index.row());
    const bool cle = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cle ? ligne.cle : ligne.valeur;
    case Qt::ToolTipRole:
        // A key is shown as it stands in its cell but trimmed for tooltips and spoken text.
        return cle ? ligne.cle.trimmed() : ligne.valeur;
    case Qt::AccessibleTextRole:
        // A value is announced with its key, so that a row read alone still
        // says what it holds.
        return cle ? ligne.cle.trimmed() : ligne.cle.trimmed() + QStringLiteral(" : ") + ligne.valeur;
    case Qt::FontRole: {
        // Only the key cells of heading rows get a font. An empty value lets the view use its
        // default font.
        if (!cle || ligne.police == TLigneFiche::Police::Normale)
            return {};
        QFont police;
        police.setBold(ligne.police == TLigneFiche::Police::Grasse);
        police.setItalic(ligne.police == TLigneFiche::Police::Italique);
        return police;
    }
    case Qt::TextAlignmentRole:
        // Every cell, numbers included, is left-aligned and centred vertically.
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool TModeleFiche::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole)
        return false;
    const QString texte = value.toString();
    // Confirming a cell without changing it succeeds but emits nothing, so it does not count as a
    // value the user typed.
    if (texte == FFiche.Lignes().LigneFiche(index.row()).valeur)
        return true;
    // When the sheet refuses the text, false is returned and the view keeps the old value.
    if (!FFiche.DefinirValeur(index.row(), texte))
        return false;
    emit dataChanged(index, index);
    // valeurSaisie follows dataChanged, so listeners see the cell already updated.
    emit valeurSaisie(index.row());
    return true;
}

Qt::ItemFlags TModeleFiche::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A row past the sheet's live count is never editable.
    if (index.column() == 1 && index.row() < FFiche.Lignes().NbLignes()
        && !FFiche.Lignes().LigneFiche(index.row()).lectureSeule)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TModeleFiche::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section == 0 ? QStringLiteral("Donnée") : QStringLiteral("Valeur");
    // Rows are numbered from 1: section 0 shows 1.
    return section + 1;
}

void TModeleFiche::Recharger()
{
    const int n = FFiche.Lignes().NbLignes();
    // Suppose 40 rows become 40: the cells are refreshed in place, keeping selection, current cell
    // and scroll. Suppose 40 become 42: the model is reset, which drops them.
    if (n == FNbLignes) {
        // With no rows, index(-1, 1) would be invalid, so nothing is emitted.
        if (n > 0)
            emit dataChanged(index(0, 0), index(n - 1, 1));
        return;
    }
    beginResetModel();
    FNbLignes = n;
    endResetModel();
}

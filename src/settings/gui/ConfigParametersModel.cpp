// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/ConfigParametersModel.h"

#include "settings/ConfigEdition.h"

#include <QColor>

// Presents the edition's parameters as a flat, read-only list model. Each row's label, type and
// value are read from the edition when they are asked for, so the model holds no copy of them. The
// view learns of an edited value only through ValeurChangee, which signals that single row.
TModeleParametres::TModeleParametres(const TEditionConfig& edition, QObject* parent)
    : QAbstractListModel(parent)
    , FEdition(edition)
{
}

int TModeleParametres::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has children, which keeps the list flat.
    return parent.isValid() ? 0 : FEdition.Nombre();
}

Qt::ItemFlags TModeleParametres::flags(const QModelIndex& index) const
{
    // Rows can be selected but never edited in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant TModeleParametres::data(const QModelIndex& index, int role) const
{
    // Rows beyond the edition's count give an empty variant for every role.
    if (!index.isValid() || index.row() >= FEdition.Nombre())
        return {};
    const int row = index.row();
    const TParametreConfig& p = FEdition.Parametres()[row];
    const bool couleur = p.type == TTypeParametre::Couleur;
    switch (role) {
    case Qt::DisplayRole: return p.libelle;
    case RoleValeur: return FEdition.Valeur(row);
    case RoleType: return int(p.type);
    case RoleTitre: return EstTitre(p.type);
    // Only colour rows give a decoration; the delegate paints it as the swatch.
    case Qt::DecorationRole:
        if (couleur)
            return CouleurDeValeur(FEdition.Valeur(row));
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        // The column may cut the label and the value: the tooltip and
        // assistive technologies get them whole.
        if (EstTitre(p.type))
            return p.libelle;
        // A colour is read out as its hex name, for example "couleur #ff0000". An empty value
        // reads as "(vide)".
        const QString valeur = couleur ? QStringLiteral("couleur ") + CouleurDeValeur(FEdition.Valeur(row)).name()
                                       : FEdition.Valeur(row);
        return p.libelle + QStringLiteral(" : ") + (valeur.isEmpty() ? QStringLiteral("(vide)") : valeur);
    }
    default: return {};
    }
}

// The same index serves as both corners, so the view repaints just that row.
void TModeleParametres::ValeurChangee(int row)
{
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

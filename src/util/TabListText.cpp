// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/TabListText.h"

// A null object gives "0", the number that ParNumero turns into nullptr.
QString IdentiteOnglet(const TObjetEdite* objet) { return QString::number(objet ? objet->NumeroSerie() : 0); }

TObjetEdite* ObjetDIdentiteOnglet(const QString& identite)
{
    bool ok = false;
    const qulonglong numero = identite.trimmed().toULongLong(&ok);
    // Blanks around the number are allowed, and a failed parse gives nullptr without asking the
    // registry.
    return ok ? TObjetEdite::ParNumero(numero) : nullptr;
}

QString TexteListeOnglets(const QStringList& noms, const QList<const TObjetEdite*>& objets)
{
    QStringList identites;
    identites.reserve(objets.size());
    for (const TObjetEdite* objet : objets)
        identites.append(IdentiteOnglet(objet));
    // For example, names {"A","B"} with objects numbered 7 and null give "A\r\nB\t7 0".
    return noms.join(QStringLiteral("\r\n")) + u'\t' + identites.join(u' ');
}

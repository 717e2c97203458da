// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

bool MesureChasseFixe(const QFont& police)
{
    // Narrow and wide letters in both cases, figures, punctuation and space:
    // a proportional font gives "i" and "W" different widths.
    static const QString kEchantillon = QStringLiteral("iIlW mM0.,:|_-=éà ");
    const QFontMetricsF mesure(police);
    // The first sample character, "i", sets the reference width, and each character must come
    // within 1% of it: a reference of 6.0 accepts 5.94 to 6.06.
    const qreal largeur = mesure.horizontalAdvance(kEchantillon.at(0));
    // Negated this way, the test also rejects a NaN width, not only zero.
    if (!(largeur > 0))
        return false;
    for (const QChar c : kEchantillon) {
        if (std::abs(mesure.horizontalAdvance(c) - largeur) > 0.01 * largeur)
            return false;
    }
    return true;
}

QFont PoliceChasseFixe(int taillePoints)
{
    // Every candidate is measured and returned at the requested size.
    auto aLaTaille = [taillePoints](QFont police) {
        police.setPointSize(taillePoints);
        return police;
    };

    const QFont systeme = aLaTaille(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (MesureChasseFixe(systeme))
        return systeme;

    static const QStringList kFamillesUsuelles = {
        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
        QStringLiteral("Nimbus Mono PS"),   QStringLiteral("Courier New"),
        QStringLiteral("Noto Sans Mono"),   QStringLiteral("Monospace"),
    };
    const QStringList installees = QFontDatabase::families();
    for (const QString& famille : kFamillesUsuelles) {
        // Only installed families are tried, compared without case, so a missing name is not
        // measured through whatever font Qt substitutes for it.
        if (!installees.contains(famille, Qt::CaseInsensitive))
            continue;
        QFont police = aLaTaille(QFont(famille));
        police.setStyleHint(QFont::TypeWriter);
        if (MesureChasseFixe(police))
            return police;
    }
    // Last resort: every installed family in the database's order, the first that measures fixed
    // winning.
    for (const QString& famille : installees) {
        QFont police = aLaTaille(QFont(famille));
        if (MesureChasseFixe(police))
            return police;
    }
    // Even when it failed the measure, the caller still gets a font at the requested size.
    return systeme;
}

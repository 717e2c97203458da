// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpManual.h"
#include "model/LoadCombinations.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString Lire(const QString& nom)
{
    QFile f(QStringLiteral(TOLVANE_MANUEL_SOURCE "/") + nom);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The manual's table of combinations is the program's, in its order: the
// method the engineer reads is the one the calculation runs.
TEST(Manuel, TheTableOfCombinationsIsTheCalculations)
{
    const QString methode = Lire(QStringLiteral("methode.html"));
    ASSERT_FALSE(methode.isEmpty());
    static const QRegularExpression ligne(QStringLiteral("<tr><td>(\\d+)</td><td>([^<]+)</td></tr>"));
    QStringList lues;
    for (auto it = ligne.globalMatch(methode); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(m.captured(1).toInt(), lues.size() + 1);
        lues << m.captured(2);
    }
    QStringList programme;
    for (const QString& libelle : LibellesCombinaisons())
        programme << libelle;
    EXPECT_EQ(lues, programme);
}

// Each page of the window has its section in the manual, and the section
// exists there.
TEST(Manuel, EachPageOfTheWindowHasItsSection)
{
    const struct {
        PageAide page;
        const char* adresse;
    } cas[] = {
        {PageAide::Sommaire, "qthelp://org.tolvane.manuel/doc/index.html"},
        {PageAide::Generale, "qthelp://org.tolvane.manuel/doc/fenetre.html#page-generale"},
        {PageAide::Donnees, "qthelp://org.tolvane.manuel/doc/fenetre.html#donnees"},
        {PageAide::Dessin, "qthelp://org.tolvane.manuel/doc/fenetre.html#dessin"},
        {PageAide::Resultats, "qthelp://org.tolvane.manuel/doc/fenetre.html#resultats"},
    };
    for (const auto& c : cas) {
        const QUrl url = AdresseAide(c.page);
        EXPECT_EQ(url, QUrl(QString::fromUtf8(c.adresse)));
        const QString page = Lire(url.fileName());
        ASSERT_FALSE(page.isEmpty()) << c.adresse;
        if (url.hasFragment())
            EXPECT_TRUE(page.contains(QStringLiteral("<a name=\"%1\">").arg(url.fragment()))) << c.adresse;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ResultsPage.h"
#include "model/Calculation.h"
#include "support/Sections.h"

#include <gtest/gtest.h>

TEST(PageResultats, VerdictTextAndColourOfEachLevel)
{
    struct Cas {
        int niveau;
        const char* texte;
        QColor couleur;
    };
    for (const Cas& c : {Cas{0, "Résultat : SATISFAISANT", QColor(0x92, 0xD0, 0x50)},
                         Cas{1, "Résultat : ACCEPTABLE", QColor(0xFF, 0xCC, 0x99)},
                         Cas{2, "Résultat : NON CONFORME", QColor(0xFF, 0x99, 0xCC)}}) {
        EXPECT_EQ(TexteStatutCalcul(c.niveau), QString::fromUtf8(c.texte));
        EXPECT_EQ(CouleurStatutCalcul(c.niveau), c.couleur) << c.niveau;
    }
}

TEST(PageResultats, PageChangesAndTheirCalculation)
{
    EXPECT_TRUE(ChangementPagePermis(PageCadre::Donnees, PageCadre::Resultats, 1));
    EXPECT_TRUE(ChangementPagePermis(PageCadre::Donnees, PageCadre::Dessin, 0));
    EXPECT_FALSE(ChangementPagePermis(PageCadre::Donnees, PageCadre::Dessin, 2));
    EXPECT_FALSE(ChangementPagePermis(PageCadre::Resultats, PageCadre::Donnees, 3));
    EXPECT_TRUE(CalculAvantPage(PageCadre::Donnees, PageCadre::Resultats));
    EXPECT_TRUE(CalculAvantPage(PageCadre::Donnees, PageCadre::Dessin));
    EXPECT_FALSE(CalculAvantPage(PageCadre::Dessin, PageCadre::Resultats));
    EXPECT_FALSE(CalculAvantPage(PageCadre::Resultats, PageCadre::Donnees));
}

TEST(PageResultats, ReserveInWordsForEachKind)
{
    using G = TReserveCharge::Genre;
    const struct {
        TReserveCharge reserve;
        const char* texte;
    } cas[] = {
        {{G::Valeur, 1.85},
         "Réserve de charge : charges variables (neige, vent, exploitation) multipliables par 1.85"},
        {{G::Valeur, 1}, "Réserve de charge : charges variables (neige, vent, exploitation) multipliables par 1.00"},
        {{G::Valeur, 0.48},
         "Réserve de charge : conforme seulement avec les charges variables (neige, vent, exploitation) "
         "multipliées par 0.48 au plus"},
        {{G::AuDela, 100},
         "Réserve de charge : charges variables (neige, vent, exploitation) multipliables par plus de 100"},
        {{G::Aucune, 0}, "Réserve de charge : aucune, les charges permanentes seules ne sont pas conformes"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteReserveCalcul(c.reserve), QString::fromUtf8(c.texte));
}

TEST(PageResultats, ReserveInTheReportSummaryForEachKind)
{
    using G = TReserveCharge::Genre;
    const struct {
        TReserveCharge reserve;
        const char* texte;
    } cas[] = {
        {{G::Valeur, 1.85}, "1.85"},
        {{G::Valeur, 1}, "1.00"},
        {{G::Valeur, 0.48}, "0.48 (conforme seulement avec des charges variables réduites)"},
        {{G::AuDela, 100}, "> 100"},
        {{G::Aucune, 0}, "aucune, les charges permanentes seules ne sont pas conformes"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteReserveSynthese(c.reserve), QString::fromUtf8(c.texte));
}

TEST(PageResultats, ThrustRangeInWordsForEachKind)
{
    using G = TReservePoussee::Genre;
    EXPECT_EQ(TexteReservePousseeCalcul({G::SansPoussee}), QString());
    EXPECT_EQ(TexteReservePousseeCalcul({G::NonConforme}),
              QStringLiteral("Poussées horizontales admissibles : aucune plage, le calcul n'est pas conforme avec les "
                             "poussées telles quelles"));
    EXPECT_EQ(TexteReservePousseeCalcul({G::Plage, 0.23, 6.47}),
              QStringLiteral("Poussées horizontales admissibles : de ×0.23 à ×6.47 (facteur sur les composantes "
                             "horizontales des charges permanentes ponctuelles, tout le reste inchangé)"));
}

TEST(PageResultats, GoverningTableNamesTheUpliftOnItsColour)
{
    // 1000 daN down and 1000 daN of wind up at the centre of the top section,
    // 1 m above the bottom one: 0.90 G + 1.50 W lifts it (+600 daN).
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(1, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -1000};
    TData data;
    data.Sections = {bas, haut};
    CalculerResultats(data);
    const QString comprime = HtmlGouvernantes(data);
    EXPECT_TRUE(comprime.contains(QStringLiteral("<td>Excentricité</td>")));
    EXPECT_FALSE(comprime.contains(QStringLiteral("soulèvement")));

    data.Sections[1].se_chargePW = {0, 1000};
    CalculerResultats(data);
    const QString leve = HtmlGouvernantes(data);
    EXPECT_TRUE(leve.contains(QStringLiteral("<p style=\"background-color:#FF99CC\"><b>NON CONFORME, soulèvement : "
                                             "section 2, combinaison 0.90 G + 1.50 W (effort vertical pondéré 6.00 "
                                             "kN vers le haut)</b></p>")))
        << leve.toStdString();
    EXPECT_EQ(HtmlGouvernantes(TData{}), QString());
}

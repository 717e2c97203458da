// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportMethod.h"

#include "model/LoadCombinations.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"

namespace {

QString Facteur(double f) { return QString::number(f, 'f', 2); }

// A bound written as the calculation applies it: "X/6".
QString Fraction(double diviseur) { return QStringLiteral("X/%1").arg(diviseur); }

} // namespace

TableauNote TableauCombinaisons()
{
    TableauNote t = TableauRapport({0.08, 0.44, 0.12, 0.12, 0.12, 0.12},
                                   {QStringLiteral("n°"), QStringLiteral("combinaison"), QStringLiteral("G"),
                                    QStringLiteral("S (neige)"), QStringLiteral("Q (exploitation)"),
                                    QStringLiteral("W (vent)")});
    const auto& combinaisons = Combinaisons();
    const auto& libelles = LibellesCombinaisons();
    for (std::size_t k = 0; k < combinaisons.size(); ++k) {
        const TCombinaison& c = combinaisons[k];
        LigneNote l;
        l.cellules = {CelluleRapport(QString::number(k + 1), Qt::AlignHCenter), CelluleRapport(libelles[k]),
                      CelluleRapport(Facteur(c.g), Qt::AlignRight), CelluleRapport(Facteur(c.s), Qt::AlignRight),
                      CelluleRapport(Facteur(c.q), Qt::AlignRight), CelluleRapport(Facteur(c.w), Qt::AlignRight)};
        t.lignes.append(l);
    }
    return t;
}

QList<BlocRapport> BlocsMethode()
{
    const QString tiers = Fraction(kDiviseurTiersCentral);
    const QString moitie = Fraction(kDiviseurDemiLongueur);
    QList<BlocRapport> b;
    b.append(BlocRapport::Titre(QStringLiteral("Hypothèses et méthode")));

    b.append(BlocRapport::SousTitre(QStringLiteral("Axes, signes et unités")));
    b.append(BlocRapport::Paragraphe(QStringLiteral(
        "Axe Z vertical vers le haut ; axe X horizontal, le contrefort du côté des X positifs, à droite de l'axe Z, "
        "qui figure son parement intérieur ; Y, la largeur des sections, perpendiculaire au dessin. Les sections sont "
        "décrites et numérotées de bas en haut, de 1 (la plus basse) à la dernière. Forces : FX horizontale, positive "
        "vers les X positifs ; FZ verticale, positive vers le haut, les poids étant donc négatifs. Moment MY d'une force "
        "(Fx, Fz) appliquée en x, à la hauteur z' au-dessus de la section : x·Fz − z'·Fx, pris au point de l'axe Z au "
        "niveau de la section, puis ramené au centre de la section pour les vérifications ; l'excentricité e = MY / FZ "
        "est la distance signée de la résultante au centre de la section.")));
    b.append(BlocRapport::Paragraphe(QStringLiteral(
        "Unités : niveaux en m ; longueurs, largeurs et positions saisies en cm ; masses volumiques en daN/m³ ; "
        "résistances en MPa ; angles en degrés ; charges ponctuelles en daN ; charges réparties en daN/ml ; poids du "
        "mur goutterot en daN/ml. La note donne les efforts en kN, les moments en kN·m, les excentricités en m, les "
        "contraintes en % de la résistance et les angles en degrés.")));

    b.append(BlocRapport::SousTitre(QStringLiteral("Combinaisons aux états limites ultimes")));
    b.append(BlocRapport::Paragraphe(
        QStringLiteral("Chaque section est vérifiée sous les %1 combinaisons suivantes des torseurs non pondérés des "
                       "charges permanentes (G, poids propre, goutterot et charges additionnelles), de neige (S), "
                       "d'exploitation (Q) et de vent (W), ponctuelles et réparties.")
            .arg(Combinaisons().size())));
    b.append(BlocRapport::Tableau(TableauCombinaisons()));

    b.append(BlocRapport::SousTitre(QStringLiteral("Vérifications d'une section de longueur X et de largeur Y")));
    b.append(BlocRapport::Paragraphe(
        QStringLiteral("Excentricité : e = MY / FZ, au centre de la section. SATISFAISANT quand |e| < %1 (tiers "
                       "central : toute la section est comprimée) ; ACCEPTABLE quand %1 ≤ |e| ≤ %2 ; NON CONFORME "
                       "quand |e| > %2 (la résultante sort de la section). Taux d'utilisation : |e| / (%2).")
            .arg(tiers, moitie)));
    b.append(BlocRapport::Paragraphe(
        QStringLiteral("Contrainte normale : la maçonnerie ne travaille qu'en compression, sur un bloc triangulaire de "
                       "longueur 3c, c = %1 − |e| ; contrainte maximale σ = |FZ| / (%2 × Y × c) = 2·|FZ| / (3c·Y), "
                       "rapportée à la résistance ELU de la maçonnerie. SATISFAISANT jusqu'à %3 % de la résistance, "
                       "NON CONFORME au-delà ; une résultante au bord de la section (c = 0) n'a pas de longueur "
                       "comprimée : « non calc. », NON CONFORME. Taux d'utilisation : σ / résistance.")
            .arg(moitie, QString::number(kFacteurBlocTriangulaire, 'f', 1), QString::number(kTauxContrainteMax))));
    b.append(BlocRapport::Paragraphe(QStringLiteral(
        "Angle de frottement : φ = arctan |FX / FZ|, comparé à l'angle de frottement interne de la maçonnerie "
        "au-dessus de la section. SATISFAISANT quand φ ne le dépasse pas, NON CONFORME au-delà. Taux d'utilisation : "
        "φ / angle de frottement interne.")));
    b.append(BlocRapport::Paragraphe(QStringLiteral(
        "Soulèvement : une combinaison qui laisse une section sous un effort vertical pondéré dirigé vers le haut "
        "(FZ > 0) la soulève ; la maçonnerie ne reprend pas de traction, et le calcul est alors NON CONFORME, quoi "
        "que disent les autres vérifications.")));
    b.append(BlocRapport::Paragraphe(QStringLiteral(
        "Niveau du calcul : le plus défavorable des niveaux de toutes les vérifications, de toutes les sections, sous "
        "toutes les combinaisons.")));

    b.append(BlocRapport::SousTitre(QStringLiteral("Réserves")));
    b.append(BlocRapport::Paragraphe(QStringLiteral("Réserve de charge : ") + DefinitionReserve()));
    b.append(BlocRapport::Paragraphe(QStringLiteral("Poussées horizontales admissibles : ") + DefinitionReservePoussee()));
    return b;
}

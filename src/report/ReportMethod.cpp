// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportMethod.h"

#include "model/LoadCombinations.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"
#include "report/ReportSummary.h"

namespace {

// Formats a factor with exactly two decimals, so 1.5 prints as "1.50" and 1.35 as "1.35".
QString Facteur(double f) { return QString::number(f, 'f', 2); }

// A bound written as the calculation applies it: "X/6".
QString Fraction(double diviseur) { return QStringLiteral("X/%1").arg(diviseur); }

} // namespace

// Builds the combinations table: one header row, then one line per combination in the order
// Combinaisons() gives them.
TableauNote TableauCombinaisons(const TTextesSortie& textes)
{
    // The six column widths add up to 1.0 (0.08 + 0.44 + 4 × 0.12), and their order matches the
    // cells of each line below.
    TableauNote t = TableauRapport({0.08, 0.44, 0.12, 0.12, 0.12, 0.12},
                                   {textes(TexteSortie::NumeroCombinaison), textes(TexteSortie::Combinaison),
                                    QStringLiteral("G"), textes(TexteSortie::SNeige), textes(TexteSortie::QExploitation),
                                    textes(TexteSortie::WVent)});
    const auto& combinaisons = Combinaisons();
    // The labels are read with the same index k as the combinations, so this list must hold at
    // least as many entries as Combinaisons().
    const auto& libelles = LibellesCombinaisons();
    for (std::size_t k = 0; k < combinaisons.size(); ++k) {
        const TCombinaison& c = combinaisons[k];
        LigneNote l;
        // The number shown is k + 1, so the first combination is 1; the four factors are
        // right-aligned so that their decimals line up.
        l.cellules = {CelluleRapport(QString::number(k + 1), Qt::AlignHCenter), CelluleRapport(libelles[k]),
                      CelluleRapport(Facteur(c.g), Qt::AlignRight), CelluleRapport(Facteur(c.s), Qt::AlignRight),
                      CelluleRapport(Facteur(c.q), Qt::AlignRight), CelluleRapport(Facteur(c.w), Qt::AlignRight)};
        t.lignes.append(l);
    }
    return t;
}

QList<BlocRapport> BlocsMethode(const TTextesSortie& textes)
{
    // Both bounds are built from the constants the checks use, so the text cannot state a
    // different limit than the calculation.
    const QString tiers = Fraction(kDiviseurTiersCentral);
    const QString moitie = Fraction(kDiviseurDemiLongueur);
    QList<BlocRapport> b;
    b.append(BlocRapport::Titre(textes(TexteSortie::TitreMethode)));

    b.append(BlocRapport::SousTitre(textes(TexteSortie::AxesSignesUnites)));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeAxes)));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeUnites)));

    b.append(BlocRapport::SousTitre(textes(TexteSortie::CombinaisonsELU)));
    // The paragraph is given the count of combinations, which is the number of lines in the table
    // that follows it.
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeCombinaisons).arg(Combinaisons().size())));
    b.append(BlocRapport::Tableau(TableauCombinaisons(textes)));

    b.append(BlocRapport::SousTitre(textes(TexteSortie::VerificationsSection)));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeExcentricite).arg(tiers, moitie)));
    // The placeholders are filled in this order: the half-length bound, the triangular-block
    // factor with one decimal, then the maximum stress ratio.
    b.append(BlocRapport::Paragraphe(
        textes(TexteSortie::MethodeContrainte)
            .arg(moitie, QString::number(kFacteurBlocTriangulaire, 'f', 1), QString::number(kTauxContrainteMax))));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeFrottement)));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeSoulevement)));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeNiveau)));

    b.append(BlocRapport::SousTitre(textes(TexteSortie::Reserves)));
    // The two reserve paragraphs embed the same one-sentence definitions that the summary prints,
    // so both pages define the reserves alike.
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodeReserve).arg(DefinitionReserveRapport(textes))));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::MethodePoussees).arg(DefinitionReservePousseeRapport(textes))));
    return b;
}

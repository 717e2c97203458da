// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportInputs.h"

#include "util/TextFields.h"

#include <algorithm>
#include <numbers>

namespace {

QString Valeur(double v) { return TexteReel(v); }
// Metres to centimetres, e.g. 0.35 m gives 35.
QString Cm(double metres) { return TexteReel(metres * 100); }
// Radians to degrees by 180/π.
QString Degres(double radians) { return TexteReel(radians * 180 / std::numbers::pi); }

CelluleNote Nombre(const QString& texte) { return CelluleRapport(texte, Qt::AlignRight); }

// A bold, centred grey heading cell spanning colspan columns of the table.
CelluleNote Groupe(const QString& titre, int colspan)
{
    CelluleNote c = CelluleRapport(titre, Qt::AlignHCenter, true, FondEnteteRapport());
    c.colspan = colspan;
    return c;
}

bool AvecCommentaires(const TData& data)
{
    // A comment made only of spaces does not count, so it does not bring in the comment column.
    return std::any_of(data.Sections.cbegin(), data.Sections.cend(),
                       [](const TSection& s) { return !s.se_comment.trimmed().isEmpty(); });
}

} // namespace

TableauNote TableauSections(const TData& data, const TTextesSortie& textes)
{
    const bool commentaires = AvecCommentaires(data);
    // The sections' comments, when there are any, in a last column.
    const QList<double> largeurs = commentaires
                                       ? QList<double>{0.05, 0.05, 0.075, 0.07, 0.08, 0.08, 0.075, 0.08, 0.08, 0.085, 0.275}
                                       : QList<double>{0.06, 0.08, 0.1, 0.1, 0.11, 0.11, 0.1, 0.1, 0.12, 0.12};
    TableauNote t = TableauRapport(
        largeurs,
        {textes(TexteSortie::Section), textes(TexteSortie::NiveauM), textes(TexteSortie::LongueurX),
         textes(TexteSortie::LargeurY), textes(TexteSortie::ParementAxe), textes(TexteSortie::MasseVolumique),
         textes(TexteSortie::ResistanceELU), textes(TexteSortie::AngleFrottementDeg), textes(TexteSortie::MurGoutterot),
         textes(TexteSortie::DistanceGoutterot)});
    // The comment heading is appended to the header row at index 0, made by TableauRapport, so the
    // header has as many cells as there are widths.
    if (commentaires)
        t.lignes[0].cellules.append(CelluleRapport(textes(TexteSortie::CommentaireColonne), Qt::AlignHCenter, true,
                                                   FondEnteteRapport()));
    for (qsizetype j = 0; j < data.Sections.size(); ++j) {
        const TSection& s = data.Sections[j];
        LigneNote l;
        // The cells follow the heading order. Lengths are stored in metres and shown in cm, the
        // angle is stored in radians and shown in degrees, and sections are numbered from 1.
        l.cellules = {CelluleRapport(QString::number(j + 1), Qt::AlignHCenter),
                      Nombre(Valeur(s.se_niveau)),
                      Nombre(Cm(s.se_htrsec)),
                      Nombre(Cm(s.se_lrgsec)),
                      Nombre(Cm(s.se_posisec)),
                      Nombre(Valeur(s.se_mvol)),
                      Nombre(Valeur(s.se_resistance)),
                      Nombre(Degres(s.se_angfrottrad)),
                      Nombre(Valeur(s.se_pdsgouttml)),
                      Nombre(Cm(s.se_posigoutt))};
        if (commentaires)
            l.cellules.append(CelluleRapport(s.se_comment.trimmed()));
        t.lignes.append(l);
    }
    return t;
}

TableauNote TableauCharges(const TData& data, const TTextesSortie& textes)
{
    TableauNote t;
    t.bordure = 2;
    t.marge = 3;
    // Two fixed columns, then 13 of 0.86/13 each, so the 15 widths sum to 1.
    t.colonnes = {0.06, 0.08};
    for (int i = 0; i < 13; ++i)
        t.colonnes.append(0.86 / 13);
    LigneNote groupes;
    groupes.entete = true;
    // The group spans 1 + 1 + 4 + 4 + 3 + 2 add up to 15, matching the columns.
    groupes.cellules = {Groupe(textes(TexteSortie::Section), 1), Groupe(textes(TexteSortie::Position), 1),
                        Groupe(textes(TexteSortie::PonctuellesH), 4), Groupe(textes(TexteSortie::PonctuellesV), 4),
                        Groupe(textes(TexteSortie::RepartiesH), 3), Groupe(textes(TexteSortie::RepartiesV), 2)};
    LigneNote familles;
    familles.entete = true;
    familles.cellules = {Groupe({}, 1), Groupe(QStringLiteral("(cm)"), 1)};
    // The letters must follow the order in which the section loop below appends values: point
    // loads G, S, W, Q horizontal, then the same vertical, then W, G, Q distributed horizontal,
    // then G, Q distributed vertical.
    for (const char* f : {"G", "S", "W", "Q", "G", "S", "W", "Q", "W", "G", "Q", "G", "Q"})
        familles.cellules.append(Groupe(QString::fromLatin1(f), 1));
    // Both rows are headings, so the grouped header has two rows.
    t.lignes = {groupes, familles};
    for (qsizetype j = 0; j < data.Sections.size(); ++j) {
        const TSection& s = data.Sections[j];
        LigneNote l;
        l.cellules = {CelluleRapport(QString::number(j + 1), Qt::AlignHCenter), Nombre(Cm(s.se_posicharge))};
        // Index 0 is taken for all four families before index 1, giving the four horizontal point
        // loads and then the four vertical ones, as the headings say.
        for (const std::size_t c : {std::size_t(0), std::size_t(1)})
            for (const TV2R* p : {&s.se_chargePG, &s.se_chargePS, &s.se_chargePW, &s.se_chargePQ})
                l.cellules.append(Nombre(Valeur((*p)[c])));
        // Wind has a single distributed value, shown only in the horizontal group. G and Q have
        // index 0 in the horizontal group and index 1 in the vertical one.
        l.cellules.append(Nombre(Valeur(s.se_chargeRW)));
        l.cellules.append(Nombre(Valeur(s.se_chargeRG[0])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRQ[0])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRG[1])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRQ[1])));
        t.lignes.append(l);
    }
    return t;
}

QList<BlocRapport> BlocsDonnees(const TData& data, const TTextesSortie& textes)
{
    QList<BlocRapport> b;
    b.append(BlocRapport::Titre(textes(TexteSortie::TitreDonneesRapport)));
    // The calculation's comment gets a paragraph only when it is not blank, and it is inserted
    // trimmed into the text's %1.
    if (!data.Comment.trimmed().isEmpty())
        b.append(BlocRapport::Paragraphe(textes(TexteSortie::CommentaireCalcul).arg(data.Comment.trimmed())));
    b.append(BlocRapport::SousTitre(textes(TexteSortie::SousTitreSections)));
    b.append(BlocRapport::Tableau(TableauSections(data, textes)));
    b.append(BlocRapport::SousTitre(textes(TexteSortie::SousTitreCharges)));
    b.append(BlocRapport::Paragraphe(textes(TexteSortie::ExplicationCharges)));
    b.append(BlocRapport::Tableau(TableauCharges(data, textes)));
    return b;
}

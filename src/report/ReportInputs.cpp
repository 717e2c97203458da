// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportInputs.h"

#include "util/TextFields.h"

#include <algorithm>
#include <numbers>

namespace {

QString Valeur(double v) { return TexteReel(v); }
QString Cm(double metres) { return TexteReel(metres * 100); }
QString Degres(double radians) { return TexteReel(radians * 180 / std::numbers::pi); }

CelluleNote Nombre(const QString& texte) { return CelluleRapport(texte, Qt::AlignRight); }

CelluleNote Groupe(const QString& titre, int colspan)
{
    CelluleNote c = CelluleRapport(titre, Qt::AlignHCenter, true, FondEnteteRapport());
    c.colspan = colspan;
    return c;
}

bool AvecCommentaires(const TData& data)
{
    return std::any_of(data.Sections.cbegin(), data.Sections.cend(),
                       [](const TSection& s) { return !s.se_comment.trimmed().isEmpty(); });
}

} // namespace

TableauNote TableauSections(const TData& data)
{
    const bool commentaires = AvecCommentaires(data);
    // The sections' comments, when there are any, in a last column.
    const QList<double> largeurs = commentaires
                                       ? QList<double>{0.05, 0.05, 0.075, 0.07, 0.08, 0.08, 0.075, 0.08, 0.08, 0.085, 0.275}
                                       : QList<double>{0.06, 0.08, 0.1, 0.1, 0.11, 0.11, 0.1, 0.1, 0.12, 0.12};
    TableauNote t = TableauRapport(
        largeurs,
        {QStringLiteral("section"), QStringLiteral("niveau (m)"), QStringLiteral("longueur X (cm)"),
         QStringLiteral("largeur Y (cm)"), QStringLiteral("parement intérieur / axe Z (cm)"),
         QStringLiteral("masse volumique (daN/m³)"), QStringLiteral("résistance ELU (MPa)"),
         QStringLiteral("angle de frottement (°)"), QStringLiteral("mur goutterot (daN/ml)"),
         QStringLiteral("distance du goutterot au parement (cm)")});
    if (commentaires)
        t.lignes[0].cellules.append(CelluleRapport(QStringLiteral("commentaire"), Qt::AlignHCenter, true,
                                                   FondEnteteRapport()));
    for (qsizetype j = 0; j < data.Sections.size(); ++j) {
        const TSection& s = data.Sections[j];
        LigneNote l;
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

TableauNote TableauCharges(const TData& data)
{
    TableauNote t;
    t.bordure = 2;
    t.marge = 3;
    t.colonnes = {0.06, 0.08};
    for (int i = 0; i < 13; ++i)
        t.colonnes.append(0.86 / 13);
    LigneNote groupes;
    groupes.entete = true;
    groupes.cellules = {Groupe(QStringLiteral("section"), 1), Groupe(QStringLiteral("position"), 1),
                        Groupe(QStringLiteral("ponctuelles horizontales (daN)"), 4),
                        Groupe(QStringLiteral("ponctuelles verticales (daN)"), 4),
                        Groupe(QStringLiteral("réparties horizontales (daN/ml)"), 3),
                        Groupe(QStringLiteral("réparties verticales (daN/ml)"), 2)};
    LigneNote familles;
    familles.entete = true;
    familles.cellules = {Groupe({}, 1), Groupe(QStringLiteral("(cm)"), 1)};
    for (const char* f : {"G", "S", "W", "Q", "G", "S", "W", "Q", "W", "G", "Q", "G", "Q"})
        familles.cellules.append(Groupe(QString::fromLatin1(f), 1));
    t.lignes = {groupes, familles};
    for (qsizetype j = 0; j < data.Sections.size(); ++j) {
        const TSection& s = data.Sections[j];
        LigneNote l;
        l.cellules = {CelluleRapport(QString::number(j + 1), Qt::AlignHCenter), Nombre(Cm(s.se_posicharge))};
        for (const std::size_t c : {std::size_t(0), std::size_t(1)})
            for (const TV2R* p : {&s.se_chargePG, &s.se_chargePS, &s.se_chargePW, &s.se_chargePQ})
                l.cellules.append(Nombre(Valeur((*p)[c])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRW)));
        l.cellules.append(Nombre(Valeur(s.se_chargeRG[0])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRQ[0])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRG[1])));
        l.cellules.append(Nombre(Valeur(s.se_chargeRQ[1])));
        t.lignes.append(l);
    }
    return t;
}

QList<BlocRapport> BlocsDonnees(const TData& data)
{
    QList<BlocRapport> b;
    b.append(BlocRapport::Titre(QStringLiteral("Données")));
    if (!data.Comment.trimmed().isEmpty())
        b.append(BlocRapport::Paragraphe(QStringLiteral("Commentaire : ") + data.Comment.trimmed()));
    b.append(BlocRapport::SousTitre(QStringLiteral("Sections, de bas en haut, et maçonnerie au-dessus de chacune")));
    b.append(BlocRapport::Tableau(TableauSections(data)));
    b.append(BlocRapport::SousTitre(QStringLiteral("Charges additionnelles par famille : G permanentes, S neige, "
                                                   "W vent, Q exploitation")));
    b.append(BlocRapport::Paragraphe(QStringLiteral(
        "Positives selon les axes (X vers l'extérieur, Z vers le haut). Les charges ponctuelles s'appliquent au "
        "niveau de leur section, à la position donnée par rapport à l'axe Z ; les charges réparties varient "
        "linéairement de la valeur d'une section à celle de la section au-dessus. La neige n'a pas de charge "
        "répartie.")));
    b.append(BlocRapport::Tableau(TableauCharges(data)));
    return b;
}

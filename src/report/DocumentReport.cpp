// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DocumentReport.h"

#include "report/NoteLayout.h"
#include "report/ReportArchive.h"
#include "report/ReportBlocks.h"
#include "report/ReportMethod.h"
#include "report/ReportSummary.h"
#include "util/AtomicFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Built like the full title block of a single report, but with no calculation lines and with the
// number of calculations added.
TableauNote CartoucheDocument(const EntreeRapportDocument& e)
{
    const TTextesSortie& x = e.textes;
    TableauNote t;
    t.bordure = 2;
    t.marge = 4;
    t.colonnes = {0.22, 0.78};
    const auto ligne = [&t](const QString& titre, const QString& valeur) {
        LigneNote l;
        l.cellules = {CelluleRapport(titre, Qt::AlignLeft, true, FondEnteteRapport()), CelluleRapport(valeur)};
        t.lignes.append(l);
    };
    for (const auto& [titre, valeur] : LignesIdentification(e.identite, e.proprietes, x))
        ligne(titre, valeur);
    for (const auto& [nom, valeur] : e.proprietes)
        if (!EstProprieteRapport(nom))
            ligne(nom, valeur);
    if (!e.commentaires.trimmed().isEmpty())
        ligne(x(TexteSortie::Commentaires), e.commentaires.trimmed());
    // Counts every calculation, including those whose data were refused.
    ligne(x(TexteSortie::Calculs), QString::number(e.calculs.size()));
    ligne(x(TexteSortie::Programme), ProgrammeRapport());
    ligne(x(TexteSortie::EditeLe), TexteDateHeure(e.dateEdition, x));
    return t;
}

TableauNote TableauSommaire(const QList<LigneSommaire>& lignes, const QList<int>& pages, int total,
                            const TTextesSortie& x)
{
    // Nine width fractions for the nine headings, in the same order as the cells of each row.
    TableauNote t = TableauRapport(
        {0.12, 0.06, 0.15, 0.17, 0.15, 0.05, 0.11, 0.12, 0.07},
        {x(TexteSortie::Calcul), x(TexteSortie::Repere), x(TexteSortie::Verdict), x(TexteSortie::VerificationDeterminante),
         x(TexteSortie::CombinaisonTitre), x(TexteSortie::Taux), x(TexteSortie::ReserveCharge),
         x(TexteSortie::PousseesAdmissibles), x(TexteSortie::PageTitre)});
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const LigneSommaire& s = lignes[i];
        LigneNote l;
        // A retouched calculation shows the retouch mark on a second line under its name.
        const QString nom = s.retouchee ? s.calcul + u'\n' + MarqueRetouche(x) : s.calcul;
        l.cellules = {CelluleRapport(nom, Qt::AlignLeft, true), CelluleRapport(s.repere)};
        // Refused data: the verdict takes the colour of level 2, the refusal message fills the
        // check columns through its colspan, and the page cell reads "-".
        if (s.niveau < 0) {
            CelluleNote verdict = CelluleRapport(s.verdict, Qt::AlignHCenter, true, QColor(CouleurNiveau(2)));
            CelluleNote message = CelluleRapport(s.refus);
            message.colspan = 6;
            l.cellules << verdict << message << CelluleRapport(QStringLiteral("-"), Qt::AlignHCenter);
        } else {
            // value() gives 0 when pages is shorter than the list, as in the counting pass, and
            // then "-" is printed. Otherwise, for example, page 5 of 23 prints "5 / 23".
            const int page = pages.value(i);
            l.cellules << CelluleRapport(s.verdict, Qt::AlignHCenter, true, QColor(CouleurNiveau(s.niveau)))
                       << CelluleRapport(s.verification) << CelluleRapport(s.combinaison, Qt::AlignHCenter)
                       << CelluleRapport(s.taux, Qt::AlignRight) << CelluleRapport(s.reserve)
                       << CelluleRapport(s.poussees)
                       << CelluleRapport(page > 0 && total > 0 ? QStringLiteral("%1 / %2").arg(page).arg(total)
                                                               : QStringLiteral("-"),
                                         Qt::AlignHCenter);
        }
        t.lignes.append(l);
    }
    return t;
}

// One pass over the whole report; pages receives the first page of each
// calculation (0 for those without pages), total is 0 while counting.
int PeindreUneFois(QPainter& painter, QPagedPaintDevice& page, const EntreeRapportDocument& e, QList<int>& pages,
                   int total)
{
    const TTextesSortie& x = e.textes;
    // Stays null through the cover, summary and method, so those footers name the document. The
    // footer reads it by reference, so each later page follows its current value.
    const EntreeRapport* courant = nullptr;
    const auto pied = [&](QPainter& p, int numero) {
        if (courant)
            PeindrePiedRapport(p, page, e.identite, &courant->calcul, e.dateEdition, courant->NoteRetouchee(), numero,
                               total, x);
        else
            PeindrePiedRapport(p, page, e.identite, nullptr, e.dateEdition, false, numero, total, x);
    };
    MiseEnPageNote mise(painter, page, 1, pied, kLignesPiedRapport);
    RedactionRapport texte(painter, page, mise);

    texte.Titre(x(TexteSortie::TitreRapportDocument), 16);
    mise.Tableau(CartoucheDocument(e));
    if (!e.memo.trimmed().isEmpty()) {
        mise.Sauter(texte.Hauteur(texte.Police(9, false)));
        texte.Titre(x(TexteSortie::Memo), 12);
        // Line by line: a long memo runs on to the next pages.
        for (QString ligne : e.memo.trimmed().split(u'\n')) {
            // Removes carriage returns, so memos with Windows line ends print cleanly.
            ligne.remove(u'\r');
            // A blank memo line is painted as a single space instead of an empty paragraph.
            texte.Paragraphe(ligne.trimmed().isEmpty() ? QStringLiteral(" ") : ligne, texte.Police(9, false));
        }
    }
    mise.Sauter(texte.Hauteur(texte.Police(9, false)) * 0.6);
    PeindreVisas(painter, page, mise, e.proprietes, x);

    mise.SautDePage();
    texte.Titre(x(TexteSortie::SommaireCalculs), 12);
    // The summary reads pages from the previous pass, because this pass fills them only at its
    // end. In the counting pass every page cell reads "-".
    const QList<LigneSommaire> sommaire = SommaireDocument(e);
    if (sommaire.isEmpty())
        texte.Ligne(x(TexteSortie::AucunCalcul), texte.Police(9, false));
    else
        mise.Tableau(TableauSommaire(sommaire, pages, total, x));
    mise.Sauter(texte.Hauteur(texte.Police(9, false)) * 0.4);
    texte.Paragraphe(x(TexteSortie::DefinitionSommaire).arg(DefinitionSynthese(x)), texte.Police(9, false));

    mise.SautDePage();
    texte.Blocs(BlocsMethode(x));

    QList<int> premieres;
    for (const CalculRapportDocument& c : e.calculs) {
        // A refused calculation gets no page and no page break; its 0 keeps the page list aligned
        // with the summary's rows.
        if (!c.entree) {
            premieres.append(0);
            continue;
        }
        mise.SautDePage();
        // From here on, the footers name this calculation and show its retouch mark.
        courant = &*c.entree;
        premieres.append(mise.Numero());
        PeindrePagesCalcul(painter, page, mise, *c.entree, false);
    }
    // Assigned at the end, so the summary painted earlier in this pass still saw the previous
    // pass's pages.
    pages = premieres;
    return mise.Terminer();
}

} // namespace

QList<LigneSommaire> SommaireDocument(const EntreeRapportDocument& entree)
{
    const TTextesSortie& x = entree.textes;
    QList<LigneSommaire> lignes;
    for (const CalculRapportDocument& c : entree.calculs) {
        LigneSommaire s;
        s.calcul = c.nom;
        s.repere = c.repere;
        // A refused calculation keeps niveau at -1, which TableauSommaire turns into the refusal
        // row.
        if (!c.entree) {
            s.verdict = x(TexteSortie::DonneesRefusees);
            s.refus = c.refus;
            lignes.append(s);
            continue;
        }
        const EntreeRapport& e = *c.entree;
        s.niveau = e.donnees.StatutGlobal;
        s.verdict = x.Niveau(s.niveau);
        if (const std::optional<LigneSynthese> d = VerificationDeterminante(e.donnees, x)) {
            // With a section, the check is named with its section number; with section 0 or less,
            // the check name is used alone.
            s.verification = x(TexteSortie::VerificationSection).arg(d->verification, QString::number(d->section));
            if (d->section <= 0)
                s.verification = d->verification;
            s.combinaison = d->combinaison;
            s.taux = d->taux;
        } else {
            s.verification = x(TexteSortie::AucuneSectionSommaire);
            s.taux = QStringLiteral("-");
        }
        s.reserve = e.reserve.isEmpty() ? x(TexteSortie::NonCalculee) : e.reserve;
        // The column says what the range is: the factors alone.
        s.poussees = e.reservePoussee.isEmpty() ? x(TexteSortie::SansPoussee) : PlagePousseeRapport(e.reservePoussee, x);
        s.retouchee = e.NoteRetouchee();
        lignes.append(s);
    }
    return lignes;
}

int PeindreRapportDocument(QPagedPaintDevice& page, const EntreeRapportDocument& entree)
{
    QList<int> pages;
    // pages is shared between the passes: the counting pass fills it, and the real pass prints it
    // in its summary.
    const int total = PagesAuBrouillon(page, [&entree, &pages](QPainter& painter, QPagedPaintDevice& essai) {
        return PeindreUneFois(painter, essai, entree, pages, 0);
    });
    if (total < 0)
        return 0;
    QPainter painter;
    if (!painter.begin(&page))
        return 0;
    return PeindreUneFois(painter, page, entree, pages, total);
}

QString TitreRapportDocument(const EntreeRapportDocument& entree)
{
    return entree.textes(TexteSortie::TitrePdfDocument).arg(entree.identite.fichier);
}

QByteArray RapportDocumentPdf(const EntreeRapportDocument& entree)
{
    MetadonneesPdf meta;
    meta.titre = TitreRapportDocument(entree);
    meta.auteur = ValeurPropriete(entree.proprietes, QStringLiteral("Établi par"));
    // The subject joins the non-empty identification properties as "name : value", then the number
    // of calculations, separated by " ; ".
    QStringList sujet;
    for (const QString& nom : NomsIdentificationAffaire())
        if (const QString valeur = ValeurPropriete(entree.proprietes, nom).trimmed(); !valeur.isEmpty())
            sujet << QStringLiteral("%1 : %2").arg(nom, valeur);
    sujet << entree.textes(TexteSortie::SujetPdfDocument).arg(entree.calculs.size());
    meta.sujet = sujet.join(QStringLiteral(" ; "));
    return PdfArchivable(meta, [&entree](QPdfWriter& pdf) {
        PreparerPageRapport(pdf);
        return PeindreRapportDocument(pdf, entree);
    });
}

std::optional<QString> EcrireRapportDocumentPdf(const QString& chemin, const EntreeRapportDocument& entree)
{
    const QByteArray octets = RapportDocumentPdf(entree);
    // Same checks as the single report: empty bytes give a rendering error, and a failed write
    // gives the writer's reason.
    if (octets.isEmpty())
        return QStringLiteral("Le rapport n'a pas pu être rendu en PDF");
    if (const std::optional<QString> erreur = writeFileAtomically(chemin, octets))
        return QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : %2").arg(chemin, *erreur);
    return std::nullopt;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DeliverableReport.h"

#include "drawing/DrawingCommands.h"
#include "drawing/DrawingRenderer.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"
#include "report/NoteLayout.h"
#include "report/ReportArchive.h"
#include "report/ReportBlocks.h"
#include "report/ReportInputs.h"
#include "report/ReportMethod.h"
#include "report/ReportSummary.h"
#include "util/AtomicFile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Computed once when the program loads; every label cell of the title block and of the sign-off is
// painted on this colour.
const QColor kFondEntete = FondEnteteRapport();

// Shorthand for CelluleRapport with the defaults used here: left-aligned, regular weight, and a
// default-constructed QColor as background.
CelluleNote Cellule(const QString& texte, Qt::Alignment alignement = Qt::AlignLeft, bool gras = false,
                    const QColor& fond = {})
{
    return CelluleRapport(texte, alignement, gras, fond);
}

// The whole title block, or (complet false, in the document's report, whose
// cover and footers say the rest) the calculation's own lines only.
TableauNote Cartouche(const EntreeRapport& e, bool complet)
{
    // A thick border, a small inner margin, and two columns: the label takes 22% of the width, the
    // value 78%.
    TableauNote t;
    t.bordure = 2;
    t.marge = 4;
    t.colonnes = {0.22, 0.78};
    const TTextesSortie& x = e.textes;
    // Appends one two-cell row: the label in bold on the header colour, the value plain.
    const auto ligne = [&t](const QString& titre, const QString& valeur) {
        LigneNote l;
        l.cellules = {Cellule(titre, Qt::AlignLeft, true, kFondEntete), Cellule(valeur)};
        t.lignes.append(l);
    };
    // The identification lines from the document's identity and properties come first, and only in
    // the full block.
    if (complet) {
        for (const auto& [titre, valeur] : LignesIdentification(e.identite, e.proprietes, x))
            ligne(titre, valeur);
    }
    // The calculation's name is always present, including in the short block.
    ligne(x(TexteSortie::Calcul), e.calcul);
    // These three exist only in files made by other tools; an empty one says nothing.
    if (!e.repere.isEmpty())
        ligne(x(TexteSortie::Repere), e.repere);
    if (!e.indice.isEmpty())
        ligne(x(TexteSortie::Indice), e.indice);
    if (!e.dateIndice.isEmpty())
        ligne(x(TexteSortie::DateIndice), e.dateIndice);
    // The short block stops here; the document's report shows the remaining properties, the
    // comments, the program and the date on its cover.
    if (!complet)
        return t;
    // Properties that no other part of the report uses are listed in file order, with their own
    // name as the label.
    for (const auto& [nom, valeur] : e.proprietes)
        if (!EstProprieteRapport(nom))
            ligne(nom, valeur);
    // Comments are trimmed first, so comments made only of blanks or newlines give no row.
    if (!e.commentaires.trimmed().isEmpty())
        ligne(x(TexteSortie::Commentaires), e.commentaires.trimmed());
    ligne(x(TexteSortie::Programme), ProgrammeRapport());
    ligne(x(TexteSortie::EditeLe), TexteDateHeure(e.dateEdition, x));
    return t;
}

TableauNote TableauSynthese(const QList<LigneSynthese>& lignes, const TTextesSortie& x)
{
    TableauNote t;
    t.bordure = 2;
    t.marge = 4;
    // Seven width fractions that add up to exactly 1.0; the heading row below uses the same order
    // as the cells of each row.
    t.colonnes = {0.16, 0.07, 0.2, 0.2, 0.19, 0.06, 0.12};
    LigneNote entete;
    entete.entete = true;
    for (const TexteSortie titre : {TexteSortie::Verification, TexteSortie::SectionTitre, TexteSortie::CombinaisonTitre,
                                    TexteSortie::Valeur, TexteSortie::Limite, TexteSortie::Taux, TexteSortie::Niveau})
        entete.cellules.append(Cellule(x(titre), Qt::AlignHCenter, true, kFondEntete));
    t.lignes.append(entete);
    for (const LigneSynthese& s : lignes) {
        LigneNote l;
        // A section number of 0 or less prints "-", so section 3 prints "3" and section 0 prints
        // "-". The level cell is bold and painted in its level's colour.
        l.cellules = {Cellule(s.verification, Qt::AlignLeft, true),
                      Cellule(s.section > 0 ? QString::number(s.section) : QStringLiteral("-"), Qt::AlignHCenter),
                      Cellule(s.combinaison, Qt::AlignHCenter),
                      Cellule(s.valeur, Qt::AlignRight),
                      Cellule(s.limite, Qt::AlignRight),
                      Cellule(s.taux, Qt::AlignRight),
                      Cellule(x.Niveau(s.niveau), Qt::AlignHCenter, true, QColor(CouleurNiveau(s.niveau)))};
        t.lignes.append(l);
    }
    return t;
}

TableauNote TableauVisas(const ProprietesRapport& proprietes, const TTextesSortie& x)
{
    // TableauRapport builds the four-column table with its heading row already in place.
    TableauNote t = TableauRapport({0.16, 0.34, 0.16, 0.34}, {x(TexteSortie::Visa), x(TexteSortie::Nom),
                                                              x(TexteSortie::Date), x(TexteSortie::Signature)});
    // The properties keep their French names in the file; only the row's label follows the language.
    const TexteSortie roles[] = {TexteSortie::EtabliPar, TexteSortie::VerifiePar, TexteSortie::ApprouvePar};
    const QList<VisaRapport> visas = VisasRapport(proprietes);
    for (qsizetype i = 0; i < visas.size(); ++i) {
        const VisaRapport& v = visas[i];
        LigneNote l;
        // Empty lines make the box a signature fits in.
        l.cellules = {Cellule(i < 3 ? x(roles[i]) : v.role, Qt::AlignLeft, true, kFondEntete), Cellule(v.nom),
                      Cellule(v.date), Cellule(QStringLiteral("\n\n"))};
        t.lignes.append(l);
    }
    return t;
}

// One pass of painting over the pages of one calculation.
class Rapport {
public:
    // texte_ keeps the painter, the device and the layout, and every text helper below draws
    // through it.
    Rapport(QPainter& painter, QPagedPaintDevice& page, const EntreeRapport& entree, MiseEnPageNote& mise)
        : painter_(painter), page_(page), e_(entree), texte_(painter, page, mise)
    {
    }

    // The page order is fixed: summary, then (own report only) sign-off and method on a new page,
    // then data, drawing and note, each on a new page. The note's break and title are left out
    // when no table could be read back.
    void Peindre(MiseEnPageNote& mise, bool seul)
    {
        PageSynthese(mise, seul);
        if (seul) {
            // Leaves a gap of 0.6 of a 9-point line between the summary and the sign-off.
            mise.Sauter(Hauteur(Police(9, false)) * 0.6);
            PeindreVisas(painter_, page_, mise, e_.proprietes, x_);
            mise.SautDePage();
            texte_.Blocs(BlocsMethode(x_));
        }
        mise.SautDePage();
        texte_.Blocs(BlocsDonnees(e_.donnees, x_));
        mise.SautDePage();
        PageDessin(mise);
        // Both the page and its original are given; when no table comes back, the note section and
        // its page break are skipped.
        const QList<TableauNote> note = LireTableauxNote(e_.pageNote, e_.pageNoteOrigine);
        if (!note.isEmpty()) {
            mise.SautDePage();
            // A retouched note's title carries the retouch mark, so the reader sees the hand edit
            // at the note itself.
            Titre(mise,
                  e_.NoteRetouchee() ? x_(TexteSortie::TitreNoteRetouchee).arg(MarqueRetouche(x_))
                                     : x_(TexteSortie::NoteDeCalcul),
                  12);
            for (const TableauNote& t : note)
                mise.Tableau(t);
        }
    }

private:
    // These helpers forward to texte_, which already writes at the layout's position.
    QFont Police(double points, bool gras) const { return texte_.Police(points, gras); }
    double Hauteur(const QFont& police) const { return texte_.Hauteur(police); }
    void Titre(MiseEnPageNote&, const QString& texte, double points) { texte_.Titre(texte, points); }
    void Paragraphe(MiseEnPageNote&, const QString& texte, const QFont& police) { texte_.Paragraphe(texte, police); }
    void Ligne(MiseEnPageNote&, const QString& texte, const QFont& police) { texte_.Ligne(texte, police); }

    // The summary page reads only stored results: the title block, the verdict band, the table of
    // checks, then the uplift, reserve, thrust and section lines.
    void PageSynthese(MiseEnPageNote& mise, bool seul)
    {
        Titre(mise, x_(TexteSortie::TitreRapportCalcul), 16);
        if (e_.NoteRetouchee())
            Paragraphe(mise, x_(TexteSortie::AvisRetouche).arg(MarqueRetouche(x_)), Police(10, true));
        mise.Tableau(Cartouche(e_, seul));
        // Leaves one 9-point line of space between the title block and the summary title.
        mise.Sauter(Hauteur(Police(9, false)));
        Titre(mise, x_(TexteSortie::SyntheseVerifications), 12);
        Verdict(mise);
        const QList<LigneSynthese> lignes = SyntheseVerifications(e_.donnees, x_);
        const QFont police = Police(9, false);
        // With no checks there is a single line instead of the table, and at 198 the definition
        // paragraph is also left out.
        if (lignes.isEmpty())
            Ligne(mise, x_(TexteSortie::AucuneSection), police);
        else
            mise.Tableau(TableauSynthese(lignes, x_));
        mise.Sauter(Hauteur(police) * 0.3);
        if (!lignes.isEmpty())
            Paragraphe(mise, DefinitionSynthese(x_), police);
        // The uplift line appears only when SyntheseSoulevement returns some text.
        const QString soulevement = SyntheseSoulevement(e_.donnees, x_);
        if (!soulevement.isEmpty())
            Ligne(mise, x_(TexteSortie::NonConformeSoulevement).arg(soulevement), Police(10, true));
        // The reserve line is always printed, with "not computed" in place of an empty value; its
        // definition follows only when a value exists.
        Ligne(mise,
              x_(TexteSortie::ReserveSynthese).arg(e_.reserve.isEmpty() ? x_(TexteSortie::NonCalculee) : e_.reserve),
              Police(10, true));
        if (!e_.reserve.isEmpty())
            Paragraphe(mise, DefinitionReserveRapport(x_), police);
        if (!e_.reservePoussee.isEmpty()) {
            Ligne(mise, x_(TexteSortie::PousseesVoutes).arg(e_.reservePoussee), Police(10, true));
            Paragraphe(mise, DefinitionReservePousseeRapport(x_), police);
        }
        Ligne(mise, x_(TexteSortie::NumerotationSections).arg(e_.donnees.Sections.size()), police);
    }

    // The verdict across the page, on its level's colour.
    void Verdict(MiseEnPageNote& mise)
    {
        // The band is 1.8 times the height of a 14-point bold line.
        const QFont police = Police(14, true);
        const double h = Hauteur(police) * 1.8;
        // Breaks the page first if the band would run past the usable height, so the band is never
        // cut in two.
        if (mise.Position() + h > mise.HauteurUtile())
            mise.SautDePage();
        const QRectF bande(0, mise.Position(), mise.Largeur(), h);
        const int niveau = e_.donnees.StatutGlobal;
        painter_.fillRect(bande, QColor(CouleurNiveau(niveau)));
        // A 1.5-pixel pen at 96 dpi, scaled to the device; at 1200 dpi this gives 1200 / 96 × 1.5
        // = 18.75 device units.
        painter_.setPen(QPen(Qt::black, page_.logicalDpiY() / 96.0 * 1.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(bande);
        painter_.setFont(police);
        painter_.drawText(bande, int(Qt::AlignCenter), x_(TexteSortie::Resultat).arg(x_.Niveau(niveau)));
        // Moves down past the band and 0.6 of a 9-point line.
        mise.Sauter(h + Hauteur(Police(9, false)) * 0.6);
    }

    void PageDessin(MiseEnPageNote& mise)
    {
        Titre(mise, x_(TexteSortie::TitreDessin), 12);
        const QFont policeLegende = Police(8, false);
        // Room for two lines of explanation under the frame.
        const double hauteurLegende = Hauteur(policeLegende) * 2.9;
        // The frame runs from the current position down to the usable height, minus the room kept
        // for the legend.
        const QRectF zone(0, mise.Position(), mise.Largeur(), mise.HauteurUtile() - mise.Position() - hauteurLegende);
        // With no room left, only the title is painted: no frame, no legend, and the position does
        // not move.
        if (zone.height() <= 0)
            return;
        // The drawing is built from local copies, with the display forced to LesDeux whatever the
        // stored options ask for.
        TData donnees = e_.donnees;
        OptionsDessin options = e_.optionsDessin;
        options.affichage = OptionsDessin::Affichage::LesDeux;
        const DessinContrefort dessin = ConstruireDessin(donnees, options);
        // The drawing stands inside its frame with a margin of 4 mm all round,
        // fitted with its labels, legend and scale bar; its pens and texts
        // are sized in screen pixels.
        const double k = page_.logicalDpiX() / 96.0;
        // 4 mm in device units: 4 × 1200 / 25.4 ≈ 189 at 1200 dpi.
        const double marge = 4 * page_.logicalDpiX() / 25.4;
        const QRectF interieur = zone.adjusted(marge, marge, -marge, -marge);
        if (interieur.width() > 0 && interieur.height() > 0) {
            // The size is given in screen pixels (the interior divided by k, at least 1), and the
            // painter is scaled back up by k. This way pens and texts keep their screen size on
            // the page.
            const QSize taille(qMax(1, int(interieur.width() / k)), qMax(1, int(interieur.height() / k)));
            painter_.save();
            // The clip keeps the drawing inside the frame's margin.
            painter_.setClipRect(interieur);
            painter_.translate(interieur.topLeft());
            painter_.scale(k, k);
            PeindreDessinAjuste(painter_, dessin.texte,
                                EtendueCommandes(LireCommandesDessin(dessin.texte), dessin.etendue), taille,
                                kCouleurFondDessin);
            painter_.restore();
        }
        // The frame is drawn after the drawing, with a pen one screen pixel wide.
        painter_.setPen(QPen(Qt::black, k));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(zone);
        // Moves down past the frame and 0.3 of a legend line, so the legend sits just below it.
        mise.Sauter(zone.height() + Hauteur(policeLegende) * 0.3);
        // What the colours say, for a reader of the printed page.
        Paragraphe(mise, x_(TexteSortie::LegendeDessin), policeLegende);
    }

    QPainter& painter_;
    QPagedPaintDevice& page_;
    const EntreeRapport& e_;
    const TTextesSortie& x_ = e_.textes;
    RedactionRapport texte_;
};

} // namespace

QString MarqueRetouche(const TTextesSortie& textes) { return textes(TexteSortie::MarqueRetouche); }

void PeindrePagesCalcul(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise, const EntreeRapport& entree,
                        bool seul)
{
    // The Rapport object lives only for this call; it holds references to the caller's painter,
    // device, entry and layout.
    Rapport(painter, page, entree, mise).Peindre(mise, seul);
}

void PeindreVisas(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise, const ProprietesRapport& proprietes,
                  const TTextesSortie& textes)
{
    RedactionRapport texte(painter, page, mise);
    const TableauNote visas = TableauVisas(proprietes, textes);
    // The block stays whole, with its title.
    const double titre = texte.Hauteur(texte.Police(12, true)) * 1.4;
    mise.Sauter(titre);
    const bool tient = mise.TientSurLaPage(visas);
    mise.Sauter(-titre);
    if (!tient)
        mise.SautDePage();
    texte.Titre(textes(TexteSortie::Visas), 12);
    mise.Tableau(visas);
}

void PeindrePiedRapport(QPainter& p, const QPagedPaintDevice& page, const IdentiteDocument& identite,
                        const QString* calcul, const QDateTime& edition, bool retouchee, int numero, int total,
                        const TTextesSortie& textes)
{
    // The footer band holds kLignesPiedRapport lines and is split into an upper and a lower half
    // of equal height.
    const QRectF pied = LignePied(page, kLignesPiedRapport);
    QFont police = PoliceNote(false);
    police.setPointSizeF(8);
    p.setFont(police);
    p.setPen(Qt::black);
    const QRectF haut(pied.left(), pied.top(), pied.width(), pied.height() / 2);
    const QRectF bas = haut.translated(0, pied.height() / 2);
    p.drawText(haut, int(Qt::AlignLeft | Qt::AlignVCenter),
               QStringLiteral("%1 — %2").arg(ProgrammeRapport(), TexteIdentiteDocument(identite, textes)));
    // A total of 0 (the counting pass) prints "Page n" without a total; otherwise "n / N".
    p.drawText(haut, int(Qt::AlignRight | Qt::AlignVCenter),
               total > 0 ? textes(TexteSortie::PageSur).arg(QString::number(numero), QString::number(total))
                         : textes(TexteSortie::Page).arg(numero));
    // With no calculation (null calcul), the lower line names the document instead.
    p.drawText(bas, int(Qt::AlignLeft | Qt::AlignVCenter),
               textes(TexteSortie::PiedEdition)
                   .arg(calcul ? textes(TexteSortie::PiedCalcul).arg(*calcul) : textes(TexteSortie::PiedDocument),
                        TexteDateHeure(edition, textes)));
    // The retouch mark is bold, on the right of the lower line.
    if (retouchee) {
        police.setBold(true);
        p.setFont(police);
        p.drawText(bas, int(Qt::AlignRight | Qt::AlignVCenter), MarqueRetouche(textes));
    }
}

void PreparerPageRapport(QPagedPaintDevice& page)
{
    // The sixteen columns of the torsor tables need the width of a landscape page.
    page.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                   QPageLayout::Millimeter));
}

namespace {

// The footer closes over total, so every page of this pass gets the same N. Page numbering starts
// at 1, and Terminer's result is returned as the page count.
int PeindreUneFois(QPainter& painter, QPagedPaintDevice& page, const EntreeRapport& entree, int total)
{
    const auto pied = [&page, &entree, total](QPainter& p, int numero) {
        PeindrePiedRapport(p, page, entree.identite, &entree.calcul, entree.dateEdition, entree.NoteRetouchee(), numero,
                           total, entree.textes);
    };
    MiseEnPageNote mise(painter, page, 1, pied, kLignesPiedRapport);
    PeindrePagesCalcul(painter, page, mise, entree, true);
    return mise.Terminer();
}

} // namespace

int PeindreRapport(QPagedPaintDevice& page, const EntreeRapport& entree)
{
    // A first pass on a draft device with total 0 counts the pages. A negative count means the
    // draft failed, and nothing is painted.
    const int total = PagesAuBrouillon(page, [&entree](QPainter& painter, QPagedPaintDevice& essai) {
        return PeindreUneFois(painter, essai, entree, 0);
    });
    if (total < 0)
        return 0;
    QPainter painter;
    // If the painter cannot start on the real device, the function returns 0 pages.
    if (!painter.begin(&page))
        return 0;
    return PeindreUneFois(painter, page, entree, total);
}

QByteArray RapportPdf(const EntreeRapport& entree)
{
    MetadonneesPdf meta;
    meta.titre = TitreRapport(entree);
    // The author is read from the property's French key, the name under which the file stores it.
    meta.auteur = ValeurPropriete(entree.proprietes, QStringLiteral("Établi par"));
    meta.sujet = entree.textes(TexteSortie::SujetPdfCalcul).arg(entree.calcul, entree.identite.fichier);
    // The page layout is set on the writer before painting, so the landscape pages apply from the
    // first page.
    return PdfArchivable(meta, [&entree](QPdfWriter& pdf) {
        PreparerPageRapport(pdf);
        return PeindreRapport(pdf, entree);
    });
}

QString TitreRapport(const EntreeRapport& entree)
{
    return entree.textes(TexteSortie::TitrePdfCalcul).arg(entree.calcul);
}

std::optional<QString> EcrireRapportPdf(const QString& chemin, const EntreeRapport& entree)
{
    const QByteArray octets = RapportPdf(entree);
    // Empty bytes mean the rendering failed; nothing is written in that case, and the earlier file
    // is left as it was.
    if (octets.isEmpty())
        return QStringLiteral("Le rapport n'a pas pu être rendu en PDF");
    if (const std::optional<QString> erreur = writeFileAtomically(chemin, octets))
        return QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : %2").arg(chemin, *erreur);
    return std::nullopt;
}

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

const QColor kFondEntete = FondEnteteRapport();

CelluleNote Cellule(const QString& texte, Qt::Alignment alignement = Qt::AlignLeft, bool gras = false,
                    const QColor& fond = {})
{
    return CelluleRapport(texte, alignement, gras, fond);
}

// The whole title block, or (complet false, in the document's report, whose
// cover and footers say the rest) the calculation's own lines only.
TableauNote Cartouche(const EntreeRapport& e, bool complet)
{
    TableauNote t;
    t.bordure = 2;
    t.marge = 4;
    t.colonnes = {0.22, 0.78};
    const auto ligne = [&t](const QString& titre, const QString& valeur) {
        LigneNote l;
        l.cellules = {Cellule(titre, Qt::AlignLeft, true, kFondEntete), Cellule(valeur)};
        t.lignes.append(l);
    };
    if (complet) {
        for (const QString& nom : NomsIdentificationAffaire())
            if (const QString valeur = ValeurPropriete(e.proprietes, nom); !valeur.trimmed().isEmpty())
                ligne(nom, valeur);
        ligne(QStringLiteral("Document"), e.identite.fichier);
        if (e.identite.modification.isValid())
            ligne(QStringLiteral("Enregistré le"), TexteDateHeure(e.identite.modification));
        ligne(QStringLiteral("Empreinte (SHA-256)"), e.identite.empreinte.isEmpty()
                                                         ? QStringLiteral("aucune : modifications non enregistrées")
                                                         : e.identite.empreinte);
    }
    ligne(QStringLiteral("Calcul"), e.calcul);
    // These three exist only in files made by other tools; an empty one says nothing.
    if (!e.repere.isEmpty())
        ligne(QStringLiteral("Repère"), e.repere);
    if (!e.indice.isEmpty())
        ligne(QStringLiteral("Indice"), e.indice);
    if (!e.dateIndice.isEmpty())
        ligne(QStringLiteral("Date de l'indice"), e.dateIndice);
    if (!complet)
        return t;
    for (const auto& [nom, valeur] : e.proprietes)
        if (!EstProprieteRapport(nom))
            ligne(nom, valeur);
    if (!e.commentaires.trimmed().isEmpty())
        ligne(QStringLiteral("Commentaires"), e.commentaires.trimmed());
    ligne(QStringLiteral("Programme"), ProgrammeRapport());
    ligne(QStringLiteral("Édité le"), TexteDateHeure(e.dateEdition));
    return t;
}

TableauNote TableauSynthese(const QList<LigneSynthese>& lignes)
{
    TableauNote t;
    t.bordure = 2;
    t.marge = 4;
    t.colonnes = {0.16, 0.07, 0.2, 0.2, 0.19, 0.06, 0.12};
    LigneNote entete;
    entete.entete = true;
    for (const QString& titre : {QStringLiteral("Vérification"), QStringLiteral("Section"),
                                 QStringLiteral("Combinaison"), QStringLiteral("Valeur"), QStringLiteral("Limite"),
                                 QStringLiteral("Taux"), QStringLiteral("Niveau")})
        entete.cellules.append(Cellule(titre, Qt::AlignHCenter, true, kFondEntete));
    t.lignes.append(entete);
    for (const LigneSynthese& s : lignes) {
        LigneNote l;
        l.cellules = {Cellule(s.verification, Qt::AlignLeft, true),
                      Cellule(s.section > 0 ? QString::number(s.section) : QStringLiteral("-"), Qt::AlignHCenter),
                      Cellule(s.combinaison, Qt::AlignHCenter),
                      Cellule(s.valeur, Qt::AlignRight),
                      Cellule(s.limite, Qt::AlignRight),
                      Cellule(s.taux, Qt::AlignRight),
                      Cellule(LibelleNiveau(s.niveau), Qt::AlignHCenter, true, QColor(CouleurNiveau(s.niveau)))};
        t.lignes.append(l);
    }
    return t;
}

TableauNote TableauVisas(const ProprietesRapport& proprietes)
{
    TableauNote t = TableauRapport({0.16, 0.34, 0.16, 0.34}, {QStringLiteral("Visa"), QStringLiteral("Nom"),
                                                              QStringLiteral("Date"), QStringLiteral("Signature")});
    for (const VisaRapport& v : VisasRapport(proprietes)) {
        LigneNote l;
        // Empty lines make the box a signature fits in.
        l.cellules = {Cellule(v.role, Qt::AlignLeft, true, kFondEntete), Cellule(v.nom), Cellule(v.date),
                      Cellule(QStringLiteral("\n\n"))};
        t.lignes.append(l);
    }
    return t;
}

// One pass of painting over the pages of one calculation.
class Rapport {
public:
    Rapport(QPainter& painter, QPagedPaintDevice& page, const EntreeRapport& entree, MiseEnPageNote& mise)
        : painter_(painter), page_(page), e_(entree), texte_(painter, page, mise)
    {
    }

    void Peindre(MiseEnPageNote& mise, bool seul)
    {
        PageSynthese(mise, seul);
        if (seul) {
            mise.Sauter(Hauteur(Police(9, false)) * 0.6);
            PeindreVisas(painter_, page_, mise, e_.proprietes);
            mise.SautDePage();
            texte_.Blocs(BlocsMethode());
        }
        mise.SautDePage();
        texte_.Blocs(BlocsDonnees(e_.donnees));
        mise.SautDePage();
        PageDessin(mise);
        const QList<TableauNote> note = LireTableauxNote(e_.pageNote, e_.pageNoteOrigine);
        if (!note.isEmpty()) {
            mise.SautDePage();
            Titre(mise,
                  e_.NoteRetouchee() ? QStringLiteral("Note de calcul — %1").arg(MarqueRetouche())
                                     : QStringLiteral("Note de calcul"),
                  12);
            for (const TableauNote& t : note)
                mise.Tableau(t);
        }
    }

private:
    QFont Police(double points, bool gras) const { return texte_.Police(points, gras); }
    double Hauteur(const QFont& police) const { return texte_.Hauteur(police); }
    void Titre(MiseEnPageNote&, const QString& texte, double points) { texte_.Titre(texte, points); }
    void Paragraphe(MiseEnPageNote&, const QString& texte, const QFont& police) { texte_.Paragraphe(texte, police); }
    void Ligne(MiseEnPageNote&, const QString& texte, const QFont& police) { texte_.Ligne(texte, police); }

    void PageSynthese(MiseEnPageNote& mise, bool seul)
    {
        Titre(mise, QStringLiteral("Note de calcul d'un contrefort en maçonnerie"), 16);
        if (e_.NoteRetouchee())
            Paragraphe(mise,
                       MarqueRetouche()
                           + QStringLiteral(" : la note de calcul de ce rapport a été modifiée à la main dans la vue "
                                            "des résultats ; ses tableaux ne sont plus ceux que le calcul a produits."),
                       Police(10, true));
        mise.Tableau(Cartouche(e_, seul));
        mise.Sauter(Hauteur(Police(9, false)));
        Titre(mise, QStringLiteral("Synthèse des vérifications"), 12);
        Verdict(mise);
        const QList<LigneSynthese> lignes = SyntheseVerifications(e_.donnees);
        const QFont police = Police(9, false);
        if (lignes.isEmpty())
            Ligne(mise, QStringLiteral("Aucune section : aucune vérification n'a été faite."), police);
        else
            mise.Tableau(TableauSynthese(lignes));
        mise.Sauter(Hauteur(police) * 0.3);
        if (!lignes.isEmpty())
            Paragraphe(mise, DefinitionSynthese(), police);
        const QString soulevement = SyntheseSoulevement(e_.donnees);
        if (!soulevement.isEmpty())
            Ligne(mise, QStringLiteral("NON CONFORME, ") + soulevement, Police(10, true));
        Ligne(mise,
              QStringLiteral("Réserve de charge (facteur sur les charges variables) : %1")
                  .arg(e_.reserve.isEmpty() ? QStringLiteral("non calculée") : e_.reserve),
              Police(10, true));
        if (!e_.reserve.isEmpty())
            Paragraphe(mise, DefinitionReserve(), police);
        if (!e_.reservePoussee.isEmpty()) {
            Ligne(mise, QStringLiteral("Poussées de voûtes et d'arcs : ") + e_.reservePoussee, Police(10, true));
            Paragraphe(mise, DefinitionReservePoussee(), police);
        }
        Ligne(mise,
              QStringLiteral("Sections numérotées de 1 (la plus basse) à %1 ; valeurs pondérées aux états limites "
                             "ultimes, efforts en kN et m.")
                  .arg(e_.donnees.Sections.size()),
              police);
    }

    // The verdict across the page, on its level's colour.
    void Verdict(MiseEnPageNote& mise)
    {
        const QFont police = Police(14, true);
        const double h = Hauteur(police) * 1.8;
        if (mise.Position() + h > mise.HauteurUtile())
            mise.SautDePage();
        const QRectF bande(0, mise.Position(), mise.Largeur(), h);
        const int niveau = e_.donnees.StatutGlobal;
        painter_.fillRect(bande, QColor(CouleurNiveau(niveau)));
        painter_.setPen(QPen(Qt::black, page_.logicalDpiY() / 96.0 * 1.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(bande);
        painter_.setFont(police);
        painter_.drawText(bande, int(Qt::AlignCenter), QStringLiteral("Résultat : %1").arg(LibelleNiveau(niveau)));
        mise.Sauter(h + Hauteur(Police(9, false)) * 0.6);
    }

    void PageDessin(MiseEnPageNote& mise)
    {
        Titre(mise, QStringLiteral("Dessin du contrefort : données et résultats"), 12);
        const QFont policeLegende = Police(8, false);
        // Room for two lines of explanation under the frame.
        const double hauteurLegende = Hauteur(policeLegende) * 2.9;
        const QRectF zone(0, mise.Position(), mise.Largeur(), mise.HauteurUtile() - mise.Position() - hauteurLegende);
        if (zone.height() <= 0)
            return;
        TData donnees = e_.donnees;
        OptionsDessin options = e_.optionsDessin;
        options.affichage = OptionsDessin::Affichage::LesDeux;
        const DessinContrefort dessin = ConstruireDessin(donnees, options);
        // The drawing stands inside its frame with a margin of 4 mm all round,
        // fitted with its labels, legend and scale bar; its pens and texts
        // are sized in screen pixels.
        const double k = page_.logicalDpiX() / 96.0;
        const double marge = 4 * page_.logicalDpiX() / 25.4;
        const QRectF interieur = zone.adjusted(marge, marge, -marge, -marge);
        if (interieur.width() > 0 && interieur.height() > 0) {
            const QSize taille(qMax(1, int(interieur.width() / k)), qMax(1, int(interieur.height() / k)));
            painter_.save();
            painter_.setClipRect(interieur);
            painter_.translate(interieur.topLeft());
            painter_.scale(k, k);
            PeindreDessinAjuste(painter_, dessin.texte,
                                EtendueCommandes(LireCommandesDessin(dessin.texte), dessin.etendue), taille,
                                kCouleurFondDessin);
            painter_.restore();
        }
        painter_.setPen(QPen(Qt::black, k));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(zone);
        mise.Sauter(zone.height() + Hauteur(policeLegende) * 0.3);
        // What the colours say, for a reader of the printed page.
        Paragraphe(mise,
                   QStringLiteral("Axes en rouge ; chaque famille de charges à sa couleur, valeurs en daN (légende sur "
                                  "le dessin) ; résultantes des combinaisons retenues à la couleur de leur niveau : "
                                  "vert satisfaisant, orange acceptable, rose non conforme."),
                   policeLegende);
    }

    QPainter& painter_;
    QPagedPaintDevice& page_;
    const EntreeRapport& e_;
    RedactionRapport texte_;
};

} // namespace

QString MarqueRetouche() { return QStringLiteral("Note retouchée manuellement"); }

void PeindrePagesCalcul(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise, const EntreeRapport& entree,
                        bool seul)
{
    Rapport(painter, page, entree, mise).Peindre(mise, seul);
}

void PeindreVisas(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise, const ProprietesRapport& proprietes)
{
    RedactionRapport texte(painter, page, mise);
    const TableauNote visas = TableauVisas(proprietes);
    // The block stays whole, with its title.
    const double titre = texte.Hauteur(texte.Police(12, true)) * 1.4;
    mise.Sauter(titre);
    const bool tient = mise.TientSurLaPage(visas);
    mise.Sauter(-titre);
    if (!tient)
        mise.SautDePage();
    texte.Titre(QStringLiteral("Visas"), 12);
    mise.Tableau(visas);
}

void PeindrePiedRapport(QPainter& p, const QPagedPaintDevice& page, const IdentiteDocument& identite,
                        const QString* calcul, const QDateTime& edition, bool retouchee, int numero, int total)
{
    const QRectF pied = LignePied(page, kLignesPiedRapport);
    QFont police = PoliceNote(false);
    police.setPointSizeF(8);
    p.setFont(police);
    p.setPen(Qt::black);
    const QRectF haut(pied.left(), pied.top(), pied.width(), pied.height() / 2);
    const QRectF bas = haut.translated(0, pied.height() / 2);
    p.drawText(haut, int(Qt::AlignLeft | Qt::AlignVCenter),
               QStringLiteral("%1 — %2").arg(ProgrammeRapport(), TexteIdentiteDocument(identite)));
    p.drawText(haut, int(Qt::AlignRight | Qt::AlignVCenter),
               total > 0 ? QStringLiteral("page %1 / %2").arg(numero).arg(total) : QStringLiteral("page %1").arg(numero));
    p.drawText(bas, int(Qt::AlignLeft | Qt::AlignVCenter),
               (calcul ? QStringLiteral("Calcul « %1 »").arg(*calcul) : QStringLiteral("Rapport du document"))
                   + QStringLiteral(" — édité le ") + TexteDateHeure(edition));
    if (retouchee) {
        police.setBold(true);
        p.setFont(police);
        p.drawText(bas, int(Qt::AlignRight | Qt::AlignVCenter), MarqueRetouche());
    }
}

void PreparerPageRapport(QPagedPaintDevice& page)
{
    // The sixteen columns of the torsor tables need the width of a landscape page.
    page.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                   QPageLayout::Millimeter));
}

namespace {

int PeindreUneFois(QPainter& painter, QPagedPaintDevice& page, const EntreeRapport& entree, int total)
{
    const auto pied = [&page, &entree, total](QPainter& p, int numero) {
        PeindrePiedRapport(p, page, entree.identite, &entree.calcul, entree.dateEdition, entree.NoteRetouchee(), numero,
                           total);
    };
    MiseEnPageNote mise(painter, page, 1, pied, kLignesPiedRapport);
    PeindrePagesCalcul(painter, page, mise, entree, true);
    return mise.Terminer();
}

} // namespace

int PeindreRapport(QPagedPaintDevice& page, const EntreeRapport& entree)
{
    int total = 0;
    {
        QByteArray rebut;
        QBuffer tampon(&rebut);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter essai(&tampon);
        essai.setResolution(page.logicalDpiY());
        essai.setPageLayout(page.pageLayout());
        QPainter painter;
        if (!painter.begin(&essai))
            return 0;
        total = PeindreUneFois(painter, essai, entree, 0);
    }
    QPainter painter;
    if (!painter.begin(&page))
        return 0;
    return PeindreUneFois(painter, page, entree, total);
}

QByteArray RapportPdf(const EntreeRapport& entree)
{
    MetadonneesPdf meta;
    meta.titre = TitreRapport(entree);
    meta.auteur = ValeurPropriete(entree.proprietes, QStringLiteral("Établi par"));
    meta.sujet = QStringLiteral("Vérification d'un contrefort en maçonnerie : %1, %2")
                     .arg(entree.calcul, entree.identite.fichier);
    return PdfArchivable(meta, [&entree](QPdfWriter& pdf) {
        PreparerPageRapport(pdf);
        return PeindreRapport(pdf, entree);
    });
}

QString TitreRapport(const EntreeRapport& entree)
{
    return QStringLiteral("Note de calcul - %1").arg(entree.calcul);
}

std::optional<QString> EcrireRapportPdf(const QString& chemin, const EntreeRapport& entree)
{
    const QByteArray octets = RapportPdf(entree);
    if (octets.isEmpty())
        return QStringLiteral("Le rapport n'a pas pu être rendu en PDF");
    if (const std::optional<QString> erreur = writeFileAtomically(chemin, octets))
        return QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : %2").arg(chemin, *erreur);
    return std::nullopt;
}

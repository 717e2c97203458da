// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ReportInput.h"

#include "documents/Calcul.h"
#include "documents/FichPb.h"
#include "frame/ResultsPage.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"
#include "report/CalculationNote.h"
#include "report/ReportSummary.h"

namespace {

// Property that holds the document's comments; they are reported apart, and the name is compared
// without regard to case.
const QString kNomCommentaires = QStringLiteral("comments");

// Turns CRLF into LF; a lone CR is kept.
QString SansRetourChariot(QString texte) { return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

ProprietesRapport Proprietes(const TFichPb& document)
{
    ProprietesRapport proprietes;
    // Each string is "name=value" or a bare name; the value is fetched again by name through
    // GetValeur, and blank names and the comments are left out.
    for (const QString& entree : document.FH.Strings()) {
        const qsizetype egal = entree.indexOf(u'=');
        const QString nom = egal < 0 ? entree : entree.left(egal);
        if (nom.compare(kNomCommentaires, Qt::CaseInsensitive) == 0 || nom.trimmed().isEmpty())
            continue;
        proprietes.append({nom, SansRetourChariot(document.FH.GetValeur(nom))});
    }
    return proprietes;
}

EntreeRapport EntreeModele(const TFichPb& document, const IdentiteDocument& identite, const QString& nomtab,
                           const TDonneesAppli* DA, const QString& pageNote, const TTextesSortie& textes)
{
    EntreeRapport e;
    e.textes = textes;
    e.identite = identite;
    e.commentaires = SansRetourChariot(document.FH.GetValeur(kNomCommentaires));
    e.proprietes = Proprietes(document);
    e.calcul = nomtab;
    // Without application data the entry keeps only the document's fields and the note's page as
    // given.
    if (DA) {
        e.repere = DA->Repere;
        e.indice = DA->Indice;
        e.dateIndice = DA->DateIndice;
        e.donnees = DA->Data;
        // Only a computed buttress has a reserve: refused data say nothing.
        if (e.donnees.StatutGlobal >= 0) {
            e.reserve = TexteReserveRapport(CalculerReserve(e.donnees), textes);
            const TReservePoussee poussee = CalculerReservePoussee(e.donnees);
            if (poussee.genre != TReservePoussee::Genre::SansPoussee)
                e.reservePoussee = TexteReservePousseeRapport(poussee, textes);
        }
    }
    // The unusual values go with the note wherever it is handed over.
    e.pageNote = DA ? AvecAvertissements(pageNote, DA->Data) : pageNote;
    return e;
}

} // namespace

EntreeRapport EntreeRapportCalcul(const TFichPb& document, const TCalcul& calcul, const QString& pageNote,
                                  bool documentModifie, const TTextesSortie& textes)
{
    // Uses the calculation's own data as they stand, with no copy and no new computation.
    return EntreeModele(document, IdentifierDocument(document.pathF, documentModifie, textes), calcul.nomtab,
                        calcul.DAP.get(), pageNote, textes);
}

EntreeRapportDocument EntreeRapportDuDocument(const TFichPb& document, const QList<const TCalcul*>& calculs,
                                              bool documentModifie, const NoteRetouchee& retouche,
                                              const TTextesSortie& textes)
{
    EntreeRapportDocument r;
    r.textes = textes;
    r.identite = IdentifierDocument(document.pathF, documentModifie, textes);
    r.commentaires = SansRetourChariot(document.FH.GetValeur(kNomCommentaires));
    r.proprietes = Proprietes(document);
    r.memo = SansRetourChariot(document.MemoFich);
    QList<const TCalcul*> liste = calculs;
    // An empty list stands for every calculation of the document, in its order.
    if (liste.isEmpty())
        for (const TCalcul* c : document.Calculs())
            liste.append(c);
    for (const TCalcul* calcul : liste) {
        // A null calculation, or one without data, is left out entirely, not even listed with a
        // refusal.
        if (!calcul || !calcul->DAP)
            continue;
        CalculRapportDocument c;
        c.nom = calcul->nomtab;
        c.repere = calcul->DAP->Repere;
        // A copy without the application's hooks: computing it shows nothing
        // and leaves the calculation the user sees as it is.
        TDonneesAppli copie = *calcul->DAP;
        copie.setRappels({});
        const TIssueCalcul issue = CalculerDonnees(copie);
        // A refused calculation keeps its name, mark and the refusal's message, with no entry.
        if (!issue.Calcule()) {
            c.refus = issue.message;
            r.calculs.append(c);
            continue;
        }
        // The retouched page is used only for this very model, matched by address, and only when
        // the page it came from is not empty; otherwise a fresh note page is built from the copy.
        const bool retouchee = retouche.modele == calcul->DAP.get() && !retouche.pageOrigine.isEmpty();
        c.entree = EntreeModele(document, r.identite, calcul->nomtab, &copie,
                                retouchee ? retouche.page : PageNdC(copie.Data, false, textes), textes);
        if (retouchee)
            c.entree->pageNoteOrigine = retouche.pageOrigine;
        // Every calculation's entry takes the document report's edition date as it stands, so they
        // all share one.
        c.entree->dateEdition = r.dateEdition;
        r.calculs.append(c);
    }
    return r;
}

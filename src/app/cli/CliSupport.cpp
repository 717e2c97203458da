// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CliSupport.h"

#include "documents/Calcul.h"
#include "documents/DocumentFile.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "model/LoadCombinations.h"
#include "settings/NoteTexts.h"
#include "util/ApplicationFiles.h"
#include "util/AtomicFile.h"
#include "util/Errors.h"
#include "util/TextFields.h"
#include "util/TextFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <exception>

namespace {

// The first failure to write the standard output, as a system error number.
int& erreurSortieStandard()
{
    // Zero means no failure has been recorded yet. The function-local static holds one value for
    // the whole process, which EcrireFlux and TerminerSortieStandard share through
    // noterErreurSortie.
    static int erreur = 0;
    return erreur;
}

// Only failures on stdout are kept, and only the first one: a later failure never overwrites the
// errno already stored. When the failing call left errno at 0, EIO is stored so that the record
// still reads as a failure.
void noterErreurSortie(std::FILE* flux)
{
    if (flux == stdout && erreurSortieStandard() == 0)
        erreurSortieStandard() = errno != 0 ? errno : EIO;
}

} // namespace

void EcrireFlux(std::FILE* flux, const QString& texte)
{
    // Encoded piece by piece: the note or the results of a large buttress run
    // to hundreds of megabytes, and a whole UTF-8 copy would double what the
    // command holds. A piece never ends between the two halves of a pair.
    constexpr qsizetype kMorceau = 1 << 16;
    // errno is cleared so that noterErreurSortie sees only an errno set by the writes and the
    // flush below, not one left over from an earlier call.
    errno = 0;
    bool ecrit = true;
    for (qsizetype debut = 0; debut < texte.size() && ecrit;) {
        qsizetype fin = std::min(texte.size(), debut + kMorceau);
        // If the piece would end on a high surrogate, it takes one more character so that the pair
        // is encoded together. For example, with pieces of 65 536 characters and a high surrogate
        // at index 65 535, the piece runs to 65 537. The test fin < size guarantees that the low
        // half exists.
        if (fin < texte.size() && texte[fin - 1].isHighSurrogate())
            ++fin;
        const QByteArray octets = QStringView(texte).sliced(debut, fin - debut).toUtf8();
        // A short write ends the loop, and the remaining pieces are not written.
        ecrit = std::fwrite(octets.constData(), 1, std::size_t(octets.size()), flux) == std::size_t(octets.size());
        debut = fin;
    }
    // The flush is done even when every fwrite succeeded, because a failure may only show when the
    // buffer is emptied. A failure on stderr reaches noterErreurSortie but is not recorded there.
    if (!ecrit || std::fflush(flux) != 0)
        noterErreurSortie(flux);
}

int TerminerSortieStandard(int statut)
{
    errno = 0;
    // ferror also catches an error left on the stream by an earlier write whose own failure went
    // unseen, even when this flush succeeds.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noterErreurSortie(stdout);
    if (erreurSortieStandard() == 0)
        return statut;
    ErreurCli(QStringLiteral("Erreur d'écriture sur la sortie standard : %1")
                  .arg(systemErrorText(erreurSortieStandard())));
    // Status 3 replaces whatever status the command had, including 0 or 1.
    return 3;
}

QString SansCaracteresDeControle(QString texte)
{
    // Characters are replaced in place, so the length is unchanged. Other_Control is the Cc
    // category, which includes TAB, LF and CR.
    for (QChar& c : texte)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return texte;
}

// Because this goes through EcrireFlux, a failure to write stderr is never recorded and never
// changes the exit status.
void ErreurCli(const QString& message) { EcrireFlux(stderr, message + u'\n'); }

bool EcrireFichierCli(const QString& chemin, const QByteArray& octets)
{
    // writeFileAtomically yields an error text only on failure, and that text is appended to the
    // message.
    if (const auto echec = writeFileAtomically(chemin, octets)) {
        ErreurCli(QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(chemin, *echec));
        return false;
    }
    return true;
}

bool SortieRemplaceDocument(const QString& document, const QString& sortie, const QString& quoi)
{
    // canonicalFilePath resolves relative paths and symbolic links, so "./doc" or a link to the
    // document is caught. It is empty for a file that does not exist, so a new output file never
    // matches.
    const QString cheminDocument = QFileInfo(document).canonicalFilePath();
    // An empty sortie means the output goes to stdout, and there is nothing to compare.
    if (sortie.isEmpty() || cheminDocument.isEmpty() || QFileInfo(sortie).canonicalFilePath() != cheminDocument)
        return false;
    ErreurCli(QStringLiteral("%1 ne peut pas remplacer le document %2").arg(quoi, document));
    return true;
}

int CalculerPourCli(const QString& chemin, const QString& nom, const QString& produit, CalculCli& resultat)
{
    // LireDocument may throw, and the exception propagates to ExecuterCli. The document is stored
    // in resultat, which owns it, so that DA stays usable for as long as resultat lives.
    resultat.document = LireDocument(chemin);
    TCalcul* calcul = resultat.document->TabToCalcul(nom);
    if (!calcul) {
        ErreurCli(QStringLiteral("Le document %1 n'a pas de calcul nommé « %2 »").arg(chemin, nom));
        return 3;
    }
    // DA is borrowed from the calculation's DAP, which belongs to the document now held by
    // resultat.document.
    resultat.DA = calcul->DAP.get();
    // Results of data that failed validation were never computed: the reason
    // is on standard error and nothing is produced from them.
    if (const TIssueCalcul issue = calcul->Calculer(true); !issue.Calcule()) {
        ErreurCli(issue.message);
        ErreurCli(QStringLiteral("Calcul « %1 » non effectué : %2").arg(nom, produit));
        return 2;
    }
    // StatutGlobal 2 or above is NON CONFORME and gives 1; for example, 2 gives 1 and 0 gives 0.
    resultat.statut = resultat.DA->Data.StatutGlobal >= 2 ? 1 : 0;
    // -1 can never be an exit status, so callers test refus >= 0 to know whether to stop.
    return -1;
}

int ExecuterCli(const std::function<int()>& corps)
{
    try {
        return corps();
    } catch (const ETolvane& e) {
        ErreurCli(e.message());
    } catch (const std::exception& e) {
        ErreurCli(QStringLiteral("Erreur : %1").arg(QString::fromUtf8(e.what())));
    }
    return 3;
}

int CombinaisonDuLibelle(const QString& libelle)
{
    const auto& libelles = LibellesCombinaisons();
    // simplified() trims the label and collapses inner runs of blanks, so " 0.90  G + 1.50 W"
    // matches "0.90 G + 1.50 W". A missing blank, as in "G+1.50", still does not match. The result
    // is the position in LibellesCombinaisons.
    const auto trouve = std::find(libelles.begin(), libelles.end(), libelle.simplified());
    return trouve == libelles.end() ? -1 : int(trouve - libelles.begin());
}

QString MessageCombinaisonInconnue(const QString& libelle)
{
    return QStringLiteral("Combinaison inconnue : %1 (par exemple \"0.90 G + 1.50 W\")").arg(libelle);
}

std::optional<TTextesSortie> TextesDeLangue(const QString& code, QString& erreur, const QString& cheminTextes)
{
    const QString chemin =
        cheminTextes.isEmpty() ? CheminFichierApplication(QStringLiteral("textesndc.txt")) : cheminTextes;
    TTextesNdC table;
    QString texte;
    try {
        // A file that is missing or cannot be read is treated like an empty text, and its reason
        // is not kept.
        texte = LireFichierTexte(chemin);
    } catch (const EInOutError&) {
        texte.clear();
    }
    // A text made only of blanks counts as not read, and Lire is not even attempted on it.
    const bool lu = !SansBlancs(texte).isEmpty() && table.Lire(texte);
    const int ix = lu ? table.IndexLangue(code) : -1;
    // A code listed in the file is taken from there, even "fr".
    if (ix >= 0)
        return TTextesSortie(table, ix);
    // "fr" in any case ("FR", "Fr") falls back to the built-in French texts when the file does not
    // list it.
    if (code.compare(QStringLiteral("fr"), Qt::CaseInsensitive) == 0)
        return TextesFrancais();
    // The message tells apart an absent or unreadable file from a file that simply lacks the code;
    // in the second case it lists the codes the file has.
    if (!lu)
        erreur = QStringLiteral("Langue « %1 » indisponible : le fichier des textes de NdC %2 est introuvable ou "
                                "illisible (seul le français est alors disponible)")
                     .arg(code, chemin);
    else
        erreur = QStringLiteral("Langue inconnue : « %1 » (langues de %2 : %3)")
                     .arg(code, QFileInfo(chemin).fileName(), table.Codes().join(QStringLiteral(", ")));
    return std::nullopt;
}

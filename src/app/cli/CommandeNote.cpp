// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CliCommands.h"
#include "app/cli/CliSupport.h"

#include "documents/Calcul.h"
#include "frame/ReportInput.h"
#include "report/CalculationNote.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

// Printed on standard error after any message from LireOptions, so it should list every option
// that parser accepts and no other.
const char* const kUsageNote =
    "Usage : tolvane-cli note DOCUMENT --calcul NOM [--donnees] [-o FICHIER] [--langue CODE]\n"
    "          [--ligne-de-poussee [--combinaison LIBELLE]]\n"
    "  -o FICHIER.pdf   écrit le rapport complet (cartouche, synthèse, dessin, note)\n"
    "  --ligne-de-poussee   le dessin du rapport montre la ligne de poussée d'une combinaison\n"
    "                et le tiers central de chaque section\n"
    "  --combinaison LIBELLE   la combinaison de la ligne de poussée, par exemple \"0.90 G + 1.50 W\"\n"
    "                (par défaut la combinaison déterminante de l'excentricité)\n"
    "  --langue CODE   la langue des textes de la note et du rapport, parmi celles de\n"
    "                textesndc.txt (fr par défaut, en)\n";

// Filled by LireOptions in argument order, then read by CommandeNote; textes keeps its default
// unless --langue is given, and combinaison stays -1 unless --combinaison names a known
// combination.
struct OptionsNote {
    QString document;
    QString calcul;
    bool donnees = false;
    QString sortie;
    bool lignePoussee = false;
    int combinaison = -1; // the governing one
    TTextesSortie textes;
};

// Empty message when the arguments are usable.
QString LireOptions(const QStringList& args, OptionsNote& options)
{
    // Kept apart from calcul being empty, so that --calcul followed by an empty argument still
    // counts as given.
    bool calculDonne = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--calcul") || arg == QStringLiteral("-o") || arg == QStringLiteral("--combinaison")
            || arg == QStringLiteral("--langue")) {
            // An option that needs a value but is the last argument is refused here, before
            // args[++i] would read past the end.
            if (i + 1 >= args.size())
                return QStringLiteral("Valeur manquante après %1").arg(arg);
            if (arg == QStringLiteral("--langue")) {
                QString erreur;
                const std::optional<TTextesSortie> textes = TextesDeLangue(args[++i], erreur);
                if (!textes)
                    return erreur;
                options.textes = *textes;
            } else if (arg == QStringLiteral("--combinaison")) {
                // A negative index from CombinaisonDuLibelle means the label is unknown and
                // becomes the parser's message; a repeated --combinaison keeps the last one.
                options.combinaison = CombinaisonDuLibelle(args[++i]);
                if (options.combinaison < 0)
                    return MessageCombinaisonInconnue(args[i]);
            } else if (arg == QStringLiteral("-o")) {
                options.sortie = args[++i];
            } else {
                options.calcul = args[++i];
                calculDonne = true;
            }
        } else if (arg == QStringLiteral("--donnees")) {
            options.donnees = true;
        } else if (arg == QStringLiteral("--ligne-de-poussee")) {
            options.lignePoussee = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return QStringLiteral("Option inconnue : %1").arg(arg);
        } else if (options.document.isEmpty()) {
            options.document = arg;
        } else {
            return QStringLiteral("Argument en trop : %1").arg(arg);
        }
    }
    if (options.document.isEmpty())
        return QStringLiteral("Document manquant");
    if (!calculDonne)
        return QStringLiteral("Nom du calcul manquant (--calcul NOM)");
    // --combinaison only steers the line of thrust, so given without --ligne-de-poussee it is
    // refused rather than ignored.
    if (options.combinaison >= 0 && !options.lignePoussee)
        return QStringLiteral("--combinaison s'utilise avec --ligne-de-poussee");
    // The line of thrust is part of the report's drawing: a page of HTML has none.
    if (options.lignePoussee
        && QFileInfo(options.sortie).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("--ligne-de-poussee s'utilise avec -o FICHIER.pdf (le dessin du rapport)");
    // Reached only with a document and a calcul; with --ligne-de-poussee, sortie also ends in
    // .pdf, because an empty sortie has an empty suffix and is refused by the check above.
    return {};
}

// The page in UTF-8 after a byte-order mark, made in one buffer sized from the
// page: the note of a large buttress runs to hundreds of megabytes, and a
// whole UTF-8 copy then a copy behind the mark would triple what is held.
QByteArray Utf8AvecMarque(const QString& page)
{
    // Starts at 3 for the byte-order mark, then adds the UTF-8 length of each UTF-16 unit: below
    // 0x80 one byte, below 0x800 two, a surrogate two (so a pair gives four), otherwise three; for
    // example "é" (0xE9) adds 2 and "€" (0x20AC) adds 3, so "é€" reserves 8.
    qsizetype taille = 3;
    for (const QChar c : page)
        taille += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    QByteArray octets;
    octets.reserve(taille);
    octets += QByteArrayLiteral("\xEF\xBB\xBF");
    // Pieces of 65536 UTF-16 units are converted one at a time, so only one piece's temporary
    // UTF-8 copy exists beside the growing buffer.
    constexpr qsizetype kMorceau = 1 << 16;
    // An empty page skips the loop and gives only the three bytes of the mark.
    for (qsizetype debut = 0; debut < page.size();) {
        qsizetype fin = std::min(page.size(), debut + kMorceau);
        // A piece never ends between the two halves of a pair.
        if (fin < page.size() && page[fin - 1].isHighSurrogate())
            ++fin;
        // The view slices the page without copying it; the piece's UTF-8 bytes are appended into
        // the space reserved above.
        octets += QStringView(page).sliced(debut, fin - debut).toUtf8();
        debut = fin;
    }
    return octets;
}

} // namespace

// Returns 3 for bad arguments, a refused output path or output it cannot make or write; the value
// from CalculerPourCli when the calculation is not run; otherwise calcul.statut.
int CommandeNote(const QStringList& args)
{
    OptionsNote options;
    const QString erreurOptions = LireOptions(args, options);
    // The message comes first, then the usage, both on standard error, and nothing is computed.
    if (!erreurOptions.isEmpty()) {
        ErreurCli(erreurOptions);
        std::fputs(kUsageNote, stderr);
        return 3;
    }

    return ExecuterCli([&options] {
        // A true answer from SortieRemplaceDocument ends the command with 3 before any calculation
        // is run.
        if (SortieRemplaceDocument(options.document, options.sortie, QStringLiteral("La note")))
            return 3;
        CalculCli calcul;
        // A non-negative value from CalculerPourCli is the exit status of a refused calculation; a
        // negative one means calcul is filled and the note can be made.
        if (const int refus = CalculerPourCli(options.document, options.calcul, QStringLiteral("aucune note n'est produite"), calcul);
            refus >= 0)
            return refus;
        // The page is built once and serves all three outputs: standard output, the HTML file, or
        // the note inside the PDF report.
        const QString page = PageNdC(calcul.DA->Data, options.donnees, options.textes);
        if (options.sortie.isEmpty()) {
            EcrireFlux(stdout, page);
            return calcul.statut;
        }
        QByteArray octets;
        if (QFileInfo(options.sortie).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
            // A PDF is handed over: the whole report, title block, summary and drawing included.
            const TCalcul* tcalcul = calcul.document->TabToCalcul(options.calcul);
            // The report needs the TCalcul itself, found by name in the document CalculerPourCli
            // read; not finding it ends the command with 3.
            if (!tcalcul) {
                ErreurCli(QStringLiteral("Le calcul « %1 » est introuvable").arg(options.calcul));
                return 3;
            }
            EntreeRapport entree = EntreeRapportCalcul(*calcul.document, *tcalcul, page, false, options.textes);
            // The line-of-thrust options are set after EntreeRapportCalcul has built the input; a
            // combinaison of -1 leaves the choice to the default, the governing combination named
            // in the usage text.
            entree.optionsDessin.lignePoussee = options.lignePoussee;
            entree.optionsDessin.combinaisonPoussee = options.combinaison;
            octets = RapportPdf(entree);
            // An empty byte array is taken as the failure of RapportPdf, and nothing is written.
            if (octets.isEmpty()) {
                ErreurCli(QStringLiteral("Le rapport n'a pas pu être rendu en PDF"));
                return 3;
            }
        } else {
            // The page declares no character set: the byte-order mark tells a
            // browser that the accents are UTF-8.
            octets = Utf8AvecMarque(page);
        }
        // A failed write gives 3 even when the calculation succeeded; otherwise the calculation's
        // status is returned.
        return EcrireFichierCli(options.sortie, octets) ? calcul.statut : 3;
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CliCommands.h"
#include "app/cli/CliSupport.h"

#include "documents/Calcul.h"
#include "documents/DocumentFile.h"
#include "frame/ReportInput.h"

#include <cstdio>

namespace {

// Printed on standard error after any parsing error; it marks -o as required, which LireOptions
// checks.
const char* const kUsageRapport = "Usage : tolvane-cli rapport DOCUMENT -o FICHIER.pdf [--calcul NOM]... [--langue CODE]\n"
    "  Le rapport du document entier en PDF : page de garde (document, mémo, propriétés, visas),\n"
    "  sommaire de tous les calculs, hypothèses et méthode, puis le rapport de chaque calcul.\n"
    "  --calcul NOM (répétable) : seulement ces calculs, dans cet ordre.\n"
    "  --langue CODE : la langue des textes du rapport, parmi celles de textesndc.txt (fr par défaut, en).\n";

// calculs keeps the names in the order given, repeats included; left empty, the report covers the
// whole document, as the usage text says.
struct OptionsRapport {
    QString document;
    QStringList calculs;
    QString sortie;
    TTextesSortie textes;
};

// Same grammar as the note's parser, except that --calcul may repeat and -o is required; the
// suffix of the output file is not checked here.
QString LireOptions(const QStringList& args, OptionsRapport& options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--calcul") || arg == QStringLiteral("-o") || arg == QStringLiteral("--langue")) {
            if (i + 1 >= args.size())
                return QStringLiteral("Valeur manquante après %1").arg(arg);
            if (arg == QStringLiteral("--langue")) {
                QString erreur;
                const std::optional<TTextesSortie> textes = TextesDeLangue(args[++i], erreur);
                if (!textes)
                    return erreur;
                options.textes = *textes;
            } else if (arg == QStringLiteral("-o"))
                options.sortie = args[++i];
            else
                options.calculs.append(args[++i]);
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
    if (options.sortie.isEmpty())
        return QStringLiteral("Fichier de sortie manquant (-o FICHIER.pdf)");
    return {};
}

} // namespace

// Returns 3 for bad arguments, an unknown calculation name, or a PDF that cannot be rendered or
// written; otherwise 2 if any calculation was not made, else 1 if any has a StatutGlobal of 2 or
// more, else 0.
int CommandeRapport(const QStringList& args)
{
    OptionsRapport options;
    if (const QString erreur = LireOptions(args, options); !erreur.isEmpty()) {
        ErreurCli(erreur);
        std::fputs(kUsageRapport, stderr);
        return 3;
    }
    return ExecuterCli([&options] {
        if (SortieRemplaceDocument(options.document, options.sortie, QStringLiteral("Le rapport")))
            return 3;
        const std::unique_ptr<TFichPb> document = LireDocument(options.document);
        QList<const TCalcul*> calculs;
        // Every name is resolved before the report input is built, and the first unknown name
        // stops the command with 3.
        for (const QString& nom : options.calculs) {
            const TCalcul* calcul = document->TabToCalcul(nom);
            if (!calcul) {
                ErreurCli(QStringLiteral("Le document %1 n'a pas de calcul nommé « %2 »").arg(options.document, nom));
                return 3;
            }
            calculs.append(calcul);
        }
        // The document as read is the file: its fingerprint is that of the file.
        const EntreeRapportDocument entree = EntreeRapportDuDocument(*document, calculs, false, {}, options.textes);
        // A calculation that was not made sets 2, and 2 is kept; 1 is set only while the status is
        // still 0, so the order of calculations does not matter. For example, non-conforming then
        // not made gives 1 then 2, and not made then non-conforming stays 2.
        int statut = 0;
        for (const CalculRapportDocument& c : entree.calculs) {
            if (!c.entree) {
                ErreurCli(QStringLiteral("Calcul « %1 » non effectué : %2").arg(c.nom, c.refus));
                statut = 2;
            } else if (c.entree->donnees.StatutGlobal >= 2 && statut == 0) {
                statut = 1;
            }
        }
        // The PDF is rendered even when some calculations were not made, so their refusals still
        // end in a report, with status 2.
        const QByteArray octets = RapportDocumentPdf(entree);
        if (octets.isEmpty()) {
            ErreurCli(QStringLiteral("Le rapport n'a pas pu être rendu en PDF"));
            return 3;
        }
        return EcrireFichierCli(options.sortie, octets) ? statut : 3;
    });
}

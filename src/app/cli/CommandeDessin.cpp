// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-cli dessin: computes one calculation of a document and gives its
// buttress drawing as a command text or as a picture (PNG, PDF or SVG).

#include "app/cli/CliCommands.h"
#include "app/cli/CliSupport.h"

#include "drawing/ButtressDrawing.h"
#include "drawing/DrawingExport.h"
#include "drawing/DxfExport.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace {

// The help text, printed to stdout for --help or to stderr after a refused command line.
const char* const kUsageDessin =
    "Usage : tolvane-cli dessin DOCUMENT --calcul NOM [--affichage donnees|resultats|les-deux]\n"
    "          [--echelle P] [--sans-ponctuelles] [--sans-reparties] [--familles GSWQ]\n"
    "          [--ligne-de-poussee [--combinaison LIBELLE]] [--commandes] [-o FICHIER] [--taille LxH]\n"
    "  Calcule le calcul NOM et donne le dessin du contrefort.\n"
    "  --affichage   données (par défaut), résultats, ou les deux\n"
    "  --echelle P   position de l'échelle des charges, de -100 à 100 (0 par défaut)\n"
    "  --sans-ponctuelles, --sans-reparties   masquent ces charges\n"
    "  --familles    lettres des familles de charges montrées parmi G, S, W, Q (toutes par défaut)\n"
    "  --ligne-de-poussee   ajoute la ligne de poussée d'une combinaison (passage de sa résultante\n"
    "                à chaque section et entre les sections, en rose hors de la section) et le\n"
    "                tiers central de chaque section\n"
    "  --combinaison LIBELLE   la combinaison de la ligne de poussée, par exemple \"0.90 G + 1.50 W\"\n"
    "                (par défaut la combinaison déterminante de l'excentricité)\n"
    "  --commandes   écrit le texte des commandes de dessin (par défaut sans -o)\n"
    "  -o FICHIER    écrit le dessin en .png, .pdf ou .svg, ajusté à la taille ; en .dxf\n"
    "                pour la DAO : coordonnées en mètres, un calque par famille d'éléments\n"
    "  --taille LxH  taille de l'image en pixels (800x600 par défaut)\n"
    "Statut de sortie : 0 SATISFAISANT ou ACCEPTABLE ; 1 NON CONFORME ; 2 calcul non\n"
    "effectué ; 3 document illisible, commande incorrecte ou fichier non écrit.\n";

// The bounds apply to both sides: the width and the height must each be from 16 to 8000 pixels.
constexpr int kTailleMin = 16;
constexpr int kTailleMax = 8000;

struct OptionsCli {
    QString document;
    QString calcul;
    // This is kept apart from calcul so that an empty name given as --calcul "" still counts as
    // given.
    bool calculDonne = false;
    OptionsDessin dessin;
    bool commandes = false;
    QString sortie;
    QSize taille{800, 600};
};

// Empty message when the arguments are usable.
QString LireOptions(const QStringList& args, OptionsCli& o)
{
    // Each of these options takes the next argument as its value, even when it starts with "-".
    // For example, "-o --json" makes "--json" the output file.
    const QStringList avecValeur{QStringLiteral("--calcul"), QStringLiteral("-o"), QStringLiteral("--affichage"),
                                 QStringLiteral("--echelle"), QStringLiteral("--familles"), QStringLiteral("--taille"),
                                 QStringLiteral("--combinaison")};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (avecValeur.contains(arg)) {
            if (i + 1 >= args.size())
                return QStringLiteral("Valeur manquante après %1").arg(arg);
            const QString valeur = args[++i];
            if (arg == QStringLiteral("--calcul")) {
                o.calcul = valeur;
                o.calculDonne = true;
            } else if (arg == QStringLiteral("-o")) {
                o.sortie = valeur;
            } else if (arg == QStringLiteral("--combinaison")) {
                // A known label gives an index of 0 or more, and the check after the loop tests
                // that to require --ligne-de-poussee.
                o.dessin.combinaisonPoussee = CombinaisonDuLibelle(valeur);
                if (o.dessin.combinaisonPoussee < 0)
                    return MessageCombinaisonInconnue(valeur);
            } else if (arg == QStringLiteral("--affichage")) {
                // Both the unaccented and the accented spellings are accepted.
                if (valeur == QStringLiteral("donnees") || valeur == QStringLiteral("données"))
                    o.dessin.affichage = OptionsDessin::Affichage::Donnees;
                else if (valeur == QStringLiteral("resultats") || valeur == QStringLiteral("résultats"))
                    o.dessin.affichage = OptionsDessin::Affichage::Resultats;
                else if (valeur == QStringLiteral("les-deux") || valeur == QStringLiteral("les deux"))
                    o.dessin.affichage = OptionsDessin::Affichage::LesDeux;
                else
                    return QStringLiteral("Affichage inconnu : %1 (donnees, resultats ou les-deux)").arg(valeur);
            } else if (arg == QStringLiteral("--echelle")) {
                bool ok = false;
                // toInt refuses anything that is not an integer, such as "1.5", and the range
                // check then refuses values like 150.
                const int p = valeur.toInt(&ok);
                if (!ok || p < -100 || p > 100)
                    return QStringLiteral("Échelle des charges incorrecte : %1 (entier de -100 à 100)").arg(valeur);
                o.dessin.echelleCharges = p;
            } else if (arg == QStringLiteral("--familles")) {
                // The empty string matches, so --familles "" hides every family. Lower-case
                // letters are accepted and made upper-case.
                static const QRegularExpression lettres(QStringLiteral("^[GSWQgswq]*$"));
                if (!lettres.match(valeur).hasMatch())
                    return QStringLiteral("Familles incorrectes : %1 (lettres parmi G, S, W, Q)").arg(valeur);
                const QString f = valeur.toUpper();
                o.dessin.permanentes = f.contains(u'G');
                o.dessin.neige = f.contains(u'S');
                o.dessin.vent = f.contains(u'W');
                o.dessin.exploitation = f.contains(u'Q');
            } else {
                // Each side has one to five digits, with x or X between them. "1920x1080" gives
                // 1920 × 1080, "10x600" is refused because 10 < 16, and text that does not match
                // gives 0 and is refused.
                static const QRegularExpression format(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
                const QRegularExpressionMatch m = format.match(valeur);
                const int l = m.hasMatch() ? m.captured(1).toInt() : 0;
                const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
                if (l < kTailleMin || h < kTailleMin || l > kTailleMax || h > kTailleMax)
                    return QStringLiteral("Taille incorrecte : %1 (LxH, de %2 à %3 pixels)")
                        .arg(valeur)
                        .arg(kTailleMin)
                        .arg(kTailleMax);
                o.taille = QSize(l, h);
            }
        } else if (arg == QStringLiteral("--sans-ponctuelles")) {
            o.dessin.ponctuelles = false;
        } else if (arg == QStringLiteral("--sans-reparties")) {
            o.dessin.reparties = false;
        } else if (arg == QStringLiteral("--ligne-de-poussee")) {
            o.dessin.lignePoussee = true;
        } else if (arg == QStringLiteral("--commandes")) {
            o.commandes = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return QStringLiteral("Option inconnue : %1").arg(arg);
        } else if (o.document.isEmpty()) {
            o.document = arg;
        } else {
            return QStringLiteral("Argument en trop : %1").arg(arg);
        }
    }
    // The checks come in a fixed order, so only the first problem is reported: missing document,
    // then --combinaison without --ligne-de-poussee, then missing calculation name, then output
    // format.
    if (o.document.isEmpty())
        return QStringLiteral("Document manquant");
    if (o.dessin.combinaisonPoussee >= 0 && !o.dessin.lignePoussee)
        return QStringLiteral("--combinaison s'utilise avec --ligne-de-poussee");
    if (!o.calculDonne)
        return QStringLiteral("Nom du calcul manquant (--calcul NOM)");
    if (!o.sortie.isEmpty()) {
        // The format comes from FormatExportDessin; when it is empty, only a DXF file is still
        // accepted.
        if (FormatExportDessin(o.sortie).isEmpty() && !EstFichierDxf(o.sortie))
            return QStringLiteral("Format de fichier non reconnu : %1 (.png, .pdf, .svg ou .dxf)").arg(o.sortie);
    }
    return {};
}

} // namespace

int CommandeDessin(const QStringList& args)
{
    // Help is looked for in the whole list before parsing, so it wins even when it stands where a
    // value is expected, as in "--calcul --help".
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsageDessin, stdout);
        return 0;
    }
    OptionsCli o;
    const QString erreurOptions = LireOptions(args, o);
    if (!erreurOptions.isEmpty()) {
        ErreurCli(erreurOptions);
        std::fputs(kUsageDessin, stderr);
        return 3;
    }

    return ExecuterCli([&o] {
        // The output is compared with the document before anything is computed, and a match ends
        // with status 3 and nothing written.
        if (SortieRemplaceDocument(o.document, o.sortie, QStringLiteral("Le dessin")))
            return 3;
        CalculCli calcul;
        // The drawing scales and the resultants come from the calculation.
        if (const int refus = CalculerPourCli(o.document, o.calcul, QStringLiteral("aucun dessin n'est produit"), calcul);
            refus >= 0)
            return refus;
        // The drawing is built in every case, though the DXF path below uses only the data and the
        // options.
        const DessinContrefort dessin = ConstruireDessin(calcul.DA->Data, o.dessin);
        // With both -o and --commandes, the command text goes to stdout and the file is written as
        // well.
        if (o.commandes || o.sortie.isEmpty())
            EcrireFlux(stdout, dessin.texte);
        // Without a file, the status is the verdict: 0, or 1 for NON CONFORME.
        if (o.sortie.isEmpty())
            return calcul.statut;
        if (EstFichierDxf(o.sortie)) {
            const QByteArray dxf = DessinDxf(calcul.DA->Data, o.dessin);
            if (dxf.isEmpty()) {
                ErreurCli(QStringLiteral("Le dessin n'a pas pu être écrit en DXF"));
                return 3;
            }
            return EcrireFichierCli(o.sortie, dxf) ? calcul.statut : 3;
        }
        const QString suffixe = FormatExportDessin(o.sortie);
        // The rendered picture carries the title "Dessin - " followed by the calculation name; an
        // empty result means rendering failed.
        const QByteArray image = RendreDessin(suffixe, o.taille, dessin, QStringLiteral("Dessin - %1").arg(o.calcul));
        if (image.isEmpty()) {
            ErreurCli(QStringLiteral("Le dessin n'a pas pu être rendu en %1").arg(suffixe.toUpper()));
            return 3;
        }
        // A failed write turns the status into 3; otherwise the status is the verdict.
        return EcrireFichierCli(o.sortie, image) ? calcul.statut : 3;
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CliCommands.h"
#include "app/cli/CliSupport.h"
#include "util/Version.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Printed on standard output for --help or -h and on standard error when no argument is given; its
// exit-status paragraph describes the codes the commands return.
const char* const kUsage =
    "Usage : tolvane-cli COMMANDE [options]\n"
    "\n"
    "Commandes :\n"
    "  calculer DOCUMENT [--json] [--reserve] [--ligne-de-poussee]\n"
    "      Calcule chaque calcul du document, dans l'ordre des onglets.\n"
    "      Une ligne par calcul : onglet, tabulation, verdict ou \"DONNÉES INVALIDES : \" et le message.\n"
    "      --json : le détail des résultats de chaque section et les combinaisons déterminantes, en JSON.\n"
    "      --reserve : la réserve de charge (facteur sur neige, vent, exploitation avant NON CONFORME)\n"
    "      et les poussées horizontales admissibles (facteurs sur les poussées permanentes).\n"
    "      --ligne-de-poussee (avec --json) : la ligne de poussée de la combinaison déterminante.\n"
    "  note DOCUMENT --calcul NOM [--donnees] [-o FICHIER] [--ligne-de-poussee [--combinaison LIBELLE]]\n"
    "       [--langue CODE]\n"
    "      Calcule le calcul NOM et écrit sa note (HTML ; PDF si FICHIER finit par .pdf).\n"
    "      --donnees : liste aussi les données.\n"
    "      --ligne-de-poussee (avec -o x.pdf) : le dessin du rapport montre la ligne de poussée\n"
    "      de la combinaison déterminante, ou de celle de --combinaison LIBELLE.\n"
    "      --langue CODE : les textes de la note et du rapport dans cette langue de textesndc.txt\n"
    "      (fr par défaut, en) ; les messages restent en français.\n"
    "  dessin DOCUMENT --calcul NOM [--affichage donnees|resultats|les-deux] [--echelle P]\n"
    "         [--sans-ponctuelles] [--sans-reparties] [--familles GSWQ] [--commandes]\n"
    "         [--ligne-de-poussee] [--combinaison LIBELLE] [-o FICHIER] [--taille LxH]\n"
    "      Calcule le calcul NOM et écrit son dessin : le texte des commandes, ou une image\n"
    "      .png, .pdf ou .svg (800x600 par défaut). « tolvane-cli dessin --help » détaille.\n"
    "  rapport DOCUMENT -o FICHIER.pdf [--calcul NOM]... [--langue CODE]\n"
    "      Le rapport du document entier en PDF/A : page de garde, sommaire des calculs,\n"
    "      hypothèses et méthode, puis le rapport de chaque calcul (ou des calculs nommés, dans\n"
    "      cet ordre). Les visas viennent des propriétés du document (« Établi par »...).\n"
    "\n"
    "  --version\n"
    "      La version de tolvane-cli et sa licence.\n"
    "\n"
    "Statut de sortie : 0 tout est calculé et rien n'est NON CONFORME ; 1 au moins un\n"
    "calcul NON CONFORME ; 2 au moins un calcul non effectué (données invalides, calcul\n"
    "illisible ou en échec), ce qui l'emporte sur 1 ; 3 document illisible, fichier qui\n"
    "n'est pas un document Tolvane, commande incorrecte, ou sortie impossible à écrire.\n";

// Qt's own notices (a missing runtime folder, font fallbacks) are not the
// tool's output: only failures reach standard error, unless TOLVANE_DEBUG is set.
void filtrerMessagesQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Critical and fatal messages always pass; any other type is printed only when TOLVANE_DEBUG
    // is set, whatever its value.
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("TOLVANE_DEBUG"))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts and page layout (PDF notes) need a GUI application; the tool never
    // shows a window, so it runs on the offscreen platform, display or not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication is built, so the notices printed while the platform starts
    // are already filtered.
    qInstallMessageHandler(filtrerMessagesQt);
    QGuiApplication app(argc, argv);
    // The first entry is the program itself, removed so that the command name comes first.
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    // --version is honoured only as the sole argument; followed by anything else it falls through
    // and is reported as an unknown command.
    if (arguments == QStringList{QStringLiteral("--version")}) {
        std::fputs(TexteVersion(QStringLiteral("tolvane-cli")).toUtf8().constData(), stdout);
        return 0;
    }

    // Each command receives the arguments after its name and returns the exit status; lookup is by
    // exact, case-sensitive name.
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {QStringLiteral("calculer"), CommandeCalculer},
        {QStringLiteral("note"), CommandeNote},
        {QStringLiteral("dessin"), CommandeDessin},
        {QStringLiteral("rapport"), CommandeRapport},
    };

    if (arguments.isEmpty() || arguments.first() == QStringLiteral("--help")
        || arguments.first() == QStringLiteral("-h")) {
        // With no arguments the usage goes to standard error with status 3; asked for with --help
        // or -h it goes to standard output with 0.
        std::fputs(kUsage, arguments.isEmpty() ? stderr : stdout);
        return TerminerSortieStandard(arguments.isEmpty() ? 3 : 0);
    }
    const auto command = commands.find(arguments.first());
    if (command == commands.end()) {
        // An unknown command prints its name and the usage on standard error and returns 3 without
        // going through TerminerSortieStandard.
        std::fprintf(stderr, "Commande inconnue : %s\n\n%s", arguments.first().toLocal8Bit().constData(), kUsage);
        return 3;
    }
    arguments.removeFirst();
    // The command name is dropped, so each command parses only its own options.
    return TerminerSortieStandard(command->second(arguments));
}

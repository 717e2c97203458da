// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-cli calculer DOCUMENT [--json] [--reserve]: computes every
// calculation of a document, in tab order, with validation, and prints each
// verdict (and, when asked, its load reserve).

#include "app/cli/CliCommands.h"
#include "app/cli/CliSupport.h"

#include "documents/DocumentFile.h"
#include "documents/Calcul.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "model/GoverningCombinations.h"
#include "model/LineOfThrust.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"
#include "util/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The help text, printed to stdout for --help or to stderr after a refused command line. The
// statuses described here are those returned by CalculerDocument and CommandeCalculer.
const char* const kUsageCalculer =
    "Usage : tolvane-cli calculer DOCUMENT [--json] [--reserve] [--ligne-de-poussee]\n"
    "  Calcule chaque calcul du document, dans l'ordre des onglets, avec validation des données.\n"
    "  Sans --json : une ligne par calcul, le nom de l'onglet, une tabulation, puis le verdict\n"
    "  ou \"DONNÉES INVALIDES : \" suivi du message de validation.\n"
    "  --json : le détail des résultats de chaque section, en JSON.\n"
    "  --reserve : la réserve de charge de chaque calcul, le plus grand facteur par lequel les\n"
    "  charges variables (neige, vent, exploitation) peuvent être multipliées avant NON CONFORME,\n"
    "  au centième près (inférieur à 1 pour un calcul déjà NON CONFORME). Sans --json : une\n"
    "  troisième colonne \"réserve 1.85\", \"réserve > 100\" ou \"aucune réserve\" (les charges\n"
    "  permanentes seules ne sont pas conformes). Avec --json : le champ \"reserve\" de chaque\n"
    "  calcul, arrondi au centième, 100 pour 100 ou plus, null sans réserve ou sans résultat.\n"
    "  La réserve est le plus grand facteur λ tel que, pour tout facteur de 1 à λ, chacune des 25\n"
    "  combinaisons reste conforme dans chaque section (de 0 à λ pour un calcul non conforme).\n"
    "  --reserve donne aussi les poussées horizontales admissibles : les facteurs μ sur les\n"
    "  composantes horizontales des charges permanentes ponctuelles (poussées de voûtes), tout\n"
    "  le reste inchangé, pour lesquels tout reste conforme, sur la plus grande plage contenant 1\n"
    "  (de 0 à 100). Sans --json : une quatrième colonne \"poussées horizontales admissibles de\n"
    "  ×0.23 à ×6.47\" ; avec --json : le champ \"reservePoussee\" {\"min\": μmin, \"max\": μmax},\n"
    "  null sans poussée horizontale permanente ou pour un calcul non conforme.\n"
    "  Avec --json, chaque calcul effectué donne aussi \"gouvernantes\" : pour l'excentricité, la\n"
    "  contrainte et le frottement, la combinaison déterminante sur toutes les sections (section,\n"
    "  combinaison, valeur, taux d'utilisation, niveau), et \"soulevement\" : la première\n"
    "  combinaison qui soulève une section (NON CONFORME), ou null.\n"
    "  --ligne-de-poussee (avec --json) : le champ \"lignePoussee\" de chaque calcul effectué,\n"
    "  {\"combinaison\": libellé, \"points\": [[z, x], ...]}, la ligne de poussée de la combinaison\n"
    "  déterminante de l'excentricité, de bas en haut : z le niveau (m), x = Xctr + e à ce niveau\n"
    "  (m, depuis l'axe Z), à chaque section et entre les sections ; aucun point où la coupe\n"
    "  n'est pas comprimée.\n"
    "Statut de sortie : 0 tout est calculé et rien n'est NON CONFORME ; 1 au moins un\n"
    "calcul NON CONFORME ; 2 au moins un calcul aux données invalides (ou illisible, ou dont\n"
    "le calcul a échoué), ce qui l'emporte sur 1 ; 3 document illisible ou commande incorrecte.\n";

// The JSON text being written, handed to the standard output in pieces of
// about 64 K characters so that a large result is never held whole.
class SortieJson {
public:
    // The text not yet sent to stdout. Each value's ecrire appends to it, and vider hands it on
    // and empties it.
    QString texte;

    // The threshold is 65 536 characters. It is only checked between two sections, so the text can
    // exceed it by up to one section's worth before being flushed.
    void viderSiPlein()
    {
        if (texte.size() >= (1 << 16))
            vider();
    }
    void vider()
    {
        EcrireFlux(stdout, texte);
        texte.resize(0);
    }
};

// A JSON value that keeps the order of its members as written.
class Json {
public:
    // A Nul value needs no text; a Litteral value carries its final JSON text, already escaped or
    // formatted.
    static Json nul() { return Json(Type::Nul); }
    static Json booleen(bool b)
    {
        Json j(Type::Litteral);
        j.texte_ = b ? QStringLiteral("true") : QStringLiteral("false");
        return j;
    }
    static Json entier(long long n)
    {
        Json j(Type::Litteral);
        j.texte_ = QString::number(n);
        return j;
    }
    // Shortest text that reads back as the same double; null when not finite.
    static Json nombre(double x)
    {
        if (!std::isfinite(x))
            return nul();
        char tampon[64];
        // std::to_chars without a format gives the shortest text that reads back exactly: 0.1
        // becomes "0.1" and 1e21 becomes "1e+21", both valid JSON. 64 bytes are enough for any
        // double.
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x).ptr;
        Json j(Type::Litteral);
        j.texte_ = QString::fromLatin1(tampon, fin - tampon);
        return j;
    }
    static Json chaine(const QString& s)
    {
        Json j(Type::Litteral);
        j.texte_ = echapper(s);
        return j;
    }
    // A torsor's components are written inline, like [1.5, 0, -2.25], each through nombre, so a
    // non-finite component becomes null.
    static Json torseur(const TV3R& t)
    {
        Json j(Type::Tableau);
        j.enLigne_ = true;
        for (const double v : t)
            j.elements_.push_back(nombre(v));
        return j;
    }
    static Json tableau() { return Json(Type::Tableau); }
    static Json objet() { return Json(Type::Objet); }

    // Written on one line, as a torsor.
    void enLigne() { enLigne_ = true; }

    // Both ajouter and membre return *this so that calls can be chained. The element is moved in.
    Json& ajouter(Json element)
    {
        elements_.push_back(std::move(element));
        return *this;
    }
    // Members keep the order in which they are added. A key added twice is written twice, because
    // nothing checks for duplicates.
    Json& membre(const QString& cle, Json valeur)
    {
        membres_.emplace_back(cle, std::move(valeur));
        return *this;
    }

    // Sections whose values are made only as they are written, one section at
    // a time: the results of 100 000 sections would otherwise be held as a
    // tree of millions of values. Written as an array of their objects.
    static Json sections(const QList<TSection>& sections)
    {
        // Only a pointer to the list is kept, so the list must outlive the value until it is
        // written. In CalculerDocument, the sections belong to the calculation's data, which the
        // document owns until the end.
        Json j(Type::Sections);
        j.sections_ = &sections;
        return j;
    }

    // The text of the value at the end of sortie, members indented by
    // retrait + 2 spaces.
    void ecrire(SortieJson& sortie, int retrait = 0) const;

private:
    enum class Type { Nul, Litteral, Tableau, Objet, Sections };
    explicit Json(Type type) : type_(type) {}

    static QString echapper(const QString& s)
    {
        QString r = QStringLiteral("\"");
        for (const QChar c : s) {
            switch (c.unicode()) {
            case u'"': r += QStringLiteral("\\\""); break;
            case u'\\': r += QStringLiteral("\\\\"); break;
            case u'\n': r += QStringLiteral("\\n"); break;
            case u'\r': r += QStringLiteral("\\r"); break;
            case u'\t': r += QStringLiteral("\\t"); break;
            case u'\b': r += QStringLiteral("\\b"); break;
            case u'\f': r += QStringLiteral("\\f"); break;
            default:
                if (c.unicode() < 0x20)
                    r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
                else
                    r += c;
            }
        }
        return r + u'"';
    }

    // type_ decides which of the following fields are used: texte_ for Litteral, elements_ and
    // enLigne_ for Tableau, membres_ for Objet, sections_ for Sections.
    Type type_;
    QString texte_;
    bool enLigne_ = false;
    std::vector<Json> elements_;
    std::vector<std::pair<QString, Json>> membres_;
    const QList<TSection>* sections_ = nullptr;
};

Json maxiJson(const TMaxi& m)
{
    return Json::objet()
        .membre(QStringLiteral("torseur"), Json::torseur(m.mx_torsPondere))
        .membre(QStringLiteral("combinaison"), Json::chaine(m.mx_combi))
        .membre(QStringLiteral("valeur"), Json::nombre(m.mx_valeur))
        .membre(QStringLiteral("statut"), Json::entier(m.mx_statut));
}

// This is called only while the sections are being written, and the tree it returns is discarded
// after that one section.
Json sectionJson(const TSection& s)
{
    Json torseurs = Json::objet();
    // The order of this list is the order of the "torseurs" members in the output.
    const std::pair<const char*, const TV3R*> liste[] = {
        {"Gpp", &s.se_torsGpp}, {"Ggoutt", &s.se_torsGgoutt}, {"GaddP", &s.se_torsGaddP}, {"GaddR", &s.se_torsGaddR},
        {"Gtot", &s.se_torsGtot}, {"S", &s.se_torsS},         {"WP", &s.se_torsWP},       {"WR", &s.se_torsWR},
        {"QP", &s.se_torsQP},     {"QR", &s.se_torsQR},
    };
    for (const auto& [nom, t] : liste)
        torseurs.membre(QString::fromLatin1(nom), Json::torseur(*t));
    return Json::objet()
        .membre(QStringLiteral("derniere"), Json::booleen(s.se_derniere))
        .membre(QStringLiteral("Xctr"), Json::nombre(s.se_Xctr))
        .membre(QStringLiteral("Xcdg"), Json::nombre(s.se_Xcdg))
        .membre(QStringLiteral("Zcdg"), Json::nombre(s.se_Zcdg))
        .membre(QStringLiteral("Xgoutt"), Json::nombre(s.se_Xgoutt))
        .membre(QStringLiteral("torseurs"), std::move(torseurs))
        .membre(QStringLiteral("maxExc"), maxiJson(s.se_maxExc))
        .membre(QStringLiteral("maxCtr"), maxiJson(s.se_maxCtr))
        .membre(QStringLiteral("maxAng"), maxiJson(s.se_maxAng));
}

void Json::ecrire(SortieJson& sortie, int retrait) const
{
    QString& out = sortie.texte;
    // Starts a new line and indents it with the given number of spaces.
    const auto aLaLigne = [&out](int espaces) {
        out += u'\n';
        out.resize(out.size() + espaces, u' ');
    };
    switch (type_) {
    case Type::Nul:
        out += u"null";
        return;
    case Type::Litteral:
        out += texte_;
        return;
    case Type::Tableau:
        // Empty arrays and empty objects are written compactly, on one line, with nothing inside.
        if (elements_.empty()) {
            out += u"[]";
            return;
        }
        out += u'[';
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            // Inline arrays separate their elements with ", ". Other arrays put each element on
            // its own line, two spaces deeper than the array, and put the closing bracket back at
            // the array's own indent. For example, at retrait 0 the elements start at column 2 and
            // "]" at column 0.
            if (enLigne_) {
                if (i > 0)
                    out += u", ";
            } else {
                if (i > 0)
                    out += u',';
                aLaLigne(retrait + 2);
            }
            elements_[i].ecrire(sortie, retrait + 2);
        }
        if (!enLigne_)
            aLaLigne(retrait);
        out += u']';
        return;
    case Type::Objet:
        if (membres_.empty()) {
            out += u"{}";
            return;
        }
        out += u'{';
        for (std::size_t i = 0; i < membres_.size(); ++i) {
            if (i > 0)
                out += u',';
            aLaLigne(retrait + 2);
            out += echapper(membres_[i].first);
            out += u": ";
            membres_[i].second.ecrire(sortie, retrait + 2);
        }
        aLaLigne(retrait);
        out += u'}';
        return;
    // Each section's object is built, written and dropped in turn. The text is flushed after each
    // one, so the memory used is about 64 K characters plus one section, whatever the number of
    // sections.
    case Type::Sections:
        if (sections_->isEmpty()) {
            out += u"[]";
            return;
        }
        out += u'[';
        for (qsizetype i = 0; i < sections_->size(); ++i) {
            if (i > 0)
                out += u',';
            aLaLigne(retrait + 2);
            sectionJson((*sections_)[i]).ecrire(sortie, retrait + 2);
            sortie.viderSiPlein();
        }
        aLaLigne(retrait);
        out += u']';
        return;
    }
}

// The reserve as the JSON field: the factor, 100 for 100 or more, null for none.
Json reserveJson(const TReserveCharge& reserve)
{
    switch (reserve.genre) {
    case TReserveCharge::Genre::Aucune:
        return Json::nul();
    case TReserveCharge::Genre::AuDela:
        return Json::nombre(kReserveMax);
    case TReserveCharge::Genre::Valeur:
        break;
    }
    // The factor is rounded to the hundredth, so 1.856 gives 1.86 and 0.994 gives 0.99.
    return Json::nombre(std::round(reserve.lambda * 100) / 100);
}

// One governing combination: section numbered from 1 at the bottom, label,
// value (e in m, signed; stress in % of the strength; angle in degrees),
// utilisation and level; null value and utilisation on the edge of the
// section, null altogether when nothing could be rated.
Json gouvernanteJson(const TGouvernante& g, bool degres)
{
    if (!g.existe)
        return Json::nul();
    // With degres, the value is converted from radians to degrees; for example, 0.5236 gives about
    // 30.
    const double valeur = degres ? g.valeur * 180 / 3.141592653589793 : g.valeur;
    return Json::objet()
        .membre(QStringLiteral("section"), Json::entier(g.section + 1))
        .membre(QStringLiteral("combinaison"), Json::chaine(LibelleCombinaisonNumero(g.combinaison)))
        .membre(QStringLiteral("valeur"), g.valeurDefinie ? Json::nombre(valeur) : Json::nul())
        .membre(QStringLiteral("taux"), g.valeurDefinie ? Json::nombre(g.taux) : Json::nul())
        .membre(QStringLiteral("niveau"), Json::entier(g.niveau));
}

Json gouvernantesJson(const TGouvernantes& g)
{
    return Json::objet()
        .membre(QStringLiteral("excentricite"), gouvernanteJson(g.excentricite, false))
        .membre(QStringLiteral("contrainte"), gouvernanteJson(g.contrainte, false))
        .membre(QStringLiteral("frottement"), gouvernanteJson(g.frottement, true));
}

Json soulevementJson(const TSoulevement& s)
{
    if (!s.existe)
        return Json::nul();
    return Json::objet()
        .membre(QStringLiteral("section"), Json::entier(s.section + 1))
        .membre(QStringLiteral("combinaison"), Json::chaine(LibelleCombinaisonNumero(s.combinaison)));
}

// The line of thrust of the combination drawn by default, from the bottom
// up, each point [z, x]; the levels where the cut is not compressed have none.
Json lignePousseeJson(const TData& data)
{
    // The same default combination as CombinaisonLignePousseeParDefaut picks; its label is written
    // with the points.
    const int combinaison = CombinaisonLignePousseeParDefaut(data);
    Json points = Json::tableau();
    for (const TPointPoussee& p : LignePoussee(data, combinaison)) {
        // Points where the cut is not compressed are skipped, so the list can have gaps between
        // levels.
        if (!p.comprime)
            continue;
        Json point = Json::tableau();
        point.enLigne();
        // Each point is an inline two-element array [z, x].
        points.ajouter(std::move(point.ajouter(Json::nombre(p.z)).ajouter(Json::nombre(p.x))));
    }
    return Json::objet()
        .membre(QStringLiteral("combinaison"), Json::chaine(LibelleCombinaisonNumero(combinaison)))
        .membre(QStringLiteral("points"), std::move(points));
}

Json reservePousseeJson(const TReservePoussee& r)
{
    // When the range is not defined, null is written instead of the min and max.
    if (!r.definie())
        return Json::nul();
    return Json::objet()
        .membre(QStringLiteral("min"), Json::nombre(std::round(r.min * 100) / 100))
        .membre(QStringLiteral("max"), Json::nombre(std::round(r.max * 100) / 100));
}

int CalculerDocument(const QString& chemin, bool json, bool reserve, bool lignePoussee)
{
    // LireDocument may throw, and ExecuterCli turns that into status 3.
    const std::unique_ptr<TFichPb> document = LireDocument(chemin);
    // A calculation that could not be read was not computed: the document is
    // not reported as checked.
    if (document->NbCalculsIgnores > 0)
        ErreurCli(QStringLiteral("Attention : %1 calcul(s) illisible(s) ignoré(s) dans %2")
                      .arg(document->NbCalculsIgnores)
                      .arg(chemin));
    if (document->Calculs().isEmpty()) {
        // No calculation in a file that is no document at all (a picture, a
        // text of another program) is not an empty document checked.
        if (!EstDocumentTolvane(chemin))
            throw EInOutError(QStringLiteral("Ce n'est pas un document Tolvane : %1").arg(chemin));
        ErreurCli(QStringLiteral("Aucun calcul dans le document %1").arg(chemin));
    }

    bool nonConforme = false;
    // This starts true when any calculation was ignored, so the final status is 2 even if every
    // remaining calculation is computed and conforming.
    bool nonCalcule = document->NbCalculsIgnores > 0;
    Json calculs = Json::tableau();
    for (TCalcul* calcul : document->Calculs()) {
        // Each calculation is computed with validation, in tab order, before anything about it is
        // printed.
        const TIssueCalcul issue = calcul->Calculer(true);
        const bool calcule = issue.Calcule();
        const TData& data = calcul->DAP->Data;
        nonCalcule = nonCalcule || !calcule;
        // Only computed calculations can make the result NON CONFORME; an uncomputed one counts
        // only towards status 2.
        nonConforme = nonConforme || (calcule && data.StatutGlobal >= 2);
        // Only a computed calculation has a reserve: its data passed validation.
        const std::optional<TReserveCharge> reserveCalcul
            = reserve && calcule ? std::optional(CalculerReserve(data)) : std::nullopt;
        const std::optional<TReservePoussee> pousseeCalcul
            = reserve && calcule ? std::optional(CalculerReservePoussee(data)) : std::nullopt;
        if (!json) {
            // Control characters in the tab name become spaces, so that the name cannot add a
            // column or a line to the tab-separated output.
            QString ligne = SansCaracteresDeControle(calcul->nomtab) + u'\t';
            if (calcule)
                ligne += LibelleNiveau(data.StatutGlobal);
            else if (issue.etat == TIssueCalcul::Etat::DonneesInvalides)
                ligne += QStringLiteral("DONNÉES INVALIDES : ") + issue.message;
            else
                ligne += QStringLiteral("ÉCHEC DU CALCUL : ") + issue.message;
            // The two reserve columns appear only for computed calculations when --reserve is
            // given; other lines keep two columns.
            if (reserveCalcul)
                ligne += u'\t' + TexteReserve(*reserveCalcul) + u'\t' + TexteReservePoussee(*pousseeCalcul);
            EcrireFlux(stdout, ligne + u'\n');
            // In text mode each line is written at once and no JSON value is built.
            continue;
        }
        // Results that were not computed are not shown: they would be those of
        // no calculation at all.
        Json sections = calcule ? Json::sections(data.Sections) : Json::tableau();
        Json objet = Json::objet();
        // Members are written in the order they are added here, and that order is the field order
        // of the output.
        objet.membre(QStringLiteral("nom"), Json::chaine(calcul->nomtab))
                            .membre(QStringLiteral("resultat"), Json::entier(calcul->EtatCalcul()))
                            .membre(QStringLiteral("erreur"), calcule ? Json::nul() : Json::chaine(issue.message))
                            .membre(QStringLiteral("statut"),
                                    calcule ? Json::entier(data.StatutGlobal) : Json::nul())
                            .membre(QStringLiteral("verdict"),
                                    calcule ? Json::chaine(LibelleNiveau(data.StatutGlobal)) : Json::nul());
        if (calcule) {
            // The governing combinations are computed once and supply both "gouvernantes" and
            // "soulevement".
            const TGouvernantes gouvernantes = CombinaisonsGouvernantes(data);
            objet.membre(QStringLiteral("gouvernantes"), gouvernantesJson(gouvernantes))
                .membre(QStringLiteral("soulevement"), soulevementJson(gouvernantes.soulevement));
        } else {
            objet.membre(QStringLiteral("gouvernantes"), Json::nul()).membre(QStringLiteral("soulevement"), Json::nul());
        }
        // The reserve fields appear only with --reserve, and they are null for a calculation that
        // was not computed.
        if (reserve) {
            objet.membre(QStringLiteral("reserve"), reserveCalcul ? reserveJson(*reserveCalcul) : Json::nul());
            objet.membre(QStringLiteral("reservePoussee"),
                         pousseeCalcul ? reservePousseeJson(*pousseeCalcul) : Json::nul());
        }
        if (lignePoussee)
            objet.membre(QStringLiteral("lignePoussee"), calcule ? lignePousseeJson(data) : Json::nul());
        objet.membre(QStringLiteral("MaxCharge"), calcule ? Json::nombre(data.MaxCharge) : Json::nul())
            .membre(QStringLiteral("MaxEffortV"), calcule ? Json::nombre(data.MaxEffortV) : Json::nul())
            .membre(QStringLiteral("sections"), std::move(sections));
        // Only the small members of each calculation are held here, since the sections are built
        // later, during the write. Nothing of the JSON reaches stdout until every calculation is
        // computed.
        calculs.ajouter(std::move(objet));
    }
    if (json) {
        const Json racine = Json::objet()
                                .membre(QStringLiteral("document"), Json::chaine(chemin))
                                .membre(QStringLiteral("calculs"), std::move(calculs));
        SortieJson sortie;
        racine.ecrire(sortie);
        // A final line end is added before the remaining text is flushed.
        sortie.texte += u'\n';
        sortie.vider();
    }
    std::fflush(stdout);
    // Status 2 takes precedence over 1.
    if (nonCalcule)
        return 2;
    return nonConforme ? 1 : 0;
}

} // namespace

int CommandeCalculer(const QStringList& args)
{
    QString chemin;
    bool json = false;
    bool reserve = false;
    bool lignePoussee = false;
    // Options and the document may come in any order. A lone "-" is taken as the document path,
    // because only arguments longer than one character are treated as options.
    for (const QString& arg : args) {
        if (arg == QStringLiteral("--json")) {
            json = true;
        } else if (arg == QStringLiteral("--reserve")) {
            reserve = true;
        } else if (arg == QStringLiteral("--ligne-de-poussee")) {
            lignePoussee = true;
        } else if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h")) {
            std::fputs(kUsageCalculer, stdout);
            return 0;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            EcrireFlux(stderr, QStringLiteral("Option inconnue : %1\n\n").arg(arg));
            std::fputs(kUsageCalculer, stderr);
            return 3;
        } else if (!chemin.isEmpty()) {
            EcrireFlux(stderr, QStringLiteral("Un seul document à la fois : %1\n\n").arg(arg));
            std::fputs(kUsageCalculer, stderr);
            return 3;
        } else {
            chemin = arg;
        }
    }
    if (chemin.isEmpty()) {
        EcrireFlux(stderr, QStringLiteral("Document manquant.\n\n"));
        std::fputs(kUsageCalculer, stderr);
        return 3;
    }

    // This is checked after the loop, so the order of --ligne-de-poussee and --json does not
    // matter.
    if (lignePoussee && !json) {
        EcrireFlux(stderr, QStringLiteral("--ligne-de-poussee s'utilise avec --json\n\n"));
        std::fputs(kUsageCalculer, stderr);
        return 3;
    }

    return ExecuterCli([&] { return CalculerDocument(chemin, json, reserve, lignePoussee); });
}

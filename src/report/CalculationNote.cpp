// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CalculationNote.h"

#include "model/GoverningCombinations.h"
#include "model/SheetRows.h"
#include "report/HtmlDocument.h"
#include "report/HtmlTable.h"
#include "report/ReportSummary.h"
#include "report/StyleSheet.h"
#include "util/DecimalText.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

// Writes the HTML calculation note of a buttress. EcrireCorpsNdC emits, in a fixed order, an
// optional listing of the data sheet, the results heading, the permanent and variable torsor
// tables, the maxima tables for stress, eccentricity and friction angle, and an uplift line
// between the last two. RedacteurNote wraps a THtmlTable that appends straight to the caller's
// string, and it supplies the translated texts. CorpsNdC and PageNdC reserve an estimated size
// first; PageNdC also wraps the body in a page whose style sheet from EnteteNdC defines the OK,
// Acc and NOK classes that VueClasseNiveau names.
constexpr double kPi = 3.141592653589793;
// Alignment codes passed through to THtmlTable::Cellule.
constexpr int kGauche = 1;
constexpr int kCentre = 2;
constexpr int kDroite = 3;

// Sixteen column entries: the section column, then five groups of FX, FZ and MY.
const QString kSpecTorseurs =
    QStringLiteral("C10 G06 G06 G06 G06 G06 G06 G06 G06 G06 G06 G06 G06 G06 G06 G06");
// Six entries matching the maxima rows: section, combination, three torsor components and the
// value.
const QString kSpecMaxima = QStringLiteral("C10 G26 D16 D16 D16 D16");

// The note's writer: every table 95 % wide, border 2, no spacing, padding 2;
// every cell one row high, centred unless told otherwise. The tables are
// written straight at the end of the text it was given.
class RedacteurNote {
public:
    // Both the output string and the texts are held by reference, so they must outlive the writer.
    RedacteurNote(QString& sortie, const TTextesSortie& textes) : textes_(textes) { table_.EcrireDans(&sortie); }
    QString operator()(TexteSortie numero) const { return textes_(numero); }
    const TTextesSortie& Textes() const { return textes_; }
    void Table(const QString& spec) { table_.DebutTable(95, 2, 0, 2, spec); }
    void Ligne() { table_.DebutLigne({}, {}); }
    // Rows are always one cell high; colspan lets headings span whole groups.
    void Cellule(QStringView texte, QStringView classe = {}, int colspan = 1, int alignement = kCentre)
    {
        table_.Cellule(classe, 1, colspan, alignement, 0, {}, texte, false);
    }
    void FinLigne() { table_.FinLigne(); }
    void FinTable() { table_.TerminerTable(); }

private:
    THtmlTable table_;
    const TTextesSortie& textes_;
};

// Fifteen of these per row of the torsor tables, written as "%.2f" would.
void CellulesTorseur(RedacteurNote& note, const TV3R& torseur)
{
    // Each component is divided by 100, so 12345 shows as 123.45.
    for (const double composante : torseur)
        note.Cellule(TTexteDecimal(composante / 100, 2).Vue());
}

void CelluleNumero(RedacteurNote& note, qsizetype j)
{
    // Converts the 1-based number without building a QString. Twenty-four places hold any 64-bit
    // integer. The view points at this stack buffer, so the cell must be written before the
    // function returns.
    char16_t texte[24];
    char chiffres[24];
    const char* fin = std::to_chars(chiffres, chiffres + sizeof chiffres, j + 1).ptr;
    qsizetype n = 0;
    for (const char* c = chiffres; c != fin; ++c)
        texte[n++] = char16_t(*c);
    note.Cellule(QStringView(texte, n));
}

// Characters of the note per section, measured on notes of 1000 and 2000
// sections (about 1890 without the data listing, 5080 with it), a little
// above: the text is made once, never copied as it grows, and a long note
// holds little room it does not fill.
constexpr qsizetype kCaracteresParSection = 2000;
// The per-section estimate used when the data listing is included.
constexpr qsizetype kCaracteresParSectionListee = 5200;
// Room for everything not repeated per section: headings, table headers and the uplift line.
constexpr qsizetype kCaracteresHorsSections = 8192;

// The data sheet's key of a row in the language of the texts. The key keeps
// its indent (blanks and dashes); the count and the sections' titles carry
// their number.
QString CleListee(const QString& cle, qsizetype ligne, const TTextesSortie& textes)
{
    // The first word of the count key is the number Remplir wrote, as in "3 SECTIONS …", and it
    // goes into the translated key.
    if (ligne == 1)
        return textes(TexteSortie::CleNbSections).arg(cle.section(u' ', 0, 0));
    // A section's first row gets its translated title with the 1-based section number; for
    // example, row 34 is section 2.
    if (ligne >= TSheetRows::Ligne(0, 0) && (ligne - TSheetRows::Ligne(0, 0)) % TSheetRows::kLignesParSection == 0)
        return textes(TexteSortie::CleSection)
            .arg((ligne - TSheetRows::Ligne(0, 0)) / TSheetRows::kLignesParSection + 1);
    // Built once, on first use: it maps each French key text, without its indent, to its text id.
    // That covers the entries between CleSection and CleCommentaireSection, plus the header
    // comment key.
    static const QHash<QString, TexteSortie> parTexte = [] {
        QHash<QString, TexteSortie> h;
        for (const auto& [numero, francais] : TTextesSortie::CatalogueFrancais())
            if (numero > int(TexteSortie::CleSection) && numero <= int(TexteSortie::CleCommentaireSection))
                h.insert(francais, TexteSortie(numero));
        h.insert(TTextesSortie::Francais(int(TexteSortie::CleCommentaire)), TexteSortie::CleCommentaire);
        return h;
    }();
    // For "  - masse volumique (daN/m3)", retrait is 4: the lookup uses the text after the indent,
    // and "  - " is put back before the translation.
    qsizetype retrait = 0;
    while (retrait < cle.size() && (cle[retrait] == u' ' || cle[retrait] == u'-'))
        ++retrait;
    const auto trouve = parTexte.constFind(cle.mid(retrait));
    // A key outside the catalogue is shown in French as it stands.
    if (trouve == parTexte.cend())
        return cle;
    return cle.left(retrait) + textes(*trouve);
}

void ListeDonnees(RedacteurNote& note, const TData& data)
{
    // Goes through the sheet rows, so values appear in sheet units and with sheet decimals.
    TSheetRows lignes;
    lignes.Remplir(data);
    note.Table(QStringLiteral("G70 D30"));
    note.Ligne();
    note.Cellule(note(TexteSortie::TitreDonnees), QStringLiteral("TITRE"), 2);
    note.FinLigne();
    // Each row is split at the "=" that ends its key: a "=" or a "<" typed in a
    // comment is shown as typed and cannot break the note's markup.
    const QList<TLigneFiche>& fiche = lignes.Lignes();
    for (qsizetype i = 0; i < fiche.size(); ++i) {
        const TLigneFiche& ligne = fiche[i];
        note.Ligne();
        note.Cellule(CleListee(ligne.cle, i, note.Textes()), {}, 1, kGauche);
        // Only the value is escaped; keys come from the fixed tables and catalogue.
        note.Cellule(EchapperHtml(ligne.valeur), {}, 1, kDroite);
        note.FinLigne();
    }
    note.FinTable();
}

void TitreResultats(RedacteurNote& note)
{
    // Empty spec: a single-cell table holding the heading alone.
    note.Table({});
    note.Ligne();
    note.Cellule(note(TexteSortie::TitreResultats), QStringLiteral("TITRE"));
    note.FinLigne();
    note.FinTable();
}

struct TGroupeTorseur {
    TexteSortie titre;
    TV3R TSection::*torseur;
};

// Three header rows come first: the title across all 16 columns, each group name across its 3
// columns, then FX FZ MY under every group. After them comes one row per section, in data order.
void TableTorseurs(RedacteurNote& note, const TData& data, TexteSortie titre, const TGroupeTorseur (&groupes)[5])
{
    note.Table(kSpecTorseurs);
    note.Ligne();
    note.Cellule(note(titre), QStringLiteral("TITRE"), 16);
    note.FinLigne();
    note.Ligne();
    note.Cellule(note(TexteSortie::Section));
    for (const TGroupeTorseur& groupe : groupes)
        note.Cellule(note(groupe.titre), {}, 3);
    note.FinLigne();
    note.Ligne();
    note.Cellule({});
    for (int i = 0; i < 5; ++i) {
        note.Cellule(QStringLiteral("FX"));
        note.Cellule(QStringLiteral("FZ"));
        note.Cellule(QStringLiteral("MY"));
    }
    note.FinLigne();
    for (qsizetype j = 0; j < data.Sections.size(); ++j) {
        const TSection& section = data.Sections[j];
        note.Ligne();
        CelluleNumero(note, j);
        for (const TGroupeTorseur& groupe : groupes)
            CellulesTorseur(note, section.*groupe.torseur);
        note.FinLigne();
    }
    note.FinTable();
}

QString Joindre(std::initializer_list<QStringView> morceaux)
{
    // Sizes the result first, so the pieces are copied with a single allocation.
    qsizetype taille = 0;
    for (const QStringView morceau : morceaux)
        taille += morceau.size();
    QString texte;
    texte.reserve(taille);
    for (const QStringView morceau : morceaux)
        texte += morceau;
    return texte;
}

QString TexteContrainte(const TMaxi& maxi, const QString& nonCalcule)
{
    // A negative value means the stress was not computed, and the given text is shown instead.
    // Otherwise it is rounded to a whole percentage.
    if (maxi.mx_valeur < 0)
        return nonCalcule;
    return Joindre({TTexteDecimal(maxi.mx_valeur, 0).Vue(), u" %"});
}

QString TexteExcentricite(const TMaxi& maxi, double X)
{
    // The sign of the eccentricity is dropped. The bounds are the section length X over 6 and over
    // 2.
    const TTexteDecimal e(std::fabs(maxi.mx_valeur), 2);
    const TTexteDecimal sixieme(X / 6, 2);
    const TTexteDecimal moitie(X / 2, 2);
    // The bound shown is chosen by mx_statut alone, not by comparing e. For example, with X = 0.60
    // and status 1 the text is "e (>0.10, <0.30) ". Any status above 1 falls to the last case.
    switch (maxi.mx_statut) {
    case 0: return Joindre({e.Vue(), u" (<", sixieme.Vue(), u") "});
    case 1: return Joindre({e.Vue(), u" (>", sixieme.Vue(), u", <", moitie.Vue(), u") "});
    default: return Joindre({e.Vue(), u" (>", moitie.Vue(), u") "});
    }
}

// Converts the stored radians to degrees with two decimals.
QString TexteAngle(const TMaxi& maxi) { return TTexteDecimal(maxi.mx_valeur * 180 / kPi, 2).Vue().toString(); }

// The value cell is computed from the whole section, so the eccentricity text can use the
// section's length. The cell is coloured by mx_statut.
template <class TexteValeur>
void TableMaxima(RedacteurNote& note, const TData& data, TexteSortie titre, TexteSortie enteteValeur,
                 TMaxi TSection::*maximum, const TexteValeur& texteValeur)
{
    note.Table(kSpecMaxima);
    note.Ligne();
    note.Cellule(note(titre), QStringLiteral("TITRE"), 6);
    note.FinLigne();
    note.Ligne();
    note.Cellule(note(TexteSortie::Section));
    note.Cellule(note(TexteSortie::Combinaison));
    note.Cellule(note(TexteSortie::TorseurCdG), {}, 3);
    note.Cellule(note(enteteValeur));
    note.FinLigne();
    note.Ligne();
    note.Cellule({});
    note.Cellule({});
    note.Cellule(QStringLiteral("FX"));
    note.Cellule(QStringLiteral("FZ"));
    note.Cellule(QStringLiteral("MY"));
    note.Cellule({});
    note.FinLigne();
    for (qsizetype j = 0; j < data.Sections.size(); ++j) {
        const TSection& section = data.Sections[j];
        const TMaxi& maxi = section.*maximum;
        note.Ligne();
        CelluleNumero(note, j);
        note.Cellule(maxi.mx_combi);
        CellulesTorseur(note, maxi.mx_torsPondere);
        // A status outside 0–2 gives an empty class, so the cell is left uncoloured.
        note.Cellule(texteValeur(section), VueClasseNiveau(maxi.mx_statut));
        note.FinLigne();
    }
    note.FinTable();
}

// The retained combinations are rated as if compressed: a combination that
// lifts a section is named on its own line, on the colour of its failure.
void LigneSoulevement(RedacteurNote& note, const TData& data)
{
    const TSoulevement& soulevement = data.Soulevement;
    // The line is written only when data.Soulevement reports an uplift, and it always carries the
    // NOK colour.
    if (!soulevement.existe)
        return;
    note.Table({});
    note.Ligne();
    note.Cellule(TexteSoulevementSortie(soulevement, note.Textes()), VueClasseNiveau(2));
    note.FinLigne();
    note.FinTable();
}

} // namespace

QStringView VueClasseNiveau(int niveau)
{
    // These class names must match the TD.OK, TD.Acc and TD.NOK rules of EnteteNdC.
    switch (niveau) {
    case 0: return u"OK";
    case 1: return u"Acc";
    case 2: return u"NOK";
    default: return {};
    }
}

QString EnteteNdC()
{
    TStyleSheet styles;
    styles.InitStyles();
    styles.AjouterStyle(QStringLiteral("TABLE"), QStringLiteral("font-family:Calibri,Arial"));
    styles.AjouterStyle(QStringLiteral("TD.TITRE"), QStringLiteral("font-weight:bold"));
    styles.AjouterStyle(QStringLiteral("TD.OK"), QStringLiteral("font-weight:bold; background-color: #92D050"));
    styles.AjouterStyle(QStringLiteral("TD.Acc"), QStringLiteral("font-weight:bold; background-color: #FFCC99"));
    styles.AjouterStyle(QStringLiteral("TD.NOK"), QStringLiteral("font-weight:bold; background-color: #FF99CC"));
    return styles.HTML();
}

namespace {

void EcrireCorpsNdC(QString& sortie, const TData& data, bool listerDonnees, const TTextesSortie& textes)
{
    // Static, so these member-pointer tables are built only once. Each table lists exactly the
    // five groups that TableTorseurs expects.
    static const TGroupeTorseur permanents[5] = {
        {TexteSortie::PoidsPropre, &TSection::se_torsGpp},
        {TexteSortie::PoidsGoutterot, &TSection::se_torsGgoutt},
        {TexteSortie::AdditPonctuelles, &TSection::se_torsGaddP},
        {TexteSortie::AdditReparties, &TSection::se_torsGaddR},
        {TexteSortie::GTotal, &TSection::se_torsGtot},
    };
    static const TGroupeTorseur variables[5] = {
        {TexteSortie::Neige, &TSection::se_torsS},
        {TexteSortie::VentPonctuelles, &TSection::se_torsWP},
        {TexteSortie::VentReparties, &TSection::se_torsWR},
        {TexteSortie::ExploitPonctuelles, &TSection::se_torsQP},
        {TexteSortie::ExploitReparties, &TSection::se_torsQR},
    };

    RedacteurNote note(sortie, textes);
    if (listerDonnees)
        ListeDonnees(note, data);
    TitreResultats(note);
    TableTorseurs(note, data, TexteSortie::TitreTorseursPermanents, permanents);
    TableTorseurs(note, data, TexteSortie::TitreTorseursVariables, variables);
    // Fetched once and captured by reference; the lambda runs only within the TableMaxima call.
    const QString nonCalcule = textes(TexteSortie::NonCalc);
    TableMaxima(note, data, TexteSortie::TitreMaximaContraintes, TexteSortie::ContrainteNormale, &TSection::se_maxCtr,
                [&nonCalcule](const TSection& s) { return TexteContrainte(s.se_maxCtr, nonCalcule); });
    TableMaxima(note, data, TexteSortie::TitreMaximaExcentricites, TexteSortie::Excentricite, &TSection::se_maxExc,
                [](const TSection& s) { return TexteExcentricite(s.se_maxExc, s.se_htrsec); });
    // The uplift line sits between the eccentricity and friction tables.
    LigneSoulevement(note, data);
    TableMaxima(note, data, TexteSortie::TitreMaximaFrottement, TexteSortie::AngleFrottement, &TSection::se_maxAng,
                [](const TSection& s) { return TexteAngle(s.se_maxAng); });
}

qsizetype TailleEstimee(const TData& data, bool listerDonnees)
{
    // For example, ten listed sections give 8192 + 10 × 5200 = 60192 characters.
    const qsizetype parSection = listerDonnees ? kCaracteresParSectionListee : kCaracteresParSection;
    return kCaracteresHorsSections + parSection * data.Sections.size();
}

} // namespace

QString CorpsNdC(const TData& data, bool listerDonnees, const TTextesSortie& textes)
{
    QString corps;
    corps.reserve(TailleEstimee(data, listerDonnees));
    EcrireCorpsNdC(corps, data, listerDonnees, textes);
    return corps;
}

QString PageNdC(const TData& data, bool listerDonnees, const TTextesSortie& textes)
{
    QString page;
    page.reserve(TailleEstimee(data, listerDonnees));
    // The page opening goes in before the body is appended to the same string, and FermerPageHtml
    // then closes it.
    OuvrirPageHtml(page, EnteteNdC());
    EcrireCorpsNdC(page, data, listerDonnees, textes);
    FermerPageHtml(page);
    return page;
}

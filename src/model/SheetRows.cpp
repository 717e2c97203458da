// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SheetRows.h"

#include "util/DecimalText.h"
#include "util/TextFields.h"

namespace {

// Maps a buttress's sections to the rows of the data-entry sheet and back. The table kSection
// describes each of a section's rows in order: its key, its kind, its font, its decimals, the unit
// shown, and where its value lives in TSection (a double member, or one component of a TV2R pair).
// Remplir lays the rows out through InitVLE and formats every number through VersAffichage. Lire,
// LireSection and AppliquerSaisie go the other way through EcrireChamp and VersStockage. Row 0 is
// the comment, row 1 the count, and section j's row at an offset is Ligne(j, offset); kNomsChamps
// is indexed by that same offset.
const QString kCleCommentaire = QStringLiteral("Commentaire");
const QString kCleNbSections = QStringLiteral("SECTIONS (décrites de bas en haut du tolvane) :");
const QString kCleSection = QStringLiteral("SECTION N°");

// Used to convert the friction angle between radians and degrees.
constexpr double kPi = 3.141592653589793;

// A Titre row carries no value and is read-only. A Nombre row holds a number. Texte is used only
// by the section comment row.
enum class Genre { Titre, Nombre, Texte };
// The unit the sheet shows against the stored one.
enum class Unite { Stockee, Centimetre, Degre };

// For a Nombre row exactly one of champ and paire is set; both are null for headings and for the
// comment. The composante field picks the pair's element: the table uses 0 for horizontal loads
// and 1 for vertical ones.
struct TDescLigne {
    const char16_t* cle;
    Genre genre;
    TLigneFiche::Police police;
    int decimales;
    Unite unite;
    double TSection::*champ;
    TV2R TSection::*paire;
    int composante;
};

constexpr Unite kCm = Unite::Centimetre;
constexpr Unite kDegres = Unite::Degre;
using P = TLigneFiche::Police;

// Headings keep no field and no decimals.
constexpr TDescLigne Titre(const char16_t* cle, P police) { return {cle, Genre::Titre, police, 0, Unite::Stockee, nullptr, nullptr, 0}; }
constexpr TDescLigne Nombre(const char16_t* cle, double TSection::*champ, int decimales, Unite unite = Unite::Stockee)
{
    return {cle, Genre::Nombre, P::Normale, decimales, unite, champ, nullptr, 0};
}
// A point or distributed load is always shown with 0 decimals, in its stored unit.
constexpr TDescLigne Charge(const char16_t* cle, TV2R TSection::*paire, int composante)
{
    return {cle, Genre::Nombre, P::Normale, 0, Unite::Stockee, nullptr, paire, composante};
}

// Rows are listed in sheet order, from a section's title down to its comment. Both this array and
// kNomsChamps are sized by kLignesParSection and read at the same offset, so a row added or
// removed here must be matched there.
const TDescLigne kSection[TSheetRows::kLignesParSection] = {
    Titre(u"SECTION N°", P::Grasse),
    Nombre(u" niveau de la section (m)", &TSection::se_niveau, 2),
    Nombre(u" longueur du tolvane suivant X (cm)", &TSection::se_htrsec, 0, kCm),
    Nombre(u" largeur du tolvane suivant Y (cm)", &TSection::se_lrgsec, 0, kCm),
    Nombre(u" position du parement intérieur par rapport à l'axe Z (cm)", &TSection::se_posisec, 0, kCm),
    Titre(u" caractéristiques de la maçonnerie au-dessus de la section", P::Italique),
    Nombre(u"  - masse volumique (daN/m3)", &TSection::se_mvol, 0),
    Nombre(u"  - résistance ELU (MPa)", &TSection::se_resistance, 1),
    Nombre(u"  - angle de frottement interne (degré)", &TSection::se_angfrottrad, 0, kDegres),
    Nombre(u" poids de mur goutterot solidaire du tolvane (au ml, valeur >0, daN/ml)", &TSection::se_pdsgouttml, 0),
    Nombre(u" distance de cette charge au parement intérieur du tolvane (cm)", &TSection::se_posigoutt, 0, kCm),
    Titre(u" Charges ponctuelles additionnelles (>0 selon repère, daN) :", P::Italique),
    Nombre(u"  position des charges verticales par rapport à l'axe Z (>0 selon X, cm)", &TSection::se_posicharge, 0,
           kCm),
    Titre(u"  Horizontales :", P::Italique),
    Charge(u"   - permanente (G)", &TSection::se_chargePG, 0),
    Charge(u"   - neige (S)", &TSection::se_chargePS, 0),
    Charge(u"   - vent (W)", &TSection::se_chargePW, 0),
    Charge(u"   - exploitation (Q)", &TSection::se_chargePQ, 0),
    Titre(u"  Verticales :", P::Italique),
    Charge(u"   - permanente (G)", &TSection::se_chargePG, 1),
    Charge(u"   - neige (S)", &TSection::se_chargePS, 1),
    Charge(u"   - vent (W)", &TSection::se_chargePW, 1),
    Charge(u"   - exploitation (Q)", &TSection::se_chargePQ, 1),
    Titre(u" Charges réparties additionnelles (>0 selon repère, daN) :", P::Italique),
    Titre(u"  Horizontales :", P::Italique),
    Nombre(u"   - vent (W)", &TSection::se_chargeRW, 0),
    Charge(u"   - permanente (G)", &TSection::se_chargeRG, 0),
    Charge(u"   - exploitation (Q)", &TSection::se_chargeRQ, 0),
    Titre(u"  Verticales :", P::Italique),
    Charge(u"   - permanente (G)", &TSection::se_chargeRG, 1),
    Charge(u"   - exploitation (Q)", &TSection::se_chargeRQ, 1),
    {u" commentaire", Genre::Texte, P::Normale, 0, Unite::Stockee, nullptr, nullptr, 0},
};

// What each row of a section holds, in a few words, as the undo list and the
// messages name it after the section ("section 2, longueur").
const char16_t* const kNomsChamps[TSheetRows::kLignesParSection] = {
    u"titre",
    u"niveau",
    u"longueur",
    u"largeur",
    u"position du parement intérieur",
    u"maçonnerie",
    u"masse volumique",
    u"résistance",
    u"angle de frottement",
    u"poids du mur gouttereau",
    u"distance du mur gouttereau",
    u"charges ponctuelles",
    u"position des charges verticales",
    u"charges ponctuelles horizontales",
    u"charge ponctuelle horizontale permanente (G)",
    u"charge ponctuelle horizontale de neige (S)",
    u"charge ponctuelle horizontale de vent (W)",
    u"charge ponctuelle horizontale d'exploitation (Q)",
    u"charges ponctuelles verticales",
    u"charge ponctuelle verticale permanente (G)",
    u"charge ponctuelle verticale de neige (S)",
    u"charge ponctuelle verticale de vent (W)",
    u"charge ponctuelle verticale d'exploitation (Q)",
    u"charges réparties",
    u"charges réparties horizontales",
    u"charge répartie horizontale de vent (W)",
    u"charge répartie horizontale permanente (G)",
    u"charge répartie horizontale d'exploitation (Q)",
    u"charges réparties verticales",
    u"charge répartie verticale permanente (G)",
    u"charge répartie verticale d'exploitation (Q)",
    u"commentaire",
};

// The field of a value row, writable when the section is.
template <typename Section>
auto& Champ(Section& section, const TDescLigne& desc)
{
    // Resolves either member kind. For the vertical permanent point load, it yields
    // section.se_chargePG[1]. Being a template, it returns a const reference for a const section
    // (as Remplir needs) and a writable one otherwise.
    return desc.champ ? section.*desc.champ : (section.*desc.paire)[std::size_t(desc.composante)];
}

// Converts stored metres and radians to what the sheet shows. For example, 0.35 m becomes 35 cm,
// and 0.5236 rad becomes about 30 degrees.
double VersAffichage(double valeur, Unite unite)
{
    switch (unite) {
    case Unite::Centimetre: return valeur * 100;
    case Unite::Degre: return valeur * 180 / kPi;
    case Unite::Stockee: break;
    }
    return valeur;
}

// The exact inverse of VersAffichage. For example, "35" typed in a centimetre row is stored as
// 0.35.
double VersStockage(double valeur, Unite unite)
{
    switch (unite) {
    case Unite::Centimetre: return valeur / 100;
    case Unite::Degre: return valeur * kPi / 180;
    case Unite::Stockee: break;
    }
    return valeur;
}

// Writes the text of a value row into its field, as typed: a number in the
// sheet's unit, with a point or a comma (unreadable: 0; the sheet refuses such
// a text before it gets here), or a cleaned text.
void EcrireChamp(TSection& section, const TDescLigne& desc, const QString& valeur)
{
    // Headings write nothing, so those parts of the section keep their defaults.
    switch (desc.genre) {
    case Genre::Titre: break;
    case Genre::Nombre:
        Champ(section, desc) = VersStockage(LireNombreSaisi(valeur).value_or(0.0), desc.unite);
        break;
    case Genre::Texte: section.se_comment = NettoyerTexte(valeur); break;
    }
}

} // namespace

// A negative count is treated as zero sections, which leaves only the two header rows. The comment
// row is editable and the count row is read-only. Keys are the table's raw texts; Remplir then
// renumbers row 1 and each section title.
void TSheetRows::InitVLE(int nbsections)
{
    FNbSections = nbsections < 0 ? 0 : nbsections;
    Flignes.clear();
    // Reserving the full size up front means the appends below never regrow the list.
    Flignes.reserve(kLignesEnTete + kLignesParSection * qsizetype(FNbSections));
    Flignes.append(TLigneFiche{kCleCommentaire, {}, false, P::Normale});
    Flignes.append(TLigneFiche{kCleNbSections, {}, true, P::Normale});
    for (int j = 0; j < FNbSections; ++j)
        for (const TDescLigne& desc : kSection)
            Flignes.append(TLigneFiche{QString::fromUtf16(desc.cle), {}, desc.genre == Genre::Titre, desc.police});
}

// Rebuilds every row from the data, so any values typed earlier are lost.
void TSheetRows::Remplir(const TData& data)
{
    InitVLE(int(data.Sections.size()));
    Flignes[0].valeur = data.Comment;
    // For example, three sections give "3 SECTIONS (décrites de bas en haut du tolvane)". This
    // drops the trailing " :" of the initial key.
    Flignes[1].cle = QString::number(FNbSections) + QStringLiteral(" SECTIONS (décrites de bas en haut du tolvane)");
    for (int j = 0; j < FNbSections; ++j) {
        const TSection& section = data.Sections[j];
        for (int offset = 0; offset < kLignesParSection; ++offset) {
            const TDescLigne& desc = kSection[offset];
            TLigneFiche& ligne = Flignes[Ligne(j, offset)];
            switch (desc.genre) {
            case Genre::Titre:
                // Only a section's first row gets its number, 1-based: section j = 1 becomes
                // "SECTION N° 2". The other headings keep their table text.
                if (offset == 0)
                    ligne.cle = kCleSection + u' ' + QString::number(j + 1);
                break;
            // For example, se_htrsec = 1.2 with 0 decimals and centimetres shows "120".
            case Genre::Nombre:
                // As "%.*f" writes it, without a format read for each of the
                // twenty-odd numbers of every section.
                ligne.valeur = TTexteDecimal(VersAffichage(Champ(section, desc), desc.unite), desc.decimales).Vue().toString();
                break;
            case Genre::Texte: ligne.valeur = section.se_comment; break;
            }
        }
    }
}

// The sections are built from default values plus the typed rows, so no computed result is carried
// over.
TData TSheetRows::Lire() const
{
    TData data;
    data.Comment = LireCommentaire();
    data.Sections.resize(FNbSections);
    for (int j = 0; j < FNbSections; ++j)
        data.Sections[j] = LireSection(j);
    return data;
}

// Flignes.value returns an empty row when row 0 is absent, so an empty sheet gives an empty
// comment.
QString TSheetRows::LireCommentaire() const { return NettoyerTexte(Flignes.value(0).valeur); }

// Starts from a default TSection and writes only the fields that rows name. A section beyond the
// rows reads every field from empty text.
TSection TSheetRows::LireSection(int j) const
{
    TSection section;
    for (int offset = 0; offset < kLignesParSection; ++offset)
        EcrireChamp(section, kSection[offset], Flignes.value(Ligne(j, offset)).valeur);
    return section;
}

// Decodes the row the same way as Ligne. For example, row 37 gives j = (37−2)/32 = 1 and offset 35
// % 32 = 3, which is the second section's largeur. Only that one field is written.
bool TSheetRows::AppliquerSaisie(TData& data, int ligne, const QString& valeur)
{
    if (ligne == 0) {
        data.Comment = NettoyerTexte(valeur);
        return true;
    }
    // Row 1, the count, and negative rows are refused; the count cannot be changed by typing.
    if (ligne < kLignesEnTete)
        return false;
    const int j = (ligne - kLignesEnTete) / kLignesParSection;
    const TDescLigne& desc = kSection[(ligne - kLignesEnTete) % kLignesParSection];
    // Also refuses rows past the data's sections, so a sheet longer than the data writes nothing.
    if (j >= data.Sections.size() || desc.genre == Genre::Titre)
        return false;
    EcrireChamp(data.Sections[j], desc, valeur);
    return true;
}

// Uses the same row arithmetic as AppliquerSaisie. For example, row 2 gives "section 1, titre".
QString TSheetRows::NomLigne(int ligne)
{
    if (ligne == 0)
        return QStringLiteral("commentaire du calcul");
    // Any row below the first section other than 0 is named as the count row.
    if (ligne < kLignesEnTete)
        return QStringLiteral("nombre de sections");
    const int j = (ligne - kLignesEnTete) / kLignesParSection;
    const int offset = (ligne - kLignesEnTete) % kLignesParSection;
    return QStringLiteral("section %1, %2").arg(j + 1).arg(QString::fromUtf16(kNomsChamps[offset]));
}

QString TSheetRows::NomChamp(int offset)
{
    // An offset outside a section gives an empty string.
    return offset >= 0 && offset < kLignesParSection ? QString::fromUtf16(kNomsChamps[offset]) : QString();
}

// The header rows, the headings and the comment accept any text. Only Nombre rows are checked. For
// example, "3,5" passes, while "abc" in row 3 gets a message naming "section 1, niveau".
std::optional<QString> TSheetRows::ErreurSaisie(int ligne, const QString& valeur)
{
    if (ligne < kLignesEnTete)
        return std::nullopt;
    const TDescLigne& desc = kSection[(ligne - kLignesEnTete) % kLignesParSection];
    if (desc.genre != Genre::Nombre)
        return std::nullopt;
    // An emptied cell is a zero, as the sheet shows it once confirmed.
    if (SansBlancs(valeur).isEmpty() || LireNombreSaisi(valeur))
        return std::nullopt;
    return QStringLiteral("« %1 » n'est pas un nombre (%2).\n"
                          "Tapez un nombre, avec une virgule ou un point pour les décimales (par exemple 3,5).")
        .arg(valeur.trimmed(), NomLigne(ligne));
}

// Keys and values are joined as they are, so a "=" typed in a value stays in the line.
QString TSheetRows::Texte() const
{
    QString texte;
    for (const TLigneFiche& ligne : Flignes)
        texte += ligne.cle + u'=' + ligne.valeur + kCrLf;
    return texte;
}

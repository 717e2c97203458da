// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SheetRows.h"

#include <gtest/gtest.h>

namespace {

// Angles are stored in radians. Multiples of this constant set them, and the degree value shown on
// the sheet is checked against them.
constexpr double kPi = 3.141592653589793;

// Gives every input field its own distinct value so that each sheet row can be matched to one
// field. Lengths are in metres and the angle is in radians; the sheet shows them as cm and
// degrees.
TSection SectionExemple(double niveau)
{
    TSection s;
    s.se_niveau = niveau;
    // 0.8 m is shown on the sheet as "80" (cm, no decimals).
    s.se_htrsec = 0.8;
    s.se_lrgsec = 0.45;
    s.se_posisec = -0.1;
    s.se_mvol = 2200;
    s.se_resistance = 2.5;
    // π/6 rad is shown on the sheet as "30" (degrees).
    s.se_angfrottrad = kPi / 6;
    s.se_pdsgouttml = 1500;
    s.se_posigoutt = 0.25;
    s.se_posicharge = 0.3;
    // In each load pair the first component goes to the "Horizontales" row and the second to the
    // "Verticales" row: 11 lands at offset 14 and -12 at offset 19.
    s.se_chargePG = {11, -12};
    s.se_chargePS = {21, -22};
    s.se_chargePW = {31, -32};
    s.se_chargePQ = {41, -42};
    // A single value, because the wind load has only a horizontal row (offset 25).
    s.se_chargeRW = 51;
    s.se_chargeRG = {61, -62};
    s.se_chargeRQ = {71, -72};
    // The ampersand and angle brackets stay raw on the sheet; only the HTML listing escapes them.
    s.se_comment = QStringLiteral("appui & <voûte>");
    return s;
}

// Levels rise by 1 m per section: section j gets 1.5 + j, so j = 1 gives 2.5, shown as "2.50".
TData DonneesExemple(int n)
{
    TData data;
    data.Comment = QStringLiteral("Contrefort nord");
    for (int j = 0; j < n; ++j)
        data.Sections.append(SectionExemple(1.5 + j));
    return data;
}

} // namespace

// InitVLE(n) lays out empty rows: two header rows, then 32 rows per section.
TEST(TSheetRows, InitBuildsKeysAndReadOnlyRows)
{
    TSheetRows rows;
    rows.InitVLE(3);
    // With 3 sections: 2 + 96 = 98 rows.
    ASSERT_EQ(rows.NbLignes(), 2 + 3 * 32);
    EXPECT_EQ(rows.NbSections(), 3);
    EXPECT_EQ(rows.LigneFiche(0).cle, QStringLiteral("Commentaire"));
    EXPECT_FALSE(rows.LigneFiche(0).lectureSeule);
    EXPECT_EQ(rows.LigneFiche(1).cle, QStringLiteral("SECTIONS (décrites de bas en haut du tolvane) :"));
    EXPECT_TRUE(rows.LigneFiche(1).lectureSeule);
    // Row 97 is the last row, Ligne(2, 31), which is the comment of section 3.
    EXPECT_EQ(rows.LigneFiche(97).cle, QStringLiteral(" commentaire"));

    // These offsets are the headings inside a section block; only they are read-only. Offset 0 is
    // the section title.
    const int titres[] = {0, 5, 11, 13, 18, 23, 24, 28};
    for (int j = 0; j < 3; ++j) {
        for (int offset = 0; offset < 32; ++offset) {
            // Ligne(j, offset) is 2 + 32 × j + offset; for example Ligne(2, 31) = 97 and Ligne(0,
            // 31) = 33.
            const TLigneFiche& ligne = rows.LigneFiche(TSheetRows::Ligne(j, offset));
            const bool titre = std::find(std::begin(titres), std::end(titres), offset) != std::end(titres);
            EXPECT_EQ(ligne.lectureSeule, titre) << j << " " << offset;
            EXPECT_TRUE(ligne.valeur.isEmpty());
            // The section title is bold, the other headings are italic and the editable rows are
            // normal.
            const auto police = offset == 0 ? TLigneFiche::Police::Grasse
                                : titre     ? TLigneFiche::Police::Italique
                                            : TLigneFiche::Police::Normale;
            EXPECT_EQ(ligne.police, police) << j << " " << offset;
        }
        // Before Remplir the title carries no section number.
        EXPECT_EQ(rows.LigneFiche(TSheetRows::Ligne(j, 0)).cle, QStringLiteral("SECTION N°"));
    }

    // Zero sections leave only the comment row and the count heading.
    rows.InitVLE(0);
    EXPECT_EQ(rows.NbLignes(), 2);
}

TEST(TSheetRows, FillShowsEachFieldInItsUnitAndFormat)
{
    TSheetRows rows;
    rows.Remplir(DonneesExemple(2));
    // 2 sections: 2 + 2 × 32 = 66.
    EXPECT_EQ(rows.NbLignes(), 66);
    EXPECT_EQ(rows.LigneFiche(0).valeur, QStringLiteral("Contrefort nord"));
    // Remplir writes the section count into the key of the heading row, not into its value.
    EXPECT_EQ(rows.LigneFiche(1).cle, QStringLiteral("2 SECTIONS (décrites de bas en haut du tolvane)"));

    // The expected rows of section 2 (level 2.5). Levels take two decimals, lengths are in whole
    // cm, the resistance is in shortest form and the angle is in degrees.
    const struct {
        int offset;
        const char* cle;
        const char* valeur;
    } cases[] = {
        {0, "SECTION N° 2", ""},
        {1, " niveau de la section (m)", "2.50"},
        {2, " longueur du tolvane suivant X (cm)", "80"},
        {3, " largeur du tolvane suivant Y (cm)", "45"},
        {4, " position du parement intérieur par rapport à l'axe Z (cm)", "-10"},
        {5, " caractéristiques de la maçonnerie au-dessus de la section", ""},
        {6, "  - masse volumique (daN/m3)", "2200"},
        {7, "  - résistance ELU (MPa)", "2.5"},
        {8, "  - angle de frottement interne (degré)", "30"},
        {9, " poids de mur goutterot solidaire du tolvane (au ml, valeur >0, daN/ml)", "1500"},
        {10, " distance de cette charge au parement intérieur du tolvane (cm)", "25"},
        {11, " Charges ponctuelles additionnelles (>0 selon repère, daN) :", ""},
        {12, "  position des charges verticales par rapport à l'axe Z (>0 selon X, cm)", "30"},
        {13, "  Horizontales :", ""},
        {14, "   - permanente (G)", "11"},
        {15, "   - neige (S)", "21"},
        {16, "   - vent (W)", "31"},
        {17, "   - exploitation (Q)", "41"},
        {18, "  Verticales :", ""},
        {19, "   - permanente (G)", "-12"},
        {20, "   - neige (S)", "-22"},
        {21, "   - vent (W)", "-32"},
        {22, "   - exploitation (Q)", "-42"},
        {23, " Charges réparties additionnelles (>0 selon repère, daN) :", ""},
        {24, "  Horizontales :", ""},
        {25, "   - vent (W)", "51"},
        {26, "   - permanente (G)", "61"},
        {27, "   - exploitation (Q)", "71"},
        {28, "  Verticales :", ""},
        {29, "   - permanente (G)", "-62"},
        {30, "   - exploitation (Q)", "-72"},
        {31, " commentaire", "appui & <voûte>"},
    };
    for (const auto& c : cases) {
        const TLigneFiche& ligne = rows.LigneFiche(TSheetRows::Ligne(1, c.offset));
        EXPECT_EQ(ligne.cle, QString::fromUtf8(c.cle)) << c.offset;
        EXPECT_EQ(ligne.valeur, QString::fromUtf8(c.valeur)) << c.offset;
    }
    // The titles are numbered from 1.
    EXPECT_EQ(rows.LigneFiche(TSheetRows::Ligne(0, 0)).cle, QStringLiteral("SECTION N° 1"));
    EXPECT_EQ(rows.LigneFiche(TSheetRows::Ligne(0, 1)).valeur, QStringLiteral("1.50"));
}

// Lire must invert Remplir: each field comes back in its stored unit (m, radians) equal to its
// source.
TEST(TSheetRows, ReadConvertsBackToStoredUnits)
{
    TSheetRows rows;
    const TData source = DonneesExemple(2);
    rows.Remplir(source);
    // Lire turns the shown cm and degrees back into metres and radians.
    const TData lu = rows.Lire();
    ASSERT_EQ(lu.Sections.size(), 2);
    EXPECT_EQ(lu.Comment, source.Comment);
    for (int j = 0; j < 2; ++j) {
        const TSection& a = source.Sections[j];
        const TSection& b = lu.Sections[j];
        EXPECT_DOUBLE_EQ(b.se_niveau, a.se_niveau);
        EXPECT_DOUBLE_EQ(b.se_htrsec, a.se_htrsec);
        EXPECT_DOUBLE_EQ(b.se_lrgsec, a.se_lrgsec);
        EXPECT_DOUBLE_EQ(b.se_posisec, a.se_posisec);
        EXPECT_DOUBLE_EQ(b.se_mvol, a.se_mvol);
        EXPECT_DOUBLE_EQ(b.se_resistance, a.se_resistance);
        EXPECT_DOUBLE_EQ(b.se_angfrottrad, a.se_angfrottrad);
        EXPECT_DOUBLE_EQ(b.se_pdsgouttml, a.se_pdsgouttml);
        EXPECT_DOUBLE_EQ(b.se_posigoutt, a.se_posigoutt);
        EXPECT_DOUBLE_EQ(b.se_posicharge, a.se_posicharge);
        EXPECT_EQ(b.se_chargePG, a.se_chargePG);
        EXPECT_EQ(b.se_chargePS, a.se_chargePS);
        EXPECT_EQ(b.se_chargePW, a.se_chargePW);
        EXPECT_EQ(b.se_chargePQ, a.se_chargePQ);
        EXPECT_EQ(b.se_chargeRG, a.se_chargeRG);
        EXPECT_EQ(b.se_chargeRQ, a.se_chargeRQ);
        EXPECT_EQ(b.se_chargeRW, a.se_chargeRW);
        EXPECT_EQ(b.se_comment, a.se_comment);
    }
}

// A typed value that cannot be read becomes 0, not an error.
TEST(TSheetRows, TypedValuesAreReadLeniently)
{
    const struct {
        int offset;
        const char* tape;
        // A pointer to member picks the field each case checks.
        double TSection::*champ;
        double attendu;
    } cases[] = {
        {2, "85", &TSection::se_htrsec, 0.85},
        {2, "85,5", &TSection::se_htrsec, 0.855},
        {2, "abc", &TSection::se_htrsec, 0},
        {2, "", &TSection::se_htrsec, 0},
        {1, " 3.25 ", &TSection::se_niveau, 3.25},
        {8, "30", &TSection::se_angfrottrad, 30 * kPi / 180},
        {7, "1e1", &TSection::se_resistance, 10},
        {6, "-5", &TSection::se_mvol, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tape);
        // A fresh sheet for each case, so one typed value never carries into the next case.
        TSheetRows rows;
        rows.Remplir(DonneesExemple(1));
        rows.DefinirValeur(TSheetRows::Ligne(0, c.offset), QString::fromUtf8(c.tape));
        const TData lu = rows.Lire();
        // Expected reads: "85" cm becomes 0.85 m; a comma counts as the decimal point; "abc" and
        // "" give 0; surrounding spaces are trimmed; 30° becomes π/6; exponents and negative
        // values pass through.
        EXPECT_DOUBLE_EQ(lu.Sections[0].*c.champ, c.attendu);
    }
}

// ErreurSaisie is static and judges a text against the row it is typed into.
TEST(TSheetRows, ATypedTextIsRefusedOnlyWhenANumberRowCannotReadIt)
{
    // The X length row of section 2.
    const int longueur = TSheetRows::Ligne(1, 2);
    // An empty entry and "2 200" are not refused.
    for (const char* tape : {"85", "85,5", " 85.5 ", "", "2 200"})
        EXPECT_EQ(TSheetRows::ErreurSaisie(longueur, QString::fromUtf8(tape)), std::nullopt) << tape;
    // Two commas are refused. The message quotes the text and then names the row as NomLigne does.
    const std::optional<QString> refus = TSheetRows::ErreurSaisie(longueur, QStringLiteral("8,5,5"));
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->startsWith(QStringLiteral("« 8,5,5 » n'est pas un nombre (section 2, longueur)")));
    // Comment rows, both the global one and a section's, take any text.
    EXPECT_EQ(TSheetRows::ErreurSaisie(0, QStringLiteral("abc")), std::nullopt) << "the comment is a text";
    EXPECT_EQ(TSheetRows::ErreurSaisie(TSheetRows::Ligne(0, 31), QStringLiteral("abc")), std::nullopt);
    // NomLigne numbers sections from 1: Ligne(2, 8) is "section 3".
    EXPECT_EQ(TSheetRows::NomLigne(TSheetRows::Ligne(2, 8)), QStringLiteral("section 3, angle de frottement"));
}

TEST(TSheetRows, ReadCleansTextsAndLeavesResultsCleared)
{
    TSheetRows rows;
    TData source = DonneesExemple(1);
    // Results and a failing status are planted so the test can check that Lire drops them.
    source.Sections[0].se_torsGtot = {1, 2, 3};
    source.StatutGlobal = 2;
    rows.Remplir(source);
    // A tab, a euro sign and a CJK character.
    rows.DefinirValeur(0, QStringLiteral("ligne\tdeux\u20ACx\u4E2D"));
    rows.DefinirValeur(TSheetRows::Ligne(0, 31), QStringLiteral("a\r\nb"));
    // Headings carry no value: something typed there is ignored.
    rows.DefinirValeur(TSheetRows::Ligne(0, 5), QStringLiteral("999"));
    const TData lu = rows.Lire();
    // The tab becomes a space, the euro sign is kept and the CJK character becomes '?'.
    EXPECT_EQ(lu.Comment, QStringLiteral("ligne deux\u20ACx?"));
    // CR and LF each become a space, which gives two spaces here.
    EXPECT_EQ(lu.Sections[0].se_comment, QStringLiteral("a  b"));
    // Lire returns inputs only: torsors, the global status and combination names are back to their
    // defaults.
    EXPECT_EQ(lu.Sections[0].se_torsGtot, (TV3R{0, 0, 0}));
    EXPECT_EQ(lu.StatutGlobal, 0);
    EXPECT_EQ(lu.Sections[0].se_maxCtr.mx_combi, QString());
}

// Texte writes "key=value" per row, each line ended by CRLF.
TEST(TSheetRows, TextHasOneKeyEqualsValueLinePerRow)
{
    TSheetRows rows;
    TData data;
    data.Comment = QStringLiteral("a=b");
    data.Sections.append(SectionExemple(0));
    rows.Remplir(data);
    const QString texte = rows.Texte();
    const QStringList lignes = texte.split(QStringLiteral("\r\n"));
    // 2 + 32 rows for one section; the last CRLF leaves an empty 35th piece after the split.
    ASSERT_EQ(lignes.size(), 34 + 1);
    EXPECT_TRUE(lignes.last().isEmpty());
    // The '=' inside a value is written as is, not escaped.
    EXPECT_EQ(lignes[0], QStringLiteral("Commentaire=a=b"));
    // Heading rows end with '=' and nothing after it.
    EXPECT_EQ(lignes[1], QStringLiteral("1 SECTIONS (décrites de bas en haut du tolvane)="));
    EXPECT_EQ(lignes[2], QStringLiteral("SECTION N° 1="));
    // Level 0 is still written with two decimals.
    EXPECT_EQ(lignes[3], QStringLiteral(" niveau de la section (m)=0.00"));
    EXPECT_EQ(lignes[33], QStringLiteral(" commentaire=appui & <voûte>"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ViewMapping.h"
#include "model/DonneesAppli.h"

#include <QString>
#include <cstdint>

// Drawing options.
// What the page "Dessin" asks to be shown.
struct OptionsDessin {
    enum class Affichage { Donnees = 0, Resultats = 1, LesDeux = 2 };

    int echelleCharges = 0; // position of the load scroll bar, -100 to 100
    Affichage affichage = Affichage::Donnees;
    bool ponctuelles = true;
    bool reparties = true;
    bool permanentes = true;
    bool neige = true;
    bool vent = true;
    bool exploitation = true;
    // The line of thrust and the central thirds, drawn over everything else
    // (ThrustLine.h); off, the text is the drawing's usual one to the byte.
    bool lignePoussee = false;
    // The combination whose line of thrust is drawn, an index in
    // Combinaisons(); -1 for the governing one of the eccentricity check.
    int combinaisonPoussee = -1;

    bool resultatsAffiches() const { return affichage != Affichage::Donnees; }
    bool chargesAffichables() const { return affichage != Affichage::Resultats; }
};

// Colours of the buttress drawing, in the 0x00BBGGRR layout.
inline constexpr std::uint32_t kCouleurAxes = 255;
inline constexpr std::uint32_t kCouleurContour = 0;
inline constexpr std::uint32_t kCouleurFondDessin = 16777215;
// The level marks' lines, light grey (#C0C0C0), behind everything else.
inline constexpr std::uint32_t kCouleurRappels = 12632256;

// Load families, in the order the drawing and the legend take them.
enum class FamilleCharge { G = 0, S = 1, W = 2, Q = 3 };
inline constexpr FamilleCharge kFamillesCharges[] = {FamilleCharge::G, FamilleCharge::S, FamilleCharge::W,
                                                     FamilleCharge::Q};
// Each family's colour, the same on screen, in the report and in the DXF
// file: permanent G blue (#0000FF), snow S cyan (#0090C0), wind W green
// (#008000), exploitation Q magenta (#CC00CC). None is a verdict colour, the
// axes' red or the line of thrust's violet.
std::uint32_t CouleurFamille(FamilleCharge famille);
// "G", "S", "W" or "Q".
QString LettreFamille(FamilleCharge famille);
// "permanentes", "neige", "vent", "exploitation": the items of the page "Dessin".
QString NomFamille(FamilleCharge famille);
// The resultant's colour for a level 0, 1 or 2 (the note's verdict colours).
std::uint32_t CouleurResultante(int niveau);

// The factor k of the load scroll bar: 1 + p/20 from the middle up,
// 1 / (1 - p/20) below it, so 1/6 at -100, 1 at 0 and 6 at 100.
double FacteurEchelleCharges(int position);

// The texts the drawing and the DXF file write beside the buttress.
// A level mark: the level in metres with three decimals and its sign, "+3.000".
QString TexteCote(double niveau);
// A section's length: "X = 0.600 m".
QString TexteLongueurSection(double longueur);
// A load's value, horizontal then vertical component in daN as the sheet
// takes them ("G : 300 / -2000 daN"), per metre for a distributed load.
QString TexteCharge(FamilleCharge famille, const TV2R& charge, bool repartie);

// The length of the scale bar for a drawing whose larger dimension is
// `dimension` metres: the largest of 1, 2 or 5 times a power of ten that is
// at most a quarter of it; 1 m when the dimension is not positive.
double LongueurEchelleGraphique(double dimension);
// Its label, "2 m", "0.5 m", "0.05 m": no more decimals than it has.
QString TexteEchelleGraphique(double longueur);

// Buttress drawing.
// A drawing ready for the frame: its command text and its extent.
struct DessinContrefort {
    QString texte;
    EtendueDessin etendue;
};

// The command text of the buttress, in the order it is painted:
//   - the axes, the outline of the sections and the two faces;
//   - the level marks: a grey line from each level to the left of everything
//     drawn, and there, right-aligned, the section's number and its level
//     ("2  ▽ +3.000"); the section's length just right of its outer face;
//   - the loads the options show, each family in its colour, every arrow
//     with its value at its tail;
//   - the resultants, above every load, so that no load arrow hides one;
//   - the scale bar under the drawing, its length in metres at the drawing's
//     own scale, and the legend on the right;
//   - the line of thrust and the central thirds when asked for, with their
//     legend lines.
// A model without section first gets one zero section. The
// two drawing scales `EchCharges` and `EchEfforts` are set. When `MaxCharge`
// is 0 (before a calculation, or only wind point loads and distributed loads)
// the load scale is formed from the largest load shown; `MaxCharge` itself is
// left alone. A scale that still cannot be formed (nothing to draw, or a
// buttress of no height) is 0, and then no arrow of that kind is drawn.
DessinContrefort ConstruireDessin(TData& data, const OptionsDessin& options);

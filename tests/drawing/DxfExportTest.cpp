// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DxfExport.h"

#include "model/Calculation.h"
#include "model/LineOfThrust.h"

#include "support/Sections.h"

#include <QFile>
#include <QTemporaryDir>
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What a CAD program would read from the file, through the same library.
struct Lecteur : DL_CreationAdapter {
    // Stays at -1 unless the file sets $INSUNITS, so a missing header variable shows up as a
    // failed unit check rather than a default.
    int unites = -1;
    std::set<std::string> calques;
    // Per layer, the polylines in file order, each as its list of (x, y) vertices.
    std::map<std::string, std::vector<std::vector<std::pair<double, double>>>> polylignes;
    // Per layer, how many LINE entities were read.
    std::map<std::string, int> lignes;
    std::map<std::string, std::vector<std::string>> textes;

    void setVariableInt(const std::string& cle, int valeur, int) override
    {
        if (cle == "$INSUNITS")
            unites = valeur;
    }
    void addLayer(const DL_LayerData& d) override { calques.insert(d.name); }
    // Opens an empty polyline on its layer, and the vertices that follow fill it.
    void addPolyline(const DL_PolylineData&) override { polylignes[calque()].emplace_back(); }
    // Appends to the polyline most recently opened on the same layer.
    void addVertex(const DL_VertexData& v) override { polylignes[calque()].back().emplace_back(v.x, v.y); }
    void addLine(const DL_LineData&) override { ++lignes[calque()]; }
    void addText(const DL_TextData& t) override { textes[calque()].push_back(t.text); }

    // The layer of the entity being read, taken from the attributes the library sets before each
    // callback.
    std::string calque() { return getAttributes().getLayer(); }
};

// Writes the bytes to a temporary file, because the reader takes a path, then parses it back.
// EXPECT is used instead of ASSERT because gtest's ASSERT macros work only in void functions. The
// directory is removed when the function returns, after parsing is done.
Lecteur Relire(const QByteArray& octets)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("dessin.dxf"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    Lecteur lecteur;
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(QFile::encodeName(chemin).toStdString(), &lecteur));
    return lecteur;
}

// Two sections 3 m apart, the inner face set back 0.2 m at the top; a
// vault thrust and a weight at the top, wind on it.
TData Contrefort()
{
    // The arguments read as level, length, an unused 1.0 and the inner face's offset. The outer
    // face therefore lies at offset + length: 2.0, 1.8 and 1.4.
    TSection bas = SectionMaconnerie(0, 2.0, 1.0, 0.0);
    TSection milieu = SectionMaconnerie(3, 1.6, 1.0, 0.2);
    TSection haut = SectionMaconnerie(5, 1.2, 1.0, 0.2);
    haut.se_posicharge = 0.8;
    haut.se_chargePG = {2000, -6000};
    haut.se_chargePW = {500, 0};
    TData data;
    data.Sections = {bas, milieu, haut};
    return data;
}

} // namespace

TEST(DessinDxf, OutlineCornersAreTheDocumentsCoordinatesInMetres)
{
    TData data = Contrefort();
    CalculerResultats(data);
    OptionsDessin options;
    options.affichage = OptionsDessin::Affichage::LesDeux;
    options.lignePoussee = true;
    const Lecteur dxf = Relire(DessinDxf(data, options));

    // Every layer named in kCalquesDxf must be declared, even one that holds no entity.
    EXPECT_EQ(dxf.unites, 6) << "metres";
    for (const char* calque : kCalquesDxf)
        EXPECT_TRUE(dxf.calques.count(calque)) << calque;

    // Up the inner face, down the outer one: the corners, in metres.
    ASSERT_EQ(dxf.polylignes.at("MACONNERIE").size(), 1u);
    // The inner face runs upward at x = offset (0, 0.2, 0.2), then the outer face runs back down
    // at offset + length (1.4, 1.8, 2.0). Each y is the section's level.
    const std::vector<std::pair<double, double>> attendu{{0.0, 0}, {0.2, 3}, {0.2, 5}, {1.4, 5}, {1.8, 3}, {2.0, 0}};
    const auto& contour = dxf.polylignes.at("MACONNERIE").front();
    ASSERT_EQ(contour.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_NEAR(contour[i].first, attendu[i].first, 1e-9) << i;
        EXPECT_NEAR(contour[i].second, attendu[i].second, 1e-9) << i;
    }

    // One line per section, numbered 1 to 3; the levels and lengths written.
    EXPECT_EQ(dxf.lignes.at("SECTIONS"), 3);
    // The section numbers are expected in order 1, 2, 3, with nothing else on the layer.
    EXPECT_EQ(dxf.textes.at("SECTIONS"), (std::vector<std::string>{"1", "2", "3"}));
    const std::vector<std::string>& cotes = dxf.textes.at("COTES");
    for (const char* texte : {"+0.000", "+3.000", "+5.000", "X = 2.000 m", "X = 1.600 m", "X = 1.200 m"})
        EXPECT_NE(std::find(cotes.begin(), cotes.end(), texte), cotes.end()) << texte;

    // The central third: Xctr -+ X/6 at each level.
    ASSERT_EQ(dxf.polylignes.at("TIERS_CENTRAL").size(), 2u);
    // The first polyline is the inner limit, with one vertex per level.
    const auto& interieur = dxf.polylignes.at("TIERS_CENTRAL")[0];
    ASSERT_EQ(interieur.size(), 3u);
    // At 3 m the section starts at 0.2 and is 1.6 long. Its centre is 0.2 + 0.8 = 1.0, so the
    // inner limit is 1.0 − 0.2667 = 0.7333.
    EXPECT_NEAR(interieur[1].first, 0.2 + 0.8 - 1.6 / 6, 1e-9);

    // The loads with their values, the resultants, and the line of thrust of
    // the governing combination through its points.
    const std::vector<std::string>& charges = dxf.textes.at("CHARGES");
    EXPECT_NE(std::find(charges.begin(), charges.end(), "G : 2000 / -6000 daN"), charges.end());
    EXPECT_NE(std::find(charges.begin(), charges.end(), "W : 500 / 0 daN"), charges.end());
    EXPECT_GE(dxf.lignes.at("RESULTANTES"), 3 * 3) << "an arrow (3 strokes) per section";
    // The expected thrust line comes from the model itself. The DXF must carry its (x, z) points
    // unchanged, one vertex each, with z as the drawing's y.
    const QList<TPointPoussee> points = LignePoussee(data, CombinaisonLignePousseeParDefaut(data));
    ASSERT_EQ(dxf.polylignes.at("LIGNE_DE_POUSSEE").size(), 1u);
    const auto& ligne = dxf.polylignes.at("LIGNE_DE_POUSSEE").front();
    ASSERT_EQ(ligne.size(), std::size_t(points.size()));
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        EXPECT_NEAR(ligne[i].first, points[qsizetype(i)].x, 1e-9) << i;
        EXPECT_NEAR(ligne[i].second, points[qsizetype(i)].z, 1e-9) << i;
    }
}

TEST(DessinDxf, WhatTheOptionsLeaveOutIsLeftOut)
{
    TData data = Contrefort();
    CalculerResultats(data);
    // Default options leave out the line of thrust. Setting vent to false also drops the wind
    // load's text, which leaves G as the only entry on CHARGES.
    OptionsDessin options; // data only, no line of thrust
    options.vent = false;
    const Lecteur dxf = Relire(DessinDxf(data, options));
    EXPECT_EQ(dxf.textes.at("CHARGES"), std::vector<std::string>{"G : 2000 / -6000 daN"});
    // A layer with no entity has no key in the maps, so count is 0.
    EXPECT_FALSE(dxf.lignes.count("RESULTANTES"));
    EXPECT_FALSE(dxf.polylignes.count("LIGNE_DE_POUSSEE"));
    // The extension match ignores case.
    EXPECT_TRUE(EstFichierDxf(QStringLiteral("/tmp/Dessin.DXF")));
    EXPECT_FALSE(EstFichierDxf(QStringLiteral("/tmp/dessin.svg")));
}

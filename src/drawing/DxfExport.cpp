// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DxfExport.h"

#include "model/LineOfThrust.h"
#include "util/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <dl_dxf.h>
#include <memory>
#include <string>

namespace {

// AutoCAD colour indexes.
constexpr int kBleu = 5;
constexpr int kCyan = 4;
constexpr int kVert = 3;
constexpr int kMagenta = 6;
constexpr int kRouge = 1;
constexpr int kOrange = 30;
constexpr int kBlanc = 7;
constexpr int kGris = 8;
constexpr int kParCalque = 256;

// Converts to UTF-8 through QString::toStdString, since the DXF library takes standard strings.
std::string Texte(const QString& s) { return s.toStdString(); }

// Wraps the DXF library's writer and writer stream, which it holds by reference, so it must not
// outlive them. Each method silently skips an entity it cannot draw rather than writing a bad one.
class Ecrivain {
public:
    Ecrivain(DL_Dxf& dxf, DL_WriterA& dw) : dxf_(dxf), dw_(dw) {}

    // The default colour 256 leaves the entity in its layer's colour, as the layer table defines
    // it.
    void ligne(const char* calque, double x1, double y1, double x2, double y2, int couleur = kParCalque)
    {
        // A NaN or infinite end drops the whole line, so no non-finite number reaches the file.
        if (!fini(x1, y1) || !fini(x2, y2))
            return;
        dxf_.writeLine(dw_, DL_LineData(x1, y1, 0, x2, y2, 0), attributs(calque, couleur));
    }

    void polyligne(const char* calque, const std::vector<std::pair<double, double>>& points, bool fermee)
    {
        // A single point or an empty list writes nothing.
        if (points.size() < 2)
            return;
        dxf_.writePolyline(dw_, DL_PolylineData(int(points.size()), 0, 0, fermee ? 1 : 0), attributs(calque, kParCalque));
        for (const auto& [x, y] : points)
            dxf_.writeVertex(dw_, DL_VertexData(x, y, 0, 0));
        dxf_.writePolylineEnd(dw_);
    }

    // Text of height h whose left end of baseline (or its right end when
    // aDroite) is at (x, y).
    void texte(const char* calque, double x, double y, double h, const QString& t, bool aDroite = false,
               int couleur = kParCalque)
    {
        if (!fini(x, y) || t.isEmpty())
            return;
        // DXF horizontal justification 2 is right and 0 is left. A non-left text is placed by its
        // second alignment point, so both points are given as (x, y) to cover either case.
        const int justification = aDroite ? 2 : 0;
        dxf_.writeText(dw_, DL_TextData(x, y, 0, x, y, 0, h, 1.0, 0, justification, 0, Texte(t), "Standard", 0.0),
                       attributs(calque, couleur));
    }

    // An arrow from its tail (xq, yq) to its head (xa, ya), the head's two
    // strokes a tenth of its length (at least taille).
    void fleche(const char* calque, double xq, double yq, double xa, double ya, double taille, int couleur)
    {
        const double dx = xa - xq;
        const double dy = ya - yq;
        const double l = std::hypot(dx, dy);
        // A zero-length arrow has no direction and is skipped; the negated test also rejects a NaN
        // length.
        if (!(l > 0) || !fini(xq, yq) || !fini(xa, ya))
            return;
        ligne(calque, xq, yq, xa, ya, couleur);
        const double t = std::max(l / 10, taille);
        const double ux = dx / l;
        const double uy = dy / l;
        // Each head stroke is the unit direction turned by ±0.35 rad, reversed, and scaled to t.
        // For example, from (0,0) to (10,0) with taille 0.25, t = 1 and the strokes end near
        // (9.06, −0.34) and (9.06, 0.34).
        for (const double s : {1.0, -1.0}) {
            const double c = std::cos(0.35);
            const double n = std::sin(0.35) * s;
            const double bx = -(ux * c - uy * n) * t;
            const double by = -(uy * c + ux * n) * t;
            ligne(calque, xa, ya, xa + bx, ya + by, couleur);
        }
    }

private:
    static bool fini(double x, double y) { return std::isfinite(x) && std::isfinite(y); }
    // Every entity gets the BYLAYER line type with a line-type scale of 1.
    static DL_Attributes attributs(const char* calque, int couleur)
    {
        return DL_Attributes(calque, couleur, -1, "BYLAYER", 1.0);
    }

    DL_Dxf& dxf_;
    DL_WriterA& dw_;
};

// Writes the header, the tables and the blocks in the order DXF expects. Each table count given to
// table… matches the entries written after it: three line types, the layer list, one style and one
// application id.
void EcrireEntete(DL_Dxf& dxf, DL_WriterA& dw, double xmin, double ymin, double xmax, double ymax)
{
    dxf.writeHeader(dw);
    // Metres, and the extent of the drawing.
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 6);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, xmin);
    dw.dxfReal(20, ymin);
    dw.dxfReal(30, 0.0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, xmax);
    dw.dxfReal(20, ymax);
    dw.dxfReal(30, 0.0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();

    const struct {
        const char* nom;
        int couleur;
    } calques[] = {{"0", kBlanc},          {"MACONNERIE", kBlanc}, {"SECTIONS", kGris}, {"COTES", kBlanc},
                   {"TIERS_CENTRAL", kGris}, {"CHARGES", kBleu},   {"RESULTANTES", kVert},
                   {"LIGNE_DE_POUSSEE", kMagenta}};
    // Every layer used by EcrireEntites is declared here, so each draws in the colour listed.
    dw.tableLayers(int(std::size(calques)));
    for (const auto& c : calques)
        dxf.writeLayer(dw, DL_LayerData(c.nom, 0), DL_Attributes("", c.couleur, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();

    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 0.1, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 0.1, 0.1, 0.1, 0.1, 0.1);
    dxf.writeBlockRecord(dw);
    // Closes the block-record table opened by writeBlockRecord; the following sectionEnd closes
    // the TABLES section.
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    // The model-space and paper-space blocks are written empty; every entity goes into the
    // ENTITIES section.
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();
}

void EcrireEntites(Ecrivain& e, const TData& data, const OptionsDessin& options, double h)
{
    const QList<TSection>& sections = data.Sections;
    const qsizetype n = sections.size();

    // The masonry: up the inner face, down the outer one.
    std::vector<std::pair<double, double>> contour;
    // Walks the inner face in section order, then the outer face backwards, so that the closed
    // polyline is one outline and does not cross itself.
    for (const TSection& s : sections)
        contour.emplace_back(s.se_posisec, s.se_niveau);
    for (qsizetype i = n - 1; i >= 0; --i)
        contour.emplace_back(sections[i].se_posisec + sections[i].se_htrsec, sections[i].se_niveau);
    e.polyligne("MACONNERIE", contour, true);

    double xGauche = 0;
    // Starts at 0, so the level marks sit at least 6h left of both the origin and every section
    // end, whichever side the sections lie on.
    for (const TSection& s : sections)
        xGauche = std::min({xGauche, s.se_posisec, s.se_posisec + s.se_htrsec});
    const double xCotes = xGauche - 6 * h;

    std::vector<std::pair<double, double>> tiersInterieur;
    std::vector<std::pair<double, double>> tiersExterieur;
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        const double z = s.se_niveau;
        const double xi = s.se_posisec;
        const double xo = s.se_posisec + s.se_htrsec;
        e.ligne("SECTIONS", xi, z, xo, z);
        // Sections are numbered from 1, just right of whichever end is further right.
        e.texte("SECTIONS", std::max(xi, xo) + h, z + h / 2, h, QString::number(i + 1));
        // Level mark on the left, the section's length above its line.
        e.ligne("COTES", xCotes, z, xCotes + 2 * h, z);
        e.texte("COTES", xCotes - h / 2, z + h / 4, h, TexteCote(z), true);
        e.texte("COTES", (xi + xo) / 2, z + h / 3, h * 0.8, TexteLongueurSection(s.se_htrsec));
        const double xc = xi + s.se_htrsec / 2;
        // The bounds of the middle third are the midpoint ± length/6. For xi = 1 and length 0.6
        // they are 1.2 and 1.4.
        tiersInterieur.emplace_back(xc - s.se_htrsec / 6, z);
        tiersExterieur.emplace_back(xc + s.se_htrsec / 6, z);
    }
    e.polyligne("TIERS_CENTRAL", tiersInterieur, false);
    e.polyligne("TIERS_CENTRAL", tiersExterieur, false);

    // Point loads, at the drawing's scale, with their values.
    const double sc = data.EchCharges;
    // A zero or negative load scale skips every load, as does hiding point loads or all loads.
    if (options.chargesAffichables() && options.ponctuelles && sc > 0) {
        // The families' colours of the screen and the report (CouleurFamille).
        const struct {
            bool montree;
            TV2R TSection::*charge;
            int couleur;
            FamilleCharge famille;
        } familles[] = {{options.permanentes, &TSection::se_chargePG, kBleu, FamilleCharge::G},
                        {options.neige, &TSection::se_chargePS, kCyan, FamilleCharge::S},
                        {options.vent, &TSection::se_chargePW, kVert, FamilleCharge::W},
                        {options.exploitation, &TSection::se_chargePQ, kMagenta, FamilleCharge::Q}};
        for (const TSection& s : sections) {
            int rang = 0;
            for (const auto& f : familles) {
                // Reads this family's load through the member pointer; a family that is hidden, or
                // a zero load, draws nothing and does not take a label row.
                const TV2R& v = s.*f.charge;
                if (!f.montree || (v[0] == 0 && v[1] == 0))
                    continue;
                const double xa = s.se_posicharge;
                const double za = s.se_niveau;
                // The head sits on the application point and the tail lies back along the load.
                // For v = (0, −10) and sc = 0.05, the tail is 0.5 above the point and the arrow
                // points down.
                const double xq = xa - v[0] * sc;
                const double zq = za - v[1] * sc;
                e.fleche("CHARGES", xq, zq, xa, za, h / 2, f.couleur);
                // rang stacks the labels of a section's loads 1.2h apart; the third label shown
                // sits at zq + 2.7h.
                e.texte("CHARGES", xq + h / 2, zq + h * (0.3 + 1.2 * rang), h * 0.8, TexteCharge(f.famille, v, false),
                        false, f.couleur);
                ++rang;
            }
        }
    }

    // Retained resultants, in the colour of their level.
    const double se = data.EchEfforts;
    if (options.resultatsAffiches() && se > 0) {
        for (const TSection& s : sections) {
            const int niveau = std::max(s.se_maxExc.mx_statut, s.se_maxAng.mx_statut);
            // The worse of the two statuses picks the colour: 0 or below gives green, 1 gives
            // orange, and anything higher gives red.
            const int couleur = niveau <= 0 ? kVert : niveau == 1 ? kOrange : kRouge;
            const TV3R& t = s.se_maxExc.mx_torsPondere;
            // The arrow ends on the section's level, at se_Xctr shifted by mx_valeur, and its tail
            // is set back by the first two components of the weighted torsor times the force
            // scale.
            const double xa = s.se_Xctr + s.se_maxExc.mx_valeur;
            e.fleche("RESULTANTES", xa - t[0] * se, s.se_niveau - t[1] * se, xa, s.se_niveau, h / 2, couleur);
        }
    }

    // The line of thrust, broken where a cut is not compressed.
    if (options.lignePoussee && !data.Sections.isEmpty()) {
        // A negative combination in the options means the data's default one.
        const int combinaison = options.combinaisonPoussee >= 0 ? options.combinaisonPoussee
                                                                : CombinaisonLignePousseeParDefaut(data);
        std::vector<std::pair<double, double>> troncon;
        const auto finir = [&] {
            e.polyligne("LIGNE_DE_POUSSEE", troncon, false);
            troncon.clear();
        };
        for (const TPointPoussee& p : LignePoussee(data, combinaison)) {
            // A point that is not compressed ends the current piece; since polyligne drops pieces
            // of fewer than two points, a lone compressed point draws nothing.
            if (!p.comprime) {
                finir();
                continue;
            }
            troncon.emplace_back(p.x, p.z);
        }
        // Writes the last piece, which no uncompressed point has closed.
        finir();
    }
}

} // namespace

// The test is case-insensitive, so ".DXF" matches too.
bool EstFichierDxf(const QString& chemin) { return chemin.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive); }

QByteArray DessinDxf(const TData& data, const OptionsDessin& options)
{
    // With no sections the result is empty, which EcrireDessinDxf reports as a failure.
    if (data.Sections.isEmpty())
        return {};
    // The drawing's scales, computed as the screen computes them.
    TData copie = data;
    // The scales are built on a copy, so the caller's data is left as given.
    ConstruireDessin(copie, options);

    // Starting at 0 keeps the origin inside the horizontal extent.
    double xmin = 0;
    double xmax = 0;
    for (const TSection& s : copie.Sections) {
        xmin = std::min({xmin, s.se_posisec, s.se_posisec + s.se_htrsec});
        xmax = std::max({xmax, s.se_posisec, s.se_posisec + s.se_htrsec});
    }
    // The vertical extent is taken from the first and last sections in list order.
    const double ymin = copie.Sections.first().se_niveau;
    const double ymax = copie.Sections.last().se_niveau;
    // Text height: a fortieth of the height, within 5 cm and 50 cm.
    const double h = std::clamp(std::max(ymax - ymin, xmax - xmin) / 40, 0.05, 0.5);

    // The writer takes only a file name, so the file is written in a temporary directory, read
    // back, and removed with the directory.
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return {};
    const QString chemin = dossier.filePath(QStringLiteral("dessin.dxf"));
    {
        DL_Dxf dxf;
        // AC1015 is the DXF R2000 format. A null writer means the file could not be opened.
        const std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(chemin).constData(), DL_Codes::AC1015));
        if (!dw)
            return {};
        // The margins leave room for the level marks and their right-aligned texts (10h on the
        // left) and for the section numbers (4h on the right).
        EcrireEntete(dxf, *dw, xmin - 10 * h, ymin - h, xmax + 4 * h, ymax + h);
        dw->sectionEntities();
        Ecrivain ecrivain(dxf, *dw);
        EcrireEntites(ecrivain, copie, options, h);
        dw->sectionEnd();
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return fichier.readAll();
}

std::optional<QString> EcrireDessinDxf(const QString& chemin, const TData& data, const OptionsDessin& options)
{
    const QByteArray octets = DessinDxf(data, options);
    if (octets.isEmpty())
        return QStringLiteral("le dessin n'a pas pu être écrit en DXF");
    // On success, the result is whatever writeFileAtomically returns for the target path.
    return writeFileAtomically(chemin, octets);
}

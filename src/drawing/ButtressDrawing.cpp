#include "drawing/ButtressDrawing.h"

#include "util/DecimalText.h"
#include "drawing/ThrustLine.h"
#include "model/LineOfThrust.h"
#include "model/LoadCombinations.h"
#include "util/TextFields.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Characters put end to end, each addition a few instructions: a drawing
// writes some hundred thousand numbers and words, which a QString would take
// one call each.
class Tampon {
public:
    Tampon& operator<<(char16_t c)
    {
        c_.push_back(c);
        return *this;
    }
    Tampon& operator<<(QStringView t)
    {
        c_.append(t.utf16(), std::size_t(t.size()));
        return *this;
    }
    Tampon& operator<<(const QString& t) { return *this << QStringView(t); }
    Tampon& operator<<(QLatin1String t)
    {
        for (const char c : t)
            c_.push_back(char16_t(static_cast<unsigned char>(c)));
        return *this;
    }
    void reserver(qsizetype caracteres) { c_.reserve(std::size_t(caracteres)); }
    QStringView vue() const { return QStringView(c_.data(), qsizetype(c_.size())); }

private:
    std::u16string c_;
};

// One part of the text: every line ends with CR LF as it is written, so that
// the parts are only put end to end, with no list of small strings to join.
class Texte {
public:
    void ligne(QLatin1String texte) { texte_ << texte << kFinLigne; }
    void ligne(const QString& texte) { texte_ << texte << kFinLigne; }
    // "x" TAB "y", three decimals each.
    void point(double x, double y)
    {
        nombre(x);
        texte_ << u'\t';
        nombre(y);
        texte_ << kFinLigne;
    }
    void fleche(double x1, double y1, double x2, double y2)
    {
        texte_ << QLatin1String("FLECHE\t");
        nombre(x1);
        texte_ << u'\t';
        nombre(y1);
        texte_ << u'\t';
        nombre(x2);
        texte_ << u'\t';
        nombre(y2);
        texte_ << kFinLigne;
    }
    // A label beside (x, y) (DrawingLabels.h), its text written straight
    // into the part by ecrire(Tampon&): thousands of labels, no string each.
    template <typename Ecrire>
    void etiquette(QLatin1String placement, double x, double y, const Ecrire& ecrire)
    {
        texte_ << QLatin1String("ETIQUETTE\t") << placement << u'\t';
        nombre(x);
        texte_ << u'\t';
        nombre(y);
        texte_ << u'\t';
        ecrire(texte_);
        texte_ << kFinLigne;
    }
    void etiquette(QLatin1String placement, double x, double y, const QString& texte)
    {
        etiquette(placement, x, y, [&texte](Tampon& t) { t << texte; });
    }
    void reserver(qsizetype caracteres) { texte_.reserver(caracteres); }
    QStringView texte() const { return texte_.vue(); }

private:
    static constexpr QStringView kFinLigne = u"\r\n";

    // As AjouterDecimales writes it.
    void nombre(double v) { texte_ << TTexteDecimal(std::isfinite(v) ? v : 0.0, 3).Vue(); }

    Tampon texte_;
};

bool fini(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A usable drawing scale, or 0 when it cannot be formed.
double echelle(double hauteur, double maximum, double k)
{
    const double s = hauteur / maximum * k;
    return std::isfinite(s) && s > 0 ? s : 0.0;
}

QString ligneCouleur(std::uint32_t c) { return QStringLiteral("COULEUR\t") + QString::number(c); }

// Where the drawing reaches, load arrows included, in drawing units.
struct Emprise {
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;

    void inclure(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
};

// A number for a label: "-0" is written "0".
QStringView sansMoinsZero(QStringView t)
{
    if (t.startsWith(u'-') && std::all_of(t.cbegin() + 1, t.cend(), [](QChar c) { return c == u'0' || c == u'.'; }))
        return t.mid(1);
    return t;
}

void ajouterNombreEtiquette(Tampon& texte, double v, int decimales)
{
    const TTexteDecimal n(std::isfinite(v) ? v : 0.0, decimales);
    texte << sansMoinsZero(n.Vue());
}

// A positive whole number, as QString::number writes it.
void ajouterEntier(Tampon& texte, qsizetype v)
{
    char16_t inverse[24];
    int compte = 0;
    do {
        inverse[compte++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (compte > 0)
        texte << inverse[--compte];
}

// The texts of TexteCote, TexteLongueurSection and TexteCharge, appended.
void ajouterTexteCote(Tampon& texte, double niveau)
{
    const TTexteDecimal n(std::isfinite(niveau) ? niveau : 0.0, 3);
    const QStringView t = sansMoinsZero(n.Vue());
    if (!t.startsWith(u'-'))
        texte << u'+';
    texte << t;
}

void ajouterTexteLongueurSection(Tampon& texte, double longueur)
{
    texte << QLatin1String("X = ");
    ajouterNombreEtiquette(texte, longueur, 3);
    texte << QLatin1String(" m");
}

void ajouterTexteCharge(Tampon& texte, FamilleCharge famille, const TV2R& charge, bool repartie)
{
    texte << LettreFamille(famille) << QLatin1String(" : ");
    ajouterNombreEtiquette(texte, charge[0], 0);
    texte << QLatin1String(" / ");
    ajouterNombreEtiquette(texte, charge[1], 0);
    texte << (repartie ? QLatin1String(" daN/m") : QLatin1String(" daN"));
}

class Redacteur {
public:
    Redacteur(Texte& texte, Emprise& emprise) : texte_(texte), emprise_(emprise) {}

    void ligne(QLatin1String texte) { texte_.ligne(texte); }
    void ligne(const QString& texte) { texte_.ligne(texte); }
    void point(double x, double y) { texte_.point(x, y); }
    void couleur(std::uint32_t c)
    {
        // The lines of the colours a drawing uses over and over, written once.
        static const QString familles[] = {ligneCouleur(CouleurFamille(FamilleCharge::G)),
                                           ligneCouleur(CouleurFamille(FamilleCharge::S)),
                                           ligneCouleur(CouleurFamille(FamilleCharge::W)),
                                           ligneCouleur(CouleurFamille(FamilleCharge::Q)),
                                           ligneCouleur(CouleurResultante(0)), ligneCouleur(CouleurResultante(1)),
                                           ligneCouleur(CouleurResultante(2))};
        static const std::uint32_t valeurs[] = {CouleurFamille(FamilleCharge::G), CouleurFamille(FamilleCharge::S),
                                                CouleurFamille(FamilleCharge::W), CouleurFamille(FamilleCharge::Q),
                                                CouleurResultante(0), CouleurResultante(1), CouleurResultante(2)};
        for (std::size_t i = 0; i < std::size(valeurs); ++i)
            if (valeurs[i] == c) {
                texte_.ligne(familles[i]);
                return;
            }
        texte_.ligne(ligneCouleur(c));
    }

    // The arrow of load v applied at (xa, za): from its tail to the point of
    // application, along the load. A zero vector draws nothing; false then.
    bool fleche(const TV2R& v, double xa, double za, double s)
    {
        if (v[0] == 0 && v[1] == 0)
            return false;
        const double xq = xa - v[0] * s;
        const double zq = za - v[1] * s;
        if (!fini(xq, zq, xa, za))
            return false;
        texte_.fleche(xq, zq, xa, za);
        emprise_.inclure(xq, zq);
        emprise_.inclure(xa, za);
        return true;
    }

    // The value of load v at the tail of its arrow, beginning there and
    // running to the right: above the tail of a weight, below the tail of an
    // upward or mostly horizontal load, so that the values of the loads of
    // one point part. No value reaches left of the arrows, where the level
    // marks stand.
    void valeur(const TV2R& v, double xa, double za, double s, FamilleCharge famille, bool repartie)
    {
        const double xq = xa - v[0] * s;
        const double zq = za - v[1] * s;
        const bool dessus = v[1] < 0 && std::abs(v[1]) >= std::abs(v[0]);
        texte_.etiquette(dessus ? QLatin1String("GB") : QLatin1String("GH"), xq, zq,
                         [&](Tampon& t) { ajouterTexteCharge(t, famille, v, repartie); });
    }

private:
    Texte& texte_;
    Emprise& emprise_;
};

// The distributed load intensities drawn, family by family: G, W, Q.
TV2R repartieG(const TSection& s) { return s.se_chargeRG; }
TV2R repartieW(const TSection& s) { return {s.se_chargeRW, 0}; }
TV2R repartieQ(const TSection& s) { return s.se_chargeRQ; }

// The largest component of the loads the options show. MaxCharge leaves out
// the wind point loads and every distributed load, so a buttress carrying only
// those would otherwise look unloaded.
double PlusGrandeChargeMontree(const TData& data, const OptionsDessin& options)
{
    if (!options.chargesAffichables())
        return 0;
    double m = 0;
    const auto prendre = [&m](bool montree, const TV2R& v) {
        if (montree)
            m = std::max({m, std::abs(v[0]), std::abs(v[1])});
    };
    const qsizetype n = data.Sections.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = data.Sections[i];
        const bool p = options.ponctuelles;
        prendre(p && options.permanentes, s.se_chargePG);
        prendre(p && options.neige, s.se_chargePS);
        prendre(p && options.vent, s.se_chargePW);
        prendre(p && options.exploitation, s.se_chargePQ);
        // The top section's distributed intensities end the diagram of the
        // section below, so they count whenever a section lies below.
        const bool r = options.reparties && n > 1;
        prendre(r && options.permanentes, s.se_chargeRG);
        prendre(r && options.vent, {s.se_chargeRW, 0});
        prendre(r && options.exploitation, s.se_chargeRQ);
    }
    return std::isfinite(m) ? m : 0;
}

} // namespace

std::uint32_t CouleurResultante(int niveau)
{
    switch (std::clamp(niveau, 0, 2)) {
    case 0:
        return 5296274;
    case 1:
        return 10079487;
    default:
        return 13408767;
    }
}

double FacteurEchelleCharges(int position)
{
    const double p = std::clamp(position, -100, 100);
    return p >= 0 ? 1 + p / 20 : 1 / (1 - p / 20);
}

std::uint32_t CouleurFamille(FamilleCharge famille)
{
    switch (famille) {
    case FamilleCharge::G:
        return 16711680; // #0000FF
    case FamilleCharge::S:
        return 12619776; // #0090C0
    case FamilleCharge::W:
        return 32768; // #008000
    case FamilleCharge::Q:
        return 13369548; // #CC00CC
    }
    return 0;
}

QString LettreFamille(FamilleCharge famille)
{
    static const QString lettres[] = {QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("W"),
                                      QStringLiteral("Q")};
    return lettres[static_cast<int>(famille)];
}

QString NomFamille(FamilleCharge famille)
{
    static const QString noms[] = {QStringLiteral("permanentes"), QStringLiteral("neige"), QStringLiteral("vent"),
                                   QStringLiteral("exploitation")};
    return noms[static_cast<int>(famille)];
}

// The texts are put together piece by piece: a drawing writes several of
// them per section, and a formatted argument costs more than the rest of it.
QString TexteCote(double niveau)
{
    Tampon t;
    ajouterTexteCote(t, niveau);
    return t.vue().toString();
}

QString TexteLongueurSection(double longueur)
{
    Tampon t;
    ajouterTexteLongueurSection(t, longueur);
    return t.vue().toString();
}

QString TexteCharge(FamilleCharge famille, const TV2R& charge, bool repartie)
{
    Tampon t;
    ajouterTexteCharge(t, famille, charge, repartie);
    return t.vue().toString();
}

double LongueurEchelleGraphique(double dimension)
{
    const double cible = dimension / 4;
    if (!std::isfinite(cible) || !(cible > 0))
        return 1;
    const double puissance = std::pow(10.0, std::floor(std::log10(cible)));
    for (const double m : {5.0, 2.0, 1.0})
        if (m * puissance <= cible * (1 + 1e-12))
            return m * puissance;
    return puissance;
}

QString TexteEchelleGraphique(double longueur)
{
    const int decimales = std::clamp(int(-std::floor(std::log10(longueur) + 1e-9)), 0, 12);
    Tampon t;
    ajouterNombreEtiquette(t, longueur, decimales);
    t << QLatin1String(" m");
    return t.vue().toString();
}

DessinContrefort ConstruireDessin(TData& data, const OptionsDessin& options)
{
    const bool resultats = options.resultatsAffiches();
    const bool charges = options.chargesAffichables();
    const bool ponctuelles = charges && options.ponctuelles;
    const bool reparties = charges && options.reparties;
    const bool montree[] = {charges && options.permanentes, charges && options.neige, charges && options.vent,
                            charges && options.exploitation};
    const double k = FacteurEchelleCharges(options.echelleCharges);

    if (data.Sections.isEmpty())
        data.Sections.append(TSection{});
    const QList<TSection>& sections = data.Sections;
    const qsizetype n = sections.size();

    const double H = (sections.last().se_niveau - sections.first().se_niveau) / 5;
    const double maxCharge = data.MaxCharge > 0 ? data.MaxCharge : PlusGrandeChargeMontree(data, options);
    data.EchCharges = echelle(H, maxCharge, k);
    data.EchEfforts = echelle(H, data.MaxEffortV, k);
    const double sc = data.EchCharges;
    const double se = data.EchEfforts;

    // Room for the usual lines of a section, so that the parts seldom grow.
    Texte contour;
    Texte interieur;
    Texte exterieur;
    Texte cotes;
    Texte chargesTexte;
    Texte resultantes;
    Texte cartouche;
    contour.reserver(40 + 40 * n);
    interieur.reserver(8 + 18 * n);
    exterieur.reserver(8 + 18 * n);
    // Each label line is some 40 to 60 characters: per section, a level
    // mark and a length; per load shown, its colour, arrow and value (and the
    // line of a distributed load); a resultant's colour, pen and arrow.
    cotes.reserver(60 + 140 * n);
    int ponctuellesMontrees = 0;
    int repartiesMontrees = 0;
    for (const FamilleCharge f : kFamillesCharges)
        if (montree[static_cast<int>(f)]) {
            ponctuellesMontrees += ponctuelles;
            repartiesMontrees += reparties && f != FamilleCharge::S;
        }
    chargesTexte.reserver((24 + 120 * ponctuellesMontrees + 160 * repartiesMontrees) * n);
    if (resultats)
        resultantes.reserver(72 * n);
    contour.ligne(QLatin1String("REPERE\t255"));
    contour.ligne(QLatin1String("COULEUR\t0"));
    interieur.ligne(QLatin1String("LIGNE"));
    exterieur.ligne(QLatin1String("LIGNE"));
    DessinContrefort dessin;
    dessin.etendue = {sections.first().se_posisec, sections.first().se_niveau,
                      sections.first().se_posisec + sections.first().se_htrsec, sections.last().se_niveau};
    Emprise emprise{dessin.etendue.xmin, dessin.etendue.xmax, dessin.etendue.ymin, dessin.etendue.ymax};
    Redacteur ecrire(chargesTexte, emprise);
    Redacteur ecrireResultante(resultantes, emprise);

    struct Famille {
        FamilleCharge famille;
        TV2R (*ponctuelle)(const TSection&);
        TV2R (*repartie)(const TSection&); // none for snow
    };
    static const Famille familles[] = {
        {FamilleCharge::G, [](const TSection& s) { return s.se_chargePG; }, repartieG},
        {FamilleCharge::S, [](const TSection& s) { return s.se_chargePS; }, nullptr},
        {FamilleCharge::W, [](const TSection& s) { return s.se_chargePW; }, repartieW},
        {FamilleCharge::Q, [](const TSection& s) { return s.se_chargePQ; }, repartieQ},
    };

    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        const double z = s.se_niveau;
        const double xi = s.se_posisec;
        const double xo = s.se_posisec + s.se_htrsec;
        contour.ligne(QLatin1String("LIGNE"));
        contour.point(xi, z);
        contour.point(xo, z);
        interieur.point(xi, z);
        exterieur.point(xo, z);
        dessin.etendue.xmin = std::min(dessin.etendue.xmin, xi);
        dessin.etendue.xmax = std::max(dessin.etendue.xmax, xo);
        emprise.inclure(xi, z);
        emprise.inclure(xo, z);

        const double xa = s.se_posicharge;
        if (ponctuelles) {
            ecrire.ligne(QLatin1String("EPTRAIT\t2"));
            if (sc > 0)
                for (const Famille& f : familles) {
                    const TV2R v = f.ponctuelle(s);
                    if (!montree[static_cast<int>(f.famille)] || (v[0] == 0 && v[1] == 0))
                        continue;
                    ecrire.couleur(CouleurFamille(f.famille));
                    if (ecrire.fleche(v, xa, z, sc))
                        ecrire.valeur(v, xa, z, sc, f.famille, false);
                }
        }
        // The top section is the last one of the list, whether or not a
        // calculation has marked it yet: there is no section above it.
        const bool sommet = i + 1 == n;
        if (reparties && !sommet) {
            ecrire.ligne(QLatin1String("EPTRAIT\t1"));
            const TSection& t = sections[i + 1];
            for (const Famille& f : familles) {
                if (!f.repartie || !montree[static_cast<int>(f.famille)] || sc <= 0)
                    continue;
                const TV2R ici = f.repartie(s);
                const TV2R dessus = f.repartie(t);
                ecrire.couleur(CouleurFamille(f.famille));
                if (ecrire.fleche(ici, xa, z, sc))
                    ecrire.valeur(ici, xa, z, sc, f.famille, true);
                const double x1 = xa - ici[0] * sc;
                const double z1 = z - ici[1] * sc;
                const double x2 = t.se_posicharge - dessus[0] * sc;
                const double z2 = t.se_niveau - dessus[1] * sc;
                if (!fini(x1, z1, x2, z2))
                    continue;
                ecrire.ligne(QLatin1String("LIGNE"));
                ecrire.point(x1, z1);
                ecrire.point(x2, z2);
                emprise.inclure(x1, z1);
                emprise.inclure(x2, z2);
            }
        }
        // The resultants come after every load: a load arrow never hides one.
        if (resultats) {
            const int niveau = std::max(s.se_maxExc.mx_statut, s.se_maxAng.mx_statut);
            ecrireResultante.couleur(CouleurResultante(niveau));
            ecrireResultante.ligne(QLatin1String("EPTRAIT\t2"));
            if (se > 0) {
                const TV3R& t = s.se_maxExc.mx_torsPondere;
                ecrireResultante.fleche({t[0], t[1]}, s.se_Xctr + s.se_maxExc.mx_valeur, z, se);
            }
        }
    }

    // Distances beside the drawing: a twentieth of its larger dimension.
    const double dimension = std::max(sections.last().se_niveau - sections.first().se_niveau,
                                      dessin.etendue.xmax - dessin.etendue.xmin);
    const double ecart = std::isfinite(dimension) && dimension > 0 ? dimension / 20 : 0.05;

    // Level marks: a grey line from each level out to the left of everything
    // drawn, the section's number and level there; its length beside its outer face.
    const double xCote = emprise.xmin - ecart;
    cotes.ligne(QStringLiteral("COULEUR\t") + QString::number(kCouleurRappels));
    cotes.ligne(QLatin1String("EPTRAIT\t1"));
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        cotes.ligne(QLatin1String("LIGNE"));
        cotes.point(xCote, s.se_niveau);
        cotes.point(std::min(s.se_posisec, s.se_posisec + s.se_htrsec), s.se_niveau);
    }
    cotes.ligne(QLatin1String("COULEUR\t0"));
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        cotes.etiquette(QLatin1String("DM"), xCote, s.se_niveau, [&](Tampon& t) {
            ajouterEntier(t, i + 1);
            t << QStringView(u"  \u25BD ");
            ajouterTexteCote(t, s.se_niveau);
        });
        cotes.etiquette(QLatin1String("GM"), std::max(s.se_posisec, s.se_posisec + s.se_htrsec), s.se_niveau,
                        [&](Tampon& t) { ajouterTexteLongueurSection(t, s.se_htrsec); });
    }

    // The scale bar under everything, from the left of the sections: its
    // length in drawing units is the length its label states.
    const double L = LongueurEchelleGraphique(dimension);
    const double x0 = dessin.etendue.xmin;
    const double yBarre = emprise.ymin - 1.5 * ecart;
    const double tic = L / 10;
    cartouche.ligne(QLatin1String("COULEUR\t0"));
    cartouche.ligne(QLatin1String("EPTRAIT\t2"));
    cartouche.ligne(QLatin1String("LIGNE"));
    cartouche.point(x0, yBarre);
    cartouche.point(x0 + L, yBarre);
    cartouche.ligne(QLatin1String("EPTRAIT\t1"));
    for (const double x : {x0, x0 + L / 2, x0 + L}) {
        cartouche.ligne(QLatin1String("LIGNE"));
        cartouche.point(x, yBarre);
        cartouche.point(x, yBarre + tic);
    }
    cartouche.etiquette(QLatin1String("CH"), x0, yBarre, QStringLiteral("0"));
    cartouche.etiquette(QLatin1String("CH"), x0 + L, yBarre, TexteEchelleGraphique(L));

    // The legend, in the corner of the area.
    const auto legende = [&](std::uint32_t couleur, const QString& texte) {
        cartouche.ligne(QStringLiteral("COULEUR\t") + QString::number(couleur));
        cartouche.ligne(QStringLiteral("LEGENDE\t") + texte);
    };
    // Short lines: the legend must leave the drawing most of a screen's width.
    legende(0, QStringLiteral("n  \u25BD cote : section n, niveau (m)"));
    legende(0, QStringLiteral("X : longueur de la section (m)"));
    if (ponctuelles || reparties) {
        for (const FamilleCharge f : kFamillesCharges)
            if (montree[static_cast<int>(f)])
                legende(CouleurFamille(f), QStringLiteral("\u2192 %1 : %2").arg(LettreFamille(f), NomFamille(f)));
        legende(0, QStringLiteral("charges H / V : daN, daN/m"));
    }
    if (resultats)
        legende(0, QStringLiteral("\u2192 résultante, couleur du niveau"));

    QStringList poussee;
    if (options.lignePoussee) {
        const int combinaison = options.combinaisonPoussee >= 0 ? options.combinaisonPoussee
                                                                : CombinaisonLignePousseeParDefaut(data);
        legende(kCouleurTiersCentral, QStringLiteral("\u2014 tiers central"));
        if (combinaison >= 0 && combinaison < int(LibellesCombinaisons().size())) {
            legende(kCouleurLignePoussee, options.combinaisonPoussee >= 0
                                              ? QStringLiteral("\u2014 ligne de poussée :")
                                              : QStringLiteral("\u2014 ligne de poussée (déterminante) :"));
            legende(kCouleurLignePoussee, QStringLiteral("    ") + LibellesCombinaisons()[combinaison]);
        }
        poussee = CommandesLignePoussee(data, combinaison);
    }

    qsizetype taillePoussee = 0;
    for (const QString& ligne : poussee)
        taillePoussee += ligne.size() + 2;
    dessin.texte.reserve(contour.texte().size() + interieur.texte().size() + exterieur.texte().size()
                         + cotes.texte().size() + chargesTexte.texte().size() + resultantes.texte().size()
                         + cartouche.texte().size() + taillePoussee);
    dessin.texte.append(contour.texte()).append(interieur.texte()).append(exterieur.texte());
    dessin.texte.append(cotes.texte()).append(chargesTexte.texte()).append(resultantes.texte());
    dessin.texte.append(cartouche.texte());
    for (const QString& ligne : poussee)
        dessin.texte.append(ligne).append(kCrLf);
    return dessin;
}

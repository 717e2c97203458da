// SPDX-License-Identifier: GPL-3.0-or-later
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

// Characters put end to end, each addition a few instructions, straight
// into the storage of the string that will hold them: a drawing writes some
// hundred thousand numbers and words, which a QString would take one call
// each, and a text of a megabyte or two that would otherwise be copied.
class Tampon {
public:
    Tampon& operator<<(char16_t c)
    {
        if (taille_ == texte_.size())
            agrandir(1);
        donnees_[taille_++] = QChar(c);
        return *this;
    }
    Tampon& operator<<(QStringView t)
    {
        const qsizetype n = t.size();
        if (texte_.size() - taille_ < n)
            agrandir(n);
        std::copy_n(t.data(), n, donnees_ + taille_);
        taille_ += n;
        return *this;
    }
    Tampon& operator<<(const QString& t) { return *this << QStringView(t); }
    Tampon& operator<<(QLatin1String t)
    {
        const qsizetype n = t.size();
        if (texte_.size() - taille_ < n)
            agrandir(n);
        for (qsizetype i = 0; i < n; ++i)
            donnees_[taille_ + i] = QChar(static_cast<unsigned char>(t[i].toLatin1()));
        taille_ += n;
        return *this;
    }
    // Room for that many characters in all, written or not.
    void reserver(qsizetype caracteres)
    {
        if (caracteres > texte_.size()) {
            texte_.resize(caracteres); // the characters beyond those written are not set
            donnees_ = texte_.data();
        }
    }
    // The text written, the room left over given back.
    QString texte() &&
    {
        texte_.truncate(taille_);
        texte_.squeeze();
        return std::move(texte_);
    }

private:
    void agrandir(qsizetype plus) { reserver(std::max(2 * texte_.size(), taille_ + plus + 64)); }

    QString texte_;
    QChar* donnees_ = nullptr;
    qsizetype taille_ = 0;
};

// The lines of the text, each ending with CR LF as it is written.
class Texte {
public:
    explicit Texte(Tampon& tampon) : texte_(tampon) {}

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
private:
    static constexpr QStringView kFinLigne = u"\r\n";

    // As AjouterDecimales writes it.
    void nombre(double v) { texte_ << TTexteDecimal(std::isfinite(v) ? v : 0.0, 3).Vue(); }

    Tampon& texte_;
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

// Writes the loads and the resultants and widens the extent to their
// arrows; without a text, only widens the extent (the level marks, written
// before the loads, stand left of every arrow).
class Redacteur {
public:
    Redacteur(Texte* texte, Emprise& emprise) : texte_(texte), emprise_(emprise) {}

    void ligne(QLatin1String texte)
    {
        if (texte_)
            texte_->ligne(texte);
    }
    void point(double x, double y)
    {
        if (texte_)
            texte_->point(x, y);
    }
    void inclure(double x, double y) { emprise_.inclure(x, y); }
    void couleur(std::uint32_t c)
    {
        if (!texte_)
            return;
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
                texte_->ligne(familles[i]);
                return;
            }
        texte_->ligne(ligneCouleur(c));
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
        if (texte_)
            texte_->fleche(xq, zq, xa, za);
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
        if (!texte_)
            return;
        const double xq = xa - v[0] * s;
        const double zq = za - v[1] * s;
        const bool dessus = v[1] < 0 && std::abs(v[1]) >= std::abs(v[0]);
        texte_->etiquette(dessus ? QLatin1String("GB") : QLatin1String("GH"), xq, zq,
                          [&](Tampon& t) { ajouterTexteCharge(t, famille, v, repartie); });
    }

private:
    Texte* texte_;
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
    return std::move(t).texte();
}

QString TexteLongueurSection(double longueur)
{
    Tampon t;
    ajouterTexteLongueurSection(t, longueur);
    return std::move(t).texte();
}

QString TexteCharge(FamilleCharge famille, const TV2R& charge, bool repartie)
{
    Tampon t;
    ajouterTexteCharge(t, famille, charge, repartie);
    return std::move(t).texte();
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
    return std::move(t).texte();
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

    DessinContrefort dessin;
    dessin.etendue = {sections.first().se_posisec, sections.first().se_niveau,
                      sections.first().se_posisec + sections.first().se_htrsec, sections.last().se_niveau};
    Emprise emprise{dessin.etendue.xmin, dessin.etendue.xmax, dessin.etendue.ymin, dessin.etendue.ymax};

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

    // The loads of section i: each arrow, its value, the diagram of a
    // distributed load up to the section above.
    const auto chargesSection = [&](qsizetype i, Redacteur& ecrire) {
        const TSection& s = sections[i];
        const double z = s.se_niveau;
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
                ecrire.inclure(x1, z1);
                ecrire.inclure(x2, z2);
            }
        }
    };
    // The resultant of section i.
    const auto resultanteSection = [&](qsizetype i, Redacteur& ecrire) {
        if (!resultats)
            return;
        const TSection& s = sections[i];
        const double z = s.se_niveau;
        const int niveau = std::max(s.se_maxExc.mx_statut, s.se_maxAng.mx_statut);
        ecrire.couleur(CouleurResultante(niveau));
        ecrire.ligne(QLatin1String("EPTRAIT\t2"));
        if (se > 0) {
            const TV3R& t = s.se_maxExc.mx_torsPondere;
            ecrire.fleche({t[0], t[1]}, s.se_Xctr + s.se_maxExc.mx_valeur, z, se);
        }
    };

    // First where everything drawn reaches, load arrows included: the level
    // marks stand left of it, and are written before the loads.
    {
        Redacteur etendre(nullptr, emprise);
        for (qsizetype i = 0; i < n; ++i) {
            const TSection& s = sections[i];
            const double xi = s.se_posisec;
            const double xo = s.se_posisec + s.se_htrsec;
            dessin.etendue.xmin = std::min(dessin.etendue.xmin, xi);
            dessin.etendue.xmax = std::max(dessin.etendue.xmax, xo);
            emprise.inclure(xi, s.se_niveau);
            emprise.inclure(xo, s.se_niveau);
            chargesSection(i, etendre);
            resultanteSection(i, etendre);
        }
    }

    // Then the text, part after part, in one string sized for the usual
    // lines of a section (label lines are some 40 to 60 characters): the
    // outline and the two faces; per section a level line, a level mark and
    // a length; per load shown, its colour, arrow and value (and the line of
    // a distributed load); a resultant's colour, pen and arrow.
    int ponctuellesMontrees = 0;
    int repartiesMontrees = 0;
    for (const FamilleCharge f : kFamillesCharges)
        if (montree[static_cast<int>(f)]) {
            ponctuellesMontrees += ponctuelles;
            repartiesMontrees += reparties && f != FamilleCharge::S;
        }
    Tampon tampon;
    tampon.reserver(2000 + (220 + 24 + 120 * ponctuellesMontrees + 160 * repartiesMontrees + (resultats ? 72 : 0)) * n);
    Texte texte(tampon);
    texte.ligne(QLatin1String("REPERE\t255"));
    texte.ligne(QLatin1String("COULEUR\t0"));
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        texte.ligne(QLatin1String("LIGNE"));
        texte.point(s.se_posisec, s.se_niveau);
        texte.point(s.se_posisec + s.se_htrsec, s.se_niveau);
    }
    texte.ligne(QLatin1String("LIGNE"));
    for (qsizetype i = 0; i < n; ++i)
        texte.point(sections[i].se_posisec, sections[i].se_niveau);
    texte.ligne(QLatin1String("LIGNE"));
    for (qsizetype i = 0; i < n; ++i)
        texte.point(sections[i].se_posisec + sections[i].se_htrsec, sections[i].se_niveau);

    // Distances beside the drawing: a twentieth of its larger dimension.
    const double dimension = std::max(sections.last().se_niveau - sections.first().se_niveau,
                                      dessin.etendue.xmax - dessin.etendue.xmin);
    const double ecart = std::isfinite(dimension) && dimension > 0 ? dimension / 20 : 0.05;

    // Level marks: a grey line from each level out to the left of everything
    // drawn, the section's number and level there; its length beside its outer face.
    const double xCote = emprise.xmin - ecart;
    texte.ligne(QStringLiteral("COULEUR\t") + QString::number(kCouleurRappels));
    texte.ligne(QLatin1String("EPTRAIT\t1"));
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        texte.ligne(QLatin1String("LIGNE"));
        texte.point(xCote, s.se_niveau);
        texte.point(std::min(s.se_posisec, s.se_posisec + s.se_htrsec), s.se_niveau);
    }
    texte.ligne(QLatin1String("COULEUR\t0"));
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = sections[i];
        texte.etiquette(QLatin1String("DM"), xCote, s.se_niveau, [&](Tampon& t) {
            ajouterEntier(t, i + 1);
            t << QStringView(u"  \u25BD ");
            ajouterTexteCote(t, s.se_niveau);
        });
        texte.etiquette(QLatin1String("GM"), std::max(s.se_posisec, s.se_posisec + s.se_htrsec), s.se_niveau,
                        [&](Tampon& t) { ajouterTexteLongueurSection(t, s.se_htrsec); });
    }

    // The loads and the resultants, over the level marks.
    {
        Emprise dejaConnue = emprise;
        Redacteur ecrire(&texte, dejaConnue);
        for (qsizetype i = 0; i < n; ++i)
            chargesSection(i, ecrire);
        for (qsizetype i = 0; i < n; ++i)
            resultanteSection(i, ecrire);
    }

    // The scale bar under everything, from the left of the sections: its
    // length in drawing units is the length its label states.
    const double L = LongueurEchelleGraphique(dimension);
    const double x0 = dessin.etendue.xmin;
    const double yBarre = emprise.ymin - 1.5 * ecart;
    const double tic = L / 10;
    texte.ligne(QLatin1String("COULEUR\t0"));
    texte.ligne(QLatin1String("EPTRAIT\t2"));
    texte.ligne(QLatin1String("LIGNE"));
    texte.point(x0, yBarre);
    texte.point(x0 + L, yBarre);
    texte.ligne(QLatin1String("EPTRAIT\t1"));
    for (const double x : {x0, x0 + L / 2, x0 + L}) {
        texte.ligne(QLatin1String("LIGNE"));
        texte.point(x, yBarre);
        texte.point(x, yBarre + tic);
    }
    texte.etiquette(QLatin1String("CH"), x0, yBarre, QStringLiteral("0"));
    texte.etiquette(QLatin1String("CH"), x0 + L, yBarre, TexteEchelleGraphique(L));

    // The legend, in the corner of the area.
    const auto legende = [&](std::uint32_t couleur, const QString& libelle) {
        texte.ligne(QStringLiteral("COULEUR\t") + QString::number(couleur));
        texte.ligne(QStringLiteral("LEGENDE\t") + libelle);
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

    for (const QString& ligne : poussee)
        texte.ligne(ligne);
    dessin.texte = std::move(tampon).texte();
    return dessin;
}

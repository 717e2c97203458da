// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/OutputTexts.h"

#include "settings/NoteTexts.h"

#include <QStringList>

namespace {

// One entry of the built-in French catalogue: a text's number and its UTF-16 literal, which has
// static storage for the whole run.
struct TexteFrancais {
    TexteSortie numero;
    const char16_t* texte;
};

// In the order of the file; a "%n" is a value the writer puts in its place.
const TexteFrancais kFrancais[] = {
    {TexteSortie::NoteDeCalcul, u"Note de calcul"},
    {TexteSortie::TitreDonnees, u"D O N N E E S"},
    {TexteSortie::TitreResultats, u"R E S U L T A T S"},
    {TexteSortie::TitreTorseursPermanents, u"Torseurs des charges permanentes non pondérés (kN, m)"},
    {TexteSortie::TitreTorseursVariables, u"Torseurs des charges variables non pondérés (kN, m)"},
    {TexteSortie::TitreMaximaContraintes, u"Maxima pondérés en contraintes (kN,m,MPa)"},
    {TexteSortie::TitreMaximaExcentricites, u"Maxima pondérés en excentricités (kN,m)"},
    {TexteSortie::TitreMaximaFrottement, u"Maxima pondérés en angle de frottement (kN,m,degré)"},
    {TexteSortie::Niveaux, u"SATISFAISANT\tACCEPTABLE\tNON CONFORME"},
    {TexteSortie::Section, u"section"},
    {TexteSortie::PoidsPropre, u"poids propre"},
    {TexteSortie::PoidsGoutterot, u"poids goutterot"},
    {TexteSortie::AdditPonctuelles, u"ch. addit. Ponctuelles"},
    {TexteSortie::AdditReparties, u"ch. addit. Réparties"},
    {TexteSortie::GTotal, u"G total"},
    {TexteSortie::Neige, u"ch. neige"},
    {TexteSortie::VentPonctuelles, u"ch. vent Ponctuelles"},
    {TexteSortie::VentReparties, u"ch. vent Réparties"},
    {TexteSortie::ExploitPonctuelles, u"ch. exploit. Ponctuelles"},
    {TexteSortie::ExploitReparties, u"ch. exploit. Réparties"},
    {TexteSortie::Combinaison, u"combinaison"},
    {TexteSortie::TorseurCdG, u"torseur au CdG de la section"},
    {TexteSortie::ContrainteNormale, u"contrainte normale"},
    {TexteSortie::Excentricite, u"excentricité"},
    {TexteSortie::AngleFrottement, u"angle de frottement"},
    {TexteSortie::NonCalc, u"non calc."},
    {TexteSortie::Soulevement, u"soulèvement : section %1, combinaison %2 (effort vertical pondéré %3 kN vers le haut)"},
    {TexteSortie::Document, u"Document"},
    {TexteSortie::EnregistreLe, u"Enregistré le"},
    {TexteSortie::Empreinte, u"Empreinte (SHA-256)"},
    {TexteSortie::AucuneEmpreinte, u"aucune : modifications non enregistrées"},
    {TexteSortie::Calcul, u"Calcul"},
    {TexteSortie::Repere, u"Repère"},
    {TexteSortie::Indice, u"Indice"},
    {TexteSortie::DateIndice, u"Date de l'indice"},
    {TexteSortie::Commentaires, u"Commentaires"},
    {TexteSortie::Programme, u"Programme"},
    {TexteSortie::EditeLe, u"Édité le"},
    {TexteSortie::Calculs, u"Calculs"},
    {TexteSortie::Affaire, u"Affaire"},
    {TexteSortie::Ouvrage, u"Ouvrage"},
    {TexteSortie::Client, u"Client"},
    {TexteSortie::Visa, u"Visa"},
    {TexteSortie::Nom, u"Nom"},
    {TexteSortie::Date, u"Date"},
    {TexteSortie::Signature, u"Signature"},
    {TexteSortie::EtabliPar, u"Établi par"},
    {TexteSortie::VerifiePar, u"Vérifié par"},
    {TexteSortie::ApprouvePar, u"Approuvé par"},
    {TexteSortie::Visas, u"Visas"},
    {TexteSortie::PageSur, u"page %1 / %2"},
    {TexteSortie::Page, u"page %1"},
    {TexteSortie::PiedCalcul, u"Calcul « %1 »"},
    {TexteSortie::PiedDocument, u"Rapport du document"},
    {TexteSortie::PiedEdition, u"%1 — édité le %2"},
    {TexteSortie::MarqueRetouche, u"Note retouchée manuellement"},
    {TexteSortie::IdentiteEmpreinte, u"%1 du %2, empreinte %3"},
    {TexteSortie::IdentiteModifiee, u"%1, modifications non enregistrées"},
    {TexteSortie::DocumentSansNom, u"(document sans nom)"},
    {TexteSortie::FormatDateHeure, u"dd/MM/yyyy 'à' HH:mm"},
    {TexteSortie::TitreNoteRetouchee, u"Note de calcul — %1"},
    {TexteSortie::TitreRapportCalcul, u"Note de calcul d'un contrefort en maçonnerie"},
    {TexteSortie::AvisRetouche, u"%1 : la note de calcul de ce rapport a été modifiée à la main dans la vue des résultats ; ses tableaux ne sont plus ceux que le calcul a produits."},
    {TexteSortie::SyntheseVerifications, u"Synthèse des vérifications"},
    {TexteSortie::AucuneSection, u"Aucune section : aucune vérification n'a été faite."},
    {TexteSortie::NonConformeSoulevement, u"NON CONFORME, %1"},
    {TexteSortie::ReserveSynthese, u"Réserve de charge (facteur sur les charges variables) : %1"},
    {TexteSortie::NonCalculee, u"non calculée"},
    {TexteSortie::PousseesVoutes, u"Poussées de voûtes et d'arcs : %1"},
    {TexteSortie::NumerotationSections, u"Sections numérotées de 1 (la plus basse) à %1 ; valeurs pondérées aux états limites ultimes, efforts en kN et m."},
    {TexteSortie::Resultat, u"Résultat : %1"},
    {TexteSortie::TitreDessin, u"Dessin du contrefort : données et résultats"},
    {TexteSortie::LegendeDessin, u"Axes en rouge ; chaque famille de charges à sa couleur, valeurs en daN (légende sur le dessin) ; résultantes des combinaisons retenues à la couleur de leur niveau : vert satisfaisant, orange acceptable, rose non conforme."},
    {TexteSortie::Verification, u"Vérification"},
    {TexteSortie::SectionTitre, u"Section"},
    {TexteSortie::CombinaisonTitre, u"Combinaison"},
    {TexteSortie::Valeur, u"Valeur"},
    {TexteSortie::Limite, u"Limite"},
    {TexteSortie::Taux, u"Taux"},
    {TexteSortie::Niveau, u"Niveau"},
    {TexteSortie::TitrePdfCalcul, u"Note de calcul - %1"},
    {TexteSortie::SujetPdfCalcul, u"Vérification d'un contrefort en maçonnerie : %1, %2"},
    {TexteSortie::DonneesRefusees, u"DONNÉES REFUSÉES"},
    {TexteSortie::TitreRapportDocument, u"Rapport de calcul de contreforts en maçonnerie"},
    {TexteSortie::Memo, u"Mémo"},
    {TexteSortie::SommaireCalculs, u"Sommaire des calculs"},
    {TexteSortie::AucunCalcul, u"Ce document ne contient aucun calcul."},
    {TexteSortie::DefinitionSommaire, u"Verdict : le niveau du calcul, le plus défavorable de toutes ses vérifications. %1 Taux : l'utilisation de la limite de cette vérification. Un calcul dont les données sont refusées n'est pas calculé et n'a pas de pages."},
    {TexteSortie::Verdict, u"Verdict"},
    {TexteSortie::VerificationDeterminante, u"Vérification déterminante"},
    {TexteSortie::ReserveCharge, u"Réserve de charge"},
    {TexteSortie::PousseesAdmissibles, u"Poussées admissibles"},
    {TexteSortie::PageTitre, u"Page"},
    {TexteSortie::VerificationSection, u"%1, section %2"},
    {TexteSortie::AucuneSectionSommaire, u"aucune section"},
    {TexteSortie::SansPoussee, u"sans poussée"},
    {TexteSortie::TitrePdfDocument, u"Rapport de calcul - %1"},
    {TexteSortie::SujetPdfDocument, u"vérification de contreforts en maçonnerie, %1 calcul(s)"},
    {TexteSortie::ContrainteNormaleTitre, u"Contrainte normale"},
    {TexteSortie::ExcentriciteTitre, u"Excentricité"},
    {TexteSortie::AngleFrottementTitre, u"Angle de frottement"},
    {TexteSortie::SoulevementTitre, u"Soulèvement"},
    {TexteSortie::AucuneCombinaison, u"aucune combinaison à vérifier"},
    {TexteSortie::PourcentResistance, u"%1 % de la résistance"},
    {TexteSortie::NonCalcBord, u"non calc. (résultante au bord de la section)"},
    {TexteSortie::LimiteContrainte, u"100 % de %1 MPa"},
    {TexteSortie::LimitesExcentricite, u"%1 m (L/6) ; %2 m (L/2)"},
    {TexteSortie::EffortVersLeHaut, u"%1 kN vers le haut"},
    {TexteSortie::AucunEffortVersLeHaut, u"aucun effort vers le haut"},
    {TexteSortie::DefinitionSynthese, u"Combinaison déterminante : pour chaque vérification, la plus défavorable des 25 combinaisons dans toutes les sections, chacune jugée seule (niveau le plus haut, puis taux d'utilisation de la limite le plus grand) ; les combinaisons qui soulèvent une section en sont exclues et rendent le calcul NON CONFORME."},
    {TexteSortie::AucuneReserve, u"aucune, les charges permanentes seules ne sont pas conformes"},
    {TexteSortie::ReserveReduite, u"%1 (conforme seulement avec des charges variables réduites)"},
    {TexteSortie::SansPousseePermanente, u"sans poussée horizontale permanente"},
    {TexteSortie::PousseesAucunePlage, u"poussées horizontales admissibles : aucune plage, non conforme telles quelles"},
    {TexteSortie::PousseesPlage, u"poussées horizontales admissibles de %1"},
    {TexteSortie::PlageFacteurs, u"×%1 à ×%2"},
    {TexteSortie::DefinitionReserve, u"La réserve de charge est le plus grand facteur λ, au centième, tel que pour tout facteur de 1 à λ appliqué ensemble à la neige, au vent et à l'exploitation (charges permanentes inchangées), chacune des 25 combinaisons reste conforme dans chaque section ; pour un calcul non conforme, le plus grand facteur inférieur à 1 tel que tout facteur de 0 à lui reste conforme."},
    {TexteSortie::DefinitionReservePoussee, u"Les poussées horizontales admissibles sont les facteurs μ, au centième, appliqués aux seules composantes horizontales des charges permanentes ponctuelles (poussées de voûtes et d'arcs), tout le reste inchangé, pour lesquels chacune des 25 combinaisons reste conforme dans chaque section, sur le plus grand intervalle contenant 1 (entre 0 et 100)."},
    {TexteSortie::TitreMethode, u"Hypothèses et méthode"},
    {TexteSortie::AxesSignesUnites, u"Axes, signes et unités"},
    {TexteSortie::MethodeAxes, u"Axe Z vertical vers le haut ; axe X horizontal, le contrefort du côté des X positifs, à droite de l'axe Z, qui figure son parement intérieur ; Y, la largeur des sections, perpendiculaire au dessin. Les sections sont décrites et numérotées de bas en haut, de 1 (la plus basse) à la dernière. Forces : FX horizontale, positive vers les X positifs ; FZ verticale, positive vers le haut, les poids étant donc négatifs. Moment MY d'une force (Fx, Fz) appliquée en x, à la hauteur z' au-dessus de la section : x·Fz − z'·Fx, pris au point de l'axe Z au niveau de la section, puis ramené au centre de la section pour les vérifications ; l'excentricité e = MY / FZ est la distance signée de la résultante au centre de la section."},
    {TexteSortie::MethodeUnites, u"Unités : niveaux en m ; longueurs, largeurs et positions saisies en cm ; masses volumiques en daN/m³ ; résistances en MPa ; angles en degrés ; charges ponctuelles en daN ; charges réparties en daN/ml ; poids du mur goutterot en daN/ml. La note donne les efforts en kN, les moments en kN·m, les excentricités en m, les contraintes en % de la résistance et les angles en degrés."},
    {TexteSortie::CombinaisonsELU, u"Combinaisons aux états limites ultimes"},
    {TexteSortie::MethodeCombinaisons, u"Chaque section est vérifiée sous les %1 combinaisons suivantes des torseurs non pondérés des charges permanentes (G, poids propre, goutterot et charges additionnelles), de neige (S), d'exploitation (Q) et de vent (W), ponctuelles et réparties."},
    {TexteSortie::VerificationsSection, u"Vérifications d'une section de longueur X et de largeur Y"},
    {TexteSortie::MethodeExcentricite, u"Excentricité : e = MY / FZ, au centre de la section. SATISFAISANT quand |e| < %1 (tiers central : toute la section est comprimée) ; ACCEPTABLE quand %1 ≤ |e| ≤ %2 ; NON CONFORME quand |e| > %2 (la résultante sort de la section). Taux d'utilisation : |e| / (%2)."},
    {TexteSortie::MethodeContrainte, u"Contrainte normale : la maçonnerie ne travaille qu'en compression, sur un bloc triangulaire de longueur 3c, c = %1 − |e| ; contrainte maximale σ = |FZ| / (%2 × Y × c) = 2·|FZ| / (3c·Y), rapportée à la résistance ELU de la maçonnerie. SATISFAISANT jusqu'à %3 % de la résistance, NON CONFORME au-delà ; une résultante au bord de la section (c = 0) n'a pas de longueur comprimée : « non calc. », NON CONFORME. Taux d'utilisation : σ / résistance."},
    {TexteSortie::MethodeFrottement, u"Angle de frottement : φ = arctan |FX / FZ|, comparé à l'angle de frottement interne de la maçonnerie au-dessus de la section. SATISFAISANT quand φ ne le dépasse pas, NON CONFORME au-delà. Taux d'utilisation : φ / angle de frottement interne."},
    {TexteSortie::MethodeSoulevement, u"Soulèvement : une combinaison qui laisse une section sous un effort vertical pondéré dirigé vers le haut (FZ > 0) la soulève ; la maçonnerie ne reprend pas de traction, et le calcul est alors NON CONFORME, quoi que disent les autres vérifications."},
    {TexteSortie::MethodeNiveau, u"Niveau du calcul : le plus défavorable des niveaux de toutes les vérifications, de toutes les sections, sous toutes les combinaisons."},
    {TexteSortie::Reserves, u"Réserves"},
    {TexteSortie::MethodeReserve, u"Réserve de charge : %1"},
    {TexteSortie::MethodePoussees, u"Poussées horizontales admissibles : %1"},
    {TexteSortie::NumeroCombinaison, u"n°"},
    {TexteSortie::SNeige, u"S (neige)"},
    {TexteSortie::QExploitation, u"Q (exploitation)"},
    {TexteSortie::WVent, u"W (vent)"},
    {TexteSortie::TitreDonneesRapport, u"Données"},
    {TexteSortie::CommentaireCalcul, u"Commentaire : %1"},
    {TexteSortie::SousTitreSections, u"Sections, de bas en haut, et maçonnerie au-dessus de chacune"},
    {TexteSortie::SousTitreCharges, u"Charges additionnelles par famille : G permanentes, S neige, W vent, Q exploitation"},
    {TexteSortie::ExplicationCharges, u"Positives selon les axes (X vers l'extérieur, Z vers le haut). Les charges ponctuelles s'appliquent au niveau de leur section, à la position donnée par rapport à l'axe Z ; les charges réparties varient linéairement de la valeur d'une section à celle de la section au-dessus. La neige n'a pas de charge répartie."},
    {TexteSortie::NiveauM, u"niveau (m)"},
    {TexteSortie::LongueurX, u"longueur X (cm)"},
    {TexteSortie::LargeurY, u"largeur Y (cm)"},
    {TexteSortie::ParementAxe, u"parement intérieur / axe Z (cm)"},
    {TexteSortie::MasseVolumique, u"masse volumique (daN/m³)"},
    {TexteSortie::ResistanceELU, u"résistance ELU (MPa)"},
    {TexteSortie::AngleFrottementDeg, u"angle de frottement (°)"},
    {TexteSortie::MurGoutterot, u"mur goutterot (daN/ml)"},
    {TexteSortie::DistanceGoutterot, u"distance du goutterot au parement (cm)"},
    {TexteSortie::CommentaireColonne, u"commentaire"},
    {TexteSortie::Position, u"position"},
    {TexteSortie::PonctuellesH, u"ponctuelles horizontales (daN)"},
    {TexteSortie::PonctuellesV, u"ponctuelles verticales (daN)"},
    {TexteSortie::RepartiesH, u"réparties horizontales (daN/ml)"},
    {TexteSortie::RepartiesV, u"réparties verticales (daN/ml)"},
    {TexteSortie::CleCommentaire, u"Commentaire"},
    {TexteSortie::CleNbSections, u"%1 SECTIONS (décrites de bas en haut du tolvane)"},
    {TexteSortie::CleSection, u"SECTION N° %1"},
    {TexteSortie::CleNiveau, u"niveau de la section (m)"},
    {TexteSortie::CleLongueur, u"longueur du tolvane suivant X (cm)"},
    {TexteSortie::CleLargeur, u"largeur du tolvane suivant Y (cm)"},
    {TexteSortie::CleParement, u"position du parement intérieur par rapport à l'axe Z (cm)"},
    {TexteSortie::CleMaconnerie, u"caractéristiques de la maçonnerie au-dessus de la section"},
    {TexteSortie::CleMasseVolumique, u"masse volumique (daN/m3)"},
    {TexteSortie::CleResistance, u"résistance ELU (MPa)"},
    {TexteSortie::CleAngle, u"angle de frottement interne (degré)"},
    {TexteSortie::ClePoidsGoutterot, u"poids de mur goutterot solidaire du tolvane (au ml, valeur >0, daN/ml)"},
    {TexteSortie::CleDistanceGoutterot, u"distance de cette charge au parement intérieur du tolvane (cm)"},
    {TexteSortie::CleChargesPonctuelles, u"Charges ponctuelles additionnelles (>0 selon repère, daN) :"},
    {TexteSortie::ClePositionCharges, u"position des charges verticales par rapport à l'axe Z (>0 selon X, cm)"},
    {TexteSortie::CleHorizontales, u"Horizontales :"},
    {TexteSortie::ClePermanente, u"permanente (G)"},
    {TexteSortie::CleNeige, u"neige (S)"},
    {TexteSortie::CleVent, u"vent (W)"},
    {TexteSortie::CleExploitation, u"exploitation (Q)"},
    {TexteSortie::CleVerticales, u"Verticales :"},
    {TexteSortie::CleChargesReparties, u"Charges réparties additionnelles (>0 selon repère, daN) :"},
    {TexteSortie::CleCommentaireSection, u"commentaire"},
};

} // namespace

// Built on the first call from kFrancais, keyed by each enum value as an int. The map is both the
// French fallback and the list of numbers a translation is asked for.
const std::map<int, QString>& TTextesSortie::CatalogueFrancais()
{
    // A function-local static, so C++ initialises it once even when several threads call first.
    static const std::map<int, QString> catalogue = [] {
        std::map<int, QString> c;
        // If a number appeared twice in kFrancais, emplace would keep its first text.
        for (const TexteFrancais& t : kFrancais)
            c.emplace(int(t.numero), QString::fromUtf16(t.texte));
        return c;
    }();
    // The reference stays valid for the rest of the run.
    return catalogue;
}

// Returns the French text of a number, or an empty string for a number outside the catalogue.
QString TTextesSortie::Francais(int numero)
{
    const auto& catalogue = CatalogueFrancais();
    const auto trouve = catalogue.find(numero);
    return trouve == catalogue.end() ? QString() : trouve->second;
}

// Takes, for one language of the table, only the numbers the French catalogue has. Numbers the
// catalogue lacks are never asked of the table.
TTextesSortie::TTextesSortie(const TTextesNdC& table, int ixLangue)
{
    // An index outside the table's languages returns here, before FLangue and FTextes are
    // assigned.
    if (ixLangue < 0 || ixLangue >= table.NbLangues())
        return;
    // The index has just been checked against NbLangues, so it is within the codes' range if
    // Codes() holds one code per language.
    FLangue = table.Codes().at(ixLangue);
    // The map is filled completely before it is moved into FTextes.
    auto textes = std::make_shared<std::map<int, QString>>();
    for (const auto& [numero, francais] : CatalogueFrancais()) {
        const QString texte = table.TexteLangue(numero, ixLangue);
        // An empty translation is left out, so operator() falls back to the French text for that
        // number.
        if (!texte.isEmpty())
            textes->emplace(numero, texte);
    }
    FTextes = std::move(textes);
}

// Lookup order: the language's text if the constructor stored one, else the French text, else an
// empty string for an unknown number.
QString TTextesSortie::operator()(TexteSortie numero) const
{
    // A null FTextes means no language texts were taken, and every text then comes from French.
    if (FTextes) {
        const auto trouve = FTextes->find(int(numero));
        if (trouve != FTextes->end())
            return trouve->second;
    }
    return Francais(int(numero));
}

// Levels 0, 1 and 2 are the three tab-separated words of Niveaux: SATISFAISANT, ACCEPTABLE, NON
// CONFORME in French. Any other level gives an empty string.
QString TTextesSortie::Niveau(int niveau) const
{
    if (niveau < 0 || niveau > 2)
        return {};
    // Example: a translation "OK\tFAIR" gives "OK" for 0 and "FAIR" for 1. Lacking a third word,
    // it gives the French "NON CONFORME" for 2. A word that is only blanks counts as missing, but
    // a kept word is returned untrimmed.
    const QStringList mots = (*this)(TexteSortie::Niveaux).split(u'\t');
    // A translation with fewer words keeps the French word of the level.
    if (niveau < mots.size() && !mots.at(niveau).trimmed().isEmpty())
        return mots.at(niveau);
    // The French entry has exactly three words, so at(niveau) is within range for levels 0 to 2.
    return Francais(int(TexteSortie::Niveaux)).split(u'\t').at(niveau);
}

// One French instance shared by every caller, built on first use by the default constructor.
const TTextesSortie& TextesFrancais()
{
    static const TTextesSortie francais;
    return francais;
}

// Builds a new object on each call from the note texts table and its active language index, so the
// next call sees a language change. An active index outside the table gives French texts.
TTextesSortie TextesLangueActive() { return TTextesSortie(TextesNdC(), TextesNdC().IxLangue()); }

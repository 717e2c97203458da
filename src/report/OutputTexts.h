// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>
#include <memory>

class TTextesNdC;

// The fixed texts of the calculation note and of the reports, in the language
// the user chose for the outputs. Each has its number in "textesndc.txt"; the
// French text is built in, so that a text the file lacks for a language, or a
// missing file, leaves the French one and never a hole. Only these outputs
// follow the language: the interface, the messages and the document files
// stay French.

enum class TexteSortie : int {
    NoteDeCalcul = 1,
    TitreDonnees = 2,
    TitreResultats = 3,
    TitreTorseursPermanents = 4,
    TitreTorseursVariables = 5,
    TitreMaximaContraintes = 6,
    TitreMaximaExcentricites = 7,
    TitreMaximaFrottement = 8,
    Niveaux = 9,
    Section = 10,
    PoidsPropre = 11,
    PoidsGoutterot = 12,
    AdditPonctuelles = 13,
    AdditReparties = 14,
    GTotal = 15,
    Neige = 16,
    VentPonctuelles = 17,
    VentReparties = 18,
    ExploitPonctuelles = 19,
    ExploitReparties = 20,
    Combinaison = 21,
    TorseurCdG = 22,
    ContrainteNormale = 23,
    Excentricite = 24,
    AngleFrottement = 25,
    NonCalc = 26,
    Soulevement = 27,
    Document = 30,
    EnregistreLe = 31,
    Empreinte = 32,
    AucuneEmpreinte = 33,
    Calcul = 34,
    Repere = 35,
    Indice = 36,
    DateIndice = 37,
    Commentaires = 38,
    Programme = 39,
    EditeLe = 40,
    Calculs = 41,
    Affaire = 42,
    Ouvrage = 43,
    Client = 44,
    Visa = 45,
    Nom = 46,
    Date = 47,
    Signature = 48,
    EtabliPar = 49,
    VerifiePar = 50,
    ApprouvePar = 51,
    Visas = 52,
    PageSur = 53,
    Page = 54,
    PiedCalcul = 55,
    PiedDocument = 56,
    PiedEdition = 57,
    MarqueRetouche = 58,
    IdentiteEmpreinte = 59,
    IdentiteModifiee = 60,
    DocumentSansNom = 61,
    FormatDateHeure = 62,
    TitreNoteRetouchee = 70,
    TitreRapportCalcul = 71,
    AvisRetouche = 72,
    SyntheseVerifications = 73,
    AucuneSection = 74,
    NonConformeSoulevement = 75,
    ReserveSynthese = 76,
    NonCalculee = 77,
    PousseesVoutes = 78,
    NumerotationSections = 79,
    Resultat = 80,
    TitreDessin = 81,
    LegendeDessin = 82,
    Verification = 83,
    SectionTitre = 84,
    CombinaisonTitre = 85,
    Valeur = 86,
    Limite = 87,
    Taux = 88,
    Niveau = 89,
    TitrePdfCalcul = 90,
    SujetPdfCalcul = 91,
    DonneesRefusees = 100,
    TitreRapportDocument = 101,
    Memo = 102,
    SommaireCalculs = 103,
    AucunCalcul = 104,
    DefinitionSommaire = 105,
    Verdict = 106,
    VerificationDeterminante = 107,
    ReserveCharge = 108,
    PousseesAdmissibles = 109,
    PageTitre = 110,
    VerificationSection = 111,
    AucuneSectionSommaire = 112,
    SansPoussee = 113,
    TitrePdfDocument = 114,
    SujetPdfDocument = 115,
    ContrainteNormaleTitre = 130,
    ExcentriciteTitre = 131,
    AngleFrottementTitre = 132,
    SoulevementTitre = 133,
    AucuneCombinaison = 134,
    PourcentResistance = 135,
    NonCalcBord = 136,
    LimiteContrainte = 137,
    LimitesExcentricite = 138,
    EffortVersLeHaut = 139,
    AucunEffortVersLeHaut = 140,
    DefinitionSynthese = 141,
    AucuneReserve = 150,
    ReserveReduite = 151,
    SansPousseePermanente = 152,
    PousseesAucunePlage = 153,
    PousseesPlage = 154,
    PlageFacteurs = 155,
    DefinitionReserve = 156,
    DefinitionReservePoussee = 157,
    TitreMethode = 160,
    AxesSignesUnites = 161,
    MethodeAxes = 162,
    MethodeUnites = 163,
    CombinaisonsELU = 164,
    MethodeCombinaisons = 165,
    VerificationsSection = 166,
    MethodeExcentricite = 167,
    MethodeContrainte = 168,
    MethodeFrottement = 169,
    MethodeSoulevement = 170,
    MethodeNiveau = 171,
    Reserves = 172,
    MethodeReserve = 173,
    MethodePoussees = 174,
    NumeroCombinaison = 175,
    SNeige = 176,
    QExploitation = 177,
    WVent = 178,
    TitreDonneesRapport = 190,
    CommentaireCalcul = 191,
    SousTitreSections = 192,
    SousTitreCharges = 193,
    ExplicationCharges = 194,
    NiveauM = 195,
    LongueurX = 196,
    LargeurY = 197,
    ParementAxe = 198,
    MasseVolumique = 199,
    ResistanceELU = 200,
    AngleFrottementDeg = 201,
    MurGoutterot = 202,
    DistanceGoutterot = 203,
    CommentaireColonne = 204,
    Position = 205,
    PonctuellesH = 206,
    PonctuellesV = 207,
    RepartiesH = 208,
    RepartiesV = 209,
    CleCommentaire = 220,
    CleNbSections = 221,
    CleSection = 222,
    CleNiveau = 223,
    CleLongueur = 224,
    CleLargeur = 225,
    CleParement = 226,
    CleMaconnerie = 227,
    CleMasseVolumique = 228,
    CleResistance = 229,
    CleAngle = 230,
    ClePoidsGoutterot = 231,
    CleDistanceGoutterot = 232,
    CleChargesPonctuelles = 233,
    ClePositionCharges = 234,
    CleHorizontales = 235,
    ClePermanente = 236,
    CleNeige = 237,
    CleVent = 238,
    CleExploitation = 239,
    CleVerticales = 240,
    CleChargesReparties = 241,
    CleCommentaireSection = 242,
};

class TTextesSortie {
public:
    // French, whatever the file says.
    TTextesSortie() = default;
    // The texts of the language at ixLangue in the table; French where the
    // table has no text of that language (and everywhere for a position
    // that is not the table's).
    TTextesSortie(const TTextesNdC& table, int ixLangue);

    // The text in the language; the French text when the language has none.
    QString operator()(TexteSortie numero) const;
    // The level's word: 0 "SATISFAISANT", 1 "ACCEPTABLE", 2 "NON CONFORME" in
    // French; empty for any other level.
    QString Niveau(int niveau) const;
    // Lower-case code of the language, "fr" for the built-in French.
    const QString& Langue() const { return FLangue; }

    // The built-in French text of an entry; empty for a number that is none.
    static QString Francais(int numero);
    // Every entry number the outputs use, in increasing order.
    static const std::map<int, QString>& CatalogueFrancais();

private:
    QString FLangue = QStringLiteral("fr");
    // The language's texts that replace the French ones; shared by copies.
    std::shared_ptr<const std::map<int, QString>> FTextes;
};

// The French texts every output falls back to.
const TTextesSortie& TextesFrancais();

// The texts of the application's current language ("Langue" menu).
TTextesSortie TextesLangueActive();

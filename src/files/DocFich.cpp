// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DocFich.h"

#include "files/AutoSaveRecovery.h"
#include "files/DocumentNames.h"
#include "files/DocumentReplacement.h"
#include "files/FileLocks.h"
#include "settings/WinReg.h"
#include "util/ApplicationFiles.h"
#include "util/DoUndo.h"
#include "util/Errors.h"
#include "util/FileDialogFilter.h"
#include "util/PlatformServices.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitreEnregistrer = QStringLiteral("enregistrer le document");
const QString kTitreOuvrir = QStringLiteral("ouvrir le document");

// Calls OnMaj when the operation ends, by whatever way it ends.
class MajALaFin {
public:
    explicit MajALaFin(std::function<void()> maj) : maj_(std::move(maj)) {}
    ~MajALaFin() { maj_(); }
    MajALaFin(const MajALaFin&) = delete;
    MajALaFin& operator=(const MajALaFin&) = delete;

private:
    std::function<void()> maj_;
};

// Nothing left once spaces and no-break spaces are removed.
bool estVide(const QString& path)
{
    return std::all_of(path.cbegin(), path.cend(), [](QChar c) { return c == u' ' || c == QChar(0x00A0); });
}

// The file may not be written: none of its write permissions is set, or this
// user may not write it.
bool attributLectureSeule(const QString& path)
{
    const QFileInfo info(path);
    const auto ecriture = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & ecriture) || !info.isWritable();
}

PlatformServices::Answer demanderOuiNon(const QString& question)
{
    return services().ask(question, PlatformServices::Buttons::YesNo);
}

} // namespace

TDocFich::TDocFich()
    : FSvg([this] { return FFicActif.get(); }, [this](TCtrlFic& rec, const QString& nom) { return EcrireSvg(rec, nom); },
           [this] { return ExtensionFichiers; })
{
}

TDocFich::~TDocFich()
{
    FSvg.Arreter();
    if (FFicActif && !FFicActif->FLectureSeule)
        Deverrouiller(FFicActif->FPathF);
}

void TDocFich::setDirDossDefaut(const QString& folder)
{
    QString path = folder.trimmed();
    if (path.isEmpty())
        path = QDir::currentPath();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    path = CheminComplet(path);
    if (!path.endsWith(u'/'))
        path += u'/';
    FDirDossDefaut = path;
}

void TDocFich::setFiltreModeles(const QString& filter)
{
    const QString trimmed = filter.trimmed();
    FFiltreModeles = trimmed.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(trimmed).absoluteFilePath());
}

QString TDocFich::PathFichier() const { return FFicActif ? FFicActif->FPathF : QString(); }

bool TDocFich::DocNouveau() const { return FFicActif && FFicActif->FDocNouveau; }

bool TDocFich::LectureSeule() const { return FFicActif && FFicActif->FLectureSeule; }

void TDocFich::setLectureSeule(bool readOnly)
{
    if (FFicActif)
        FFicActif->FLectureSeule = readOnly;
}

bool TDocFich::Modified() const { return FFicActif && FFicActif->Modified(); }

void TDocFich::setModified(bool modified)
{
    if (FFicActif)
        FFicActif->SetModified(modified);
}

QString TDocFich::DirWinTemp() const { return QDir::tempPath() + u'/'; }

QString TDocFich::FichierAide() const
{
    // Beside the executable, or where the installation put it.
    return NomFicAide.trimmed().isEmpty() ? QString() : CheminFichierApplication(NomFicAide.trimmed());
}

// Start-up and shut-down ---------------------------------------------------

void TDocFich::DebutAppli() { DebutAppli(QCoreApplication::arguments().mid(1)); }

void TDocFich::DebutAppli(const QStringList& arguments)
{
    MajALaFin maj([this] { Maj(); });
    FDemarrage.Debut(arguments, CompWinReg);
    if (OnDebutAppli)
        OnDebutAppli();
    if (const QString& fichier = FDemarrage.Ligne().FichierAOuvrir; !fichier.isEmpty())
        AutoOuvrir(fichier);
    else if (!ProposerNonEnregistres() && AutoOuvrirRecent && !Recents().isEmpty())
        OuvrirRecent(Recents().first());
}

void TDocFich::FinAppli()
{
    FSvg.Arreter();
    FDemarrage.Fin(CompWinReg);
    FSvg.Supprimer();
    DeverrouillerTousLesAcces();
}

void TDocFich::FinAppliInterrompue()
{
    FSvg.Arreter();
    QStringList garder;
    if (FFicActif && FFicActif->Modified() && !FFicActif->FLectureSeule) {
        FSvg.Sauvegarder(*FFicActif);
        garder << FSvg.NomSvg(*FFicActif);
    }
    FDemarrage.Fin(CompWinReg);
    FSvg.Supprimer(garder);
    DeverrouillerTousLesAcces();
}

// New, open, close ---------------------------------------------------------

bool TDocFich::Nouveau()
{
    MajALaFin maj([this] { Maj(); });
    if (!VerifierModifs())
        return false;
    FermerFicActif();

    auto rec = std::make_unique<TCtrlFic>();
    QString modele = ModeleNouveau.trimmed();
    if (!modele.isEmpty() && !FFiltreModeles.isEmpty())
        modele = QFileInfo(FFiltreModeles).absolutePath() + u'/' + modele;
    rec->PathNv = NomNouveauLibre();

    if (!OnNouveau)
        return false;
    Resultat cree;
    try {
        cree = OnNouveau(modele, rec->PathNv, rec.get());
    } catch (const std::exception&) {
        cree.ok = false;
    }
    if (!cree.ok)
        return false;
    if (cree.DU)
        rec->FCompDoUndo = cree.DU;
    rec->FDocNouveau = true;
    rec->FLectureSeule = false;
    rec->SetModified(false);
    FFicActif = std::move(rec);
    return EnregistrerNouveau ? EnregistrerFic(*FFicActif) : true;
}

bool TDocFich::NouveauDepuis(const QString& source)
{
    MajALaFin maj([this] { Maj(); });
    if (!OnLire || !VerifierModifs())
        return false;
    FermerFicActif();
    auto rec = std::make_unique<TCtrlFic>();
    rec->PathNv = NomNouveauLibre();
    // Read as a recovered version is: the content comes from source, the
    // document is the new name.
    rec->FFichierRecupere = source;
    Resultat lu;
    QString erreur;
    try {
        lu = OnLire(rec->PathNv, rec.get(), kLireEdition);
    } catch (const std::exception& e) {
        lu.ok = false;
        erreur = QString::fromUtf8(e.what());
    }
    rec->FFichierRecupere.clear();
    if (lu.DU)
        rec->FCompDoUndo = lu.DU;
    if (!lu.ok) {
        services().showMessage(QStringLiteral("Le document « %1 » n'a pas pu être copié dans un nouveau document.%2")
                                   .arg(QDir::toNativeSeparators(source), erreur.isEmpty() ? QString() : u'\n' + erreur),
                               PlatformServices::Icon::Warning);
        return false;
    }
    rec->FDocNouveau = true;
    rec->FLectureSeule = false;
    rec->SetModified(false);
    FFicActif = std::move(rec);
    if (OnAfterLire)
        OnAfterLire();
    return true;
}

QString TDocFich::NomNouveauLibre()
{
    const QString dossier = FDirDossDefaut.isEmpty() ? QDir::currentPath() + u'/' : FDirDossDefaut;
    // The counter runs for the whole life of the application: a discarded
    // NC02 is not offered again. Save as writes names in lower case, so
    // yesterday's NC01 is nc01.tolvane: a name is taken in any letter case.
    QString chemin;
    do {
        ++FNumNouveau;
        chemin = dossier + NomNouveau(FormatNouveau, FNumNouveau) + u'.' + ExtensionFichiers;
    } while (NomPrisSansCasse(chemin));
    return chemin;
}

bool TDocFich::ProposerNonEnregistres()
{
    MajALaFin maj([this] { Maj(); });
    if (!OnLire)
        return false;
    for (const QString& svg : FSvg.NonEnregistresAbandonnes(QDir::currentPath())) {
        const QString date = QFileInfo(svg).lastModified().toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm:ss"));
        const auto reponse = services().ask(
            QStringLiteral("Un document jamais enregistré a été conservé par la sauvegarde automatique "
                           "d'une session interrompue :\n  %1\n  du %2\n\n"
                           "Voulez-vous l'ouvrir ?\n"
                           "  Oui : l'ouvrir comme nouveau document, à enregistrer.\n"
                           "  Non : le supprimer ; ses modifications seront perdues.\n"
                           "  Annuler : le laisser pour plus tard.")
                .arg(QDir::toNativeSeparators(svg), date),
            PlatformServices::Buttons::YesNoCancel, TitreRecuperation());
        if (reponse == PlatformServices::Answer::No) {
            if (!FSvg.SupprimerNonEnregistre(svg))
                services().showMessage(QStringLiteral("La version enregistrée automatiquement « %1 » n'a pas pu être supprimée.")
                                           .arg(QDir::toNativeSeparators(svg)),
                                       PlatformServices::Icon::Warning);
            continue;
        }
        if (reponse != PlatformServices::Answer::Yes || !FSvg.PrendreNonEnregistre(svg))
            continue;
        if (!VerifierModifs())
            return false;
        FermerFicActif();
        auto rec = std::make_unique<TCtrlFic>();
        rec->PathNv = NomNouveauLibre();
        rec->FFichierRecupere = svg;
        Resultat lu;
        try {
            lu = OnLire(rec->PathNv, rec.get(), kLireEdition);
        } catch (const std::exception&) {
            lu.ok = false;
        }
        rec->FFichierRecupere.clear();
        if (lu.DU)
            rec->FCompDoUndo = lu.DU;
        if (!lu.ok) {
            services().showMessage(QStringLiteral("La version enregistrée automatiquement « %1 » n'a pas pu être lue ; "
                                                  "elle est laissée à sa place.")
                                       .arg(QDir::toNativeSeparators(svg)),
                                   PlatformServices::Icon::Warning);
            continue;
        }
        // A new document, holding changes never saved: the side file is now
        // this run's, replaced by its automatic saves.
        rec->FDocNouveau = true;
        rec->FFichierSvg = svg;
        rec->SetModified(true);
        FSvg.Adopter(svg);
        FFicActif = std::move(rec);
        if (OnAfterLire)
            OnAfterLire();
        return true;
    }
    return false;
}

bool TDocFich::Ouvrir(const QString& Nom)
{
    MajALaFin maj([this] { Maj(); });
    // The file is chosen first: a dialog cancelled leaves the current
    // document open, as a cancelled command leaves everything.
    QString PF;
    if (!Nom.isEmpty()) {
        PF = CheminComplet(Nom);
    } else {
        const auto choisi = services().openFileName(TitDialOuv.isEmpty() ? kTitreOuvrir : TitDialOuv, FDirDossDefaut,
                                                    FiltreDialogue(FiltreFichiers));
        if (!choisi || choisi->isEmpty())
            return DocActif();
        PF = CheminComplet(*choisi);
    }
    if (!VerifierModifs())
        return false;
    FermerFicActif();
    if (OuvrirFic(PF) && Nom.isEmpty() && FDirDossDefaut.isEmpty())
        setDirDossDefaut(QFileInfo(PF).absolutePath());
    return DocActif();
}

void TDocFich::AutoOuvrir(const QString& PF) { OuvrirFic(CheminComplet(PF)); }

bool TDocFich::OuvrirRecent(const QString& PF)
{
    MajALaFin maj([this] { Maj(); });
    if (!VerifierModifs())
        return false;
    FermerFicActif();
    OuvrirFic(PF);
    return DocActif();
}

bool TDocFich::OuvrirFic(const QString& PF)
{
    MajALaFin maj([this] { Maj(); });
    const QFileInfo info(PF);
    if (PF.isEmpty())
        return false;
    // A document named on the command line or in the recent list may have
    // been moved or deleted since: the user is told rather than left guessing.
    if (!info.exists() || info.isDir()) {
        services().showMessage(QStringLiteral("Le document « %1 » est introuvable.").arg(QDir::toNativeSeparators(PF)),
                               PlatformServices::Icon::Warning);
        return false;
    }
    if (!OnLire)
        return false;

    auto rec = std::make_unique<TCtrlFic>();
    bool ok = true;
    int mode = kLireEdition;
    if (attributLectureSeule(PF)) {
        if (demanderOuiNon(QStringLiteral("le fichier est en lecture seule, ouvrir quand même?"))
            != PlatformServices::Answer::Yes)
            return false;
        rec->FLectureSeule = true;
        mode = kLireLectureSeule;
    } else if (Path2HF(PF)) {
        ok = demanderOuiNon(PF + QStringLiteral(" :\r") + QStringLiteral("document déjà ouvert\r")
                            + QStringLiteral("voulez-vous l'ouvrir en double?"))
             == PlatformServices::Answer::Yes;
        rec->FLectureSeule = true;
        mode = kLireLectureSeule;
    } else if (VerrouillerAcces != TSetVerr::vfAucun && !Verrouiller(PF)) {
        ok = demanderOuiNon(PF + QStringLiteral(" :\r") + QStringLiteral("document en cours d'utilisation, ne peut être ouvert\r")
                            + QStringLiteral("voulez-vous l'ouvrir en lecture seule?\r")
                            + QStringLiteral("Remarque : vos modifications ne seront pas enregistrées"))
             == PlatformServices::Answer::Yes;
        rec->FLectureSeule = true;
        mode = kLireLectureSeule;
    }

    // A side file newer than the document holds changes that a session ended
    // abnormally before saving them: the user chooses the version to open. A
    // copy opened read-only leaves it to the session that edits the document.
    if (ok && mode == kLireEdition) {
        if (const auto svg = SvgAbandonne(PF, FSvg.Fichiers())) {
            switch (DemanderRecuperation(PF, *svg)) {
            case ChoixRecuperation::OuvrirVersionRecuperee: rec->FFichierRecupere = *svg; break;
            case ChoixRecuperation::OuvrirDocument: break;
            case ChoixRecuperation::NePasOuvrir: ok = false; break;
            }
        }
    }

    bool modif = false;
    const auto lire = [&] {
        Resultat lu;
        try {
            lu = OnLire(PF, rec.get(), mode);
        } catch (const std::exception&) {
            lu.ok = false;
        }
        if (lu.DU)
            rec->FCompDoUndo = lu.DU;
        ok = lu.ok;
        modif = lu.modif;
    };
    if (ok)
        lire();
    const QString recupere = rec->FFichierRecupere;
    rec->FFichierRecupere.clear();
    if (!ok && !recupere.isEmpty()) {
        // The application refused the side file (damaged, or no document at
        // all): the user still gets his document, and the side file stays.
        services().showMessage(QStringLiteral("La version enregistrée automatiquement « %1 » n'a pas pu être lue : "
                                              "le document est ouvert tel qu'il a été enregistré.")
                                   .arg(QDir::toNativeSeparators(recupere)),
                               PlatformServices::Icon::Warning);
        lire();
    } else if (ok && !recupere.isEmpty()) {
        // Recovered changes are unsaved changes. The side file now belongs to
        // this run: its automatic saves replace it and a normal end deletes it.
        modif = true;
        FSvg.Adopter(recupere);
    }
    if (!ok) {
        if (!rec->FLectureSeule)
            Deverrouiller(PF);
        return false;
    }
    // A second copy opened at start-up replaces the document the application
    // held: that one's lock goes with it.
    if (FFicActif) {
        const auto previous = std::move(FFicActif);
        if (!previous->FLectureSeule && previous->FPathF != PF)
            Deverrouiller(previous->FPathF);
    }
    rec->FDocNouveau = false;
    rec->FDocActif = true;
    AjouterRecent(PF);
    rec->FPathF = PF;
    rec->SetModified(modif);
    FFicActif = std::move(rec);
    if (OnAfterLire)
        OnAfterLire();
    return true;
}

TCtrlFic* TDocFich::Path2HF(const QString& PF) const
{
    // Two spellings of a path that differ in letter case are two files here.
    return FFicActif && !PF.isEmpty() && FFicActif->FPathF == PF ? FFicActif.get() : nullptr;
}

bool TDocFich::VerifierModifs()
{
    if (!FFicActif || !FFicActif->Modified())
        return true;
    const QString nom = FFicActif->FDocNouveau ? FFicActif->PathNv : FFicActif->FPathF;
    const auto answer = services().ask(nom + QStringLiteral(" : \r")
                                           + QStringLiteral("  les modifications de ce document ne sont pas enregistrées ;\r\n")
                                           + QStringLiteral("  faut-il les enregistrer ?"),
                                       PlatformServices::Buttons::YesNoCancel);
    switch (answer) {
    case PlatformServices::Answer::Yes:
        return FFicActif->FLectureSeule ? EnregistrerSous() : Enregistrer();
    case PlatformServices::Answer::No:
        return true;
    default:
        return false;
    }
}

bool TDocFich::Fermer(bool CheckSiModifie)
{
    MajALaFin maj([this] { Maj(); });
    if (CheckSiModifie && !VerifierModifs())
        return false;
    FermerFicActif();
    return true;
}

void TDocFich::FermerFicActif()
{
    MajALaFin maj([this] { Maj(); });
    if (!FFicActif)
        return;
    const auto rec = std::move(FFicActif);
    rec->SetModified(false);
    if (OnInit)
        OnInit();
    if (!rec->FLectureSeule)
        Deverrouiller(rec->FPathF);
}

// Save ---------------------------------------------------------------------

bool TDocFich::Enregistrer()
{
    MajALaFin maj([this] { Maj(); });
    return FFicActif ? EnregistrerFic(*FFicActif) : true;
}

bool TDocFich::EnregistrerSous()
{
    MajALaFin maj([this] { Maj(); });
    return FFicActif ? EnregistrerSousFic(*FFicActif) : false;
}

bool TDocFich::Renommer()
{
    if (!FFicActif)
        return false;
    const QString ancien = FFicActif->FPathF;
    const bool ok = EnregistrerSous();
    if (ok && !estVide(ancien) && FFicActif && ancien != FFicActif->FPathF)
        QFile::remove(ancien);
    return ok;
}

bool TDocFich::EnregistrerFic(TCtrlFic& rec)
{
    MajALaFin maj([this] { Maj(); });
    if (estVide(rec.FPathF) || rec.FLectureSeule)
        return EnregistrerSousFic(rec);
    return EcrireFic(rec, {});
}

bool TDocFich::EnregistrerSousFic(TCtrlFic& rec)
{
    MajALaFin maj([this] { Maj(); });
    const QString filtre = FiltreFichiersEcriture.isEmpty() ? FiltreFichiers : FiltreFichiersEcriture;
    const QString propose = CheminComplet(rec.FPathF.isEmpty() ? rec.PathNv : rec.FPathF);
    // The dialog does not ask about replacing a file: the question below does, once.
    const auto choisi = services().saveFileName(TitDialEnr.isEmpty() ? kTitreEnregistrer : TitDialEnr, propose,
                                                FiltreDialogue(filtre), PlatformServices::Replace::CallerAsks);
    if (!choisi || estVide(*choisi))
        return false;
    const int entree = EntreeFiltrePourNom(filtre, *choisi);
    const QString nom = CheminComplet(NomEnregistrerSous(CheminComplet(*choisi), filtre, entree));
    // Replacing is renaming over the file: the system would let a protected
    // file go without a word.
    if (QFileInfo::exists(nom) && attributLectureSeule(nom)) {
        services().showMessage(QStringLiteral("Le fichier « %1 » est protégé en écriture : il ne peut pas être remplacé.\r"
                                              "Choisissez un autre nom.")
                                   .arg(QDir::toNativeSeparators(nom)),
                               PlatformServices::Icon::Warning);
        return false;
    }
    if (QFileInfo::exists(nom)
        && demanderOuiNon(nom + QStringLiteral(" :\r ce fichier existe déjà ; voulez-vous le remplacer?"))
               != PlatformServices::Answer::Yes)
        return false;
    rec.TypeFichier = entree;
    return EcrireFic(rec, nom);
}

bool TDocFich::EcrireFic(TCtrlFic& rec, const QString& nouveauNom)
{
    MajALaFin maj([this] { Maj(); });
    if (!OnEcrire)
        return false;
    const bool nouveau = !estVide(nouveauNom);
    const QString PF = nouveau ? nouveauNom : rec.FPathF;
    const bool verrouNouveau = nouveau && VerrouillerAcces != TSetVerr::vfAucun;
    if (verrouNouveau && !Verrouiller(PF)) {
        services().showMessage(QStringLiteral("document en cours d'utilisation, ne peut être remplacé"));
        return false;
    }

    // The document keeps its lock on its current path until the new file is
    // written: a failed save as leaves it exactly as it was.
    Resultat ecrit;
    try {
        ecrit = nouveau ? Ecrire(PF, rec, kEcrireNouveauChemin) : EcrireSurPlace(rec);
    } catch (...) {
        if (verrouNouveau)
            Deverrouiller(PF);
        throw;
    }
    if (!ecrit.ok) {
        if (verrouNouveau)
            Deverrouiller(PF);
        return false;
    }
    if (nouveau) {
        if (PF != rec.FPathF && !rec.FLectureSeule && VerrouillerAcces != TSetVerr::vfAucun)
            Deverrouiller(rec.FPathF);
        // Written under a path whose lock it now holds (a new one, or its own
        // once the other user let it go), the document is no copy any more: it
        // is saved there from now on and its lock is released when it closes.
        rec.FLectureSeule = false;
    }
    rec.FDocNouveau = false;
    rec.SetModified(ecrit.modif);
    AjouterRecent(PF);
    if (PF != rec.FPathF)
        rec.FPathF = PF;
    return true;
}

TDocFich::Resultat TDocFich::Ecrire(const QString& PF, TCtrlFic& rec, int mode)
{
    const Resultat ecrit = OnEcrire(PF, &rec, mode);
    if (ecrit.DU)
        rec.FCompDoUndo = ecrit.DU;
    return ecrit;
}

TDocFich::Resultat TDocFich::EcrireSurPlace(TCtrlFic& rec)
{
    const QString document = rec.FPathF;
    // What saves of this program killed midway left in the folder.
    SupprimerTemporairesAbandonnes(QFileInfo(document).absolutePath());
    DocumentReplacement remplacement(document);
    if (const auto raison = remplacement.Preparer()) {
        services().showMessage(QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : %2").arg(document, *raison));
        return {};
    }
    // The application's writer marks the document saved; until the new file
    // is in place it is not.
    const bool etaitModifie = rec.Modified();
    const auto remettreModifie = [&] {
        if (etaitModifie && !rec.Modified())
            rec.SetModified(true);
    };
    Resultat ecrit;
    try {
        ecrit = Ecrire(remplacement.CheminTemporaire(), rec, kEcrireChemin);
    } catch (const EInOutError& e) {
        remettreModifie();
        // The user knows the document by its name, not by the temporary one.
        QString message = e.message();
        throw EInOutError(message.replace(remplacement.CheminTemporaire(), document));
    } catch (...) {
        remettreModifie();
        throw;
    }
    if (!ecrit.ok) {
        remettreModifie();
        return {};
    }
    const QString bak = CheminBak(document, FExtBak);
    if (!bak.isEmpty() && !remplacement.FaireBak(bak))
        services().showMessage(QStringLiteral("erreur à la création du bak de ") + document);
    if (const auto raison = remplacement.MettreEnPlace()) {
        remettreModifie();
        services().showMessage(QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : %2").arg(document, *raison));
        return {};
    }
    if (OnEnPlace)
        OnEnPlace();
    return ecrit;
}

// Recent documents ---------------------------------------------------------

void TDocFich::AjouterRecent(const QString& PF) { FRecents.Ajouter(PF, MaxHisto); }

void TDocFich::GetHistoF()
{
    if (CompWinReg && !NomHisto.isEmpty())
        FRecents.ChargerTexte(CompWinReg->GetStr(NomHisto), MaxHisto);
}

void TDocFich::PutHistoF()
{
    if (CompWinReg && !NomHisto.isEmpty())
        CompWinReg->PutStr(NomHisto, FRecents.TexteEnregistre());
}

// Automatic save -----------------------------------------------------------

bool TDocFich::EcrireSvg(TCtrlFic& rec, const QString& nomSvg)
{
    return OnEcrire && Ecrire(nomSvg, rec, kEcrireSvgAuto).ok;
}

// Locks --------------------------------------------------------------------

bool TDocFich::Verrouiller(const QString& PF) { return VerrouillerAccesAuFichier(PF, int(VerrouillerAcces)); }

void TDocFich::Deverrouiller(const QString& PF)
{
    if (!estVide(PF))
        DeverrouillerAccesAuFichier(PF);
}

void TDocFich::Maj()
{
    if (OnMaj)
        OnMaj();
}

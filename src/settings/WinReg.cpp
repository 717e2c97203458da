// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WinReg.h"

#include "settings/IniSettingsFile.h"
#include "settings/RegistrySettings.h"
#include "util/Errors.h"
#include "util/PlatformServices.h"
#include "util/TextFields.h"
#include "util/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <exception>

namespace {

// The main window's component, found by the forms as they would find the
// main window itself.
QPointer<TWinReg> principal;

// An ETolvane carries its own message; any other std::exception falls back to what(), read as
// UTF-8.
QString MessageException(const std::exception& e)
{
    if (const auto* tolvane = dynamic_cast<const ETolvane*>(&e))
        return tolvane->message();
    return QString::fromUtf8(e.what());
}

void Signaler(const QString& message, PlatformServices::Icon icon = PlatformServices::Icon::Error)
{
    services().showMessage(message, icon);
}

} // namespace

bool ToucheCtrlEnfoncee()
{
    // Without a QGuiApplication, as in a console run, no keyboard state can be asked, so the key
    // counts as up.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// The query defaults to the real keyboard; setControlKeyQuery can replace it before ChargeReg
// reads it.
TWinReg::TWinReg(Role role) : FRole(role), FControlKeyQuery(ToucheCtrlEnfoncee)
{
    // The latest main-window component becomes the one Principal returns; the QPointer turns null
    // when it is destroyed.
    if (FRole == Role::MainWindow)
        principal = this;
}

TWinReg::~TWinReg() = default;

TWinReg* TWinReg::Principal() { return principal.data(); }

void TWinReg::SetFenetre(std::unique_ptr<PlacedWindow> window)
{
    FFenetre = std::move(window);
    // A null window leaves FCleFiche as it was.
    if (FFenetre)
        FCleFiche = FFenetre->formName();
}

QString TWinReg::NomAppliEffectif() const
{
    // A name of only blanks counts as none; "/opt/outil.tar.bin" gives "outil.tar", since
    // completeBaseName drops only the last suffix.
    if (!FNomAppli.trimmed().isEmpty())
        return FNomAppli;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString TWinReg::DossierINI() const
{
    return FDossierINI.isEmpty() ? QCoreApplication::applicationDirPath() : FDossierINI;
}

void TWinReg::SetCleFiche(const QString& cle)
{
    // "Ma Fiche" becomes "MaFiche"; an empty key takes the window's name, or keeps the old key
    // when there is no window.
    if (!cle.isEmpty())
        FCleFiche = QString(cle).remove(u' ');
    else if (FFenetre)
        FCleFiche = FFenetre->formName();
}

// Only ChargeReg sets FMainWR, so every other component looks up Principal at each call and
// follows whichever main component lives.
TWinReg* TWinReg::MainWR() const { return FMainWR ? FMainWR.data() : Principal(); }

SettingsStore* TWinReg::Store() const
{
    // The store exists only once the main component's ChargerLeRegistre has made it.
    const TWinReg* main = MainWR();
    return main ? main->FStore.get() : nullptr;
}

void TWinReg::ChoisirConfig(int numcfg)
{
    FNumConfig = numcfg;
    // Configuration 3 gives "CONFIG_3"; 0 gives an empty key.
    FCleConfig = numcfg != 0 ? QStringLiteral("CONFIG_%1").arg(numcfg) : QString();
}

void TWinReg::ChoisirConfigPourRanger(int numcfg)
{
    // A negative number keeps the configuration that was loaded.
    if (numcfg >= 0)
        ChoisirConfig(numcfg);
}

void TWinReg::Minimiser()
{
    if (!FFenetre)
        return;
    // Only the state changes; the normal rectangle is kept for when the window is restored.
    WindowPlacement placement = FFenetre->placement();
    placement.state = WindowPlacement::State::Minimised;
    FFenetre->setPlacement(placement);
}

void TWinReg::ChargeReg(int numcfg)
{
    // A form that calls this is warned, yet the load goes on and makes that form the store's
    // holder.
    if (FRole != Role::MainWindow)
        Signaler(QStringLiteral("erreur CWinReg : seule MainForm peut appeler ChargeReg"));
    // Set before loading, so Store and ChargeFenReg resolve to this component.
    FMainWR = this;
    // Kept false until the whole load succeeds, so a failed load never lets RangeReg write over
    // the stored settings.
    FLoadOK = false;
    ChoisirConfig(numcfg);
    try {
        ChargerLeRegistre();
        // The other forms are created on demand and load their own settings.
        ChargeFenReg(QString());
        FLoadOK = true;
        // The window is minimised on success and on failure alike, before the exception is passed
        // on.
        if (FOuvrirReduit)
            Minimiser();
    } catch (...) {
        Signaler(QStringLiteral("erreur au chargement du registre"));
        if (FOuvrirReduit)
            Minimiser();
        throw;
    }
}

bool TWinReg::RangeReg(int numcfg)
{
    // A store that was never loaded would wipe out the user's settings.
    if (!FLoadOK)
        return true;
    if (FRole != Role::MainWindow)
        Signaler(QStringLiteral("erreur CWinReg : seule MainForm peut appeler RangeReg"));
    // RangeReg(-1) writes back into the configuration that was loaded; RangeReg(2) switches to
    // "CONFIG_2" first.
    ChoisirConfigPourRanger(numcfg);
    RangeFenReg();
    return RangerLeRegistre();
}

void TWinReg::ChargeRegLocal(int numcfg)
{
    // The store is not reloaded; the form reads whatever the main component holds.
    FLoadOK = false;
    ChoisirConfig(numcfg);
    try {
        ChargeFenReg(QString());
        FLoadOK = true;
    } catch (...) {
        Signaler(QStringLiteral("erreur au chargement du registre"));
        throw;
    }
}

bool TWinReg::RangeRegLocal(int numcfg)
{
    if (!FLoadOK)
        return true;
    ChoisirConfigPourRanger(numcfg);
    RangeFenReg();
    // Unlike ChargeReg, this does not set FMainWR, so the holder is found through Principal.
    TWinReg* main = MainWR();
    // Only a store that was wholly loaded is written out.
    if (!main || !main->FLoadOK)
        return true;
    return main->RangerLeRegistre();
}

void TWinReg::ChargeFenReg(const QString& CleFicheForcee)
{
    if (!FFenetre)
        return;
    // With no main component nothing is read, and the window keeps its place.
    const TWinReg* main = MainWR();
    if (!main)
        return;
    // Unlike SetCleFiche, a forced key is used as given, spaces included.
    FCleFiche = CleFicheForcee.isEmpty() ? FFenetre->formName() : CleFicheForcee;
    try {
        const WindowPlacement current = FFenetre->placement();
        WindowPlacement placement = current;
        // When Ctrl was held at load, stored values are skipped, but the current placement still
        // goes through both fits below.
        if (!main->FInitAlign) {
            // 0, from an absent or unreadable value, keeps the current resolution, 96 unless set.
            if (const int ppi = GetLong(QStringLiteral("PixelsPerInchDsgn"), 0); ppi != 0)
                FPixelsPerInchDsgn = ppi;
            const QString stored = GetStr(QStringLiteral("WinLTWH"));
            if (!stored.isEmpty()) {
                // A text without a readable rectangle changes only the state and keeps the current
                // normal rectangle.
                const StoredPlacement read = LirePlacement(stored);
                placement.state = read.state;
                if (read.normal)
                    placement.normal = *read.normal;
            }
        }
        // The desktop fit keeps 50 pixels on the whole virtual screen before the screen fit below
        // trims the size.
        placement.normal = GarderSurBureau(placement.normal, FFenetre->desktop());
        // A placement stored on a larger screen, or on one that is gone, is
        // fitted to the screen the window opens on.
        placement.normal = AjusterAEcran(placement.normal, FFenetre->ecran(placement.normal), FFenetre->tailleMinimale());
        // A window left alone keeps the place the desktop gives it.
        if (placement != current)
            FFenetre->setPlacement(placement);

        // Padding with "FFF" makes a missing or short value read as no refusal and ensures three
        // letters: a stored "T" gives T, F, F.
        const QString refusals = GetStr(QStringLiteral("NoAutoAssociation")) + QStringLiteral("FFF");
        for (int i = 0; i < 3; ++i)
            FAutoFiles[std::size_t(i)].NoAutoAssoc = refusals[i] == u'T';

        // The hook runs inside the try, so a std::exception it throws is reported here; exceptions
        // of other types pass on.
        if (FOnChargeReg)
            FOnChargeReg();
    } catch (const std::exception& e) {
        // One form's failure costs neither the others nor the start-up.
        Signaler(MessageException(e) + QStringLiteral(" dans ") + FFenetre->formName()
                 + QStringLiteral(",TWinReg.ChargeFenReg"));
    }
}

void TWinReg::RangeFenReg()
{
    if (!FFenetre || !MainWR())
        return;
    // A key set by the last ChargeFenReg or SetCleFiche is kept.
    if (FCleFiche.isEmpty())
        FCleFiche = FFenetre->formName();
    try {
        PutLong(QStringLiteral("PixelsPerInchDsgn"), FPixelsPerInchDsgn);
        PutStr(QStringLiteral("WinLTWH"), TextePlacement(FFenetre->placement()));
        // The refusals are written only when an AutoFile has a non-blank extension; otherwise the
        // stored value stays as it was.
        const bool described = std::any_of(FAutoFiles.begin(), FAutoFiles.end(),
                                           [](const TAutoFile& f) { return !f._1ext.trimmed().isEmpty(); });
        if (described) {
            QString refusals;
            for (const TAutoFile& f : FAutoFiles)
                refusals += f.NoAutoAssoc ? u'T' : u'F';
            PutStr(QStringLiteral("NoAutoAssociation"), refusals);
        }
        if (FOnRangeReg)
            FOnRangeReg();
    } catch (const std::exception& e) {
        Signaler(MessageException(e) + QStringLiteral(" dans ") + FFenetre->formName()
                 + QStringLiteral(",TWinReg.RangeFenReg"));
    }
}

QString TWinReg::GetStr(const QString& NomValeur) const
{
    const SettingsStore* store = Store();
    // The key is the form key, a TAB and the name, compared ignoring case by the store.
    return store ? store->value(CleValeur(FCleFiche, NomValeur)) : QString();
}

int TWinReg::GetLong(const QString& NomValeur, int defaut) const
{
    // An empty or unreadable text falls back to defaut.
    return LireEntier(GetStr(NomValeur)).value_or(defaut);
}

double TWinReg::GetDouble(const QString& NomValeur, double defaut) const
{
    return LireNombre(GetStr(NomValeur)).value_or(defaut);
}

void TWinReg::PutStr(const QString& NomValeur, const QString& DonneesValeur)
{
    if (SettingsStore* store = Store())
        store->setValue(CleValeur(FCleFiche, NomValeur), DonneesValeur);
}

void TWinReg::PutLong(const QString& NomValeur, int DonneesValeur)
{
    PutStr(NomValeur, QString::number(DonneesValeur));
}

void TWinReg::PutDouble(const QString& NomValeur, double DonneesValeur)
{
    PutStr(NomValeur, TexteReel(DonneesValeur));
}

bool TWinReg::LireIni()
{
    const QString app = NomAppliEffectif();
    const QString folder = DossierINI();
    // The first candidate that yields text wins: this configuration's user file, the user file
    // without configuration, the application's INI in the folder, then the generic path.
    const QString candidates[] = {
        NomFichierIniUtilisateur(folder, app, FCleConfig),
        NomFichierIniUtilisateur(folder, app, QString()),
        QDir(folder).filePath(app + QStringLiteral(".INI")),
        FPathINILecGenerique,
    };
    for (const QString& fileName : candidates) {
        // The generic path is empty unless set.
        if (fileName.isEmpty())
            continue;
        const QString text = LireFichierTexte(fileName);
        // An empty file counts as absent, and the search goes on.
        if (!text.isEmpty()) {
            LireTexteIni(text, *FStore);
            return true;
        }
    }
    return false;
}

void TWinReg::ChargerLeRegistre()
{
    // The key is read once per load and kept for every form's ChargeFenReg this run.
    FInitAlign = FControlKeyQuery && FControlKeyQuery();
    // A second load reuses the store object, so pointers from Store stay valid while its values
    // are cleared.
    if (FStore)
        FStore->clear();
    else
        FStore = std::make_unique<SettingsStore>();

    // In INI mode the per-user store is still read when no INI file yields text.
    if (!FfichierINI || !LireIni())
        LireRegistre(NomAppliEffectif(), FCleConfig, *FStore);

    // Placements are not restored this run, and the ones recorded at shut-down replace the stored
    // ones.
    if (FInitAlign)
        Signaler(QStringLiteral("réinitialisation des positions de fenêtres ; redémarrez ") + NomAppliEffectif(),
                 PlatformServices::Icon::Information);
}

bool TWinReg::RangerLeRegistre()
{
    if (!FStore)
        return true;
    try {
        // The store is always written to this configuration's user file, even when it was read
        // from the generic or application INI.
        if (FfichierINI)
            EcrireFichierIni(NomFichierIniUtilisateur(DossierINI(), NomAppliEffectif(), FCleConfig), TexteIni(*FStore));
        else
            EcrireRegistre(NomAppliEffectif(), FCleConfig, *FStore);
    } catch (const ETolvane& e) {
        Signaler(e.message());
        return false;
    }
    return true;
}

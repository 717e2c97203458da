// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DocumentAutoSave.h"

#include "files/AutoSaveRecovery.h"
#include "files/CtrlFic.h"
#include "files/LockFile.h"
#include "files/LockFileName.h"
#include "util/DoUndo.h"
#include "util/Errors.h"
#include "util/PlatformServices.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

const QString kExtensionSvg = QStringLiteral(".SVG");
const QString kNonEnregistre = QStringLiteral("non enregistré");

QByteArray EnregistrementVerrou()
{
    return QByteArrayLiteral("sauvegarde automatique ") + QByteArray::number(qint64(::getpid()));
}

} // namespace

TSauvegardeAuto::TSauvegardeAuto(DocumentActif actif, Ecriture ecrire, Extension extension)
    : FActif(std::move(actif)), FEcrire(std::move(ecrire)), FExtension(std::move(extension))
{
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TSauvegardeAuto::Top);
}

TSauvegardeAuto::~TSauvegardeAuto() { CesserAttenteRepos(); }

void TSauvegardeAuto::setDelai(int minutes)
{
    if (minutes <= 0) {
        FTimer.stop();
        FTimer.setInterval(0);
        return;
    }
    FTimer.setInterval(minutes * 60000);
    FTimer.start();
}

void TSauvegardeAuto::Top()
{
    FNeedSvg = true;
    AttendreRepos();
}

void TSauvegardeAuto::AttendreRepos()
{
    if (FAttenteRepos)
        return;
    auto* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!dispatcher)
        return;
    // The save waits until the application has nothing else to do, then runs
    // from the event loop, never from inside the dispatcher.
    FAttenteRepos = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        CesserAttenteRepos();
        QMetaObject::invokeMethod(this, [this] { SurRepos(); }, Qt::QueuedConnection);
    });
}

void TSauvegardeAuto::CesserAttenteRepos()
{
    if (FAttenteRepos)
        disconnect(FAttenteRepos);
    FAttenteRepos = {};
}

void TSauvegardeAuto::SurRepos()
{
    CesserAttenteRepos();
    FTimer.stop();
    if (FNeedSvg) {
        if (TCtrlFic* rec = FActif ? FActif() : nullptr)
            Sauvegarder(*rec);
    }
    FNeedSvg = false;
    if (FTimer.interval() > 0)
        FTimer.start();
}

void TSauvegardeAuto::Arreter()
{
    CesserAttenteRepos();
    FTimer.stop();
    FNeedSvg = false;
}

QString TSauvegardeAuto::BaseNonEnregistre() const
{
    return QDir::current().absoluteFilePath(kNonEnregistre);
}

QString TSauvegardeAuto::NomSvg(const TCtrlFic& rec)
{
    if (!rec.FPathF.trimmed().isEmpty())
        return NomFichierSvg(rec.FPathF);
    if (!rec.FFichierSvg.isEmpty())
        return rec.FFichierSvg;
    // The first free name: one no other living instance holds.
    const QString base = BaseNonEnregistre();
    const QString suite = u'.' + FExtension() + kExtensionSvg;
    for (int n = 1; n < 1000; ++n) {
        const QString nom = n == 1 ? base + suite : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suite);
        if (FVerrous.count(nom) || PrendreNonEnregistre(nom))
            return nom;
    }
    return base + suite;
}

bool TSauvegardeAuto::PrendreNonEnregistre(const QString& nomSvg)
{
    if (FVerrous.count(nomSvg))
        return true;
    LockFile::Taken pris = LockFile::take(NomFichierVerrou(nomSvg), EnregistrementVerrou());
    if (pris.status != LockFile::Status::Held)
        return false;
    FVerrous.emplace(nomSvg, std::move(pris.file));
    return true;
}

QStringList TSauvegardeAuto::NonEnregistresAbandonnes(const QString& dossier) const
{
    QStringList abandonnes;
    const QDir d(dossier);
    const QString motif = kNonEnregistre + u'*' + u'.' + FExtension() + kExtensionSvg;
    for (const QString& nom : d.entryList({motif}, QDir::Files, QDir::Time)) {
        const QString chemin = d.absoluteFilePath(nom);
        if (FVerrous.count(chemin) || FFichiers.contains(chemin))
            continue;
        // A lock that can be taken is one that nobody holds: the instance that
        // wrote the file is gone. The lock is given back at once; the caller
        // takes it again when the user chooses to recover the file.
        LockFile::Taken essai = LockFile::take(NomFichierVerrou(chemin), EnregistrementVerrou());
        if (essai.status == LockFile::Status::Held)
            abandonnes << chemin;
    }
    return abandonnes;
}

bool TSauvegardeAuto::SupprimerNonEnregistre(const QString& nomSvg)
{
    if (!PrendreNonEnregistre(nomSvg))
        return false;
    const bool supprime = QFile::remove(nomSvg);
    FFichiers.removeAll(nomSvg);
    FVerrous.erase(nomSvg);
    return supprime;
}

void TSauvegardeAuto::Sauvegarder(TCtrlFic& rec)
{
    // The document's checksums, not only its counter, tell that it changed.
    if (!FEcrire || !rec.FCompDoUndo || !rec.Modified() || rec.FLectureSeule)
        return;
    const QString nom = NomSvg(rec);
    if (rec.FPathF.trimmed().isEmpty())
        rec.FFichierSvg = nom;
    if (!FFichiers.contains(nom)) {
        if (QFileInfo::exists(nom) && !MettreDeCotePerime(nom))
            return;
        FFichiers.append(nom);
    }
    bool ok = false;
    QString raison;
    try {
        ok = FEcrire(rec, nom);
    } catch (const ETolvane& e) {
        raison = e.message();
    } catch (const std::exception& e) {
        raison = QString::fromLocal8Bit(e.what());
    }
    // A copy beside the document saves nothing: the document is still as
    // modified as it was.
    if (!rec.Modified())
        rec.SetModified(true);
    if (ok) {
        rec.NbModifsFichierSvg = rec.FCompDoUndo->NbModifsFichierCumulees();
        FEchecSignale = false;
        return;
    }
    // Told once: the same failure every period would only bury the window
    // under boxes; the next one after a success is told again.
    if (FEchecSignale)
        return;
    FEchecSignale = true;
    services().showMessage(raison.isEmpty() ? QStringLiteral("erreur à la sauvegarde automatique")
                                            : QStringLiteral("erreur à la sauvegarde automatique\r") + raison,
                           PlatformServices::Icon::Warning);
}

bool TSauvegardeAuto::MettreDeCotePerime(const QString& nomSvg)
{
    // Left by a session that ended abnormally: the user's last changes may be
    // in it, so it is kept under another name rather than overwritten.
    const QString stamp = QFileInfo(nomSvg).lastModified().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString base = nomSvg.chopped(kExtensionSvg.size()) + u'.' + stamp;
    QString garde = base + kExtensionSvg;
    for (int n = 2; QFileInfo::exists(garde); ++n)
        garde = base + u'-' + QString::number(n) + kExtensionSvg;
    if (!QFile::rename(nomSvg, garde)) {
        services().showMessage(QStringLiteral("erreur à la sauvegarde automatique"));
        return false;
    }
    services().showMessage(
        QStringLiteral("une sauvegarde automatique laissée par une session interrompue a été conservée sous le nom :\r")
        + garde);
    return true;
}

void TSauvegardeAuto::Adopter(const QString& nomSvg)
{
    if (!FFichiers.contains(nomSvg))
        FFichiers.append(nomSvg);
}

void TSauvegardeAuto::Supprimer(const QStringList& garder)
{
    for (const QString& svg : std::as_const(FFichiers))
        if (!garder.contains(svg))
            QFile::remove(svg);
    FFichiers.clear();
    FVerrous.clear();
}

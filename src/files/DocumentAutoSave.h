// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class LockFile;
class TCtrlFic;

// The automatic save of the document component: every period, at the next
// idle time, a changed document is written to a side file beside it (the
// document itself, its flags, lock and history stay as they are), so that an
// abnormal end loses at most one period of work. A normal end deletes the side
// files of its run; what an abnormal end leaves is offered back at the next
// opening (AutoSaveRecovery.h).
//
// A document never saved has no folder of its own: its side file is
// "non enregistré.<extension>.SVG" in the current folder, guarded by a lock
// while this run owns it, so that another instance running in the same folder
// takes "non enregistré (2)..." instead, and so that a side file left by an
// instance that ended abnormally (no lock on it any more) can be told from one
// still in use.
class TSauvegardeAuto : public QObject {
public:
    // Writes the document into the side file (the application's hook, mode
    // 3); throws, or returns false, when it could not.
    using Ecriture = std::function<bool(TCtrlFic& rec, const QString& nomSvg)>;
    // The document to save when the period has elapsed; none: nothing to do.
    using DocumentActif = std::function<TCtrlFic*()>;

    // The extension of the documents, without the dot ("Tolvane").
    using Extension = std::function<QString()>;

    TSauvegardeAuto(DocumentActif actif, Ecriture ecrire, Extension extension);
    ~TSauvegardeAuto() override;
    TSauvegardeAuto(const TSauvegardeAuto&) = delete;
    TSauvegardeAuto& operator=(const TSauvegardeAuto&) = delete;

    // Period in minutes; 0 stops the automatic save.
    int Delai() const { return FTimer.interval() / 60000; }
    void setDelai(int minutes);

    // The period has elapsed: the save runs at the next idle time.
    void Top();
    // Idle time: runs the pending save, then starts the next period.
    void SurRepos();
    // No more automatic saves (shut-down).
    void Arreter();

    // Writes the document's side file now, when it changed since the last
    // one. A document opened read-only is never written: its user was told
    // that his changes would not be kept, and its side file is the editing
    // instance's. A failure shows "erreur à la sauvegarde automatique" and
    // its reason, once until a save succeeds again.
    void Sauvegarder(TCtrlFic& rec);

    // The side file of the document: beside it, or the never-saved one this
    // run owns or would take.
    QString NomSvg(const TCtrlFic& rec);

    // The side files written during this run.
    const QStringList& Fichiers() const { return FFichiers; }
    // A side file recovered by this run now belongs to it: its automatic
    // saves replace it and a normal end deletes it.
    void Adopter(const QString& nomSvg);
    // Deletes the side files of this run and gives back their locks. Those
    // of garder stay on disk (changes the user has not saved, at an end he
    // did not choose): the next start offers them.
    void Supprimer(const QStringList& garder = {});

    // The side files of never-saved documents that instances ended abnormally
    // left in folder: no lock stands on them.
    QStringList NonEnregistresAbandonnes(const QString& dossier) const;
    // Makes the side file of a never-saved document this run's own (its lock
    // taken); false when another instance still holds it.
    bool PrendreNonEnregistre(const QString& nomSvg);
    // Deletes the side file of a never-saved document that no instance
    // holds; false when one does or the file stays.
    bool SupprimerNonEnregistre(const QString& nomSvg);

private:
    bool MettreDeCotePerime(const QString& nomSvg);
    QString BaseNonEnregistre() const;
    void AttendreRepos();
    void CesserAttenteRepos();

    DocumentActif FActif;
    Ecriture FEcrire;
    Extension FExtension;
    QStringList FFichiers;
    std::map<QString, std::unique_ptr<LockFile>> FVerrous;
    QTimer FTimer;
    bool FNeedSvg = false;
    bool FEchecSignale = false;
    QMetaObject::Connection FAttenteRepos;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/OutputTexts.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// What identifies a report and who signs it.
//
// A report names the program that made it, the document it was made from —
// its file name, the last modification of the file and a short fingerprint
// of its bytes — the calculation, and when it was edited: a reader holding
// the file can tell it is the one the report was made from. A document with
// unsaved changes, or never saved, has no file that holds what the report
// shows, hence no fingerprint.

struct IdentiteDocument {
    QString fichier;        // the document's file name, "(document sans nom)" when never saved
    QDateTime modification; // the file's last modification; invalid when never saved
    QString empreinte;      // EmpreinteContenu of the file; empty when it does not hold the report's data
};

// The first 12 hexadecimal digits (lower case) of the SHA-256 of the bytes.
QString EmpreinteContenu(const QByteArray& octets);

// The identity of the document at chemin (empty when never saved); modifie
// says whether it holds changes not saved to that file. A file that cannot be
// read gives no fingerprint either.
IdentiteDocument IdentifierDocument(const QString& chemin, bool modifie,
                                    const TTextesSortie& textes = TextesFrancais());

// "chapelle.Tolvane du 07/12/2026 14:03, empreinte 3fa2c1d09e4b", or
// "chapelle.Tolvane, modifications non enregistrées".
QString TexteIdentiteDocument(const IdentiteDocument& identite, const TTextesSortie& textes = TextesFrancais());

// "Tolvane 0.1.0": the program and its revision.
QString ProgrammeRapport();

// "07/12/2026 à 15:20".
QString TexteDateHeure(const QDateTime& moment, const TTextesSortie& textes = TextesFrancais());

// Sign-off.
// The three signatures of the report, read from the document's named
// properties (names compared without regard to letter case, as the header
// compares them): "Établi par" with "Établi le", "Vérifié par" with
// "Vérifié le", "Approuvé par" with "Approuvé le".
struct VisaRapport {
    QString role;  // "Établi par", "Vérifié par", "Approuvé par"
    QString nom;
    QString date;
};

using ProprietesRapport = QList<QPair<QString, QString>>;

// Always the three rows, in that order; a name or date not given is empty.
QList<VisaRapport> VisasRapport(const ProprietesRapport& proprietes);

// The names of the sign-off properties, in the order the properties dialog
// offers them: "Affaire", "Ouvrage", "Client", then the six of the signatures.
const QStringList& NomsProprietesRapport();

// "Affaire", "Ouvrage", "Client": the properties the title block shows first.
const QStringList& NomsIdentificationAffaire();
// The label the title block gives the i-th of them in the language of the
// texts: the property keeps its French name in the document.
QString LibelleIdentificationAffaire(qsizetype i, const TTextesSortie& textes = TextesFrancais());

// The value of the first property of that name (letter case ignored); empty
// when there is none.
QString ValeurPropriete(const ProprietesRapport& proprietes, const QString& nom);

// The rows that identify the work and its file in a title block, as (label,
// value): the affaire, the ouvrage and the client when the properties give
// them, the document's file, its last save when it has one and its
// fingerprint (or the words saying it has none).
ProprietesRapport LignesIdentification(const IdentiteDocument& identite, const ProprietesRapport& proprietes,
                                       const TTextesSortie& textes);

// Whether the name is one the title block or the sign-off block shows in its
// own place (letter case ignored).
bool EstProprieteRapport(const QString& nom);

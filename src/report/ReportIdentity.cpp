// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportIdentity.h"

#include "util/Version.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QString EmpreinteContenu(const QByteArray& octets)
{
    // The SHA-256 is 64 hexadecimal digits; only the first 12 are kept.
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex().left(12));
}

IdentiteDocument IdentifierDocument(const QString& chemin, bool modifie, const TTextesSortie& textes)
{
    IdentiteDocument id;
    // A document never saved gets only the "no name" text. It has no modification date and no
    // fingerprint.
    if (chemin.isEmpty()) {
        id.fichier = textes(TexteSortie::DocumentSansNom);
        return id;
    }
    const QFileInfo info(chemin);
    id.fichier = info.fileName();
    // The date is left invalid when the file no longer exists at that path.
    if (info.exists())
        id.modification = info.lastModified();
    // With unsaved changes the file does not hold what the report shows, so the file is not read
    // and no fingerprint is made.
    if (modifie)
        return id;
    QFile fichier(chemin);
    // A file that fails to open leaves the fingerprint empty; the output then shows the text for a
    // document without a fingerprint.
    if (fichier.open(QIODevice::ReadOnly))
        id.empreinte = EmpreinteContenu(fichier.readAll());
    return id;
}

QString TexteIdentiteDocument(const IdentiteDocument& identite, const TTextesSortie& textes)
{
    // An empty fingerprint selects the shorter text, which takes only the file name as %1.
    if (identite.empreinte.isEmpty())
        return textes(TexteSortie::IdentiteModifiee).arg(identite.fichier);
    // Fills %1 with the name, %2 with the date in a fixed day/month/year format, and %3 with the
    // fingerprint.
    return textes(TexteSortie::IdentiteEmpreinte)
        .arg(identite.fichier, identite.modification.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
             identite.empreinte);
}

QString ProgrammeRapport() { return QStringLiteral("Tolvane ") + VersionTolvane(); }

QString TexteDateHeure(const QDateTime& moment, const TTextesSortie& textes)
{
    // The format comes from the texts, so the language decides how the date and time read.
    return moment.toString(textes(TexteSortie::FormatDateHeure));
}

namespace {

struct RoleVisa {
    const char16_t* role;
    const char16_t* date;
};

// Each role's French wording is both the property name looked up in the document and the role
// shown on the sign-off row.
constexpr RoleVisa kRoles[] = {
    {u"Établi par", u"Établi le"},
    {u"Vérifié par", u"Vérifié le"},
    {u"Approuvé par", u"Approuvé le"},
};

} // namespace

// Only the stored name is trimmed before comparing. When a name appears twice, the first value
// wins.
QString ValeurPropriete(const ProprietesRapport& proprietes, const QString& nom)
{
    for (const auto& [n, valeur] : proprietes)
        if (n.trimmed().compare(nom, Qt::CaseInsensitive) == 0)
            return valeur;
    return {};
}

QList<VisaRapport> VisasRapport(const ProprietesRapport& proprietes)
{
    QList<VisaRapport> visas;
    // One row per kRoles entry, in that order, even when neither the name nor the date is given.
    for (const RoleVisa& r : kRoles) {
        const QString role = QString::fromUtf16(r.role);
        visas.append({role, ValeurPropriete(proprietes, role).trimmed(),
                      ValeurPropriete(proprietes, QString::fromUtf16(r.date)).trimmed()});
    }
    return visas;
}

const QStringList& NomsIdentificationAffaire()
{
    static const QStringList noms = {QStringLiteral("Affaire"), QStringLiteral("Ouvrage"), QStringLiteral("Client")};
    return noms;
}

QString LibelleIdentificationAffaire(qsizetype i, const TTextesSortie& textes)
{
    // For i outside 0..2 the label falls to value(i), which gives an empty string, because that
    // list also has three entries.
    static const TexteSortie libelles[] = {TexteSortie::Affaire, TexteSortie::Ouvrage, TexteSortie::Client};
    if (i >= 0 && i < qsizetype(std::size(libelles)))
        return textes(libelles[i]);
    return NomsIdentificationAffaire().value(i);
}

const QStringList& NomsProprietesRapport()
{
    // Built once on first use: the three identification names, then each role followed by its
    // date, nine names in all.
    static const QStringList noms = [] {
        QStringList n = NomsIdentificationAffaire();
        for (const RoleVisa& r : kRoles)
            n << QString::fromUtf16(r.role) << QString::fromUtf16(r.date);
        return n;
    }();
    return noms;
}

bool EstProprieteRapport(const QString& nom)
{
    return NomsProprietesRapport().contains(nom.trimmed(), Qt::CaseInsensitive);
}

ProprietesRapport LignesIdentification(const IdentiteDocument& identite, const ProprietesRapport& proprietes,
                                       const TTextesSortie& x)
{
    ProprietesRapport lignes;
    const QStringList& noms = NomsIdentificationAffaire();
    // A property that is missing or blank adds no row. Labels come from the texts, while the
    // lookup uses the French property name.
    for (qsizetype i = 0; i < noms.size(); ++i)
        if (const QString valeur = ValeurPropriete(proprietes, noms[i]); !valeur.trimmed().isEmpty())
            lignes.append({LibelleIdentificationAffaire(i, x), valeur});
    lignes.append({x(TexteSortie::Document), identite.fichier});
    if (identite.modification.isValid())
        lignes.append({x(TexteSortie::EnregistreLe), TexteDateHeure(identite.modification, x)});
    // There is always a fingerprint row; when the fingerprint is empty it holds the text saying
    // there is none.
    lignes.append({x(TexteSortie::Empreinte), identite.empreinte.isEmpty() ? x(TexteSortie::AucuneEmpreinte) : identite.empreinte});
    return lignes;
}

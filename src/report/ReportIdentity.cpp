// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportIdentity.h"

#include "util/Version.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QString EmpreinteContenu(const QByteArray& octets)
{
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex().left(12));
}

IdentiteDocument IdentifierDocument(const QString& chemin, bool modifie)
{
    IdentiteDocument id;
    if (chemin.isEmpty()) {
        id.fichier = QStringLiteral("(document sans nom)");
        return id;
    }
    const QFileInfo info(chemin);
    id.fichier = info.fileName();
    if (info.exists())
        id.modification = info.lastModified();
    if (modifie)
        return id;
    QFile fichier(chemin);
    if (fichier.open(QIODevice::ReadOnly))
        id.empreinte = EmpreinteContenu(fichier.readAll());
    return id;
}

QString TexteIdentiteDocument(const IdentiteDocument& identite)
{
    if (identite.empreinte.isEmpty())
        return QStringLiteral("%1, modifications non enregistrées").arg(identite.fichier);
    return QStringLiteral("%1 du %2, empreinte %3")
        .arg(identite.fichier, identite.modification.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
             identite.empreinte);
}

QString ProgrammeRapport() { return QStringLiteral("Tolvane ") + VersionTolvane(); }

QString TexteDateHeure(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
}

namespace {

struct RoleVisa {
    const char16_t* role;
    const char16_t* date;
};

constexpr RoleVisa kRoles[] = {
    {u"Établi par", u"Établi le"},
    {u"Vérifié par", u"Vérifié le"},
    {u"Approuvé par", u"Approuvé le"},
};

} // namespace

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

const QStringList& NomsProprietesRapport()
{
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabRecords.h"

#include "documents/ObjTab.h"
#include "editing/UndoRecords.h"
#include "util/TabListText.h"

#include <QStringList>

namespace TabRecords {

namespace {

constexpr QChar kSep = kSepValeur; // U+0003 between the fields of a tab record

// A name may hold any character, the field separator too: it travels escaped
// so that the record always splits back into its fields.
QString Nom(const QString& nom) { return ProtegerTexteUR(nom); }

} // namespace

// Any letter other than the five commands gets an empty label.
QString Libelle(QChar commande)
{
    switch (commande.unicode()) {
    case u'A':
        return QStringLiteral("Ajouter un onglet");
    case u'S':
        return QStringLiteral("Supprimer les onglets");
    case u'R':
        return QStringLiteral("Renommer un onglet");
    case u'X':
        return QStringLiteral("Couper-coller les onglets");
    case u'C':
        return QStringLiteral("Copier-coller les onglets");
    default:
        return {};
    }
}

QString Identite(const TObjTab* objet) { return IdentiteOnglet(objet); }

TObjTab* ObjetDIdentite(QStringView identite)
{
    // The dynamic_cast also gives nullptr for an object that exists but is not a TObjTab.
    return dynamic_cast<TObjTab*>(ObjetDIdentiteOnglet(identite.toString()));
}

QString ListeObjets(const QList<TObjTab*>& objets)
{
    QStringList identites;
    identites.reserve(objets.size());
    for (const TObjTab* objet : objets)
        identites << Identite(objet);
    // An empty list gives an empty text. LireListeObjets reads that back as an empty list, because
    // empty parts are skipped.
    return identites.join(u' ');
}

QList<TObjTab*> LireListeObjets(QStringView texte)
{
    QList<TObjTab*> objets;
    // Each identity yields one entry, even when it names no object (nullptr), so positions keep
    // matching the tab order.
    for (const QStringView identite : texte.split(u' ', Qt::SkipEmptyParts))
        objets << ObjetDIdentite(identite);
    return objets;
}

QString Ajout(int position, const TObjTab* objet)
{
    // For example, position 2 gives 'A', "2", U+0003, then the object's identity.
    return kAjout + QString::number(position) + kSep + Identite(objet);
}

QString Suppression(const QList<std::pair<int, TObjTab*>>& supprimes)
{
    QStringList champs;
    // Indices and identities alternate in one flat field list: index, identity, index, identity,
    // and so on. Lire takes them back two at a time.
    for (const auto& [index, objet] : supprimes)
        champs << QString::number(index) << Identite(objet);
    return kSuppression + champs.join(kSep);
}

QString Renommage(const QString& nouveauNom, const QString& ancienNom, const TObjTab* objet)
{
    // The field order is new name, old name, identity, which is the order Lire reads them in.
    return kRenommage + Nom(nouveauNom) + kSep + Nom(ancienNom) + kSep + Identite(objet);
}

QString Deplacement(QChar commande, const QList<TObjTab*>& avant, const QList<TObjTab*>& apres)
{
    // The command letter comes from the caller: 'X' or 'C' for Lire to recognise the record. The
    // before and after lists are the record's two fields.
    return commande + ListeObjets(avant) + kSep + ListeObjets(apres);
}

TEnregOnglet Lire(const QString& donnees)
{
    TEnregOnglet r;
    if (donnees.isEmpty())
        return r;
    const QChar commande = donnees.front();
    // The first character is the command; everything after it splits on U+0003.
    const QStringList champs = donnees.mid(1).split(kSep);
    // A field past the end of a truncated record reads as an empty string instead of indexing out
    // of range, and an empty string's toInt() is 0.
    const auto champ = [&champs](qsizetype i) { return i < champs.size() ? champs.at(i) : QString(); };
    switch (commande.unicode()) {
    case u'A':
        r.position = champ(0).toInt();
        r.objet = ObjetDIdentite(champ(1));
        break;
    case u'S':
        // Fields are read in pairs; a lone trailing field is ignored.
        for (qsizetype i = 0; i + 1 < champs.size(); i += 2)
            r.supprimes.append({champs.at(i).toInt(), ObjetDIdentite(champs.at(i + 1))});
        break;
    case u'R':
        r.nouveauNom = RestaurerTexteUR(champ(0));
        r.ancienNom = RestaurerTexteUR(champ(1));
        r.objet = ObjetDIdentite(champ(2));
        break;
    case u'X':
    case u'C':
        r.avant = LireListeObjets(champ(0));
        r.apres = LireListeObjets(champ(1));
        break;
    default:
        // For an unknown letter, commande is left empty, which marks the text as not being a tab
        // record.
        return r;
    }
    // commande is set only once a known command has been parsed.
    r.commande = commande;
    return r;
}

} // namespace TabRecords

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfigParameters.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// The field is trimmed first, so " 3 " reads as OuiNon; a field of two or more characters, as
// "10", is Inconnu rather than judged by its first character.
TTypeParametre TypeDeLettre(const QString& champ)
{
    const QString lettre = champ.trimmed();
    if (lettre.isEmpty())
        return TTypeParametre::Titre;
    if (lettre.size() != 1)
        return TTypeParametre::Inconnu;
    switch (lettre.at(0).unicode()) {
    case u'0': return TTypeParametre::Titre;
    case u'1': return TTypeParametre::Dossier;
    case u'2': return TTypeParametre::Fichier;
    case u'3': return TTypeParametre::OuiNon;
    case u'4': return TTypeParametre::Entier;
    case u'5': return TTypeParametre::Texte;
    case u'6': return TTypeParametre::NomFichier;
    case u'7': return TTypeParametre::Couleur;
    case u'8': return TTypeParametre::Imprimante;
    default: return TTypeParametre::Inconnu;
    }
}

QList<TParametreConfig> LireParametres(const QString& liste)
{
    // Splitting "a\nb\n" gives "a", "b" and an empty last piece, which is dropped; only one is
    // dropped, so "a\n\n" still yields a second, empty line, read as a heading with no label.
    QStringList lignes = liste.split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    QList<TParametreConfig> parametres;
    parametres.reserve(lignes.size());
    for (QString ligne : lignes) {
        // A CR left by a CR LF ending would otherwise stay at the end of the line's last field.
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        const QStringList champs = ligne.split(kSeparateurConfig);
        TParametreConfig p;
        // QList::value gives an empty string for a missing field, so a line holding only "4"
        // becomes an Entier with an empty label.
        p.type = TypeDeLettre(champs.value(0));
        p.libelle = champs.value(1);
        // Fields 2 and 3 are read only for the two file types; on other lines they are ignored.
        if (p.type == TTypeParametre::Fichier || p.type == TTypeParametre::NomFichier) {
            p.extension = champs.value(2).trimmed();
            p.filtre = champs.value(3);
        }
        parametres.append(p);
    }
    return parametres;
}

TEditeurModifier EditeurModifier(TTypeParametre type)
{
    switch (type) {
    case TTypeParametre::Dossier:
    case TTypeParametre::Fichier:
    case TTypeParametre::Entier:
    case TTypeParametre::Texte:
    case TTypeParametre::NomFichier:
    // Printers are also typed as free text here; their list is offered only by the search editor.
    case TTypeParametre::Imprimante: return TEditeurModifier::Texte;
    case TTypeParametre::OuiNon: return TEditeurModifier::OuiNon;
    case TTypeParametre::Couleur: return TEditeurModifier::Couleur;
    case TTypeParametre::Titre:
    case TTypeParametre::Inconnu: break;
    }
    return TEditeurModifier::Aucun;
}

TEditeurRechercher EditeurRechercher(TTypeParametre type)
{
    switch (type) {
    case TTypeParametre::Dossier: return TEditeurRechercher::Dossier;
    case TTypeParametre::Fichier:
    case TTypeParametre::NomFichier: return TEditeurRechercher::Fichier;
    case TTypeParametre::Imprimante: return TEditeurRechercher::Imprimante;
    default: break;
    }
    return TEditeurRechercher::Aucun;
}

QString ChampValeur(const QString& valeurs, int index)
{
    if (index < 0)
        return {};
    return valeurs.split(kSeparateurConfig).value(index);
}

QString AvecChampValeur(const QString& valeurs, int index, const QString& valeur)
{
    if (index < 0)
        return valeurs;
    QStringList champs = valeurs.split(kSeparateurConfig);
    // Worked example: "a" with index 2 splits to one field, grows to three, and joins back as "a",
    // an empty field and the value, with two separators.
    while (champs.size() <= index)
        champs.append(QString());
    champs[index] = valeur;
    return champs.join(kSeparateurConfig);
}

// rgb() holds alpha in the top byte; the mask keeps red, green and blue, so opaque pure red gives
// 16711680.
QString ValeurCouleur(const QColor& couleur) { return QString::number(couleur.rgb() & 0xFFFFFFu); }

QColor CouleurDeValeur(const QString& valeur)
{
    bool ok = false;
    // toUInt fails on empty, negative or non-numeric text, which then reads as black.
    const uint rgb = valeur.trimmed().toUInt(&ok);
    // QColor(QRgb) ignores the alpha byte, so a value written with one reads
    // as the same colour.
    return ok ? QColor(QRgb(rgb)) : QColor(Qt::black);
}

QString CheminCompletConfig(const QString& chemin)
{
    QString texte = chemin.trimmed();
    if (texte.isEmpty())
        texte = QDir::currentPath();
    const QFileInfo info(texte);
    // canonicalFilePath is empty when the path does not exist; the absolute form is then used,
    // relative to the current folder, with links left unresolved.
    const QString canonique = info.canonicalFilePath();
    // cleanPath drops any trailing separator and keeps the root as "/".
    return canonique.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonique;
}

QString AvecExtensionParDefaut(const QString& fichier, const QString& extension)
{
    const QString ext = extension.trimmed();
    const QFileInfo info(fichier);
    // The name is kept when no extension is given, when it already has a suffix, or when it exists
    // as typed; otherwise "notes" with "txt" or ".txt" becomes "notes.txt".
    if (ext.isEmpty() || !info.suffix().isEmpty() || info.exists())
        return fichier;
    return fichier + u'.' + (ext.startsWith(u'.') ? ext.mid(1) : ext);
}

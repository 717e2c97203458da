// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/UndoRecords.h"

#include <algorithm>

namespace {

// The escape character is itself one of the escaped characters, so it never appears unpaired in a
// protected text.
constexpr QChar kEchappement{0x0004};

// Covers the three separators and the escape character.
bool estControleUR(QChar c) { return c.unicode() >= 1 && c.unicode() <= 4; }

} // namespace

// Example: 255 gives "FF", and 0 gives "0".
QString ReferenceSerie(TNumeroSerie numero) { return QString::number(numero, 16).toUpper(); }

TNumeroSerie LireReference(QStringView texte)
{
    bool ok = false;
    // Surrounding spaces are trimmed, and base 16 also accepts lower-case digits; empty or invalid
    // text gives 0.
    const qulonglong valeur = texte.trimmed().toULongLong(&ok, 16);
    return ok ? TNumeroSerie{valeur} : 0;
}

QString ProtegerTexteUR(const QString& texte)
{
    // Texts with nothing to escape are returned unchanged, without building a copy.
    if (std::none_of(texte.cbegin(), texte.cend(), estControleUR))
        return texte;
    QString sortie;
    sortie.reserve(texte.size() + 8);
    for (const QChar c : texte) {
        if (estControleUR(c)) {
            sortie += kEchappement;
            // Example: U+0002 becomes U+0004 followed by '2'.
            sortie += QChar(u'0' + c.unicode());
        } else {
            sortie += c;
        }
    }
    return sortie;
}

QString RestaurerTexteUR(const QString& texte)
{
    if (!texte.contains(kEchappement))
        return texte;
    QString sortie;
    sortie.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // An escape at the end of the text, or one followed by anything but '1' to '4', is kept as
        // it stands.
        if (c == kEchappement && i + 1 < texte.size()) {
            const char16_t chiffre = texte.at(i + 1).unicode();
            if (chiffre >= u'1' && chiffre <= u'4') {
                sortie += QChar(chiffre - u'0');
                ++i;
                continue;
            }
        }
        sortie += c;
    }
    return sortie;
}

// No separator follows the kind character, so the label starts at index 1. Example: '1', "Nom", "A
// B", "d" gives "1Nom", kSepChamp, "A B", kSepChamp, "d".
QString ConstruireEnregUR(QChar genre, const QString& libelle, const QString& objets, const QString& donnees)
{
    QString enreg;
    enreg.reserve(libelle.size() + objets.size() + donnees.size() + 3);
    enreg += genre;
    enreg += libelle;
    enreg += kSepChamp;
    enreg += objets;
    enreg += kSepChamp;
    enreg += donnees;
    return enreg;
}

QString ExtraireJusqua(QString& texte, QChar separateur)
{
    const qsizetype pos = texte.indexOf(separateur);
    // With no separator, the whole text is returned and the source is left empty, so repeated
    // calls then yield empty strings.
    if (pos < 0) {
        QString tout = std::move(texte);
        texte.clear();
        return tout;
    }
    QString debut = texte.left(pos);
    texte.remove(0, pos + 1);
    return debut;
}

TEnregUR DecouperEnregUR(const QString& enreg)
{
    TEnregUR r;
    if (enreg.isEmpty())
        return r;
    r.genre = enreg.front();
    QString reste = enreg.mid(1);
    r.libelle = ExtraireJusqua(reste, kSepChamp);
    r.objets = ExtraireJusqua(reste, kSepChamp);
    // The data keeps any further kSepChamp, since the data of an edit record contains them itself.
    r.donnees = std::move(reste);
    return r;
}

QString RetirerPremierEnreg(QString& liste) { return ExtraireJusqua(liste, kSepEnreg); }

void MettreEnTete(QString& liste, const QString& enreg)
{
    // An empty list takes the record alone; a leading separator would make EnregsDeListe return an
    // extra empty record.
    if (liste.isEmpty())
        liste = enreg;
    else
        liste = enreg + kSepEnreg + liste;
}

QStringList EnregsDeListe(const QString& liste)
{
    // split would turn an empty list into one empty record.
    if (liste.isEmpty())
        return {};
    return liste.split(kSepEnreg);
}

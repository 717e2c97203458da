// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/HeaderProperties.h"

#include "documents/FileHeader.h"
#include "util/TextFields.h"

#include <QRegularExpression>

namespace {

// Converts between a file header's "name=value" entries and the name/value rows the properties
// dialog edits. LireProprietes splits each entry at its first "=" and sets the "comments" entry
// apart. EntreesEntete writes the rows back in order, with "comments" last and every line break of
// a value turned into BEL. VerifierNouveauNom keeps out names that would not read back as
// themselves, and ProprietesProposees uses it to pick which internal names to offer as empty rows,
// which SansProposeesVides drops again if they are left empty. LireListeNoms and TexteListeNoms do
// the same row-per-line conversion for the settings list.
constexpr QChar kBel = QChar(7);

// A value holds no line break in a header entry nor in a settings line: each
// one becomes BEL, as the header itself stores them.
QString SansSautDeLigne(QString valeur)
{
    // CR LF is replaced before the single characters, so that it gives one BEL: "a\r\nb" becomes
    // "a", BEL, "b", not two BELs.
    valeur.replace(kCrLf, QString(kBel));
    valeur.replace(u'\r', kBel);
    valeur.replace(u'\n', kBel);
    return valeur;
}

// The match ignores case, so "Comments" or "COMMENTS" is the comment entry too.
bool EstCommentaires(const QString& nom) { return nom.compare(kNomCommentaires, Qt::CaseInsensitive) == 0; }

} // namespace

TProprieteNommee DecouperEntree(const QString& entree)
{
    // Only the first "=" splits: "a=b=c" gives name "a" and value "b=c"; an entry with no "=" is
    // all name, with an empty value.
    const qsizetype egal = entree.indexOf(u'=');
    if (egal < 0)
        return {entree, QString()};
    return {entree.left(egal), entree.mid(egal + 1)};
}

TProprietesDocument LireProprietes(const TFileHeader& FH)
{
    TProprietesDocument resultat;
    resultat.commentaires = FH.GetValeur(kNomCommentaires);
    // Rows keep header order, and every entry whose name matches "comments" in any letter case is
    // left out of the grid.
    for (const QString& entree : FH.Strings()) {
        TProprieteNommee propriete = DecouperEntree(entree);
        if (!EstCommentaires(propriete.nom))
            resultat.proprietes.append(std::move(propriete));
    }
    return resultat;
}

QStringList EntreesEntete(const TProprietesDocument& proprietes)
{
    QStringList entrees;
    for (const TProprieteNommee& p : proprietes.proprietes)
        entrees.append(p.nom + u'=' + SansSautDeLigne(p.valeur));
    // Names are written as they stand; only values, and the comment, go through the line-break
    // conversion.
    entrees.append(kNomCommentaires + u'=' + SansSautDeLigne(proprietes.commentaires));
    return entrees;
}

RefusNom VerifierNouveauNom(const QStringList& noms, const QString& nom, bool proprietesEntete)
{
    // A name of spaces only is refused as empty, like "".
    if (nom.trimmed().isEmpty())
        return RefusNom::Vide;
    // The name ends at the first "=" and an entry at the end of its line: such
    // a name would come back from the file as another name.
    for (const QChar c : nom)
        if (c == u'=' || c.category() == QChar::Other_Control)
            return RefusNom::CaractereInterdit;
    // On the properties page "comments" is taken even though no grid row shows it.
    if (proprietesEntete && EstCommentaires(nom))
        return RefusNom::Existe;
    // The match ignores case: "client" is refused when "Client" is already a row.
    for (const QString& existant : noms)
        if (existant.compare(nom, Qt::CaseInsensitive) == 0)
            return RefusNom::Existe;
    return RefusNom::Aucun;
}

QString MessageRefusNom(RefusNom refus)
{
    switch (refus) {
    case RefusNom::Aucun:
        break;
    case RefusNom::Existe:
        return QStringLiteral("la propriété existe déjà");
    case RefusNom::Vide:
        return QStringLiteral("le nom de la propriété ne peut pas être vide");
    case RefusNom::CaractereInterdit:
        return QStringLiteral("le nom de la propriété ne peut contenir ni « = » ni caractère de contrôle");
    }
    // Aucun, and any other value, gives an empty message.
    return {};
}

QList<TProprieteNommee> LireListeNoms(const QString& texte)
{
    // Built once; "\r\n" is tried before "\r", so CR LF counts as one break.
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\r|\n"));
    QList<TProprieteNommee> lignes;
    // SkipEmptyParts drops blank lines and doubled breaks, but a line of spaces still yields a
    // row.
    for (const QString& ligne : texte.split(finDeLigne, Qt::SkipEmptyParts))
        lignes.append(DecouperEntree(ligne));
    return lignes;
}

QString TexteListeNoms(const QList<TProprieteNommee>& lignes)
{
    QString texte;
    for (const TProprieteNommee& l : lignes)
        texte += SansSautDeLigne(l.nom) + u'=' + SansSautDeLigne(l.valeur) + kCrLf;
    return texte;
}

const QList<TProprieteNommee>& NomsInternesParDefaut()
{
    // Built on the first call only, and shared by every later call.
    static const QList<TProprieteNommee> noms = [] {
        QList<TProprieteNommee> l;
        for (const char16_t* nom : {u"Affaire", u"Ouvrage", u"Client", u"Établi par", u"Établi le", u"Vérifié par",
                                    u"Vérifié le", u"Approuvé par", u"Approuvé le"})
            l.append({QString::fromUtf16(nom), QString::fromUtf16(nom)});
        return l;
    }();
    return noms;
}

QStringList ProprietesProposees(const QList<TProprieteNommee>& proprietes, const QList<TProprieteNommee>& nomsInternes)
{
    QStringList presentes;
    for (const TProprieteNommee& p : proprietes)
        presentes.append(p.nom.trimmed());
    QStringList proposees;
    for (const TProprieteNommee& n : nomsInternes) {
        const QString nom = n.nom.trimmed();
        // A name the header could not hold is not offered.
        if (VerifierNouveauNom(presentes + proposees, nom, true) == RefusNom::Aucun)
            proposees.append(nom);
    }
    return proposees;
}

QList<TProprieteNommee> SansProposeesVides(const QList<TProprieteNommee>& saisies, const QStringList& proposees)
{
    QList<TProprieteNommee> gardees;
    for (const TProprieteNommee& p : saisies)
        if (!p.valeur.isEmpty() || !proposees.contains(p.nom, Qt::CaseInsensitive))
            gardees.append(p);
    return gardees;
}

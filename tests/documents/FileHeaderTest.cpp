// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "documents/FileHeader.h"
#include "util/Errors.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The identification line a header writes first and the only one the loader accepts; the cases
// below change its case, cut it short or add bytes after it, and each of these is refused, so the
// match is byte for byte.
const QByteArray kIdent = "TFileHeader V1.00 030504 01234voktasq43210";

// Loads bytes through a header whose properties start as "avant=1"; returns
// the body handed to OnLoad (empty optional when OnLoad was not called).
struct Chargement {
    // Stays without a value when OnLoad never ran, so a test can tell "OnLoad was not called"
    // apart from "OnLoad got an empty body".
    std::optional<QByteArray> corps;
    // Read after loading: if "avant=1" is still there, the stream was not recognised as a header
    // and the earlier properties were left in place.
    QStringList proprietes;
};

Chargement charger(const QByteArray& octets)
{
    TFileHeader fh;
    // This preset entry lets an unrecognised stream show: a recognised header replaces the whole
    // property list, and anything else leaves this entry as it was.
    fh.SetValeur(QStringLiteral("avant"), QStringLiteral("1"));
    Chargement resultat;
    // The handler reads all that is left of the stream, so the body begins at the first byte after
    // the blank line that ends the header.
    fh.setOnLoad([&](QIODevice& FS, void*) { resultat.corps = FS.readAll(); });
    QBuffer flux;
    flux.setData(octets);
    // The buffer is opened fresh at position 0, because LoadFromStream refuses a stream that has
    // been moved off its start (see RefusesAStreamThatIsNotAtItsStart).
    flux.open(QIODevice::ReadOnly);
    fh.LoadFromStream(flux);
    resultat.proprietes = fh.Strings();
    return resultat;
}

QByteArray lireFichier(const QString& chemin)
{
    QFile f(chemin);
    // If the open fails, QFile::readAll returns an empty array, so the comparison fails and the
    // test does not crash.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(FileHeader, SavesIdentificationPropertiesAndEmptyLineBeforeTheBody)
{
    TFileHeader fh;
    QBuffer flux;
    flux.open(QIODevice::WriteOnly);
    fh.SaveToStream(flux);
    // With no properties and no OnSave handler, the output is the identification line, its CRLF,
    // then the empty CRLF line that closes the header, and nothing after that.
    EXPECT_EQ(flux.data(), kIdent + "\r\n\r\n");

    fh.SetValeur(QStringLiteral("comments"), QStringLiteral("ligne 1\r\nété"));
    fh.SetValeur(QStringLiteral("Auteur"), QStringLiteral("Zoé"));
    void* recu = nullptr;
    int donnee = 0;
    // The handler gets the stream already placed after the blank line, and it gets the opaque
    // pointer that was given to SaveToStream.
    fh.setOnSave([&](QIODevice& FS, void* data) {
        recu = data;
        FS.write("CORPS");
    });
    QBuffer flux2;
    flux2.open(QIODevice::WriteOnly);
    fh.SaveToStream(flux2, &donnee);
    // Entries are written in the order they were first set, which is why "comments" comes before
    // "Auteur" here.
    EXPECT_EQ(flux2.data(), kIdent + "\r\ncomments=ligne 1\x07\xE9t\xE9\r\nAuteur=Zo\xE9\r\n\r\nCORPS");
    EXPECT_EQ(recu, &donnee);
}

TEST(FileHeader, RecognisesOnlyTheExactIdentificationLine)
{
    // Each case gives the input bytes, the body OnLoad must receive and the property list expected
    // afterwards. When the header is refused, the whole input, BOM included, becomes the body and
    // "avant=1" remains. With no blank line, every line after the identification becomes a
    // property and the body is empty.
    const struct {
        const char* nom;
        QByteArray octets;
        QByteArray corps;
        QStringList proprietes;
    } cas[] = {
        {"en-tête et propriétés", kIdent + "\r\ncomments=a\x07" "b\r\nx=\xE9\r\n\r\nCORPS\r\n", "CORPS\r\n",
         {QStringLiteral("comments=a\x07" "b"), QStringLiteral("x=é")}},
        {"sans propriété", kIdent + "\r\n\r\n5_1\r\n", "5_1\r\n", {}},
        {"sans ligne vide : tout devient propriété", kIdent + "\r\na=1\r\nb=2", "",
         {QStringLiteral("a=1"), QStringLiteral("b=2")}},
        {"ligne d'identification seule, sans fin de ligne", kIdent, "", {}},
        {"marque UTF-8", "\xEF\xBB\xBF" + kIdent + "\r\nauteur=\xC3\xA9\r\n\r\nCORPS", "CORPS",
         {QStringLiteral("auteur=é")}},
        {"marque UTF-16", QByteArray("\xFF\xFE", 2) + QByteArray("T\0F\0i\0\r\0\n\0", 10), // not the line
         QByteArray("\xFF\xFE", 2) + QByteArray("T\0F\0i\0\r\0\n\0", 10), {QStringLiteral("avant=1")}},
        {"identification suivie d'autre chose", kIdent + "x\r\n\r\nCORPS", kIdent + "x\r\n\r\nCORPS",
         {QStringLiteral("avant=1")}},
        {"version tronquée", "TFileHeader V1.00\r\n\r\nCORPS", "TFileHeader V1.00\r\n\r\nCORPS",
         {QStringLiteral("avant=1")}},
        {"casse différente", kIdent.toLower() + "\r\n\r\n", kIdent.toLower() + "\r\n\r\n", {QStringLiteral("avant=1")}},
        {"fichier vide", "", "", {QStringLiteral("avant=1")}},
        {"un seul octet", "T", "T", {QStringLiteral("avant=1")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Chargement r = charger(c.octets);
        // OnLoad runs in every case, even for an empty file or a refused header.
        ASSERT_TRUE(r.corps.has_value());
        EXPECT_EQ(*r.corps, c.corps);
        EXPECT_EQ(r.proprietes, c.proprietes);
    }
}

TEST(FileHeader, ReadsAUtf16FileWithItsHeader)
{
    const QString texte = QString::fromLatin1(kIdent) + QStringLiteral("\r\nauteur=Zoé\r\n\r\nCORPS");
    QByteArray octets("\xFF\xFE", 2);
    for (const QChar c : texte) {
        // Little-endian UTF-16, low byte first: é (U+00E9) becomes E9 00 and 'T' becomes 54 00.
        octets.append(char(c.unicode() & 0xFF));
        octets.append(char(c.unicode() >> 8));
    }
    const Chargement r = charger(octets);
    EXPECT_EQ(r.proprietes, QStringList{QStringLiteral("auteur=Zoé")});
    // The properties are decoded from UTF-16, but the body reaches OnLoad as raw UTF-16 bytes and
    // is not converted.
    EXPECT_EQ(*r.corps, QByteArray("C\0O\0R\0P\0S\0", 10));
}

TEST(FileHeader, ValuesAndNamesFollowTheirRules)
{
    TFileHeader fh;
    fh.setOnLoad([](QIODevice&, void*) {});
    QBuffer flux;
    flux.setData(kIdent + "\r\ncomments=a\x07" "b\r\n\r\n");
    flux.open(QIODevice::ReadOnly);
    fh.LoadFromStream(flux);
    // Names are matched whatever their case, and each BEL comes back as CRLF.
    EXPECT_EQ(fh.GetValeur(QStringLiteral("COMMENTS")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(fh.GetValeur(QStringLiteral("absent")), QString());

    fh.SetValeur(QStringLiteral("Auteur"), QString());
    EXPECT_EQ(fh.Strings().back(), QStringLiteral("Auteur="));
    fh.SetValeur(QStringLiteral("auteur"), QString());
    EXPECT_EQ(fh.Strings(), QStringList{QStringLiteral("comments=a\x07" "b")});

    // Every break form counts once: CRLF, a lone CR, a lone LF. "\n\r" is an LF followed by a CR,
    // so it gives two BELs. The entry keeps the existing name "comments" in lower case, not the
    // "Comments" passed here.
    fh.SetValeur(QStringLiteral("Comments"), QStringLiteral("1\r\n2\r3\n4\n\r5"));
    EXPECT_EQ(fh.Strings(), QStringList{QStringLiteral("comments=1\x07" "2\x07" "3\x07" "4\x07\x07" "5")});
    EXPECT_EQ(fh.GetValeur(QStringLiteral("comments")), QStringLiteral("1\r\n2\r\n3\r\n4\r\n\r\n5"));
}

TEST(FileHeader, ModifiedFollowsTheChecksumOfTheProperties)
{
    TFileHeader fh;
    EXPECT_FALSE(fh.Modified());
    fh.SetValeur(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_TRUE(fh.Modified());
    QBuffer flux;
    flux.open(QIODevice::WriteOnly);
    fh.SaveToStream(flux);
    EXPECT_FALSE(fh.Modified());
    fh.SetValeur(QStringLiteral("a"), QStringLiteral("2"));
    EXPECT_TRUE(fh.Modified());
    fh.SetValeur(QStringLiteral("a"), QStringLiteral("1"));
    // Setting "a" back to "1" matches the properties as last saved, so Modified compares the
    // present properties with those of the last save and does not just record whether a change
    // happened.
    EXPECT_FALSE(fh.Modified());
    // Init empties the properties and resets the baseline, so the empty header counts as
    // unmodified.
    fh.Init();
    EXPECT_TRUE(fh.Strings().isEmpty());
    EXPECT_FALSE(fh.Modified());
}

TEST(FileHeader, RefusesAStreamThatIsNotAtItsStart)
{
    FakePlatformServices fake;
    TFileHeader fh;
    bool evenement = false;
    fh.setOnSave([&](QIODevice&, void*) { evenement = true; });
    fh.setOnLoad([&](QIODevice&, void*) { evenement = true; });

    QBuffer ecriture;
    ecriture.open(QIODevice::ReadWrite);
    // After the write the position is 2, so SaveToStream refuses and the buffer keeps just "xy".
    ecriture.write("xy");
    fh.SaveToStream(ecriture);
    EXPECT_EQ(ecriture.data(), QByteArray("xy"));

    QBuffer lecture;
    lecture.setData(kIdent + "\r\na=1\r\n\r\n");
    lecture.open(QIODevice::ReadOnly);
    lecture.seek(1);
    fh.LoadFromStream(lecture);
    EXPECT_TRUE(fh.Strings().isEmpty());

    EXPECT_FALSE(evenement);
    // One message for each refused call, one from the save and one from the load, and neither
    // handler is called.
    const std::vector<QString> attendus(2, QStringLiteral("erreur TFileHeader : le flux n'est pas en début (Position>0)"));
    EXPECT_EQ(fake.messages, attendus);
}

TEST(FileHeader, FilesRoundTripAndAMissingFileChangesNothing)
{
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("doc.Tolvane"));
    TFileHeader fh;
    fh.SetValeur(QStringLiteral("comments"), QStringLiteral("a\r\nb"));
    fh.setOnSave([](QIODevice& FS, void*) { FS.write("CORPS"); });
    fh.SaveToFile(chemin);
    EXPECT_EQ(lireFichier(chemin), kIdent + "\r\ncomments=a\x07" "b\r\n\r\nCORPS");

    TFileHeader relu;
    QByteArray corps;
    relu.setOnLoad([&](QIODevice& FS, void*) { corps = FS.readAll(); });
    relu.LoadFromFile(chemin);
    EXPECT_EQ(relu.GetValeur(QStringLiteral("comments")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(corps, QByteArray("CORPS"));
    EXPECT_FALSE(relu.Modified());

    bool evenement = false;
    relu.setOnLoad([&](QIODevice&, void*) { evenement = true; });
    // A path that does not exist raises no error, does not call OnLoad and leaves the properties
    // as they were.
    relu.LoadFromFile(dir.filePath(QStringLiteral("absent.Tolvane")));
    EXPECT_FALSE(evenement);
    EXPECT_EQ(relu.GetValeur(QStringLiteral("comments")), QStringLiteral("a\r\nb"));

    // A directory cannot be read as a file, and it raises EInOutError instead of being ignored
    // like a missing file.
    EXPECT_THROW(relu.LoadFromFile(dir.path()), EInOutError);
}

TEST(FileHeader, AFailedSaveKeepsThePreviousFileAndTheModifiedState)
{
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("doc.Tolvane"));
    {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write("ANCIEN");
    }
    TFileHeader fh;
    fh.SetValeur(QStringLiteral("a"), QStringLiteral("1"));
    // The body handler throws partway through the save.
    fh.setOnSave([](QIODevice&, void*) { throw EInOutError(QStringLiteral("disque plein")); });
    EXPECT_THROW(fh.SaveToFile(chemin), EInOutError);
    // The earlier content must still be there after a failed save, so the file may not be cut
    // short before the body has been written.
    EXPECT_EQ(lireFichier(chemin), QByteArray("ANCIEN"));
    // The baseline moves only after a successful save, so the header still counts as modified.
    EXPECT_TRUE(fh.Modified());

    // A path in a folder that does not exist raises EInOutError.
    EXPECT_THROW(fh.SaveToFile(dir.filePath(QStringLiteral("absent/doc.Tolvane"))), EInOutError);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Sections.h"
#include "support/FakePlatformServices.h"
#include "support/FullDisk.h"
#include "documents/Calcul.h"
#include "documents/DocumentFile.h"
#include "documents/FichPb.h"
#include "model/ButtressText.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "util/AnsiCodePage.h"
#include "util/Errors.h"
#include "util/TextFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

// The two delimiter lines the writer puts around blocks. The tests build their expected texts from
// them, so a change to either line shows up in every format test.
const QString kBlocA = QStringLiteral("< délimstr A >");
const QString kBlocB = QStringLiteral("< délimstr B >");

// Builds a masonry section at the given level with a default length of 0.6. It also sets
// se_angfrottrad to 0.5, so every section built here carries the same value.
TSection section(double niveau, double longueur = 0.6)
{
    TSection s = SectionMaconnerie(niveau, longueur, 0.5);
    s.se_angfrottrad = 0.5;
    return s;
}

// Adds a calculation that starts clean. CalCRC runs on the final name, comment and sections before
// ClearModified, so the clean state covers that data. AddCalcul takes ownership, and the returned
// pointer is the one fp now holds.
TCalcul* ajouter(TFichPb& fp, const QString& nom, QList<TSection> sections, const QString& commentaire = {})
{
    auto c = std::make_unique<TCalcul>();
    c->nomtab = nom;
    c->DAP->Data.Comment = commentaire;
    c->DAP->Data.Sections = std::move(sections);
    c->DAP->CalCRC();
    c->DAP->ClearModified();
    return fp.AddCalcul(std::move(c));
}

// Loads the text into fp and writes fp back out. A text equal to its own result reads and writes
// without loss.
QString relire(const QString& texte, TFichPb& fp)
{
    fp.LoadFromString(texte);
    return fp.SaveToString();
}

// Gives the tab names in tab order, so a whole list of calculations can be checked in one
// expectation.
QStringList noms(const TFichPb& fp)
{
    QStringList n;
    for (const TCalcul* c : fp.Calculs())
        n << c->nomtab;
    return n;
}

// A default-calculation folder of the test's own; the previous one comes back.
class DossierDefaut {
public:
    // Keeps the folder of the current default file before redirecting it into a temporary folder
    // of its own.
    DossierDefaut() : ancien_(QFileInfo(TDonneesAppli::defaultFilePath()).path())
    {
        TDonneesAppli::setDefaultFolder(dir_.path());
    }
    // The destructor body runs before dir_ is destroyed, so the default folder is set back while
    // the temporary folder still exists.
    ~DossierDefaut() { TDonneesAppli::setDefaultFolder(ancien_); }
    QString path() const { return dir_.path(); }

private:
    QString ancien_;
    QTemporaryDir dir_;
};

} // namespace

TEST(FichPb, AnEmptyDocumentWritesVersionMemoAndGlobalData)
{
    TFichPb fp;
    fp.MemoFich = QStringLiteral("mémo");
    // The memo block opens with an A line, holds the memo and closes with an A line on the same
    // line as the text. The empty global-data block is two A lines with nothing between them, and
    // no calculation block follows.
    EXPECT_EQ(fp.SaveToString(),
              QStringLiteral("5_1\r\n") + kBlocA + kCrLf + QStringLiteral("mémo") + kBlocA + kCrLf + kBlocA + kCrLf
                  + kBlocA + kCrLf);

    TFichPb relu;
    // Reading the text back gives no calculation, the same memo and no skipped calculation.
    relu.LoadFromString(fp.SaveToString());
    EXPECT_TRUE(relu.Calculs().isEmpty());
    EXPECT_EQ(relu.MemoFich, QStringLiteral("mémo"));
    EXPECT_EQ(relu.NbCalculsIgnores, 0);
}

TEST(FichPb, SaveLoadSaveGivesTheSameText)
{
    TFichPb fp;
    // Memo and global data hold CR LF and surrounding spaces, so the round trip must keep the line
    // structure.
    fp.MemoFich = QStringLiteral("Église Saint-Martin\r\ncontreforts nord");
    fp.FGlobData = QStringLiteral("  données\r\nglobales  \r\n");
    ajouter(fp, QStringLiteral("C1"), {section(0, 1.0), section(3)}, QStringLiteral("nef"));
    ajouter(fp, QStringLiteral("C2 bis"), {});
    ajouter(fp, kBlocA, {section(0)}, kBlocA); // name and data hold the A delimiter line
    TCalcul* c1 = fp.Calculs()[0];
    c1->DAP->Indice = QStringLiteral("B");
    c1->DAP->Repere = QStringLiteral("CF-1");
    // The loads are changed after the section was built, so CalCRC is taken again to cover the
    // change.
    c1->DAP->Data.Sections[1].se_chargePG = {120.5, -2000};
    c1->DAP->CalCRC();

    const QString texte = fp.SaveToString();
    EXPECT_TRUE(texte.contains(kBlocB + kCrLf + kBlocA + kCrLf)) << "the block carrying the A line uses B";

    TFichPb relu;
    // A fresh document must give back exactly the text it read. This covers the B-delimited block
    // and the multi-line memo.
    EXPECT_EQ(relire(texte, relu), texte);
    EXPECT_EQ(noms(relu), (QStringList{QStringLiteral("C1"), QStringLiteral("C2 bis"), kBlocA}));
    EXPECT_EQ(relu.FGlobData, fp.FGlobData);
    EXPECT_EQ(relu.Calculs()[2]->DAP->Data.Comment, kBlocA);
    // CalcToStr compares the full serialized data of the first calculation, not only its name.
    EXPECT_EQ(relu.Calculs()[0]->CalcToStr(), c1->CalcToStr());
    EXPECT_EQ(relu.Calculs()[0]->DAP->Repere, QStringLiteral("CF-1"));
    // Every calculation read back starts unmodified and with a calculation state of 0.
    for (const TCalcul* c : relu.Calculs()) {
        EXPECT_FALSE(c->DAP->Modified());
        EXPECT_EQ(c->EtatCalcul(), 0);
    }
}

TEST(FichPb, TheMemoIsTrimmedAndTheGlobalDataKeptExactly)
{
    TFichPb fp;
    // Memo and global data get the same text with leading and trailing blanks and line ends. After
    // the round trip only the memo is trimmed: " \r\n\tmémo\r\n  " becomes "mémo".
    fp.MemoFich = QStringLiteral(" \r\n\tmémo\r\n  ");
    fp.FGlobData = QStringLiteral(" \r\n\tglob\r\n  ");
    TFichPb relu;
    relu.LoadFromString(fp.SaveToString());
    EXPECT_EQ(relu.MemoFich, QStringLiteral("mémo"));
    EXPECT_EQ(relu.FGlobData, fp.FGlobData);
}

TEST(FichPb, BlankTextsLoadNothing)
{
    // A null text, spaces only and blank lines only must all load as an empty, unmodified
    // document.
    for (const QString& texte : {QString(), QStringLiteral("   "), QStringLiteral("\r\n \r\n\t\r\n")}) {
        TFichPb fp;
        fp.LoadFromString(texte);
        EXPECT_TRUE(fp.Calculs().isEmpty());
        EXPECT_TRUE(fp.MemoFich.isEmpty());
        EXPECT_FALSE(fp.DU.Modified());
    }
}

TEST(FichPb, ReadsTheOlderFormats)
{
    // Two calculations in line form. C1 has index, date, mark and comment lines, a count of 1 and
    // one section at level 2. C2 has empty fields and a count of 0.
    const QString calcul = QStringLiteral("C1\r\nind\r\ndate\r\nrep\r\ncomm\r\n1\r\n")
        + SectionVersTexte(section(2)) + QStringLiteral("C2\r\n\r\n\r\n\r\n\r\n0\r\n");
    const QString glob = BlocDelimite(QStringLiteral("g"));
    // The memo block holds " m ", and the expectations below show it comes back trimmed to "m".
    const QString memo = BlocDelimite(QStringLiteral(" m "));
    // The five lines that versions 0 to 3 carry after the version line. The shown expectations
    // show none of them ending up in the memo.
    const QString legacyHead = QStringLiteral("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n");
    const struct {
        const char* nom;
        QString texte;
        QString memo;
        QString glob;
    } cas[] = {
        {"version 4 : mémo et données globales en blocs, calculs en lignes", QStringLiteral("4_2\r\n") + memo + glob + calcul,
         QStringLiteral("m"), QStringLiteral("g")},
        {"version 3 : cinq lignes, données globales, lignes jusqu'à la ligne vide",
         QStringLiteral("3\r\n") + legacyHead + glob + QStringLiteral("x\r\ny\r\n\r\n") + calcul, QString(),
         QStringLiteral("g")},
        {"version 1 : pas de données globales", QStringLiteral("1\r\n") + legacyHead + QStringLiteral("x\r\n\r\n") + calcul,
         QString(), QString()},
        {"ligne de version illisible : version 0",
         QStringLiteral("vieux\r\n") + legacyHead + QStringLiteral("\r\n") + calcul, QString(), QString()},
    };
    // Each case must give the same two calculations. Memo and global data are kept only by the
    // versions whose layout holds them.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TFichPb fp;
        fp.LoadFromString(c.texte);
        EXPECT_EQ(fp.MemoFich, c.memo);
        EXPECT_EQ(fp.FGlobData, c.glob);
        ASSERT_EQ(noms(fp), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
        // Index and mark come from the first calculation's own lines, whatever the file's version.
        const TDonneesAppli& da = *fp.Calculs()[0]->DAP;
        EXPECT_EQ(da.Indice, QStringLiteral("ind"));
        EXPECT_EQ(da.Repere, QStringLiteral("rep"));
        ASSERT_EQ(da.Data.Sections.size(), 1);
        EXPECT_EQ(da.Data.Sections[0].se_niveau, 2);
        EXPECT_TRUE(fp.Calculs()[1]->DAP->Data.Sections.isEmpty());
        EXPECT_FALSE(fp.DU.Modified());
        // Written again in the current format, it reads back the same.
        TFichPb relu;
        // Written again in the current format and read back, the first calculation's serialized
        // data is unchanged.
        relu.LoadFromString(fp.SaveToString());
        EXPECT_EQ(relu.Calculs()[0]->CalcToStr(), fp.Calculs()[0]->CalcToStr());
    }
}

TEST(FichPb, SkipsUnreadableCalculationsAndEndsOnTrailingBlanks)
{
    TFichPb source;
    ajouter(source, QStringLiteral("avant"), {section(0)});
    ajouter(source, QStringLiteral("après"), {section(1)});
    // A well-formed two-calculation text is the base that gets corrupted below.
    QString texte = source.SaveToString();
    // A calculation whose section count is negative cannot be read.
    const QString illisible = BlocDelimite(QStringLiteral("cassé\r\n\r\n\r\n\r\ncomm\r\n-3\r\n"));
    // The position of the A line that opens the "après" block, so the broken block sits between
    // the two good ones.
    const qsizetype apres = texte.indexOf(kBlocA + kCrLf + QStringLiteral("après"));
    texte.insert(apres, illisible);
    // Blank lines after the last block must end the read without being counted as another
    // unreadable calculation. The count below stays at 1.
    texte += QStringLiteral("\r\n  \r\n");

    TFichPb fp;
    fp.LoadFromString(texte);
    EXPECT_EQ(noms(fp), (QStringList{QStringLiteral("avant"), QStringLiteral("après")}));
    // Only the block with the negative section count is counted, and both good calculations are
    // kept in order.
    EXPECT_EQ(fp.NbCalculsIgnores, 1);
}

TEST(FichPb, ReadingEndsWhenNoCalculationCanBeCreated)
{
    DossierDefaut dossier;
    // The default calculation file exists but cannot be read.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Tolvanedefaut.txt")));
    // One calculation block follows empty memo and global-data blocks. Creating it needs the
    // default file, which here is a folder.
    const QString texte = QStringLiteral("5_1\r\n") + BlocDelimite({}) + BlocDelimite({})
        + BlocDelimite(QStringLiteral("a\r\n\r\n\r\n\r\n\r\n0\r\n"));
    TFichPb fp;
    // The read error propagates as EInOutError, and no calculation is left in the document.
    EXPECT_THROW(fp.LoadFromString(texte), EInOutError);
    EXPECT_TRUE(fp.Calculs().isEmpty());
}

// A section line cut short keeps the default calculation's values for what it
// lacks: every calculation of one read takes them from the same default, and
// the next read takes them from the default file as edited in between.
TEST(FichPb, EachReadTakesTheDefaultFileAsItStands)
{
    DossierDefaut dossier;
    // Rewrites the default file with one calculation and one section. The given value fills the
    // field the test later reads as se_chargeRW, and the section's comment is "defaut".
    const auto ecrireDefaut = [](const char* rw) {
        QFile fichier(TDonneesAppli::defaultFilePath());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray("1\r\n\r\n\r\nR\r\nc\r\n1\r\n0\t1\t0.8\t0\t2000\t5\t0.5\t0\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t")
                      + rw + "\t0.3\tdefaut\r\n");
    };
    // Name, index, date, mark, comment, count, then a section whose loads are cut.
    const QString calcul = QStringLiteral("\r\n\r\n\r\n\r\n\r\n1\r\n0\t0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\tcoupé\r\n");
    // Three calculations, a, b and c, each holding the same cut section line.
    QString texte = QStringLiteral("5_1\r\n") + BlocDelimite({}) + BlocDelimite({});
    for (const char* nom : {"a", "b", "c"})
        texte += BlocDelimite(QString::fromLatin1(nom) + calcul);
    // Two reads with the default file rewritten before each: first 13, then 42. Each read's three
    // calculations must all carry the value in force at that read.
    for (const auto& [rw, attendu] : {std::pair{"13", 13.0}, std::pair{"42", 42.0}}) {
        SCOPED_TRACE(rw);
        ecrireDefaut(rw);
        TFichPb fp;
        fp.LoadFromString(texte);
        ASSERT_EQ(fp.Calculs().size(), 3);
        for (const TCalcul* c : fp.Calculs()) {
            ASSERT_EQ(c->DAP->Data.Sections.size(), 1);
            const TSection& s = c->DAP->Data.Sections[0];
            // The fields present on the cut line come from the document. se_htrsec is 0.6 there,
            // not the default's 1.
            EXPECT_EQ(s.se_htrsec, 0.6) << "read from the document";
            EXPECT_EQ(s.se_chargeRW, attendu) << "kept from the default";
            EXPECT_EQ(s.se_comment, QStringLiteral("defaut"));
            // Values filled in from the default do not mark a calculation as modified.
            EXPECT_FALSE(c->DAP->Modified());
        }
        TDonneesAppli nouveau;
        // InitDA after the read takes its single section from the default file as last written,
        // not from a value kept from an earlier read.
        nouveau.InitDA();
        ASSERT_EQ(nouveau.Data.Sections.size(), 1);
        EXPECT_EQ(nouveau.Data.Sections[0].se_chargeRW, attendu) << "a new calculation after the read";
    }
}

TEST(FichPb, ModifiedStateFollowsTheChecksumsAndTheCounters)
{
    TFichPb fp;
    fp.LoadFromString(QStringLiteral("5_1\r\n") + BlocDelimite(QStringLiteral("m")) + BlocDelimite({})
                      + BlocDelimite(QStringLiteral("a\r\n\r\n\r\n\r\n\r\n0\r\n")));
    // The tab-list fingerprint is taken and the counters are cleared, so every change below starts
    // from a clean document.
    fp.CalCRCTabs(fp.TexteListeOnglets());
    fp.DU.SetModified(false);
    ASSERT_FALSE(fp.DU.Modified());

    // Each change edits one fingerprinted part of the document and takes that part's checksum
    // again.
    const struct {
        const char* nom;
        void (*changer)(TFichPb&);
    } changements[] = {
        {"mémo", [](TFichPb& d) { d.MemoFich += u'!'; d.CalCRC(); }},
        {"données globales", [](TFichPb& d) { d.FGlobData += u'!'; d.CalCRC(); }},
        {"liste des onglets", [](TFichPb& d) { d.Calculs()[0]->nomtab = QStringLiteral("b"); d.CalCRCTabs(d.TexteListeOnglets()); }},
    };
    for (const auto& c : changements) {
        SCOPED_TRACE(c.nom);
        // pbCRC must move with each change, and fp.Modified and fp.DU.Modified must both report
        // it.
        const std::uint32_t avant = fp.pbCRC;
        c.changer(fp);
        EXPECT_NE(fp.pbCRC, avant);
        EXPECT_TRUE(fp.Modified());
        EXPECT_TRUE(fp.DU.Modified());
        // Clearing through DU makes the current content the clean state for the next change.
        fp.DU.SetModified(false);
        EXPECT_FALSE(fp.DU.Modified());
    }

    // The header's properties are saved with the document: editing them
    // modifies the document, clearing makes them the clean state.
    fp.FH.SetValeur(QStringLiteral("comments"), QStringLiteral("relevé du 12 mars"));
    // Header properties are not part of pbCRC, so fp.Modified stays false while DU still reports
    // the edit. SetModified(false) on DU also clears the header's own flag.
    EXPECT_FALSE(fp.Modified());
    EXPECT_TRUE(fp.DU.Modified());
    fp.DU.SetModified(false);
    EXPECT_FALSE(fp.FH.Modified());
    EXPECT_FALSE(fp.DU.Modified());

    // Buttress data count through the calculation's own counter.
    TCalcul* c = fp.Calculs()[0];
    c->DAP->Data.Comment = QStringLiteral("changé");
    c->DAP->CalCRC();
    // A data change in a calculation leaves the document's own checksum untouched. It is reported
    // through the calculation's counter, and clearing the document's DU clears that calculation
    // too.
    EXPECT_FALSE(fp.Modified());
    EXPECT_TRUE(c->DU->Modified());
    EXPECT_TRUE(fp.DU.Modified());
    fp.DU.SetModified(false);
    EXPECT_FALSE(c->DAP->Modified());
    EXPECT_FALSE(fp.DU.Modified());

    // Counted modifications say modified whatever the checksums.
    fp.DU.SetModified(true);
    EXPECT_TRUE(fp.DU.Modified());
    fp.DU.ClearActions();

    // Saving makes the document-level content clean again.
    fp.MemoFich = QStringLiteral("autre");
    fp.CalCRC();
    // The text is only produced, not written to a file, yet it makes the new memo the clean state.
    fp.SaveToString();
    EXPECT_FALSE(fp.Modified());

    // The empty tab list is fingerprinted with its length, like any buffer.
    fp.CalCRCTabs(QString());
    // The expected value is pinned, so any change to how an empty tab list is fingerprinted fails
    // here.
    EXPECT_EQ(fp.CRCtabs, 0xDEBB20E3u);
}

TEST(FichPb, InitEmptiesTheDocumentAndLeavesItClean)
{
    TFichPb fp;
    fp.pathF = QStringLiteral("/tmp/ancien.Tolvane");
    fp.MemoFich = QStringLiteral("mémo de l'ancien document");
    fp.FGlobData = QStringLiteral("données globales de l'ancien document");
    fp.FH.SetValeur(QStringLiteral("comments"), QStringLiteral("ancien"));
    TCalcul* c = ajouter(fp, QStringLiteral("a"), {section(0)});
    // Selection, tab fingerprint, header value and a counted modification are all set, so Init has
    // each kind of state to reset.
    fp.SetCalculsSel({c});
    fp.CalCRCTabs(fp.TexteListeOnglets());
    fp.DU.SetModified(true);

    fp.Init();
    EXPECT_TRUE(fp.pathF.isEmpty());
    EXPECT_TRUE(fp.MemoFich.isEmpty());
    EXPECT_TRUE(fp.FGlobData.isEmpty());
    EXPECT_TRUE(fp.Calculs().isEmpty());
    EXPECT_TRUE(fp.CalculsSel().isEmpty());
    EXPECT_TRUE(fp.FH.Strings().isEmpty());
    EXPECT_EQ(fp.DU.NbModifsFichier(), 0);
    EXPECT_FALSE(fp.DU.Modified());
    // The shell takes the fingerprints again (memo read back, tab list): the
    // untouched empty document stays clean and writes as a new one.
    fp.CalCRC();
    EXPECT_FALSE(fp.Modified());
    EXPECT_FALSE(fp.DU.Modified());
    TFichPb neuf;
    // The reset document writes the same text as a newly built one.
    EXPECT_EQ(fp.SaveToString(), neuf.SaveToString());
}

TEST(FichPb, FindsCalculationsByTheirExactName)
{
    TFichPb fp;
    TCalcul* a = ajouter(fp, QStringLiteral("Nef"), {});
    TCalcul* b = ajouter(fp, QStringLiteral("nef"), {});
    // A second calculation named "nef" is added to check which duplicate is found.
    ajouter(fp, QStringLiteral("nef"), {});
    EXPECT_EQ(fp.TabToCalcul(QStringLiteral("Nef")), a);
    // Lookup is case-sensitive, and with duplicate names the first one in tab order is returned:
    // b, not the third calculation.
    EXPECT_EQ(fp.TabToCalcul(QStringLiteral("nef")), b);
    EXPECT_EQ(fp.TabToCalcul(QStringLiteral("NEF")), nullptr);
}

TEST(FichPb, OwnsItsCalculationsAlsoWhenTheyLeaveTheTabs)
{
    TFichPb fp;
    TCalcul* a = ajouter(fp, QStringLiteral("a"), {});
    // NouveauCalcul creates a calculation that fp owns but that is not yet in the tabs.
    TCalcul* nouveau = fp.NouveauCalcul();
    EXPECT_TRUE(fp.PossedeCalcul(nouveau));
    EXPECT_FALSE(fp.Calculs().contains(nouveau));
    fp.AddCalcul(nouveau);
    // Replacing the tab list with nouveau alone sets a aside among the calculations fp still owns,
    // rather than dropping it.
    fp.SetCalculs({nouveau});
    EXPECT_EQ(fp.CalculsMisDeCote(), QList<TCalcul*>{a});
    EXPECT_EQ(fp.Calculs(), QList<TCalcul*>{nouveau});
}

TEST(FichPb, InitFreesThePreviousDocumentsCalculations)
{
    TFichPb fp;
    // The serial number is kept instead of the pointer, because Init frees a and the pointer would
    // dangle.
    const TNumeroSerie a = ajouter(fp, QStringLiteral("a"), {section(0)})->NumeroSerie();
    TCalcul* b = ajouter(fp, QStringLiteral("b"), {});
    fp.SetCalculs({b}); // a's tab deleted: a is set aside
    ASSERT_EQ(fp.CalculsMisDeCote().size(), 1);

    fp.Init();
    EXPECT_EQ(fp.Calculs().size(), 0);
    EXPECT_EQ(fp.CalculsMisDeCote().size(), 0) << "the previous document's calculations are still owned";
    // ParNumero finds no object with a's serial number once Init has freed the set-aside
    // calculation.
    EXPECT_EQ(TObjetEdite::ParNumero(a), nullptr) << "set aside, then freed";

    // The next document starts from nothing of the previous one.
    ajouter(fp, QStringLiteral("c"), {});
    EXPECT_EQ(fp.Calculs().size(), 1);
    EXPECT_TRUE(fp.CalculsMisDeCote().isEmpty());
}

TEST(FichPb, EveryCalculationReceivesTheDocumentsCallbacks)
{
    int repeints = 0;
    TFichPb fp;
    TCalcul* avant = ajouter(fp, QStringLiteral("avant"), {});
    TDonneesAppli::Rappels rappels;
    rappels.resultatChange = [&](TDonneesAppli&) { ++repeints; };
    // Callbacks are set after "avant" is added but before NouveauCalcul and the load, so both
    // earlier and later calculations are covered.
    fp.SetRappelsModeles(rappels);
    TCalcul* apres = fp.NouveauCalcul();
    fp.LoadFromString(QStringLiteral("5_1\r\n") + BlocDelimite({}) + BlocDelimite({})
                      + BlocDelimite(QStringLiteral("lu\r\n\r\n\r\n\r\n\r\n0\r\n")));
    // Loading keeps "avant" in the tabs, and the calculation read is the second one. "apres" stays
    // outside the tabs.
    ASSERT_EQ(fp.Calculs().size(), 2);
    // The counter is reset so only the three result changes below are counted.
    repeints = 0;
    for (TCalcul* c : {avant, apres, fp.Calculs()[1]})
        c->DAP->SetResultatCalcul(-1);
    EXPECT_EQ(repeints, 3);

    TCalcul seul; // outside any document: nothing plugged in
    seul.DAP->SetResultatCalcul(-1);
    EXPECT_EQ(repeints, 3);
}

TEST(Calcul, AssignCopiesNameAndDataOnlyFromACalculation)
{
    TCalcul source;
    source.nomtab = QStringLiteral("a");
    source.DAP->Data.Sections = {section(0), section(1)};
    source.DAP->CalCRC();

    TCalcul copie;
    // The copy gets the source's name with "(2)" appended, so "a" becomes "a(2)", together with
    // its data.
    copie.Assign(source);
    EXPECT_EQ(copie.nomtab, QStringLiteral("a(2)"));
    EXPECT_EQ(copie.CalcToStr(), source.CalcToStr());
    // The source had CalCRC without ClearModified, so it is modified, and the copy must be too.
    EXPECT_TRUE(copie.DU->Modified()) << "the copy is modified exactly when its source is";

    TObjTab pg(QStringLiteral("PG"));
    try {
        // A TObjTab that is not a calculation cannot be assigned to one, and the exception carries
        // that message.
        copie.Assign(pg);
        FAIL() << "a plain tab object cannot be assigned to a calculation";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("mauvaise assignation à TCalcul"));
    }

    TObjTab page;
    // Between two plain tab objects, Assign works and applies the same suffix rule: "PG" becomes
    // "PG(2)".
    page.Assign(pg);
    EXPECT_EQ(page.nomtab, QStringLiteral("PG(2)"));
}

TEST(Calcul, CalculationWithAndWithoutValidation)
{
    FakePlatformServices fake;
    TFichPb fp;
    // The second section at 0.04 is less than 5 cm above the first at 0, so validation rejects it.
    // The message below names section 2.
    TCalcul* invalide = ajouter(fp, QStringLiteral("inv"), {section(0), section(0.04)});
    TCalcul* valide = ajouter(fp, QStringLiteral("ok"), {section(0, 1.0), section(3)});
    const QString message = QStringLiteral(
        "Section 2 : le niveau de la section doit être supérieur d'au moins 5 cm à celui de la précédente");

    // A calculation shows nothing: its outcome says what happened.
    const TIssueCalcul avecValidation = invalide->Calculer(true);
    EXPECT_EQ(avecValidation.etat, TIssueCalcul::Etat::DonneesInvalides);
    EXPECT_EQ(avecValidation.message, message);
    // A calculation run with validation that fails marks the calculation invalid with state -1.
    EXPECT_EQ(invalide->EtatCalcul(), -1);

    // The mark is reset by hand. A run without validation reports the same outcome but leaves the
    // state at 0, and nothing is shown.
    invalide->DAP->SetResultatCalcul(0);
    const TIssueCalcul sansValidation = invalide->Calculer(false);
    EXPECT_EQ(sansValidation.etat, TIssueCalcul::Etat::DonneesInvalides);
    EXPECT_EQ(sansValidation.message, message);
    EXPECT_EQ(invalide->EtatCalcul(), 0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(valide->Calculer(true).Calcule());

    // The commands show the reason of each calculation not computed.
    valide->DAP->Data.Sections[0].se_maxExc.mx_combi.clear();

    // ExecCalculs runs the selected tabs with validation, CalculerTout every tab without.
    fake.messages.clear();
    fp.SetCalculsSel({invalide});
    // ExecCalculs runs only the selected "inv" and shows its reason once.
    fp.ExecCalculs();
    EXPECT_EQ(fake.messages, std::vector<QString>{message});
    EXPECT_EQ(invalide->EtatCalcul(), -1);
    EXPECT_EQ(valide->DAP->Data.Sections[0].se_maxExc.mx_combi, QString()) << "not selected, not computed";
    // CalculerTout computes "ok", which gets "1.35 G" back. "inv" is still invalid, so its reason
    // is shown again, making two messages in all.
    fp.CalculerTout();
    EXPECT_EQ(valide->DAP->Data.Sections[0].se_maxExc.mx_combi, QStringLiteral("1.35 G"));
    EXPECT_EQ(fake.messages.size(), 2u);

    // Corrected data computed with validation clear the invalid mark.
    invalide->DAP->Data.Sections[1].se_niveau = 1;
    fake.messages.clear();
    EXPECT_TRUE(invalide->Calculer(true).Calcule());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(invalide->EtatCalcul(), 0);
    EXPECT_FALSE(invalide->DAP->Data.Sections[0].se_maxExc.mx_combi.isEmpty());
}

TEST(Calcul, ASuccessfulCalculationClearsTheInvalidMarkWhicheverWayItWasStarted)
{
    FakePlatformServices fake;
    TFichPb fp;
    TCalcul* c = ajouter(fp, QStringLiteral("c"), {section(0), section(0.04)});
    // Three ways of starting a calculation without validation, each checked against the same
    // invalid mark.
    const std::function<void()> sansValidation[] = {
        [c] { c->Calculer(false); },
        [&fp] { fp.CalculerTout(); },
        [c] { c->DAP->Calculer(); },
    };
    for (const auto& calculer : sansValidation) {
        // The data are broken again at the start of each round, because the previous round
        // corrected them.
        c->DAP->Data.Sections[1].se_niveau = 0.04;
        // A run with validation sets the invalid mark before each way is tried.
        ASSERT_FALSE(c->Calculer(true).Calcule());
        ASSERT_EQ(c->EtatCalcul(), -1);
        calculer();
        EXPECT_EQ(c->EtatCalcul(), -1) << "still invalid: the mark stays";
        c->DAP->Data.Sections[1].se_niveau = 2; // corrected
        calculer();
        EXPECT_EQ(c->EtatCalcul(), 0) << "computed: no longer marked invalid";
    }
}

TEST(Calcul, ReadsTheSheetOnlyOnceShown)
{
    int lectures = 0;
    int affichages = 0;
    TDonneesAppli::Rappels rappels;
    rappels.lireFiche = [&](TDonneesAppli&) { ++lectures; };
    rappels.afficherDonnees = [&](TDonneesAppli&) { ++affichages; };
    TCalcul c;
    c.DAP->setRappels(rappels);
    // Before the data have been shown, LireFiche does not call the read callback.
    c.LireFiche();
    EXPECT_EQ(lectures, 0);
    c.AfficherDonnees();
    // Once AfficherDonnees has run, LireFiche calls the read callback.
    c.LireFiche();
    EXPECT_EQ(affichages, 1);
    EXPECT_EQ(lectures, 1);
}

TEST(FichPb, DocumentFilesRoundTripWithTheirHeader)
{
    FakePlatformServices fake;
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("église.Tolvane"));
    TFichPb fp;
    fp.MemoFich = QStringLiteral("Mémo : voûte d'ogives");
    fp.FH.SetValeur(QStringLiteral("comments"), QStringLiteral("relevé\r\n2024"));
    ajouter(fp, QStringLiteral("Contrefort nord"), {section(0, 1.2), section(4)});
    // Writing the file clears both the document's counters and the header's own modified flag.
    EnregistrerDocument(fp, chemin);
    EXPECT_FALSE(fp.DU.Modified());
    EXPECT_FALSE(fp.FH.Modified());

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    f.close();
    // The file starts with the header line and its properties, then a blank line, then the body's
    // version line. The header value is in the ANSI code page, and its CR LF is stored as the
    // single byte shown.
    EXPECT_TRUE(octets.startsWith("TFileHeader V1.00 030504 01234voktasq43210\r\ncomments=relev\xE9\x07" "2024\r\n\r\n5_1\r\n"));
    EXPECT_TRUE(octets.contains("M\xE9mo : vo\xFBte")) << "the body is in the ANSI code page";

    // Header keys are matched without regard to case: "COMMENTS" finds the value written as
    // "comments".
    const auto relu = LireDocument(chemin);
    EXPECT_EQ(relu->MemoFich, fp.MemoFich);
    EXPECT_EQ(relu->FH.GetValeur(QStringLiteral("COMMENTS")), QStringLiteral("relevé\r\n2024"));
    // The document read keeps the path it came from.
    EXPECT_EQ(relu->pathF, chemin);
    ASSERT_NE(relu->TabToCalcul(QStringLiteral("Contrefort nord")), nullptr);
    EXPECT_FALSE(relu->DU.Modified());

    // Saved again unchanged, the file is identical byte for byte.
    const QString copie = dir.filePath(QStringLiteral("copie.Tolvane"));
    // A document read and saved again unchanged must give the same bytes, header included.
    EnregistrerDocument(*relu, copie);
    QFile g(copie);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), octets);
    EXPECT_TRUE(fake.messages.empty());
}

TEST(FichPb, ReadsFilesWithoutHeaderOrReencodedByAnotherEditor)
{
    QTemporaryDir dir;
    TFichPb source;
    source.MemoFich = QStringLiteral("voûte");
    ajouter(source, QStringLiteral("é"), {section(0)});
    const QString corps = source.SaveToString();
    const QByteArray entete = "TFileHeader V1.00 030504 01234voktasq43210\r\nauteur=Zoé\r\n\r\n";
    // Encodes with a byte-order mark, so the reader can tell UTF-16 and its byte order from the
    // first bytes.
    auto utf16 = [](QStringConverter::Encoding codage, const QString& texte) {
        QStringEncoder encodeur(codage, QStringEncoder::Flag::WriteBom);
        return QByteArray(encodeur.encode(texte));
    };
    const struct {
        const char* nom;
        QByteArray octets;
        QString auteur;
    } cas[] = {
        {"sans en-tête", AnsiCodePage::fromUnicode(corps), QString()},
        {"UTF-8 avec marque", "\xEF\xBB\xBF" + entete + corps.toUtf8(), QStringLiteral("Zoé")},
        {"UTF-8 sans en-tête", "\xEF\xBB\xBF" + corps.toUtf8(), QString()},
        {"UTF-16 avec marque", utf16(QStringConverter::Utf16LE, QString::fromUtf8(entete) + corps), QStringLiteral("Zoé")},
        {"UTF-16 gros-boutiste sans en-tête", utf16(QStringConverter::Utf16BE, corps), QString()},
        // Lines ended by LF alone (a Linux tool), or both kinds mixed.
        {"LF seuls", AnsiCodePage::fromUnicode(QString::fromUtf8(entete) + corps).replace("\r\n", "\n"),
         QStringLiteral("Zoé")},
        {"LF seuls en UTF-16", utf16(QStringConverter::Utf16LE, QString(QString::fromUtf8(entete) + corps).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))),
         QStringLiteral("Zoé")},
        {"fins de ligne mêlées", AnsiCodePage::fromUnicode(QString::fromUtf8(entete) + corps).replace("\r\n<", "\n<"),
         QStringLiteral("Zoé")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dir.filePath(QStringLiteral("d.Tolvane"));
        QFile f(chemin);
        // The raw bytes of each case are written over the same file in turn.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.octets);
        f.close();
        const auto fp = LireDocument(chemin);
        EXPECT_EQ(fp->MemoFich, QStringLiteral("voûte"));
        EXPECT_EQ(fp->FH.GetValeur(QStringLiteral("auteur")), c.auteur);
        EXPECT_EQ(noms(*fp), QStringList{QStringLiteral("é")});
        ASSERT_EQ(fp->Calculs().size(), 1);
        EXPECT_EQ(fp->Calculs()[0]->DAP->Data.Sections.size(), 1);
        // Saved again, it has CR LF line ends only.
        const QString copie = dir.filePath(QStringLiteral("copie.Tolvane"));
        // Writing always uses the program's own format, whatever the encoding read.
        fp->Ecrire(copie);
        QFile relu(copie);
        ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
        const QByteArray octets = relu.readAll();
        // Every LF written belongs to a CR LF pair, so mixed or LF-only input is normalized on
        // save.
        EXPECT_EQ(octets.count('\n'), octets.count("\r\n"));
    }
}

TEST(FichPb, FailuresToReadOrWriteAreReported)
{
    QTemporaryDir dir;
    bool ok = true;
    bool modif = true;
    TFichPb fp;
    // Reading a folder reports failure through ok and DerniereErreur rather than an exception, and
    // leaves modif false.
    fp.Lire(dir.path(), ok, modif);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(modif);
    EXPECT_FALSE(fp.DerniereErreur.isEmpty());

    // LireDocument throws for both a missing file and a folder, and its message names the path.
    for (const QString& chemin : {dir.filePath(QStringLiteral("absent.Tolvane")), dir.path()}) {
        try {
            LireDocument(chemin);
            ADD_FAILURE() << "no document at " << chemin.toStdString();
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.message().contains(chemin));
        }
    }

    TFichPb doc;
    doc.MemoFich = QStringLiteral("à garder");
    doc.CalCRC();
    ASSERT_TRUE(doc.DU.Modified());
    // Writing into a folder that does not exist throws, and the memo change must still count as
    // unsaved.
    EXPECT_THROW(doc.Ecrire(dir.filePath(QStringLiteral("absent/d.Tolvane"))), EInOutError);
    EXPECT_TRUE(doc.DU.Modified()) << "an unsaved memo must still be reported";
}

TEST(FichPb, ASaveOntoAFullDiskKeepsThePreviousDocumentAndStaysModified)
{
    FullDisk disk;
    // The test needs a small mounted file system that it can fill, and it is skipped where none
    // can be mounted.
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here; the writer's injected failures cover it";
    const QString chemin = disk.filePath(QStringLiteral("eglise.Tolvane"));
    TFichPb doc;
    doc.MemoFich = QStringLiteral("première version");
    ajouter(doc, QStringLiteral("C1"), {section(0), section(1.5)});
    doc.CalCRC();
    // A first save that fits gives the reference bytes on disk.
    doc.Ecrire(chemin);
    QFile avant(chemin);
    ASSERT_TRUE(avant.open(QIODevice::ReadOnly));
    const QByteArray octetsAvant = avant.readAll();
    avant.close();
    ASSERT_GT(octetsAvant.size(), 0);

    doc.MemoFich = QStringLiteral("seconde version, jamais perdue");
    doc.CalCRC();
    ASSERT_TRUE(doc.DU.Modified());
    // The disk is filled before the second save, so that save cannot complete.
    disk.fill();
    try {
        doc.Ecrire(chemin);
        ADD_FAILURE() << "a save onto a full disk cannot succeed";
    } catch (const EInOutError& e) {
        // The error message must say the disk is full.
        EXPECT_TRUE(e.message().contains(QStringLiteral("disque plein"))) << e.message().toStdString();
    }
    EXPECT_TRUE(doc.DU.Modified()) << "the document is not reported saved";
    QFile apres(chemin);
    ASSERT_TRUE(apres.open(QIODevice::ReadOnly));
    // The failed save leaves the earlier file byte for byte as it was.
    EXPECT_EQ(apres.readAll(), octetsAvant) << "the previous document is untouched";
}

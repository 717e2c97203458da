// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocFichTestSupport.h"
#include "settings/PlacedWindow.h"
#include "settings/WinReg.h"
#include "util/Errors.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>

namespace {

using A = PlatformServices::Answer;

TEST(LigneDeCommande, SwitchesAndTheDocumentToOpen)
{
    // Each case gives the arguments, the document expected from them ("" for none) and the
    // parameters expected, written NAME=value.
    const struct {
        QStringList arguments;
        const char* fichier; // relative to the current folder, "" for none
        QStringList params;
    } cases[] = {
        {{QStringLiteral("/CFG:2")}, "", {QStringLiteral("CFG=2")}},
        {{QStringLiteral("/cfg:x")}, "", {QStringLiteral("CFG=x")}},
        {{QStringLiteral("/X")}, "", {QStringLiteral("X=")}},
        // A first argument that is a switch: a later document is not opened.
        {{QStringLiteral("/X"), QStringLiteral("doc.tolvane")}, "", {QStringLiteral("X=")}},
        {{QStringLiteral("doc.tolvane"), QStringLiteral("/CFG:3"), QStringLiteral("autre.tolvane")},
         "doc.tolvane",
         {QStringLiteral("CFG=3")}},
        // Reading stops at the first empty argument.
        {{QStringLiteral(""), QStringLiteral("doc.tolvane")}, "", {}},
        // A path is no switch, though it starts with "/".
        {{QStringLiteral("/tmp/doc.tolvane")}, "/tmp/doc.tolvane", {}},
    };
    // An expected empty name stands for no document, a null QString. Any other name is made
    // absolute with CheminComplet against the current folder, which leaves "/tmp/doc.tolvane"
    // unchanged.
    for (const auto& c : cases) {
        const LigneDeCommande ligne = LireLigneDeCommande(c.arguments);
        const QString fichier = QString::fromUtf8(c.fichier);
        // The joined arguments name the failing case in the test output.
        EXPECT_EQ(ligne.FichierAOuvrir, fichier.isEmpty() ? QString() : CheminComplet(fichier)) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ligne.Params, c.params) << c.arguments.join(u' ').toStdString();
    }
    // The switch names are looked up without regard to case: /X is found as "x". Switch is false
    // for Y, which carries a value, while Valeur returns that value "1".
    const LigneDeCommande x = LireLigneDeCommande({QStringLiteral("/X"), QStringLiteral("/Y:1")});
    EXPECT_TRUE(x.Switch(QStringLiteral("x")));
    EXPECT_FALSE(x.Switch(QStringLiteral("y")));
    EXPECT_EQ(x.Valeur(QStringLiteral("y")), QStringLiteral("1"));
}

TEST(TexteVirgules, QuotesWhatWouldSplitAndReadsItBack)
{
    const QStringList entries{QStringLiteral("/d/a.tolvane"), QStringLiteral("/d/Mes documents/b.tolvane"),
                              QStringLiteral("/d/c,d.tolvane"), QStringLiteral("/d/\"e\".tolvane")};
    // Entries containing a blank, a comma or a quote are put in quotes, and an inner quote is
    // doubled. /d/"e".tolvane becomes "/d/""e"".tolvane", while /d/a.tolvane stays bare.
    const QString text = TexteVirgules(entries);
    EXPECT_EQ(text, QStringLiteral("/d/a.tolvane,\"/d/Mes documents/b.tolvane\",\"/d/c,d.tolvane\",\"/d/\"\"e\"\".tolvane\""));
    // Reading the text back gives the same four entries, so quoting and reading agree.
    EXPECT_EQ(LireTexteVirgules(text), entries);
    // Blanks outside quotes separate entries too.
    EXPECT_EQ(LireTexteVirgules(QStringLiteral(" a b,c ")), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(TListeRecents, MostRecentFirstOneEntryPerPathAndSeventeenKept)
{
    TListeRecents recents;
    for (int i = 1; i <= 20; ++i)
        recents.Ajouter(QStringLiteral("/d/doc%1.tolvane").arg(i), 0);
    // DOC3 differs from doc3 only in case, yet the list keeps 20 entries: the old doc3 is dropped,
    // and the new spelling moves to the front.
    recents.Ajouter(QStringLiteral("/d/DOC3.tolvane"), 0);
    ASSERT_EQ(recents.Entrees().size(), 20);
    EXPECT_EQ(recents.Entrees().first(), QStringLiteral("/d/DOC3.tolvane"));
    // The stored text is cut to kEntreesEnregistrees entries and keeps the most recent first:
    // DOC3, then doc20 and doc19.
    const QStringList stored = LireTexteVirgules(recents.TexteEnregistre());
    ASSERT_EQ(stored.size(), TListeRecents::kEntreesEnregistrees);
    EXPECT_EQ(stored.mid(0, 3), (QStringList{QStringLiteral("/d/DOC3.tolvane"), QStringLiteral("/d/doc20.tolvane"),
                                             QStringLiteral("/d/doc19.tolvane")}));

    TListeRecents next;
    // Loading that text into a new list gives exactly the stored entries in the same order.
    next.ChargerTexte(recents.TexteEnregistre(), 0);
    EXPECT_EQ(next.Entrees(), stored);

    TListeRecents bounded;
    for (int i = 1; i <= 5; ++i)
        bounded.Ajouter(QString::number(i), 3);
    EXPECT_EQ(bounded.Entrees(), (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3")}));
}

// The main window's placement, reduced to a rectangle.
class MainWindowPlacement final : public PlacedWindow {
public:
    // The form name becomes part of the settings keys, as in the "CONFIG_2/FBaseM2/HistoFichiers"
    // key read at 334.
    QString formName() const override { return QStringLiteral("FBaseM2"); }
    WindowPlacement placement() const override { return current; }
    void setPlacement(const WindowPlacement& placement) override { current = placement; }
    // A fixed 1920×1080 desktop makes placement independent of the screens of the machine running
    // the test.
    QRect desktop() const override { return QRect(0, 0, 1920, 1080); }
    WindowPlacement current{WindowPlacement::State::Normal, QRect(10, 10, 800, 600)};
};

class DocFichStartTest : public DocFichTest {
protected:
    DocFichStartTest()
    {
        // On this platform QSettings' native format is a file, and redirecting the user-scope path
        // to settingsDir keeps everything the test stores inside that temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        WR.SetFenetre(std::make_unique<MainWindowPlacement>());
        WR.setNomAppli(QStringLiteral("Tolvane"));
        // The control key is always reported as not pressed, so no run depends on the real
        // keyboard.
        WR.setControlKeyQuery([] { return false; });
        // The main window's settings hooks.
        WR.setOnChargeReg([this] {
            DF.GetHistoF();
            DF.setDirDossDefaut(WR.GetStr(QStringLiteral("DossierParDefaut")));
        });
        WR.setOnRangeReg([this] {
            DF.PutHistoF();
            WR.PutStr(QStringLiteral("DossierParDefaut"), DF.DirDossDefaut());
        });
        // DF reaches WR through this pointer. That is how DebutAppli and FinAppli get the
        // configuration number and the hooks above.
        DF.CompWinReg = &WR;
        // Counts DebutAppli calls, so the tests can check the start-up callback ran exactly once.
        DF.OnDebutAppli = [this] { ++startUps; };
    }
    QString stored(const QString& key) const
    {
        // The organization and application names must match what WR writes under, or every key
        // would read as an empty string.
        return QSettings(QStringLiteral("Vok"), QStringLiteral("Tolvane")).value(key).toString();
    }

    // The temporary settings folder is a member, so it lives as long as WR, which writes into it.
    QTemporaryDir settingsDir;
    TWinReg WR{TWinReg::Role::MainWindow};
    int startUps = 0;
};

TEST_F(DocFichStartTest, ConfigurationOfTheCommandLineIsLoadedAndStoredWithTheRecentList)
{
    const QString doc = path(QStringLiteral("projet.tolvane"));
    WriteDocument(doc, QStringLiteral("projet"));
    // The document comes before the switch, so it is opened, and /CFG:2 still selects
    // configuration 2.
    DF.DebutAppli({doc, QStringLiteral("/CFG:2")});
    EXPECT_EQ(startUps, 1);
    EXPECT_EQ(DF.ConfigActive(), 2);
    EXPECT_EQ(WR.NumConfig(), 2);
    ASSERT_TRUE(DF.DocActif());
    EXPECT_EQ(DF.PathFichier(), doc);
    EXPECT_TRUE(hasLockFile(doc));
    ASSERT_TRUE(DF.Fermer(true));
    DF.FinAppli();
    // After FinAppli the recent list is stored under the CONFIG_2 prefix. The unprefixed key at
    // 336 stays empty, so configuration 2 leaves the default section alone.
    EXPECT_EQ(LireTexteVirgules(stored(QStringLiteral("CONFIG_2/FBaseM2/HistoFichiers"))), QStringList{doc});
    // The default folder is stored with a trailing slash.
    EXPECT_EQ(stored(QStringLiteral("CONFIG_2/FBaseM2/DossierParDefaut")), folder + u'/');
    EXPECT_EQ(stored(QStringLiteral("FBaseM2/HistoFichiers")), QString());

    // The next run of configuration 2 gets its recent list back.
    TDocFich next;
    // A second registry and component stand for the next run. Their load hook reads only the
    // recent list, under the name given by NomHisto.
    TWinReg nextWR{TWinReg::Role::MainWindow};
    nextWR.SetFenetre(std::make_unique<MainWindowPlacement>());
    nextWR.setNomAppli(QStringLiteral("Tolvane"));
    nextWR.setControlKeyQuery([] { return false; });
    nextWR.setOnChargeReg([&] { next.GetHistoF(); });
    next.NomHisto = QStringLiteral("HistoFichiers");
    next.CompWinReg = &nextWR;
    // With only the switch given, the recent list comes back, but no document is opened.
    next.DebutAppli({QStringLiteral("/CFG:2")});
    EXPECT_EQ(next.Recents(), QStringList{doc});
    EXPECT_FALSE(next.DocActif());
}

TEST_F(DocFichStartTest, UnreadableConfigurationNumberAndLeadingSwitchOpenNothing)
{
    const QString doc = path(QStringLiteral("projet.tolvane"));
    WriteDocument(doc, QStringLiteral("projet"));
    // "x" is no number, so configuration 0 is used. And because the first argument is a switch,
    // the document after it is not opened.
    DF.DebutAppli({QStringLiteral("/CFG:x"), doc});
    EXPECT_EQ(DF.ConfigActive(), 0);
    EXPECT_EQ(WR.NumConfig(), 0);
    EXPECT_FALSE(DF.DocActif());
    // The start-up callback runs even when nothing is opened.
    EXPECT_EQ(startUps, 1);
    DF.FinAppli();
}

TEST_F(DocFichTest, SideFileHoldsTheChangesWithoutMarkingTheDocumentSaved)
{
    const QString doc = path(QStringLiteral("calcul.tolvane"));
    WriteDocument(doc, QStringLiteral("enregistré"));
    ASSERT_TRUE(DF.Ouvrir(doc));
    const QString svg = doc + QStringLiteral(".SVG");

    // Unchanged: no side file.
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    EXPECT_FALSE(QFileInfo::exists(svg));

    app.Edit(QStringLiteral("en cours"));
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    EXPECT_EQ(MemoOf(svg), QStringLiteral("en cours"));
    // The side file is written in the kEcrireSvgAuto mode, which the application double records as
    // the mode of its last write.
    EXPECT_EQ(app.writes.back().mode, TDocFich::kEcrireSvgAuto);
    EXPECT_EQ(MemoOf(doc), QStringLiteral("enregistré"));
    // Writing the side file leaves the document file, the modified flag and the backup untouched,
    // as the checks up to 384 show.
    EXPECT_TRUE(DF.Modified()) << "the side file is no save of the document";
    EXPECT_EQ(DF.FichiersSvg(), QStringList{svg});
    EXPECT_FALSE(QFileInfo::exists(doc + QStringLiteral(".bak")));

    // Closing still asks, and the document itself is saved as usual.
    platform.answers.push_back(A::Cancel);
    EXPECT_FALSE(DF.Fermer(true));
    ASSERT_EQ(platform.questions.size(), 1u);
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_FALSE(DF.Modified());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("en cours"));

    // Saved: the next period writes nothing more.
    const std::size_t writes = app.writes.size();
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    EXPECT_EQ(app.writes.size(), writes);

    // A normal end removes both the side file and the lock file.
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(svg));
    EXPECT_FALSE(hasLockFile(doc)) << "no lock file remains after a normal end";
}

TEST_F(DocFichTest, ChangedNewDocumentIsSavedAsNonEnregistreInTheCurrentFolder)
{
    ASSERT_TRUE(DF.Nouveau());
    app.Edit(QStringLiteral("brouillon"));
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    // An unsaved new document has no path, so its side file gets the name "non
    // enregistré.Tolvane.SVG" in the current folder, which the fixture sets to the temporary
    // folder.
    const QString svg = path(QStringLiteral("non enregistré.Tolvane.SVG"));
    EXPECT_EQ(MemoOf(svg), QStringLiteral("brouillon"));
    EXPECT_TRUE(DF.DocNouveau());
    EXPECT_EQ(DF.PathFichier(), QString());
    EXPECT_TRUE(DF.Recents().isEmpty());
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(svg));
}

TEST_F(DocFichTest, FailedAutomaticSaveIsReportedAndTheApplicationGoesOn)
{
    ASSERT_TRUE(DF.Nouveau());
    app.Edit(QStringLiteral("brouillon"));
    bool plein = true;
    // Every write throws while plein is true, whatever its mode.
    app.beforeWrite = [&](int) {
        if (plein)
            throw EInOutError(QStringLiteral("disque plein"));
    };
    // Each period first edits, so there is always a change for the automatic save to write.
    const auto periode = [&](const QString& memo) {
        app.Edit(memo);
        DF.TopSauvegardeAuto();
        DF.SurRepos();
    };
    // The expected message is the fixed text, a carriage return, then the exception's own text.
    const std::vector<QString> echec{QStringLiteral("erreur à la sauvegarde automatique\rdisque plein")};
    periode(QStringLiteral("brouillon 1"));
    EXPECT_EQ(platform.messages, echec);
    EXPECT_TRUE(DF.Modified());
    EXPECT_TRUE(DF.DocActif());

    // The same failure at every period is told once; after a save that
    // succeeds, a new failure is told again.
    periode(QStringLiteral("brouillon 2"));
    EXPECT_EQ(platform.messages, echec);
    plein = false;
    // This save succeeds and writes "brouillon 3" to the side file, which allows the next failure
    // to be reported again.
    periode(QStringLiteral("brouillon 3"));
    EXPECT_EQ(platform.messages, echec);
    EXPECT_EQ(MemoOf(path(QStringLiteral("non enregistré.Tolvane.SVG"))), QStringLiteral("brouillon 3"));
    plein = true;
    periode(QStringLiteral("brouillon 4"));
    // After the success in between, the same failure is reported a second time.
    EXPECT_EQ(platform.messages, std::vector<QString>(2, echec.front()));
}

TEST_F(DocFichTest, PeriodElapsedSavesAtTheNextIdleTime)
{
    DF.setDelaiSvgAuto(10);
    EXPECT_EQ(DF.DelaiSvgAuto(), 10);
    ASSERT_TRUE(DF.Nouveau());
    app.Edit(QStringLiteral("brouillon"));
    // A real event loop is needed here, because the write waits until the application is idle.
    QEventLoop loop;
    // afterWrite ends the loop as soon as the side file is written. The 30-second timer ends it if
    // no write happens, so the test fails at 465 instead of hanging.
    app.afterWrite = [&](int) { loop.quit(); };
    QTimer::singleShot(30000, &loop, &QEventLoop::quit); // only a safety net
    DF.TopSauvegardeAuto();
    EXPECT_TRUE(app.writes.empty()) << "nothing is written before the application is idle";
    loop.exec();
    ASSERT_EQ(app.writes.size(), 1u);
    EXPECT_EQ(app.writes.front().mode, TDocFich::kEcrireSvgAuto);
    DF.setDelaiSvgAuto(0);
    DF.FinAppli();
}

} // namespace

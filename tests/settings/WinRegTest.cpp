// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "settings/IniSettingsFile.h"
#include "util/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

namespace {

using State = WindowPlacement::State;

// Files may not grow beyond the limit while it lives; writing past it fails
// instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The current limit is saved so the destructor can put it back. Only the soft limit (rlim_cur)
    // is lowered; the hard limit is untouched, so the soft one can be raised again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit is lowered. A write that would pass the limit
        // then fails with an error the settings code can report, instead of ending the test
        // process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is restored before the handler, so no write can meet the lowered limit while
    // SIGXFSZ is back to its default action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Copying is refused because each copy's destructor would restore the saved limit and handler
    // a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

// The main component is used before ChargeReg, so there is no store yet. PutStr is expected to be
// dropped, and RangeReg to return true without creating the per-user store of Vok.
TEST_F(SettingsTest, FirstRunReadsNothingAndCreatesTheApplicationKeyAtExit)
{
    FakeWindow* window = nullptr;
    auto WR = MainComponent(&window);
    // Before loading there is no store: writes are dropped.
    WR->PutStr(QStringLiteral("Sep"), QStringLiteral("12"));
    EXPECT_TRUE(WR->RangeReg(0));
    EXPECT_FALSE(QFileInfo::exists(QSettings(QStringLiteral("Vok"), QStringLiteral("Tolvane")).fileName()));

    QString history = QStringLiteral("non lu");
    int separator = 0;
    // The hook runs inside ChargeReg, so its reads see the freshly loaded store. On a first run
    // the missing value reads as empty text, and GetLong returns its default of 80.
    WR->setOnChargeReg([&] {
        history = WR->GetStr(QStringLiteral("HistoFichiers"));
        separator = WR->GetLong(QStringLiteral("Sep"), 80);
    });
    WR->ChargeReg(0);
    EXPECT_TRUE(WR->LoadOK());
    EXPECT_EQ(history, QString());
    EXPECT_EQ(separator, 80);
    // With no stored placement, setPlacement is never called, so placements stays 0 and no message
    // is shown.
    EXPECT_EQ(window->placements, 0) << "the window keeps its design-time placement";
    EXPECT_TRUE(platform.messages.empty());

    // Once loaded, storing writes the window's current placement (the FakeWindow default
    // 100,100,640,480) and a design resolution of 96. Sep is not written, because its PutStr came
    // before the load.
    EXPECT_TRUE(WR->RangeReg(0));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/WinLTWH")), QStringLiteral("100 100 640 480"));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/PixelsPerInchDsgn")), QStringLiteral("96"));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/Sep")), QString());
}

// There are two cases. With no store under Vok, the values of Tasq are read and then all written
// to Vok, including DossierParDefaut. With a Vok store, Tasq is ignored. Either way, Tasq itself
// is never changed.
TEST_F(SettingsTest, EarlierOrganisationIsReadOnlyWhenTheCurrentOneIsEmptyAndNeverWritten)
{
    struct Case {
        bool currentExists;
        QString expected;
    };
    for (const Case& c : {Case{false, QStringLiteral("tasq.Tolvane")}, Case{true, QStringLiteral("vok.Tolvane")}}) {
        // A fresh folder per case gives each case an empty native store. Only the native path is
        // reset, since no INI file is used here.
        QTemporaryDir home;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        Prefill(QStringLiteral("Tasq"), {{QStringLiteral("FBaseM2/HistoFichiers"), QStringLiteral("tasq.Tolvane")},
                                         {QStringLiteral("FBaseM2/DossierParDefaut"), QStringLiteral("/projets")}});
        if (c.currentExists)
            Prefill(QStringLiteral("Vok"), {{QStringLiteral("FBaseM2/HistoFichiers"), QStringLiteral("vok.Tolvane")}});

        auto WR = MainComponent();
        WR->ChargeReg(0);
        EXPECT_EQ(WR->GetStr(QStringLiteral("HistoFichiers")), c.expected);
        WR->PutStr(QStringLiteral("HistoFichiers"), QStringLiteral("nouveau.Tolvane"));
        ASSERT_TRUE(WR->RangeReg(0));

        EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/HistoFichiers")),
                  QStringLiteral("nouveau.Tolvane"));
        EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/DossierParDefaut")),
                  c.currentExists ? QString() : QStringLiteral("/projets"));
        EXPECT_EQ(Stored(QStringLiteral("Tasq"), QStringLiteral("FBaseM2/HistoFichiers")),
                  QStringLiteral("tasq.Tolvane"));
    }
}

// Configuration 3 has no section of its own. It is expected to start from configuration zero's
// values (Sep 120 and the window placement) and to be written under CONFIG_3, leaving the root
// values as they were.
TEST_F(SettingsTest, NewConfigurationStartsFromConfigurationZeroAndIsSavedUnderItsOwnKey)
{
    Prefill(QStringLiteral("Vok"), {{QStringLiteral("FBaseM2/Sep"), QStringLiteral("120")},
                                    {QStringLiteral("FBaseM2/WinLTWH"), QStringLiteral("10 20 800 600")},
                                    {QStringLiteral("CONFIG_5/FBaseM2/Sep"), QStringLiteral("55")}});
    {
        auto WR = MainComponent();
        WR->ChargeReg(3);
        EXPECT_EQ(WR->CleConfig(), QStringLiteral("CONFIG_3"));
        EXPECT_EQ(WR->NumConfig(), 3);
        EXPECT_EQ(WR->GetStr(QStringLiteral("Sep")), QStringLiteral("120"));
        WR->PutStr(QStringLiteral("Sep"), QStringLiteral("130"));
        ASSERT_TRUE(WR->RangeReg(3));
    }
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("CONFIG_3/FBaseM2/Sep")), QStringLiteral("130"));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("CONFIG_3/FBaseM2/WinLTWH")), QStringLiteral("10 20 800 600"));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/Sep")), QStringLiteral("120"));

    // Each load reads only its own configuration: 3 gives the value just saved, 5 its prefilled
    // 55, and 0 the root value 120.
    const std::pair<int, QString> reads[] = {{3, QStringLiteral("130")}, {5, QStringLiteral("55")}, {0, QStringLiteral("120")}};
    for (const auto& [config, expected] : reads) {
        auto WR = MainComponent();
        WR->ChargeReg(config);
        EXPECT_EQ(WR->GetStr(QStringLiteral("Sep")), expected) << config;
    }
}

// Numbers are kept as text and read leniently. GetDouble must give back exactly 1.5e20, so the
// text written for it loses no precision.
TEST_F(SettingsTest, ValuesAreTextsWithLenientNumbers)
{
    auto WR = MainComponent();
    WR->ChargeReg(0);
    WR->PutLong(QStringLiteral("Entier"), -3);
    WR->PutDouble(QStringLiteral("Reel"), 0.1);
    WR->PutDouble(QStringLiteral("Grand"), 1.5e20);
    EXPECT_EQ(WR->GetStr(QStringLiteral("Entier")), QStringLiteral("-3"));
    EXPECT_EQ(WR->GetStr(QStringLiteral("Reel")), QStringLiteral("0.1"));
    EXPECT_EQ(WR->GetDouble(QStringLiteral("Grand"), 0), 1.5e20);

    struct Case {
        QString text;
        int asInteger;
        double asNumber;
    };
    // Surrounding spaces are ignored. "2.5" is not an integer, so GetLong falls back to -1. A
    // comma is not taken as a decimal point, so "2,5" gives the defaults of both readers, as do
    // words and empty text.
    const Case cases[] = {
        {QStringLiteral("42"), 42, 42},
        {QStringLiteral(" 42 "), 42, 42},
        {QStringLiteral("2.5"), -1, 2.5},
        {QStringLiteral("2,5"), -1, -1.5},
        {QStringLiteral("douze"), -1, -1.5},
        {QString(), -1, -1.5},
    };
    for (const Case& c : cases) {
        WR->PutStr(QStringLiteral("Valeur"), c.text);
        EXPECT_EQ(WR->GetLong(QStringLiteral("Valeur"), -1), c.asInteger) << c.text.toStdString();
        EXPECT_EQ(WR->GetDouble(QStringLiteral("Valeur"), -1.5), c.asNumber) << c.text.toStdString();
    }
    // Value names and form keys are compared ignoring case.
    EXPECT_EQ(WR->GetStr(QStringLiteral("ENTIER")), QStringLiteral("-3"));
    // The form key comes back lower case without its space, and values stored under FBaseM2 are
    // still found through it.
    WR->SetCleFiche(QStringLiteral("fbase m2"));
    EXPECT_EQ(WR->CleFiche(), QStringLiteral("fbasem2"));
    EXPECT_EQ(WR->GetStr(QStringLiteral("entier")), QStringLiteral("-3"));
}

TEST_F(SettingsTest, StoredPlacementIsRestoredAndKeptOnTheDesktop)
{
    struct Case {
        QString stored;
        WindowPlacement expected;
    };
    const QRect design(100, 100, 640, 480);
    // Worked numbers: x 5000 becomes 1920 − 50 − 800 = 1070, and y −70 becomes 0. Likewise, y 4000
    // becomes 1080 − 50 − 600 = 430.
    const Case cases[] = {
        {QStringLiteral("A10 20 800 600"), {State::Maximised, QRect(10, 20, 800, 600)}},
        {QStringLiteral("I10 20 800 600"), {State::Minimised, QRect(10, 20, 800, 600)}},
        {QStringLiteral("5000 -70 800 600"), {State::Normal, QRect(1070, 0, 800, 600)}},
        {QStringLiteral("300 4000 800 600"), {State::Normal, QRect(300, 430, 800, 600)}},
        {QStringLiteral("10 20 800"), {State::Normal, design}},
        {QStringLiteral("A10 20"), {State::Maximised, design}},
    };
    for (const Case& c : cases) {
        // Every case writes the same key in the same store, so each overwrites the previous one
        // before a new component loads it.
        Prefill(QStringLiteral("Vok"), {{QStringLiteral("FBaseM2/WinLTWH"), c.stored}});
        FakeWindow* window = nullptr;
        auto WR = MainComponent(&window);
        WR->ChargeReg(0);
        EXPECT_EQ(window->current, c.expected) << c.stored.toStdString();
    }
}

// A placement stored on a large screen, or on a screen that is no longer
// there, comes back whole on the small screen the window opens on.
TEST_F(SettingsTest, StoredPlacementIsFittedToTheScreenTheWindowOpensOn)
{
    struct Case {
        QString stored;
        WindowPlacement expected;
    };
    // The screen is 1024 × 672 with a 500 × 300 minimum. A 1600 × 1000 window is shrunk to the
    // screen. The rectangle 3000,900 800 × 600 is moved back whole to x 1024 − 800 = 224 and y 672
    // − 600 = 72. A window that fits is left untouched.
    const Case cases[] = {
        {QStringLiteral("200 100 1600 1000"), {State::Normal, QRect(0, 0, 1024, 672)}},
        {QStringLiteral("3000 900 800 600"), {State::Normal, QRect(224, 72, 800, 600)}},
        {QStringLiteral("A3000 900 1600 1000"), {State::Maximised, QRect(0, 0, 1024, 672)}},
        {QStringLiteral("10 20 700 500"), {State::Normal, QRect(10, 20, 700, 500)}},
    };
    for (const Case& c : cases) {
        Prefill(QStringLiteral("Vok"), {{QStringLiteral("FBaseM2/WinLTWH"), c.stored}});
        FakeWindow* window = nullptr;
        auto WR = MainComponent(&window);
        // The screen and minimum are set after the component is built but before ChargeReg, which
        // is when the stored placement is fitted.
        window->screen = QRect(0, 0, 1024, 672);
        window->minimum = QSize(500, 300);
        WR->ChargeReg(0);
        EXPECT_EQ(window->current, c.expected) << c.stored.toStdString();
    }
}

// A maximised window is stored as its normal rectangle prefixed with A, and the next load gives
// back both the state and that rectangle.
TEST_F(SettingsTest, MaximisedWindowIsStoredWithItsNormalRectangleAndComesBackMaximised)
{
    {
        FakeWindow* window = nullptr;
        auto WR = MainComponent(&window);
        WR->ChargeReg(0);
        window->current = {State::Maximised, QRect(30, 40, 900, 700)};
        ASSERT_TRUE(WR->RangeReg(0));
    }
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/WinLTWH")), QStringLiteral("A30 40 900 700"));
    FakeWindow* window = nullptr;
    auto WR = MainComponent(&window);
    WR->ChargeReg(0);
    EXPECT_EQ(window->current, (WindowPlacement{State::Maximised, QRect(30, 40, 900, 700)}));
}

// With left Ctrl held at start-up, InitAlign is set and the user is told to restart. Stored
// placements are not applied, and the design resolution falls back to 96 instead of the stored
// 120.
TEST_F(SettingsTest, LeftControlAtStartUpKeepsDesignPlacementsAndStoresTheCurrentOnes)
{
    Prefill(QStringLiteral("Vok"), {{QStringLiteral("FBaseM2/WinLTWH"), QStringLiteral("A10 20 800 600")},
                                    {QStringLiteral("FBaseM2/PixelsPerInchDsgn"), QStringLiteral("120")}});
    leftControlHeld = true;
    FakeWindow* window = nullptr;
    auto WR = MainComponent(&window);
    WR->ChargeReg(0);
    EXPECT_TRUE(WR->InitAlign());
    EXPECT_EQ(platform.messages,
              std::vector<QString>{QStringLiteral("réinitialisation des positions de fenêtres ; redémarrez Tolvane")});
    EXPECT_EQ(window->placements, 0);
    EXPECT_EQ(WR->PixelsPerInchDsgn(), 96);

    // A dialog opened during that run keeps its design placement too.
    Prefill(QStringLiteral("Vok"), {{QStringLiteral("FConfig/WinLTWH"), QStringLiteral("10 20 800 600")}});
    FakeWindow* dialogWindow = nullptr;
    // A dialog loaded in the same run also ignores its stored placement, so the flag reaches
    // components other than the one that loaded.
    auto dialog = Component(TWinReg::Role::Form, QStringLiteral("FConfig"), &dialogWindow);
    dialog->ChargeFenReg(QString());
    EXPECT_EQ(dialogWindow->placements, 0);

    // Storing at exit writes the current design placement, so the next run starts from it.
    ASSERT_TRUE(WR->RangeReg(0));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/WinLTWH")), QStringLiteral("100 100 640 480"));
}

// NoAutoAssociation holds one letter per AutoFile, starting at 1. "FT" refuses association for
// entry 2 only, and a missing third letter reads as no refusal.
TEST_F(SettingsTest, DesignResolutionAndAssociationRefusalsTravelWithThePlacement)
{
    Prefill(QStringLiteral("Vok"), {{QStringLiteral("FBaseM2/PixelsPerInchDsgn"), QStringLiteral("120")},
                                    {QStringLiteral("FBaseM2/NoAutoAssociation"), QStringLiteral("FT")}});
    auto WR = MainComponent();
    // The extension is set before ChargeReg, so the main form describes an extension when its
    // refusals are read.
    WR->AutoFile(1)._1ext = QStringLiteral("Tolvane");
    WR->ChargeReg(0);
    EXPECT_EQ(WR->PixelsPerInchDsgn(), 120);
    EXPECT_FALSE(WR->AutoFile(1).NoAutoAssoc);
    EXPECT_TRUE(WR->AutoFile(2).NoAutoAssoc);
    EXPECT_FALSE(WR->AutoFile(3).NoAutoAssoc);

    // After refusing entry 1 as well, RangeFenReg writes "TTF" into the store, together with the
    // design resolution read at load.
    WR->AutoFile(1).NoAutoAssoc = true;
    WR->RangeFenReg();
    EXPECT_EQ(WR->GetStr(QStringLiteral("NoAutoAssociation")), QStringLiteral("TTF"));
    EXPECT_EQ(WR->GetStr(QStringLiteral("PixelsPerInchDsgn")), QStringLiteral("120"));

    // A form that describes no extension stores no refusals.
    auto dialog = Component(TWinReg::Role::Form, QStringLiteral("FConfig"));
    // The dialog's RangeFenReg writes into the main component's store, which is why the checks go
    // through WR->Store(). Its placement is there, but no refusals.
    dialog->ChargeFenReg(QString());
    dialog->RangeFenReg();
    EXPECT_FALSE(WR->Store()->contains(CleValeur(QStringLiteral("FConfig"), QStringLiteral("NoAutoAssociation"))));
    EXPECT_TRUE(WR->Store()->contains(CleValeur(QStringLiteral("FConfig"), QStringLiteral("WinLTWH"))));
}

// The main window loads configuration 4, which has no values of its own, so the dialog's placement
// comes from the root values.
TEST_F(SettingsTest, DialogCreatedOnDemandWritesTheWholeStoreAtOnce)
{
    Prefill(QStringLiteral("Vok"), {{QStringLiteral("FSelListe/WinLTWH"), QStringLiteral("300 200 400 300")}});
    auto main = MainComponent();
    main->ChargeReg(4);
    main->PutStr(QStringLiteral("HistoFichiers"), QStringLiteral("a.Tolvane"));

    FakeWindow* window = nullptr;
    auto dialog = Component(TWinReg::Role::Form, QStringLiteral("FSelListe"), &window);
    // This is set before ChargeRegLocal, and the test expects 120, not 96, to be written with the
    // dialog's placement.
    dialog->setPixelsPerInchDsgn(120);
    dialog->ChargeRegLocal(0);
    EXPECT_TRUE(dialog->LoadOK());
    EXPECT_EQ(window->current.normal, QRect(300, 200, 400, 300));

    window->current.normal = QRect(310, 210, 420, 320);
    // RangeRegLocal(-1) writes the whole shared store under the main window's configuration. So
    // the main window's HistoFichiers is saved, as well as the dialog's new rectangle.
    ASSERT_TRUE(dialog->RangeRegLocal(-1));
    // Written under the main window's configuration, with the main window's values.
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("CONFIG_4/FSelListe/WinLTWH")),
              QStringLiteral("310 210 420 320"));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("CONFIG_4/FSelListe/PixelsPerInchDsgn")),
              QStringLiteral("120"));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("CONFIG_4/FBaseM2/HistoFichiers")),
              QStringLiteral("a.Tolvane"));
}

// The main component exists but never loaded, so there is no store. The dialog reads nothing back
// from its own PutStr, RangeRegLocal still returns true, and no per-user store appears.
TEST_F(SettingsTest, DialogWithoutLoadedStoreWritesNothing)
{
    auto main = MainComponent();
    auto dialog = Component(TWinReg::Role::Form, QStringLiteral("FSelListe"));
    dialog->ChargeRegLocal(0);
    dialog->PutStr(QStringLiteral("Sep"), QStringLiteral("3"));
    EXPECT_EQ(dialog->GetStr(QStringLiteral("Sep")), QString());
    EXPECT_TRUE(dialog->RangeRegLocal(-1));
    EXPECT_FALSE(QFileInfo::exists(QSettings(QStringLiteral("Vok"), QStringLiteral("Tolvane")).fileName()));
}

// The memo mixes CR LF, a lone LF, a lone CR, the block delimiter text itself and a non-Latin
// letter. All of it must come back unchanged from the INI file.
TEST_F(SettingsTest, IniFileKeepsValuesWithLineBreaksAndAnyCharacter)
{
    const QString memo = QStringLiteral("ligne 1\r\nligne 2\nseule\r< délimstr A >\r\nΩ fin");
    {
        auto WR = MainComponent();
        WR->setFichierINI(true);
        WR->ChargeReg(2);
        WR->PutStr(QStringLiteral("Memo"), memo);
        WR->PutStr(QStringLiteral("Dossier"), QStringLiteral("C:\\églises"));
        ASSERT_TRUE(WR->RangeReg(2));
    }
    // The file name is built from the application, the user name in upper case and the
    // configuration key. Only that file is written; the native store stays absent.
    const QString fileName =
        QDir(dir.path()).filePath(QStringLiteral("Tolvane_%1_CONFIG_2.INI").arg(NomUtilisateur().toUpper()));
    EXPECT_EQ(NomFichierIniUtilisateur(dir.path(), QStringLiteral("Tolvane"), QStringLiteral("CONFIG_2")), fileName);
    ASSERT_TRUE(QFileInfo::exists(fileName));
    EXPECT_FALSE(QFileInfo::exists(QSettings(QStringLiteral("Vok"), QStringLiteral("Tolvane")).fileName()));

    auto WR = MainComponent();
    WR->setFichierINI(true);
    WR->ChargeReg(2);
    EXPECT_EQ(WR->GetStr(QStringLiteral("Memo")), memo);
    EXPECT_EQ(WR->GetStr(QStringLiteral("Dossier")), QStringLiteral("C:\\églises"));
}

// Entries are written in key order, not insertion order. Each is the form and value name,
// separated by a tab on one line, then the value between two delimiter lines.
TEST_F(SettingsTest, IniTextIsKeyLinesAndDelimitedBlocksInKeyOrder)
{
    SettingsStore store;
    store.setValue(CleValeur(QStringLiteral("FConfig"), QStringLiteral("Sep")), QStringLiteral("80"));
    store.setValue(CleValeur(QStringLiteral("FBaseM2"), QStringLiteral("Memo")), QStringLiteral("a\r\nb"));
    const QString text = TexteIni(store);
    EXPECT_EQ(text, QStringLiteral("FBaseM2\tMemo\r\n< délimstr A >\r\na\r\nb< délimstr A >\r\n"
                                   "FConfig\tSep\r\n< délimstr A >\r\n80< délimstr A >\r\n"));
    SettingsStore read;
    // The text after the last block starts with an empty line, which ends reading, so the block
    // keyed "perdu" is not read.
    LireTexteIni(text + QStringLiteral("\r\nperdu\r\n< délimstr A >\r\nx< délimstr A >\r\n"), read);
    EXPECT_EQ(read.entries(), store.entries()) << "an empty key line ends the list";
}

// Each pass adds a more specific file and expects its value to win: generic, then Tolvane.INI,
// then the per-user file, then the per-user file of configuration 1. The files accumulate, since
// all passes share the folder.
TEST_F(SettingsTest, IniFilesAreReadInOrderOfPreference)
{
    const QString user = NomUtilisateur().toUpper();
    const QString generic = QDir(dir.path()).filePath(QStringLiteral("generique.INI"));
    const auto write = [&](const QString& fileName, const QString& value) {
        SettingsStore store;
        store.setValue(CleValeur(QStringLiteral("FBaseM2"), QStringLiteral("Source")), value);
        EcrireFichierIni(fileName, TexteIni(store));
    };
    const std::pair<QString, QString> files[] = {
        {generic, QStringLiteral("générique")},
        {QDir(dir.path()).filePath(QStringLiteral("Tolvane.INI")), QStringLiteral("application")},
        {QDir(dir.path()).filePath(QStringLiteral("Tolvane_%1.INI").arg(user)), QStringLiteral("utilisateur")},
        {QDir(dir.path()).filePath(QStringLiteral("Tolvane_%1_CONFIG_1.INI").arg(user)), QStringLiteral("config")},
    };
    for (const auto& [fileName, source] : files) {
        write(fileName, source);
        auto WR = MainComponent();
        WR->setFichierINI(true);
        WR->setPathINILecGenerique(generic);
        WR->ChargeReg(1);
        EXPECT_EQ(WR->GetStr(QStringLiteral("Source")), source);
    }
}

// A Form component calling ChargeReg or RangeReg gets one message per call, yet the loading and
// storing still take place.
TEST_F(SettingsTest, LoadingAndStoringOutsideTheMainWindowIsReportedAndGoesOn)
{
    Prefill(QStringLiteral("Vok"), {{QStringLiteral("FConfig/Sep"), QStringLiteral("90")}});
    auto WR = Component(TWinReg::Role::Form, QStringLiteral("FConfig"));
    WR->ChargeReg(0);
    EXPECT_EQ(WR->GetStr(QStringLiteral("Sep")), QStringLiteral("90"));
    WR->PutStr(QStringLiteral("Sep"), QStringLiteral("95"));
    EXPECT_TRUE(WR->RangeReg(0));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FConfig/Sep")), QStringLiteral("95"));
    EXPECT_EQ(platform.messages, (std::vector<QString>{QStringLiteral("erreur CWinReg : seule MainForm peut appeler ChargeReg"),
                                                       QStringLiteral("erreur CWinReg : seule MainForm peut appeler RangeReg")}));
}

// Exceptions thrown by the hooks are caught and shown with the form's name and the method that ran
// the hook. Loading still counts as done, and RangeReg still returns true.
TEST_F(SettingsTest, FailingFormHookIsReportedWithTheFormName)
{
    auto WR = MainComponent();
    WR->setOnChargeReg([] { throw EConvertError(QStringLiteral("valeur illisible")); });
    WR->setOnRangeReg([] { throw ERangeError(QStringLiteral("hors limites")); });
    WR->ChargeReg(0);
    EXPECT_TRUE(WR->LoadOK());
    EXPECT_TRUE(WR->RangeReg(0));
    EXPECT_EQ(platform.messages,
              (std::vector<QString>{QStringLiteral("valeur illisible dans FBaseM2,TWinReg.ChargeFenReg"),
                                    QStringLiteral("hors limites dans FBaseM2,TWinReg.RangeFenReg")}));
    // The placement was stored before the hook failed.
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/WinLTWH")), QStringLiteral("100 100 640 480"));
}

// A folder stands where the per-user INI file is expected, so it cannot be read. ChargeReg shows
// one message and rethrows, and LoadOK stays false.
TEST_F(SettingsTest, UnreadableIniFileStopsTheLoadingWithAMessage)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tolvane_%1.INI").arg(NomUtilisateur().toUpper())));
    auto WR = MainComponent();
    WR->setFichierINI(true);
    EXPECT_THROW(WR->ChargeReg(0), EInOutError);
    EXPECT_FALSE(WR->LoadOK());
    EXPECT_EQ(platform.messages, std::vector<QString>{QStringLiteral("erreur au chargement du registre")});
    // A store that was not wholly loaded never replaces the user's settings.
    EXPECT_TRUE(WR->RangeReg(0));
    EXPECT_EQ(platform.messages.size(), 1u);
}

// A plain file named Vok stands where the per-user store's folder would go, so saving fails:
// RangeReg returns false with one message.
TEST_F(SettingsTest, SettingsThatCannotBeWrittenAreReported)
{
    // The folder of the per-user store is taken by a file.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("Vok")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto WR = MainComponent();
    WR->ChargeReg(0);
    EXPECT_FALSE(WR->RangeReg(0));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].startsWith(QStringLiteral("Impossible d'enregistrer les réglages dans \"")))
        << platform.messages[0].toStdString();
}

// The existing INI file is small, and the 200000-character memo cannot be written under the 4 KB
// limit. The test expects a message naming the file and giving the system's reason, with the old
// file left byte for byte as it was.
TEST_F(SettingsTest, IniFileThatCannotBeWrittenIsReportedAndKeptAsItWas)
{
    const QString fileName = NomFichierIniUtilisateur(dir.path(), QStringLiteral("Tolvane"), QString());
    SettingsStore previous;
    previous.setValue(CleValeur(QStringLiteral("FBaseM2"), QStringLiteral("Sep")), QStringLiteral("80"));
    EcrireFichierIni(fileName, TexteIni(previous));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    auto WR = MainComponent();
    WR->setFichierINI(true);
    WR->ChargeReg(0);
    WR->PutStr(QStringLiteral("Memo"), QString(200000, u'x'));
    bool written = true;
    {
        // A disk that fills up: no file may grow beyond 4 KB meanwhile.
        FileSizeLimit limit(4096);
        // The limit lives only for this call, so reading the file back afterwards is not affected
        // by it.
        written = WR->RangeReg(0);
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].startsWith(
        QStringLiteral("Impossible d'enregistrer les réglages dans le fichier \"%1\" : ").arg(fileName)))
        << platform.messages[0].toStdString();
    // The message must go on past " : ", so at least one character of reason follows it.
    EXPECT_GT(platform.messages[0].size(), platform.messages[0].indexOf(QStringLiteral(" : ")) + 3) << "the system's reason";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The value for Reel is the eight raw bytes of a double, and it is expected to read back as 2.5.
// Three raw bytes, an empty text and a list are left out of the store.
TEST_F(SettingsTest, StoredValuesOfOtherKindsAreConvertedOrSkipped)
{
    {
        QSettings settings(QStringLiteral("Vok"), QStringLiteral("Tolvane"));
        const double number = 2.5;
        settings.setValue(QStringLiteral("FBaseM2/Reel"), QByteArray(reinterpret_cast<const char*>(&number), sizeof number));
        settings.setValue(QStringLiteral("FBaseM2/Octets"), QByteArray("abc"));
        settings.setValue(QStringLiteral("FBaseM2/Vide"), QString());
        settings.setValue(QStringLiteral("FBaseM2/Liste"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
        // A value with no form part sits directly under the application key.
        settings.setValue(QStringLiteral("Racine"), QStringLiteral("sans fiche"));
    }
    auto WR = MainComponent();
    WR->ChargeReg(0);
    EXPECT_EQ(WR->GetStr(QStringLiteral("Reel")), QStringLiteral("2.5"));
    for (const char* skipped : {"Octets", "Vide", "Liste"})
        EXPECT_FALSE(WR->Store()->contains(CleValeur(QStringLiteral("FBaseM2"), QString::fromLatin1(skipped))))
            << skipped;
    // A value found directly under the application key goes back there.
    EXPECT_EQ(WR->Store()->value(QStringLiteral("Racine")), QStringLiteral("sans fiche"));
    ASSERT_TRUE(WR->RangeReg(0));
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("Racine")), QStringLiteral("sans fiche"));
    // On saving, Racine goes back as a plain value; it must not become a group named Racine.
    EXPECT_FALSE(QSettings(QStringLiteral("Vok"), QStringLiteral("Tolvane")).childGroups().contains(QStringLiteral("Racine")));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "settings/gui/PlacedWidget.h"

#include <QWidget>

namespace {

// The main window's store on form, configuration 0 loaded, as at start-up.
std::unique_ptr<TWinReg> MainWindowStore(QWidget& form)
{
    // This object name is the key prefix under which the window's settings are stored, as
    // FBaseM2/WinLTWH.
    form.setObjectName(QStringLiteral("FBaseM2"));
    auto WR = std::make_unique<TWinReg>(TWinReg::Role::MainWindow);
    WR->setNomAppli(QStringLiteral("Tolvane"));
    AttacherFenetre(*WR, form);
    // Configuration 0 is loaded here, and the stored placement is applied when the form is later
    // shown.
    WR->ChargeReg(0);
    return WR;
}

} // namespace

TEST_F(SettingsTest, MaximisedWidgetComesBackMaximisedOverItsNormalRectangle)
{
    // Within the offscreen platform's 800 × 600 screen, so that nothing is fitted.
    const QRect normal(60, 50, 700, 500);
    {
        QWidget form;
        const auto WR = MainWindowStore(form);
        form.setGeometry(normal);
        form.showMaximized();
        ASSERT_TRUE(form.isMaximized());
        // The settings are written before the form goes out of scope at the end of the block.
        ASSERT_TRUE(WR->RangeReg(0));
    }
    // The normal rectangle is what gets stored, not the maximised geometry, and the form below is
    // restored from this text alone.
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FBaseM2/WinLTWH")), QStringLiteral("A60 50 700 500"));

    QWidget form;
    const auto WR = MainWindowStore(form);
    form.show();
    EXPECT_TRUE(form.isMaximized());
    // The normal rectangle is kept behind the maximised state, so showNormal brings the form back
    // to it.
    EXPECT_EQ(form.normalGeometry(), normal);
    form.showNormal();
    EXPECT_EQ(form.geometry(), normal);
    // The rectangle fits the screen, so restoring it produces no message.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsTest, ComponentOnAWidgetThatIsNotAWindowIsReported)
{
    QWidget window;
    QWidget* panel = new QWidget(&window); // owned by the window
    panel->setObjectName(QStringLiteral("PnCalcul"));
    TWinReg WR;
    // The panel has a parent, so it is no window; the store reports that, yet still keys its
    // settings by the panel's own name.
    AttacherFenetre(WR, *panel);
    EXPECT_EQ(platform.messages, std::vector<QString>{QStringLiteral("WinReg : Owner <> TForm : PnCalcul")});
    EXPECT_EQ(WR.CleFiche(), QStringLiteral("PnCalcul"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/PlacedWidget.h"

#include "settings/WinReg.h"
#include "util/PlatformServices.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The three states in which the window does not show its normal rectangle. Qt keeps the normal
// geometry aside while any of them is set, and setPlacement clears all three before it sets the
// rectangle.
constexpr Qt::WindowStates kSpecialStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

QString PlacedWidget::formName() const { return widget_ ? widget_->objectName() : QString(); }

WindowPlacement PlacedWidget::placement() const
{
    WindowPlacement placement;
    if (!widget_)
        return placement;
    // Minimised is tested before maximised, so a window that is both is recorded as minimised. A
    // full-screen window keeps the default state, but it still takes its normal rectangle below.
    const Qt::WindowStates states = widget_->windowState();
    if (states.testFlag(Qt::WindowMinimized))
        placement.state = WindowPlacement::State::Minimised;
    else if (states.testFlag(Qt::WindowMaximized))
        placement.state = WindowPlacement::State::Maximised;
    // geometry() is the client area without the frame. In the normal state it is the rectangle
    // that gets stored.
    placement.normal = widget_->geometry();
    if (states & kSpecialStates) {
        // Empty when the window was never in the normal state.
        const QRect normal = widget_->normalGeometry();
        if (normal.isValid())
            placement.normal = normal;
    }
    return placement;
}

void PlacedWidget::setPlacement(const WindowPlacement& placement)
{
    if (!widget_)
        return;
    // Back to the normal state first: the rectangle is the one the window
    // returns to, and Qt records it as such when the window is maximised.
    widget_->setWindowState(widget_->windowState() & ~kSpecialStates);
    widget_->setGeometry(placement.normal);
    // Only maximised or minimised is set back; a full-screen state is not restored.
    if (placement.state == WindowPlacement::State::Maximised)
        widget_->setWindowState(widget_->windowState() | Qt::WindowMaximized);
    else if (placement.state == WindowPlacement::State::Minimised)
        widget_->setWindowState(widget_->windowState() | Qt::WindowMinimized);
}

QRect PlacedWidget::desktop() const
{
    // With no widget, or a widget not yet on a screen, the primary screen is used. virtualGeometry
    // spans every screen of the virtual desktop.
    const QScreen* screen = widget_ && widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

QRect PlacedWidget::ecran(const QRect& window) const
{
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QRect zone = screen->availableGeometry();
    if (widget_ && widget_->isVisible()) {
        const QRect cadre = widget_->frameGeometry();
        const QRect client = widget_->geometry();
        // The zone shrinks by the frame's width on each side. For example, a frame 8 px wide at
        // the sides and 31 px tall at the top moves the left edge in by 8, the top down by 31 and
        // the right edge in by 8, which leaves the room the client rectangle may take.
        zone.adjust(client.left() - cadre.left(), client.top() - cadre.top(), client.right() - cadre.right(),
                    client.bottom() - cadre.bottom());
    }
    return zone;
}

QSize PlacedWidget::tailleMinimale() const
{
    // Takes the larger of the hint and the explicit minimum in each dimension. For example, a hint
    // of 200×150 and a minimum of 300×100 give 300×150.
    return widget_ ? widget_->minimumSizeHint().expandedTo(widget_->minimumSize()) : QSize();
}

void AttacherFenetre(TWinReg& WR, QWidget& form)
{
    if (!form.isWindow())
        services().showMessage(QStringLiteral("WinReg : Owner <> TForm : ") + form.objectName(),
                               PlatformServices::Icon::Error);
    // WR owns the PlacedWidget, which reaches the form only through a QPointer. Once the form is
    // destroyed, each method returns an empty value or does nothing.
    WR.SetFenetre(std::make_unique<PlacedWidget>(form));
}

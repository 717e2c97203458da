// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/WindowPlacement.h"

#include <QRect>
#include <QSize>
#include <QString>

// The window a TWinReg restores at start-up and records at the end. The
// widgets implement it (settings/gui); tests use a plain rectangle.
class PlacedWindow {
public:
    virtual ~PlacedWindow() = default;

    // The form's name: its settings key unless another one is forced.
    virtual QString formName() const = 0;
    // Its state and its normal rectangle, also while maximised or minimised.
    virtual WindowPlacement placement() const = 0;
    virtual void setPlacement(const WindowPlacement& placement) = 0;
    // The whole virtual desktop.
    virtual QRect desktop() const = 0;
    // The usable area of the screen a window at this rectangle opens on (the
    // main screen when the rectangle lies on none); invalid when unknown.
    virtual QRect ecran(const QRect& window) const
    {
        (void)window;
        return {};
    }
    // The smallest size the window accepts.
    virtual QSize tailleMinimale() const { return {}; }
};

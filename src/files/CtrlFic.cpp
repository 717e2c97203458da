// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CtrlFic.h"

#include "util/DoUndo.h"

bool TCtrlFic::Modified() const
{
    // With a counter, only the counter decides; OnCheckModified runs only without one.
    if (FCompDoUndo)
        return FCompDoUndo->Modified();
    if (OnCheckModified)
        OnCheckModified();
    return FModified;
}

void TCtrlFic::SetModified(bool modified)
{
    // FModified is left alone while a counter exists.
    if (FCompDoUndo)
        FCompDoUndo->SetModified(modified);
    else
        FModified = modified;
}

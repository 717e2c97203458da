// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/AvisLangue.h"

// Returns the one notice of the application, built at first call.
TAvisLangue& AvisLangue()
{
    static TAvisLangue avis;
    return avis;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The user's manual: written in HTML, compiled with Qt's help tools into
// "tolvane.qch", read by the help window.

// The compiled manual: beside the executable, else where the installation
// put it (share/tolvane).
QString CheminManuel();

// The manual's namespace in the help collection.
inline constexpr const char* kEspaceManuel = "org.tolvane.manuel";

// The pages of the window F1 is pressed on.
enum class PageAide { Sommaire, Generale, Donnees, Dessin, Resultats };

// Where the manual speaks of that page ("qthelp://org.tolvane.manuel/doc/...").
QUrl AdresseAide(PageAide page);

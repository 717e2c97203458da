// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Tells the windows that show an output (the calculation note) that the user
// chose another language for the outputs, so that they show it again in that
// language.
class TAvisLangue : public QObject {
    Q_OBJECT
signals:
    void LangueChangee();
};

// The notice of the running application.
TAvisLangue& AvisLangue();

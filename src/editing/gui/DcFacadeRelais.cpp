// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/gui/DcFacadeRelais.h"

#include <QWidget>

TdcFacadeRelais::TdcFacadeRelais(QWidget& controle) : FBRel(std::make_unique<TdcBaseRelais>(&controle))
{
    // The tester captures the control by reference, and the core is owned by the facade of that
    // same control.
    FBRel->SetTesteurActif([&controle] { return controle.isEnabled(); });
    // The control's name becomes the label only while none is set, so a label given by setURtext
    // is kept.
    QObject::connect(&controle, &QObject::objectNameChanged, &controle, [this](const QString& nom) {
        if (FBRel->BRURtext.isEmpty())
            FBRel->BRURtext = nom;
    });
}

TdcFacadeRelais::~TdcFacadeRelais() = default;

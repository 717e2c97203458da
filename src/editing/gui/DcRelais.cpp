// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/gui/DcRelais.h"

#include "editing/DataControl.h"

TdcRelais::TdcRelais(QWidget* parent) : QWidget(parent), TdcFacadeRelais(static_cast<QWidget&>(*this))
{
    setFocusPolicy(Qt::NoFocus);
    // It is hidden at construction, and the override of setVisible keeps any later show from
    // making it visible.
    QWidget::setVisible(false);
}

TdcRelais::~TdcRelais() = default;

void TdcRelais::setVisible(bool) { QWidget::setVisible(false); }

void TdcRelais::Change()
{
    // Setting dcModif lets TesterModif report the change without asking the state handler, and the
    // change is recorded at once.
    FBRel->dcModif = true;
    if (TDataControl* dc = DataControl())
        dc->EnregistrerChangements();
}

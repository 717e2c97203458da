// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gui/TabsNavButton.h"

#include "shell/TabStripGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

using namespace TabStripGeometry;

TTabsNavButton::TTabsNavButton(int FIndex, QWidget* parent)
    : QAbstractButton(parent)
    , FIndex(FIndex)
{
    // Outside 1 to kNbBoutons the name gets an empty suffix and no tooltip is set; NoFocus leaves
    // the keyboard focus where it was after a click.
    setObjectName(QStringLiteral("TABSNAVBUTTON_") + NomBouton(FIndex));
    setFocusPolicy(Qt::NoFocus);
    static const char* const bulles[] = {"Premier onglet", "Onglet précédent", "Onglet suivant", "Dernier onglet"};
    if (FIndex >= 1 && FIndex <= kNbBoutons)
        setToolTip(QString::fromUtf8(bulles[FIndex - 1]));
    resize(kTailleBouton, kTailleBouton);
}

TTabsNavButton::~TTabsNavButton() = default;

QString TTabsNavButton::NomBouton(int FIndex)
{
    static const char* const noms[] = {"DEB", "PREC", "SVT", "FIN"};
    return FIndex >= 1 && FIndex <= kNbBoutons ? QString::fromLatin1(noms[FIndex - 1]) : QString();
}

QSize TTabsNavButton::sizeHint() const
{
    return {kTailleBouton, kTailleBouton};
}

void TTabsNavButton::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first so isDown() tells whether this left press really pressed the
    // button.
    QAbstractButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isDown())
        return;
    // The timer is made at the first such press, then reused by each later one.
    if (!FRepeatTimer) {
        FRepeatTimer = std::make_unique<QTimer>();
        connect(FRepeatTimer.get(), &QTimer::timeout, this, &TTabsNavButton::Repeter);
    }
    // Each press restarts with the longer first delay; Repeter shortens it at its first tick.
    FRepeatTimer->setInterval(kPremierDelaiMs);
    FRepeatTimer->start();
}

void TTabsNavButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button's release stops repeating.
    if (FRepeatTimer && event->button() == Qt::LeftButton)
        FRepeatTimer->stop();
    QAbstractButton::mouseReleaseEvent(event);
}

void TTabsNavButton::Repeter()
{
    // After the first tick every tick uses the short interval; with the pointer dragged off, ticks
    // keep running but emit nothing until it returns.
    FRepeatTimer->setInterval(kDelaiMs);
    // Only while the pointer still holds the button down over it.
    if (isDown())
        emit clicked();
}

void TTabsNavButton::DessinerGlyphe(QPainter& p, const QRect& zone, int FIndex, const QColor& couleur)
{
    // A triangle 4 pixels wide and 7 high, with a 2-pixel bar beside it for
    // the buttons that go to an end of the row.
    const int cy = zone.top() + zone.height() / 2;
    const bool versGauche = FIndex == 1 || FIndex == 2;
    const bool barre = FIndex == 1 || FIndex == 4;
    const int largeurTotale = barre ? 4 + 1 + 2 : 4;
    // For "FIN" in a 16-pixel zone: width 7, left edge 4, triangle columns 4 to 7 narrowing to the
    // tip, bar at 9 and 10.
    const int gauche = zone.left() + (zone.width() - largeurTotale) / 2;

    // Saved and restored so pen, brush and hints do not leak into the caller's painter.
    p.save();
    // Without antialiasing each 1-pixel rectangle fills exactly one column.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    int xTriangle = gauche;
    if (barre && versGauche) {
        p.drawRect(gauche, cy - 3, 2, 7);
        xTriangle = gauche + 3;
    }
    for (int col = 0; col < 4; ++col) {
        // The column nearest the tip is one pixel high, the widest seven.
        const int demi = versGauche ? col : 3 - col;
        p.drawRect(xTriangle + col, cy - demi, 1, 2 * demi + 1);
    }
    if (barre && !versGauche)
        p.drawRect(xTriangle + 5, cy - 3, 2, 7);
    p.restore();
}

void TTabsNavButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    p.fillRect(r, pal.button());

    // Raised when up, sunken when held down, like a desktop speed button.
    const bool enfonce = isDown();
    const QColor hautGauche = enfonce ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor basDroite = enfonce ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    p.setPen(hautGauche);
    // The light lines stop one pixel short so the dark lines own the far corners.
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(basDroite);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());

    const QColor couleur = isEnabled() ? pal.color(QPalette::Active, QPalette::ButtonText)
                                       : pal.color(QPalette::Disabled, QPalette::ButtonText);
    // The arrow shifts one pixel down and right while held, to look pressed in.
    const QRect zoneGlyphe = enfonce ? r.translated(1, 1) : r;
    DessinerGlyphe(p, zoneGlyphe, FIndex, couleur);
}

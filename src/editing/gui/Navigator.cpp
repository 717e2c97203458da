// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/gui/Navigator.h"

#include "editing/gui/EditingGlyphs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Minimum width of one button and minimum bar height. Disposer keeps the bar at least n × 20
// pixels wide.
constexpr int kLargeurMin = 20;
constexpr int kHauteurMin = 18;

// Indexed by TNavigateBtn. Prefixed with "nav_", these form the glyph names of EditingGlyphs.
const char* const kNomsGlyphes[kNbBoutonsNav] = {"FIRST", "PRIOR", "NEXT", "LAST", "INSERT", "ADD",
                                                 "DELETE", "EDIT", "POST", "CANCEL", "REFRESH"};

} // namespace

// FNavStyle is true only for the previous and next buttons, the two that repeat.
TNavButton::TNavButton(TNavigator& navigateur, TNavigateBtn index)
    : QToolButton(&navigateur), FNavigateur(navigateur), FIndex(index), FNavStyle(index == nbPrior || index == nbNext)
{
    // The buttons never take focus themselves. The bar holds it, and the focused button only draws
    // a dotted frame.
    setFocusPolicy(Qt::NoFocus);
    setIcon(GlypheEdition(QStringLiteral("nav_") + QLatin1String(kNomsGlyphes[index])));
    // Every click, including the repeats from RepeterClic, reaches the owner through BtnClick.
    connect(this, &QToolButton::clicked, this, [this] { FNavigateur.BtnClick(FIndex); });
}

void TNavButton::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first so that isDown already reflects this press.
    QToolButton::mousePressEvent(event);
    FNavigateur.BoutonPresse(*this);
    if (FNavStyle && isDown()) {
        if (!FRepeatTimer) {
            // Each button creates its timer once, as its child, on its first press.
            FRepeatTimer = new QTimer(this);
            connect(FRepeatTimer, &QTimer::timeout, this, &TNavButton::RepeterClic);
        }
        // Every press restarts the wait at 400 ms; RepeterClic shortens it after the first tick.
        FRepeatTimer->start(400);
    }
}

void TNavButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The repeat stops on any release, even with the pointer off the button.
    if (FRepeatTimer)
        FRepeatTimer->stop();
    QToolButton::mouseReleaseEvent(event);
}

void TNavButton::RepeterClic()
{
    if (!FRepeatTimer)
        return;
    // A button disabled or hidden while held (the owner reached the end of
    // its list) never receives the release that would stop the repeat.
    if (!isEnabled() || !isVisible()) {
        FRepeatTimer->stop();
        return;
    }
    // After the first tick, the following ones come every 100 ms.
    FRepeatTimer->setInterval(100);
    // Only while the button is held down with the pointer on it.
    if (isDown())
        FNavigateur.BtnClick(FIndex);
}

void TNavButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    // The frame is drawn only on the focused button of a bar that has focus.
    if (!FNavigateur.hasFocus() || FNavigateur.FocusedButton() != FIndex)
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    QRect cadre = rect().adjusted(3, 3, -4, -4);
    // The frame follows the button's pressed look, which is shifted by one pixel.
    if (isDown())
        cadre.translate(1, 1);
    p.drawRect(cadre);
}

TNavigator::TNavigator(QWidget* parent) : QWidget(parent)
{
    // With NoFocus, BoutonPresse never takes focus until the owner sets a tab-focus policy.
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kNbBoutonsNav; ++i) {
        Buttons[i] = new TNavButton(*this, static_cast<TNavigateBtn>(i));
        Buttons[i]->setToolTip(DefHints()[i]);
        // Every button starts visible.
        FVisibleButtons.insert(static_cast<TNavigateBtn>(i));
    }
    resize(241, 25);
    Disposer();
    // All the list flags start false, so every button starts enabled.
    ActiverBoutons();
}

const QStringList& TNavigator::DefHints()
{
    // One default hint per button in bar order, kNbBoutonsNav entries.
    static const QStringList hints{
        QStringLiteral("Premier enregistrement"),   QStringLiteral("Enregistrement précédent"),
        QStringLiteral("Enregistrement suivant"),   QStringLiteral("Dernier enregistrement"),
        QStringLiteral("Insérer enregistrement"),   QStringLiteral("Ajouter enregistrement"),
        QStringLiteral("Supprimer enregistrement"), QStringLiteral("Modifier enregistrement"),
        QStringLiteral("Valider modifications"),    QStringLiteral("Annuler modifications"),
        QStringLiteral("Rafraîchir données"),
    };
    return hints;
}

void TNavigator::SetVisibleButtons(const std::set<TNavigateBtn>& boutons)
{
    FVisibleButtons = boutons;
    for (TNavButton* bouton : Buttons)
        bouton->setVisible(FVisibleButtons.contains(bouton->Index()));
    // When the focused button is hidden, focus goes to the lowest index in the set, the leftmost
    // visible button. An empty set leaves the focused button unchanged.
    if (!FVisibleButtons.empty() && !FVisibleButtons.contains(FFocusedButton))
        FFocusedButton = *FVisibleButtons.begin();
    Disposer();
}

void TNavigator::SetHints(const QStringList& hints)
{
    // Hints equal to the defaults are stored as an empty list.
    if (hints == DefHints())
        FHints.clear();
    else
        FHints = hints;
    for (int i = 0; i < kNbBoutonsNav; ++i) {
        // A short list or an empty entry falls back to the default: with 3 hints, buttons 3 to 10
        // keep their defaults.
        const bool propre = i < FHints.size() && !FHints[i].isEmpty();
        Buttons[i]->setToolTip(propre ? FHints[i] : DefHints()[i]);
    }
}

void TNavigator::SetFlat(bool flat)
{
    FFlat = flat;
    // autoRaise draws a button flat until the pointer is over it.
    for (TNavButton* bouton : Buttons)
        bouton->setAutoRaise(flat);
}

void TNavigator::SetAligne(bool aligne)
{
    FAligne = aligne;
    Disposer();
}

void TNavigator::MAJetat(bool deb, bool fin, bool vide)
{
    debliste = deb;
    finliste = fin;
    listevide = vide;
    ActiverBoutons();
}

void TNavigator::ActiverBoutons()
{
    // A disabled bar disables every button through its own state.
    for (TNavButton* bouton : Buttons) {
        bool actif = true;
        // Buttons not named below are always enabled.
        switch (bouton->Index()) {
        case nbFirst:
        case nbPrior:
            actif = !debliste;
            break;
        case nbNext:
        case nbLast:
            actif = !finliste;
            break;
        case nbDelete:
            actif = !listevide;
            break;
        default:
            break;
        }
        bouton->setEnabled(actif);
    }
}

void TNavigator::BtnClick(TNavigateBtn index)
{
    // With no handler set, clicks do nothing.
    if (FOnNavClick)
        FOnNavClick(*this, index);
}

void TNavigator::BoutonPresse(TNavButton& bouton)
{
    ChangerFocus(bouton.Index());
    // Focus is taken only when the owner gave the bar a tab-focus policy.
    if ((focusPolicy() & Qt::TabFocus) && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void TNavigator::ChangerFocus(TNavigateBtn index)
{
    // Both the old and new buttons repaint so the dotted frame moves.
    const TNavigateBtn ancien = FFocusedButton;
    FFocusedButton = index;
    Buttons[ancien]->update();
    Buttons[index]->update();
}

void TNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Disposer();
}

void TNavigator::Disposer()
{
    // Reentrancy guard: the resize below triggers resizeEvent, which calls Disposer again.
    if (FDisposition)
        return;
    FDisposition = true;
    // With no visible buttons, the arithmetic uses one slot so nothing divides by zero.
    const int n = FVisibleButtons.empty() ? 1 : static_cast<int>(FVisibleButtons.size());
    setMinimumSize(n * kLargeurMin, kHauteurMin);
    int largeur = std::max(width(), n * kLargeurMin);
    const int hauteur = std::max(height(), kHauteurMin);
    // Unaligned, the width is rounded down to whole buttons: 241 with 11 buttons loses 241 % 11 =
    // 10, giving 231.
    if (!FAligne)
        largeur -= largeur % n;
    if (largeur != width() || hauteur != height())
        resize(largeur, hauteur);
    largeur = width();

    FButtonWidth = largeur / n;
    // Aligned at 241 with 11 buttons: FButtonWidth is 21 and reste is 10.
    const int reste = largeur - n * FButtonWidth;
    // The pixels left over go one by one to buttons spread along the bar.
    int compteur = n / 2;
    int x = 0;
    for (TNavButton* bouton : Buttons) {
        if (!FVisibleButtons.contains(bouton->Index())) {
            // Hidden buttons are parked just past the right edge, out of view.
            bouton->setGeometry(largeur + 1, 0, FButtonWidth, height());
            continue;
        }
        int plus = 0;
        if (reste != 0) {
            compteur -= reste;
            if (compteur < 0) {
                compteur += n;
                plus = 1;
            }
        }
        bouton->setGeometry(x, 0, FButtonWidth + plus, height());
        x += FButtonWidth + plus;
    }
    FDisposition = false;
}

void TNavigator::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Space clicks the focused button only when it is enabled.
        if (Buttons[FFocusedButton]->isEnabled())
            BtnClick(FFocusedButton);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The nearest visible button on that side; none past the ends.
        const int pas = event->key() == Qt::Key_Left ? -1 : 1;
        // Scans outward to the next visible button on that side, stopping at either end without
        // wrapping.
        for (int i = FFocusedButton + pas; i >= 0 && i < kNbBoutonsNav; i += pas)
            if (FVisibleButtons.contains(static_cast<TNavigateBtn>(i))) {
                ChangerFocus(static_cast<TNavigateBtn>(i));
                break;
            }
        break;
    }
    default:
        // Other keys go to the base class and are not accepted here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TNavigator::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // When the bar is enabled again, the per-button states from the last MAJetat are applied
    // again.
    if (event->type() == QEvent::EnabledChange)
        ActiverBoutons();
}

void TNavigator::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focused button's dotted frame appears or disappears with the bar's focus.
    Buttons[FFocusedButton]->update();
}

void TNavigator::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Buttons[FFocusedButton]->update();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/gui/FSelUR.h"

#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Fixed row height returned by the delegate's sizeHint. SelUR also uses it to decide whether the
// rows overflow the list.
constexpr int kHauteurLigne = 17;
// Height of the bottom margin panel PnMrg under the list. Keeping the pointer over it drives the
// scrolling timer.
constexpr int kHauteurMarge = 19;

// Draws a row: bold italic for the steps that will be done.
class DessinLigneUR final : public QStyledItemDelegate {
public:
    // The delegate is parented to the form, which deletes it. It keeps a reference so it can read
    // Fsavix and write LBactW.
    explicit DessinLigneUR(TFSelUR& form) : QStyledItemDelegate(&form), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Records the width of the painted rows. The mouse handlers ignore any pointer at x ≥
        // LBactW, i.e. over the vertical scroll bar.
        form_.LBactW = option.rect.width();
        QFont police = option.font;
        // Fsavix counts the highlighted rows: with Fsavix 3, rows 0, 1 and 2 are drawn bold
        // italic.
        const bool aFaire = index.row() < form_.Fsavix;
        police.setBold(aFaire);
        police.setItalic(aFaire);
        painter->save();
        // The background is always the Base colour, so the style's selection and hover looks never
        // show; only the font marks the rows.
        painter->fillRect(option.rect, option.palette.color(QPalette::Base));
        painter->setFont(police);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is forced. With uniform item sizes, the list takes every row's size from
        // this.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kHauteurLigne};
    }

private:
    TFSelUR& form_;
};

} // namespace

// A Qt::Popup window grabs the mouse while shown, which is what lets the handlers see positions
// outside the popup.
TFSelUR::TFSelUR(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // SelUR creates the form on its stack, so close() must only hide it; Fnbsel is read after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(14);
    setFont(police);
    resize(175, 313);

    LB = new QListWidget(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setFrameShape(QFrame::NoFrame);
    LB->setSelectionMode(QAbstractItemView::SingleSelection);
    LB->setUniformItemSizes(true);
    LB->setItemDelegate(new DessinLigneUR(*this));
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse tracking on the list and its viewport makes move events arrive with no button held.
    LB->setMouseTracking(true);
    LB->viewport()->setMouseTracking(true);
    // The viewport's moves and releases are routed to the same handlers as the form's own.
    LB->viewport()->installEventFilter(this);
    setMouseTracking(true);

    PnMrg = new QWidget(this);
    PnMrg->setObjectName(QStringLiteral("PnMrg"));
    PnMrg->setAutoFillBackground(true);
    PnMrg->setBackgroundRole(QPalette::Base);
    PnMrg->setMouseTracking(true);
    PnMrg->installEventFilter(this);

    TimRpt.setInterval(200);
    // Each tick reads the pointer's screen position. Repeter acts only when that position is at or
    // below the top of the margin panel.
    connect(&TimRpt, &QTimer::timeout, this, [this] { Repeter(QCursor::pos()); });
}

void TFSelUR::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list takes all but the bottom kHauteurMarge pixels and the margin fills those. At the
    // default 175×313, the list is 175×294 and the margin starts at y 294 with height 19.
    LB->setGeometry(0, 0, width(), height() - kHauteurMarge);
    PnMrg->setGeometry(0, height() - kHauteurMarge, width(), kHauteurMarge);
}

void TFSelUR::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Every way the popup closes passes here. The timer stops, and ferme quits SelUR's event loop.
    TimRpt.stop();
    emit ferme();
}

bool TFSelUR::eventFilter(QObject* objet, QEvent* event)
{
    // Moves and releases on the list's viewport or the margin are mapped into the form's
    // coordinates and consumed. The list's own selection handling never sees them.
    if (objet == LB->viewport() || objet == PnMrg) {
        auto* cible = static_cast<QWidget*>(objet);
        if (event->type() == QEvent::MouseMove) {
            SourisBouge(cible->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            SourisRelachee(cible->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
            return true;
        }
    }
    return QWidget::eventFilter(objet, event);
}

void TFSelUR::mouseMoveEvent(QMouseEvent* event) { SourisBouge(event->position().toPoint()); }

void TFSelUR::mouseReleaseEvent(QMouseEvent* event) { SourisRelachee(event->position().toPoint()); }

// When the point is on no row, a point above the viewport gives 0. Any other point gives count():
// with 5 rows, the margin gives 5.
int TFSelUR::LigneA(const QPoint& pos) const
{
    const QPoint dansListe = LB->viewport()->mapFrom(this, pos);
    const QModelIndex index = LB->indexAt(dansListe);
    if (index.isValid())
        return index.row();
    return dansListe.y() < 0 ? 0 : LB->count();
}

void TFSelUR::SourisBouge(const QPoint& pos)
{
    // Leaving the popup's rectangle closes it. Fnbsel is still −1 here, since it is only set just
    // before a close.
    if (!rect().contains(pos)) {
        close();
        return;
    }
    // With the pointer over the scroll bar, the current highlight stays.
    if (pos.x() >= LBactW)
        return;
    const int ligne = LigneA(pos);
    // Highlights through the pointed row: row 2 gives Fsavix 3. The list repaints only when the
    // count changes.
    if (ligne + 1 != Fsavix) {
        Fsavix = ligne + 1;
        LB->viewport()->update();
    }
}

void TFSelUR::SourisRelachee(const QPoint& pos)
{
    // A release outside the popup or over the scroll bar is ignored and the popup stays open. A
    // release over the margin sets Fnbsel to the row count.
    if (!rect().contains(pos) || pos.x() >= LBactW)
        return;
    Fnbsel = LigneA(pos);
    close();
}

void TFSelUR::Repeter(const QPoint& posEcran)
{
    // The timer runs all the time; only a pointer at or below the margin's top edge scrolls.
    if (mapFromGlobal(posEcran).y() < PnMrg->y())
        return;
    // Raises Fsavix by one, at most to count − 1. The list then scrolls so item Fsavix, the row
    // just below the highlighted ones, comes into view.
    if (Fsavix < LB->count() - 1) {
        ++Fsavix;
        LB->scrollToItem(LB->item(Fsavix));
        LB->viewport()->update();
    }
}

int SelUR(QWidget* DC, int X, int Y, const QString& texte, int hauteur, int largeurMin, int largeurMax)
{
    // The form lives on the stack, and a local QEventLoop keeps this call waiting until ferme.
    TFSelUR form;
    if (DC)
        form.LB->setFont(DC->font());
    QString lignes = texte;
    // Line ends "\r\n" become "\n", so each row has no trailing '\r'. Empty text adds no rows at
    // all, rather than one empty row.
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!lignes.isEmpty())
        form.LB->addItems(lignes.split(u'\n'));

    form.move(X - 1, Y - 1);
    if (hauteur > 0)
        form.resize(form.width(), hauteur);
    const QFontMetrics mesure(form.LB->font());
    int plusLarge = 0;
    for (int i = 0; i < form.LB->count(); ++i)
        plusLarge = std::max(plusLarge, mesure.horizontalAdvance(form.LB->item(i)->text()));
    // What the list's client area lacks of the form: its scroll bar, when the
    // rows do not fit.
    const bool defilement = form.LB->count() * kHauteurLigne > form.height() - kHauteurMarge;
    const int bordure = defilement ? form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form.LB) : 0;
    // Adds 5 pixels beyond the longest text. The minimum is applied before the maximum, so a
    // positive largeurMax below largeurMin wins.
    int largeur = std::max(bordure + plusLarge + 5, largeurMin);
    if (largeurMax > 0)
        largeur = std::min(largeur, largeurMax);
    form.resize(largeur, form.height());
    // The list fills the form's width; its own geometry follows only once the
    // form is shown, and the pointer may move before the rows are painted.
    form.LBactW = largeur - bordure;

    // Puts the pointer inside the popup before it shows. Y + 5 is 6 pixels below the popup's top,
    // on row 0, so the first move highlights one row instead of closing the popup.
    QCursor::setPos(X + largeur / 2, Y + 5);
    QEventLoop boucle;
    QObject::connect(&form, &TFSelUR::ferme, &boucle, &QEventLoop::quit);
    form.show();
    form.activateWindow();
    form.TimRpt.start();
    // If the popup is already hidden, ferme was emitted before the loop ran. Calling exec would
    // then wait with nothing to quit it.
    if (form.isVisible())
        boucle.exec();
    // Still −1 when the popup closed without a release on it.
    return form.Fnbsel;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/gui/FrmPbx.h"

#include "drawing/DrawingLabels.h"
#include "drawing/DrawingRenderer.h"
#include "util/PlatformServices.h"

#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QSvgGenerator>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

// The paint box: hands its painting, mouse and wheel events to the frame.
class TFrmPbx::ZoneDessin : public QWidget {
public:
    ZoneDessin(TFrmPbx& cadre, QWidget* parent) : QWidget(parent), cadre_(cadre)
    {
        setObjectName(QStringLiteral("PBx"));
        // Qt skips erasing the area before each paint, so the whole area is left to peindre, which
        // paints with the frame's background colour.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        cadre_.peindre(painter);
    }
    void mousePressEvent(QMouseEvent* event) override { cadre_.boutonEnfonce(event->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* event) override { cadre_.boutonRelache(event->position().toPoint()); }
    void wheelEvent(QWheelEvent* event) override
    {
        // Only the vertical wheel turn counts; Qt gives it in eighths of a degree, 120 for one
        // usual notch. The event is accepted so that it does not also reach the parent.
        cadre_.molette(event->position().toPoint(), event->angleDelta().y());
        event->accept();
    }

private:
    TFrmPbx& cadre_;
};

TFrmPbx::TFrmPbx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPbx"));
    PnPbx = new QWidget(this);
    PnPbx->setObjectName(QStringLiteral("PnPbx"));
    PnPbx->setAutoFillBackground(true);
    // PBx sits inside PnPbx, whose window colour, set by Trace, fills whatever the drawing area
    // leaves unpainted.
    PBx = new ZoneDessin(*this, PnPbx);
    PnBtn = new QWidget(this);
    PnBtn->setObjectName(QStringLiteral("PnBtn"));
    BtTracePP = new QPushButton(QStringLiteral("Tracé==>PP"), PnBtn);
    BtTracePP->setObjectName(QStringLiteral("BtTracePP"));
    connect(BtTracePP, &QPushButton::clicked, this, [this] { copierDessin(); });
    // Sets the panel's palette before anything is shown, with an empty text and the default
    // background.
    Trace(QString(), FclrFond);
    placerControles();
}

void TFrmPbx::SetParents(QWidget* F, QWidget* P)
{
    ParentForm_ = F;
    // Only one parent is watched at a time; QPointer turns the old one null if it was deleted, and
    // then it is skipped.
    if (parentSurveille_)
        parentSurveille_->removeEventFilter(this);
    parentSurveille_ = P;
    if (P) {
        setParent(P);
        P->installEventFilter(this);
    }
    setVisible(true);
    FrameResize(P);
}

void TFrmPbx::Init(double xmin, double ymin, double xmax, double ymax)
{
    Fxmin = xmin;
    Fymin = ymin;
    Fxmax = xmax;
    Fymax = ymax;
    // The sender is not used; refitting takes the new extent into account.
    FrameResize(this);
}

void TFrmPbx::Trace(const QString& txtra, std::uint32_t clrFond) { Trace(txtra, LireCommandesDessin(txtra), clrFond); }

void TFrmPbx::Trace(const QString& txtra, std::vector<InstructionDessin> commandes, std::uint32_t clrFond)
{
    Ftxtra = txtra;
    commandes_ = std::move(commandes);
    FclrFond = clrFond;
    QPalette palette = PnPbx->palette();
    palette.setColor(QPalette::Window, CouleurBGR(clrFond));
    PnPbx->setPalette(palette);
    // The view is kept as it is; the new commands are fitted only by a later FrameResize or Init.
    PBx->update();
}

void TFrmPbx::FrameResize(QObject*)
{
    // contentsRect makes the frame fill the parent inside its border.
    if (QWidget* p = parentWidget())
        setGeometry(p->contentsRect());
    placerControles();
    vue_ = AjusterVueCommandes(commandes_, Etendue(), size(), PBx->size());
    PBx->update();
}

bool TFrmPbx::eventFilter(QObject* watched, QEvent* event)
{
    // A parent the frame has since left, without a new SetParents call, no longer refits it.
    if (watched == parentSurveille_ && watched == parentWidget() && event->type() == QEvent::Resize)
        FrameResize(watched);
    // The event is passed on, not consumed, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TFrmPbx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placerControles();
    // Keep the drawing's centre at the centre of the resized area.
    vue_.CtrPBxX = PBx->width() / 2;
    // Integer halves: a 640 by 457 area gives a centre of (320, 228). The scale is kept.
    vue_.CtrPBxY = PBx->height() / 2;
}

void TFrmPbx::placerControles()
{
    const int largeur = width();
    // The button bar grows with the desktop's font so that its caption shows whole.
    const int hauteurBoutons = std::max(kHauteurBoutons, BtTracePP->sizeHint().height());
    // A 300-pixel-high frame with a 23-pixel bar leaves 277 for the drawing; a frame shorter than
    // the bar gives a drawing height of 0.
    const int hauteurDessin = std::max(0, height() - hauteurBoutons);
    PnPbx->setGeometry(0, 0, largeur, hauteurDessin);
    PBx->setGeometry(0, 0, largeur, hauteurDessin);
    PnBtn->setGeometry(0, hauteurDessin, largeur, hauteurBoutons);
    const int largeurBouton = std::max(BtTracePP->sizeHint().width(), 90);
    BtTracePP->setGeometry(0, 0, largeurBouton, hauteurBoutons);
}

void TFrmPbx::peindre(QPainter& painter)
{
    PeindreDessin(painter, commandes_, vue_, PBx->size(), FclrFond);
}

void TFrmPbx::boutonEnfonce(QPoint position)
{
    // The pan is applied only on release, as one jump from this point; nothing moves during the
    // drag.
    msposdown = position;
    boutonBas_ = true;
}

void TFrmPbx::boutonRelache(QPoint position)
{
    // A release whose press was never recorded here is ignored.
    if (!boutonBas_)
        return;
    boutonBas_ = false;
    DeplacerVue(vue_, msposdown, position);
    PBx->update();
}

void TFrmPbx::molette(QPoint position, int delta)
{
    // A purely horizontal wheel turn gives 0 and changes nothing.
    if (delta == 0)
        return;
    ZoomerVue(vue_, position, delta);
    PBx->update();
}

void TFrmPbx::copierDessin()
{
    // What the area shows (zoom and pan included), on paper: 16 cm wide, the
    // width of an A4 page within its margins, as tall as the area's
    // proportions make it; as SVG for the drawing tools and as a PNG at
    // 300 dpi for the others.
    constexpr double kLargeurPapierPouces = 16.0 / 2.54;
    constexpr int kPointsParPouce = 300;
    const QSize ecran = PBx->size();
    // An empty area would also make k divide by zero.
    if (ecran.isEmpty())
        return;
    // For an area 800 by 500: 16 / 2.54 × 300 = 1889.76 dots, so k = 2.362, and the page is 1890
    // by 1181.
    const double k = kLargeurPapierPouces * kPointsParPouce / ecran.width();
    const QSize papier(qRound(ecran.width() * k), qRound(ecran.height() * k));
    const auto peindreSur = [&](QPainter& painter) {
        painter.scale(k, k);
        // The drawing is laid out at the screen size and then scaled, so the copy matches what the
        // area shows, only finer.
        PeindreDessin(painter, commandes_, vue_, ecran, FclrFond);
    };
    QByteArray svg;
    {
        QBuffer tampon(&svg);
        tampon.open(QIODevice::WriteOnly);
        QSvgGenerator generateur;
        generateur.setOutputDevice(&tampon);
        generateur.setSize(papier);
        generateur.setViewBox(QRect(QPoint(0, 0), papier));
        generateur.setResolution(kPointsParPouce);
        generateur.setTitle(QStringLiteral("Dessin du tolvane"));
        // Destroyed first, the painter ends the painting before the generator and the buffer go,
        // leaving the complete SVG in svg.
        QPainter painter(&generateur);
        peindreSur(painter);
    }
    QImage image(papier, QImage::Format_RGB32);
    // 300 / 0.0254 gives 11811 dots per metre, so the PNG records 300 dpi.
    image.setDotsPerMeterX(qRound(kPointsParPouce / 0.0254));
    image.setDotsPerMeterY(qRound(kPointsParPouce / 0.0254));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        peindreSur(painter);
    }
    QByteArray png;
    {
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
    }
    auto donnees = std::make_unique<QMimeData>();
    donnees->setData(QStringLiteral("image/svg+xml"), svg);
    donnees->setData(QStringLiteral("image/png"), png);
    // Besides the two encoded formats, the bitmap is also offered as a plain image for
    // applications that read only that.
    donnees->setImageData(image);
    services().setClipboardMimeData(std::move(donnees));
}

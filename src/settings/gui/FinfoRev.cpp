// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/FinfoRev.h"

#include "settings/WinReg.h"
#include "settings/gui/PlacedWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Shows the start-up window with the revision, a read-only description and a check box to hide it
// at later starts. The constructor hooks WRChargeReg and WRRangeReg to the window settings, and
// Creer loads those settings right after building. Loading reads the stored choice into FChoix and
// the box; from then on the box writes each change back to FChoix, and RangerReglages stores it
// under this value name. InitialShow shows the window without blocking, and only when FChoix
// allows it, unless a replacement display has been set or an environment variable is set.
const QString kValeurNoAff = QStringLiteral("InfoVersNoAff");

// Shared by every window; while it is empty, InitialShow uses its own display.
TFinfoRev::TAffichage& AffichageDemarrage()
{
    static TFinfoRev::TAffichage affichage;
    return affichage;
}

} // namespace

std::unique_ptr<TFinfoRev> TFinfoRev::Creer(QWidget* parent, const QString& revision)
{
    auto fenetre = std::make_unique<TFinfoRev>(Cle(), parent, revision);
    // The hooks are set in the constructor, so this load already reaches WRChargeReg.
    fenetre->FWR->ChargeFenReg({});
    return fenetre;
}

TFinfoRev::TFinfoRev(Cle, QWidget* parent, const QString& revision)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , FChoix(revision)
    , FWR(std::make_unique<TWinReg>())
{
    setObjectName(QStringLiteral("FinfoRev"));
    setWindowTitle(QStringLiteral("Tolvane"));
    setModal(true);

    LbRev = new QLabel(revision, this);
    LbRev->setObjectName(QStringLiteral("LbRev"));
    LbRev->setAlignment(Qt::AlignCenter);
    QFont gras = LbRev->font();
    gras.setBold(true);
    LbRev->setFont(gras);

    MemoRev = new QPlainTextEdit(this);
    MemoRev->setObjectName(QStringLiteral("MemoRev"));
    MemoRev->setAccessibleName(QStringLiteral("Description de l'application"));
    MemoRev->setReadOnly(true);
    MemoRev->setTabChangesFocus(true);
    // The description, the version and the licence are read whole.
    MemoRev->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Twelve lines of text plus 12 pixels for the frame and margins.
    MemoRev->setFixedHeight(MemoRev->fontMetrics().lineSpacing() * 12 + 12);

    CkBxNoAffi = new QCheckBox(QStringLiteral("ne plus afficher cette fenêtre au démarrage"), this);
    CkBxNoAffi->setObjectName(QStringLiteral("CkBxNoAffi"));

    auto* boutons = new QDialogButtonBox(this);
    OKBtn = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Each toggle writes straight to FChoix, so what is stored follows the box's last state.
    connect(CkBxNoAffi, &QCheckBox::toggled, this, [this](bool coche) { FChoix.setNePlusAfficher(coche); });

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LbRev);
    colonne->addWidget(MemoRev);
    colonne->addWidget(CkBxNoAffi);
    colonne->addWidget(boutons);
    // At least 380 pixels, or 84 average characters when that is wider; for example, an average
    // width of 7 gives 588.
    setFixedSize(QSize(qMax(380, fontMetrics().averageCharWidth() * 84), sizeHint().height()));

    FWR->setOnChargeReg([this] { WRChargeReg(); });
    FWR->setOnRangeReg([this] { WRRangeReg(); });
    AttacherFenetre(*FWR, *this);
}

TFinfoRev::~TFinfoRev() = default;

void TFinfoRev::WRChargeReg()
{
    FChoix.Charger(FWR->GetStr(kValeurNoAff));
    // When the stored value is restored here, the toggle handler writes the same value back to
    // FChoix.
    CkBxNoAffi->setChecked(FChoix.NePlusAfficher());
}

void TFinfoRev::WRRangeReg() { FWR->PutStr(kValeurNoAff, FChoix.ValeurARanger()); }

void TFinfoRev::RangerReglages() { FWR->RangeFenReg(); }

void TFinfoRev::CentrerSurEcran()
{
    // The parent's screen, or the primary one without a parent; with no screen at all, the window
    // stays where it is.
    const QScreen* ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // frameGeometry includes the window frame, so the whole window is centred, not only its
    // contents.
    QRect cadre = frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    move(cadre.topLeft());
}

void TFinfoRev::InitialShow()
{
    if (!FChoix.AfficherAuDemarrage())
        return;
    // A display set through setAffichageDemarrage replaces showing the dialog.
    if (const TAffichage& affichage = AffichageDemarrage()) {
        affichage(*this);
        return;
    }
    // With this environment variable set, nothing is shown at start-up.
    if (qEnvironmentVariableIsSet("TOLVANE_SANS_FENETRE_REVISION"))
        return;
    CentrerSurEcran();
    // open returns at once and leaves start-up running, whereas executer blocks in exec.
    open();
}

void TFinfoRev::executer()
{
    CentrerSurEcran();
    exec();
}

// Replaces the display used by every later InitialShow; an empty function brings back the default
// one.
void TFinfoRev::setAffichageDemarrage(TAffichage affichage) { AffichageDemarrage() = std::move(affichage); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/gui/DrawingExportDialog.h"

#include "drawing/DrawingExport.h"
#include "drawing/DxfExport.h"
#include "util/PlatformServices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Bounds of each spin box, in pixels.
constexpr int kTailleMin = 16;
constexpr int kTailleMax = 8000;

// code is the combo item's data and the extension appended to file names, libelle the text shown,
// filtre the file dialog's filter.
struct FormatImage {
    const char* code;
    const char* libelle;
    const char* filtre;
};

// The order is the combo's order; the first entry is also the fallback when Definir gets an
// unknown code.
constexpr FormatImage kFormats[] = {
    {"png", "Image PNG", "Image PNG (*.png)"},
    {"svg", "Dessin vectoriel SVG", "Dessin vectoriel SVG (*.svg)"},
    {"pdf", "Document PDF", "Document PDF (*.pdf)"},
    {"dxf", "Dessin pour la DAO (DXF, en mètres)", "Dessin DXF (*.dxf)"},
};

// What the user chose last, offered again for the next export of the session.
QString gFormat = QStringLiteral("png");
// Lives for the whole process; only an accepted dialog updates it, together with gFormat.
QSize gTaille(800, 600);

QSpinBox* ChampTaille(QWidget* parent, const QString& nom)
{
    // The parent widget takes ownership of the spin box, as Qt's parent-child rule gives.
    auto* champ = new QSpinBox(parent);
    champ->setRange(kTailleMin, kTailleMax);
    champ->setSuffix(QStringLiteral(" px"));
    champ->setAccessibleName(nom);
    return champ;
}

} // namespace

DrawingExportDialog::DrawingExportDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DrawingExportDialog"));
    setWindowTitle(QStringLiteral("Exporter le dessin"));
    auto* colonne = new QVBoxLayout(this);
    auto* champs = new QFormLayout;
    CbFormat = new QComboBox(this);
    CbFormat->setObjectName(QStringLiteral("CbFormat"));
    CbFormat->setAccessibleName(QStringLiteral("Format"));
    for (const FormatImage& f : kFormats)
        CbFormat->addItem(QString::fromUtf8(f.libelle), QString::fromLatin1(f.code));
    SeLargeur = ChampTaille(this, QStringLiteral("Largeur"));
    SeLargeur->setObjectName(QStringLiteral("SeLargeur"));
    SeHauteur = ChampTaille(this, QStringLiteral("Hauteur"));
    SeHauteur->setObjectName(QStringLiteral("SeHauteur"));
    champs->addRow(QStringLiteral("&Format :"), CbFormat);
    champs->addRow(QStringLiteral("&Largeur :"), SeLargeur);
    champs->addRow(QStringLiteral("&Hauteur :"), SeHauteur);
    colonne->addLayout(champs);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    colonne->addWidget(boutons);
    // setValue clamps a size outside 16 to 8000 to the nearest bound.
    Definir(gFormat, gTaille);
}

QString DrawingExportDialog::Format() const { return CbFormat->currentData().toString(); }

QSize DrawingExportDialog::Taille() const { return {SeLargeur->value(), SeHauteur->value()}; }

void DrawingExportDialog::Definir(const QString& format, QSize taille)
{
    // An unknown code gives -1 from findData and selects the first format, PNG.
    const int index = CbFormat->findData(format);
    CbFormat->setCurrentIndex(index < 0 ? 0 : index);
    SeLargeur->setValue(taille.width());
    SeHauteur->setValue(taille.height());
}

std::optional<QString> ExporterDessin(QWidget* parent, const DessinContrefort& dessin, const TData& donnees,
                                      const OptionsDessin& options, const QString& titre, const QString& nomPropose)
{
    DrawingExportDialog dialogue(parent);
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString format = dialogue.Format();
    const QSize taille = dialogue.Taille();
    // Saved before the file dialog, so the choices are remembered even when the file name is
    // cancelled afterwards.
    gFormat = format;
    gTaille = taille;

    // When no entry matches the code, the filter stays empty.
    QString filtre;
    for (const FormatImage& f : kFormats)
        if (format == QLatin1String(f.code))
            filtre = QString::fromUtf8(f.filtre);
    std::optional<QString> chemin
        = services().saveFileName(QStringLiteral("Exporter le dessin"), nomPropose + u'.' + format, filtre,
                                    PlatformServices::Replace::DialogAsks);
    if (!chemin || chemin->isEmpty())
        return std::nullopt;
    // A name typed without a picture extension gets the chosen format's; a
    // name given with one is written in that format.
    if (FormatExportDessin(*chemin).isEmpty() && !EstFichierDxf(*chemin))
        *chemin += u'.' + format;
    // The writer is chosen from the final path's extension, not from the dialog's format; the DXF
    // writer takes no pixel size.
    const std::optional<QString> erreur = EstFichierDxf(*chemin) ? EcrireDessinDxf(*chemin, donnees, options)
                                                                 : EcrireDessin(*chemin, taille, dessin, titre);
    // On failure the caller gets nothing, the same as on a cancel; the message box is the only
    // sign of the error.
    if (erreur) {
        services().showMessage(*erreur, PlatformServices::Icon::Error, QStringLiteral("Exporter le dessin"));
        return std::nullopt;
    }
    return chemin;
}

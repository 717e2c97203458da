// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/gui/ReportOutput.h"

#include "util/PlatformServices.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

namespace {

// peindre returns the number of pages painted; 0 is taken to mean that printing could not start.
bool Imprimer(QWidget* parent, const QString& titre, const std::function<int(QPagedPaintDevice&)>& peindre)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(titre);
    imprimante.setCreator(QStringLiteral("Tolvane"));
    PreparerPageRapport(imprimante);
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer le rapport"));
    // A cancelled print dialog returns false without any message.
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    services().beginWaitCursor();
    // The wait cursor is shown only while the pages are painted, after the user has confirmed the
    // dialog.
    const int pages = peindre(imprimante);
    services().endWaitCursor();
    if (pages == 0) {
        services().showMessage(QStringLiteral("L'impression n'a pas pu commencer : vérifiez l'imprimante choisie."),
                               PlatformServices::Icon::Error, QStringLiteral("Imprimer le rapport"));
        return false;
    }
    return true;
}

// ecrire returns an error message on failure, or nothing when the file was written.
std::optional<QString> Exporter(const QString& nomPropose,
                                const std::function<std::optional<QString>(const QString&)>& ecrire)
{
    std::optional<QString> chemin = services().saveFileName(QStringLiteral("Exporter le rapport en PDF"),
                                                            nomPropose + QStringLiteral(".pdf"),
                                                            QStringLiteral("Document PDF (*.pdf)"),
                                                            PlatformServices::Replace::DialogAsks);
    // A cancelled dialog and an empty name both return nothing, silently.
    if (!chemin || chemin->isEmpty())
        return std::nullopt;
    // The suffix is compared case-insensitively: "note.PDF" is kept as is, while "note" and
    // "note.txt" become "note.pdf" and "note.txt.pdf".
    if (QFileInfo(*chemin).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        *chemin += QStringLiteral(".pdf");
    services().beginWaitCursor();
    const std::optional<QString> erreur = ecrire(*chemin);
    services().endWaitCursor();
    // On a write error the message is shown and no path is returned.
    if (erreur) {
        services().showMessage(*erreur, PlatformServices::Icon::Error, QStringLiteral("Exporter le rapport en PDF"));
        return std::nullopt;
    }
    return chemin;
}

} // namespace

bool ImprimerRapport(QWidget* parent, const EntreeRapport& entree)
{
    // The lambda captures entree by reference, which is valid because Imprimer calls it before
    // returning.
    return Imprimer(parent, TitreRapport(entree), [&entree](QPagedPaintDevice& p) { return PeindreRapport(p, entree); });
}

std::optional<QString> ExporterRapportPdf(const EntreeRapport& entree, const QString& nomPropose)
{
    return Exporter(nomPropose, [&entree](const QString& chemin) { return EcrireRapportPdf(chemin, entree); });
}

bool ImprimerRapportDocument(QWidget* parent, const EntreeRapportDocument& entree)
{
    return Imprimer(parent, TitreRapportDocument(entree),
                    [&entree](QPagedPaintDevice& p) { return PeindreRapportDocument(p, entree); });
}

std::optional<QString> ExporterRapportDocumentPdf(const EntreeRapportDocument& entree, const QString& nomPropose)
{
    return Exporter(nomPropose, [&entree](const QString& chemin) { return EcrireRapportDocumentPdf(chemin, entree); });
}

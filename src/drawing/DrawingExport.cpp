// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingExport.h"

#include "drawing/DrawingRenderer.h"
#include "util/AtomicFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

void Peindre(QPainter& painter, QSize taille, const DessinContrefort& dessin)
{
    // The commands' own points, arrow ends and label points widen the stored extent, so load
    // arrows standing out of the buttress stay in the picture; the fit then also makes room for
    // labels and the legend.
    const EtendueDessin etendue = EtendueCommandes(LireCommandesDessin(dessin.texte), dessin.etendue);
    PeindreDessinAjuste(painter, dessin.texte, etendue, taille, kCouleurFondDessin);
}

// Control characters would make the title a different line, or an invalid
// XML character, in the picture's metadata.
QString TitreSansControle(QString titre)
{
    // Each control character, such as a tab or a line break, becomes one space, so the title keeps
    // its length.
    for (QChar& c : titre)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return titre;
}

// Qt writes the SVG title as it is given: a calculation named "a & b" or
// "<script>" would make a malformed picture, or markup. Qt gets a plain token,
// replaced here by the escaped title.
const QByteArray kJetonTitreSvg = "JETON-TITRE-TOLVANE";

QByteArray AvecTitreSvg(QByteArray svg, const QString& titre)
{
    // Only an exact title element holding the token is replaced; escaping turns characters such as
    // & and < into entities, so "a & b" becomes "a &amp; b".
    return svg.replace("<title>" + kJetonTitreSvg + "</title>",
                       "<title>" + TitreSansControle(titre).toHtmlEscaped().toUtf8() + "</title>");
}

} // namespace

QString FormatExportDessin(const QString& cheminFichier)
{
    // suffix() takes the text after the last dot, lower-cased: "Plan.PNG" gives "png", "a.tar.pdf"
    // gives "pdf", and a name with no dot gives an empty string.
    const QString suffixe = QFileInfo(cheminFichier).suffix().toLower();
    if (suffixe == QStringLiteral("png") || suffixe == QStringLiteral("svg") || suffixe == QStringLiteral("pdf"))
        return suffixe;
    return {};
}

QByteArray RendreDessin(const QString& format, QSize taille, const DessinContrefort& dessin, const QString& titre)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    // Every format writes into octets through this buffer.
    tampon.open(QIODevice::WriteOnly);
    if (format == QStringLiteral("png")) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Peindre(painter, taille, dessin);
        painter.end();
        // An empty result tells EcrireDessin the rendering failed.
        if (!image.save(&tampon, "PNG"))
            return {};
    } else if (format == QStringLiteral("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&tampon);
        svg.setSize(taille);
        svg.setViewBox(QRect(QPoint(0, 0), taille));
        svg.setResolution(96);
        // A plain token stands in for the title while painting; AvecTitreSvg puts the escaped
        // title in its place afterwards.
        svg.setTitle(QString::fromLatin1(kJetonTitreSvg));
        QPainter painter;
        if (!painter.begin(&svg))
            return {};
        Peindre(painter, taille, dessin);
        painter.end();
        // The buffer is closed once the painter has ended, before its bytes are edited.
        tampon.close();
        return AvecTitreSvg(octets, titre);
    } else if (format == QStringLiteral("pdf")) {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Tolvane"));
        pdf.setResolution(96);
        // Pixels at 96 dpi become points at 72 per inch: 960 × 540 px gives a 720 × 405 pt page.
        // ExactMatch keeps that size rather than a nearby standard page.
        pdf.setPageSize(QPageSize(QSizeF(taille.width() * 72.0 / 96, taille.height() * 72.0 / 96), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        // The drawing is fitted to the writer's own page size in its device units, not to taille.
        Peindre(painter, QSize(pdf.width(), pdf.height()), dessin);
        painter.end();
    } else {
        return {};
    }
    return octets;
}

std::optional<QString> EcrireDessin(const QString& chemin, QSize taille, const DessinContrefort& dessin,
                                    const QString& titre)
{
    const QString format = FormatExportDessin(chemin);
    // An unknown extension is refused before any rendering.
    if (format.isEmpty())
        return QStringLiteral("Format de fichier non reconnu : %1 (.png, .pdf ou .svg)").arg(chemin);
    const QByteArray octets = RendreDessin(format, taille, dessin, titre);
    if (octets.isEmpty())
        return QStringLiteral("Le dessin n'a pas pu être rendu en %1").arg(format.toUpper());
    // The writer returns its reason only when it fails; that reason is added to the message.
    if (const std::optional<QString> erreur = writeFileAtomically(chemin, octets))
        return QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : %2").arg(chemin, *erreur);
    return std::nullopt;
}

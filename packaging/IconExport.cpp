// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application's icon, drawn by the application's own code, as the
// desktop's icon theme wants it:
//   tolvane_icones FOLDER
// gives FOLDER/hicolor/<n>x<n>/apps/tolvane.png for every usual size and
// FOLDER/hicolor/scalable/apps/tolvane.svg.
#include "shell/gui/ApplicationIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

// Pixel sides of the PNG icons, written in this order; the first failure stops the program.
constexpr int kTailles[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes theme/<cote>x<cote>/apps/tolvane.png, e.g. 48 gives 48x48/apps; false when the folder
// cannot be made or the image cannot be saved.
bool EcrirePng(const QDir& theme, int cote)
{
    const QString dossier = theme.filePath(QStringLiteral("%1x%1/apps").arg(cote));
    if (!QDir().mkpath(dossier))
        return false;
    // Premultiplied ARGB filled with transparency, so pixels the drawing leaves untouched stay
    // transparent in the PNG.
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        DessinerIconeApplication(p, cote);
    }
    return image.save(QDir(dossier).filePath(QStringLiteral("tolvane.png")));
}

// The same drawing code at side 256 fills a 256 by 256 view box, so the SVG scales like the
// largest PNG.
bool EcrireSvg(const QDir& theme)
{
    const QString dossier = theme.filePath(QStringLiteral("scalable/apps"));
    if (!QDir().mkpath(dossier))
        return false;
    QSvgGenerator svg;
    svg.setFileName(QDir(dossier).filePath(QStringLiteral("tolvane.svg")));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRectF(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Tolvane"));
    svg.setDescription(QStringLiteral("Contrefort en maçonnerie contre un mur"));
    QPainter p;
    // begin fails when the SVG file cannot be opened for writing.
    if (!p.begin(&svg))
        return false;
    DessinerIconeApplication(p, 256);
    // end reports whether the painting, and so the SVG, finished without error.
    return p.end();
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no screen: the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // Exactly one argument besides the program name; a bad count exits with 2, a write failure
    // with 1.
    if (arguments.size() != 2) {
        std::fputs("Usage : tolvane_icones DOSSIER\n", stderr);
        return 2;
    }
    // Every icon goes under the hicolor folder inside the given folder, which mkpath creates if
    // needed.
    const QDir theme(QDir(arguments[1]).filePath(QStringLiteral("hicolor")));
    for (int cote : kTailles) {
        if (!EcrirePng(theme, cote)) {
            std::fprintf(stderr, "Impossible d'écrire l'icône %dx%d dans %s\n", cote, cote,
                         qPrintable(QDir::toNativeSeparators(theme.path())));
            return 1;
        }
    }
    if (!EcrireSvg(theme)) {
        std::fprintf(stderr, "Impossible d'écrire l'icône SVG dans %s\n", qPrintable(QDir::toNativeSeparators(theme.path())));
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/gui/HostedButtressFrame.h"
#include "app/gui/ScreenCaptures.h"
#include "app/gui/TerminationRequest.h"
#include "shell/gui/ApplicationSetup.h"
#include "shell/gui/FBaseM2.h"
#include "util/gui/QtPlatformServices.h"

#include "util/Version.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Answered without a display: the desktop's package tools and the user's
    // terminal ask it.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(TexteVersion(QStringLiteral("tolvane")).toUtf8().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    const std::unique_ptr<TApplicationPreparee> preparation = PreparerApplication();

    QtPlatformServices platform;
    installServices(&platform);
    int status = 0;
    {
        TFBaseM2 window(FabriqueCadreContrefort());
        platform.setDialogParent(&window);
        // Every loop is left, those of open questions too; a loop started
        // afterwards returns at once.
        TerminationRequest fin([&platform] {
            platform.setSansDialogues(true);
            QCoreApplication::exit(0);
        });
        QStringList documents = QApplication::arguments();
        documents.removeFirst();
        window.DebutAppli(documents);
        // A request during the start-up's questions: the main loop, which
        // would forget it, is not entered.
        if (!fin.requested()) {
            window.show();
            const QString captures = qEnvironmentVariable("TOLVANE_CAPTURES");
            if (!captures.isEmpty())
                PrendreCaptures(window, captures);
            status = QApplication::exec();
        }
        if (fin.requested()) {
            window.ArreterSurDemande();
            status = 0;
        }
        platform.setDialogParent(nullptr);
    }
    installServices(nullptr);
    return status;
}

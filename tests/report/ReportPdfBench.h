// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DeliverableReport.h"
#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A report written as a PDF into a temporary folder, to be read back with
// poppler's tools; the tests are skipped where those tools are missing.
class BancRapportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!OutilsPdfPresents())
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) absent";
        ASSERT_TRUE(dossier.isValid());
    }

    QString Ecrire(const EntreeRapport& e)
    {
        const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
        const std::optional<QString> erreur = EcrireRapportPdf(chemin, e);
        EXPECT_FALSE(erreur.has_value()) << erreur.value_or(QString()).toStdString();
        return chemin;
    }

    FakePlatformServices plateforme;
    QTemporaryDir dossier;
};

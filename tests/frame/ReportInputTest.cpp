// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/Calcul.h"
#include "documents/DocumentFile.h"
#include "documents/FichPb.h"
#include "documents/HeaderProperties.h"
#include "frame/ReportInput.h"
#include "report/CalculationNote.h"
#include "report/ReportIdentity.h"
#include "support/FakePlatformServices.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kEglise = QStringLiteral(TOLVANE_EXAMPLES_DIR "/eglise-contreforts.Tolvane");

QString Sha256Debut(const QString& chemin)
{
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().left(12));
}

} // namespace

TEST(EntreeRapportDocument, EveryCalculationInTabOrderComputedOnACopyWithTheFilesFingerprint)
{
    FakePlatformServices plateforme;
    const std::unique_ptr<TFichPb> document = LireDocument(kEglise);
    ASSERT_GE(document->Calculs().size(), 2);
    const EntreeRapportDocument r = EntreeRapportDuDocument(*document, {}, false);
    EXPECT_EQ(r.identite.fichier, QStringLiteral("eglise-contreforts.Tolvane"));
    EXPECT_EQ(r.identite.empreinte, Sha256Debut(kEglise));
    ASSERT_EQ(r.calculs.size(), document->Calculs().size());
    for (qsizetype i = 0; i < r.calculs.size(); ++i) {
        const TCalcul& c = *document->Calculs()[i];
        EXPECT_EQ(r.calculs[i].nom, c.nomtab);
        ASSERT_TRUE(r.calculs[i].entree.has_value()) << r.calculs[i].refus.toStdString();
        EXPECT_EQ(r.calculs[i].entree->pageNote, PageNdC(r.calculs[i].entree->donnees, false));
        EXPECT_FALSE(r.calculs[i].entree->NoteRetouchee());
        EXPECT_EQ(r.calculs[i].entree->identite.empreinte, r.identite.empreinte);
        // The document's own calculation was not run.
        EXPECT_EQ(c.DAP->ResultatCalcul(), 0);
        EXPECT_EQ(c.DAP->Data.Sections.value(0).se_torsGtot[1], 0);
    }
    EXPECT_EQ(r.memo, QString(document->MemoFich).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Unsaved changes: no fingerprint. Named calculations: those, in that order.
    const QList<const TCalcul*> deux = {document->Calculs()[1], document->Calculs()[0]};
    NoteRetouchee retouche{document->Calculs()[0]->DAP.get(), QStringLiteral("<html>retouchée</html>"),
                           QStringLiteral("<html>origine</html>")};
    const EntreeRapportDocument modifie = EntreeRapportDuDocument(*document, deux, true, retouche);
    EXPECT_TRUE(modifie.identite.empreinte.isEmpty());
    ASSERT_EQ(modifie.calculs.size(), 2);
    EXPECT_EQ(modifie.calculs[0].nom, document->Calculs()[1]->nomtab);
    EXPECT_FALSE(modifie.calculs[0].entree->NoteRetouchee());
    EXPECT_TRUE(modifie.calculs[1].entree->NoteRetouchee());
    EXPECT_EQ(modifie.calculs[1].entree->pageNote, QStringLiteral("<html>retouchée</html>"));
}

TEST(EntreeRapportDocument, RefusedDataGiveTheirMessageAndNoReport)
{
    FakePlatformServices plateforme;
    const std::unique_ptr<TFichPb> document = LireDocument(kEglise);
    TCalcul& premier = *document->Calculs()[0];
    premier.DAP->Data.Sections[0].se_htrsec = 0;
    const EntreeRapportDocument r = EntreeRapportDuDocument(*document, {&premier}, true);
    ASSERT_EQ(r.calculs.size(), 1);
    EXPECT_FALSE(r.calculs[0].entree.has_value());
    EXPECT_TRUE(r.calculs[0].refus.startsWith(QStringLiteral("Section 1 : "))) << r.calculs[0].refus.toStdString();
}

TEST(EntreeRapportDocument, ThePropertiesDialogOffersTheNamesTheReportReads)
{
    QStringList offerts;
    for (const TProprieteNommee& n : NomsInternesParDefaut()) {
        EXPECT_EQ(n.nom, n.valeur);
        offerts.append(n.nom);
    }
    EXPECT_EQ(offerts, NomsProprietesRapport());
    // What the header lacks, whatever the case it has them in, each once.
    const QList<TProprieteNommee> presentes = {{QStringLiteral("AFFAIRE"), QStringLiteral("x")},
                                              {QStringLiteral("établi par"), QStringLiteral("y")}};
    const QStringList proposees = ProprietesProposees(presentes, NomsInternesParDefaut());
    EXPECT_EQ(proposees.size(), NomsInternesParDefaut().size() - 2);
    EXPECT_FALSE(proposees.contains(QStringLiteral("Affaire")));
    EXPECT_FALSE(proposees.contains(QStringLiteral("Établi par")));
    const QList<TProprieteNommee> saisies = {{QStringLiteral("Ouvrage"), {}},
                                             {QStringLiteral("Client"), QStringLiteral("Commune")},
                                             {QStringLiteral("Lot"), {}}};
    EXPECT_EQ(SansProposeesVides(saisies, proposees),
              (QList<TProprieteNommee>{{QStringLiteral("Client"), QStringLiteral("Commune")}, {QStringLiteral("Lot"), {}}}));
}

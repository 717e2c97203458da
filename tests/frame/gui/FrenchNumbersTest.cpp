// SPDX-License-Identifier: GPL-3.0-or-later
// A number typed the French way is the number the engineer meant: a comma is
// a decimal separator in every cell of the sheet, the file keeps the point,
// and a text that is not a number is refused with the section and the field
// named instead of becoming 0.

#include "ChurchSheet.h"

#include <QFile>

namespace {

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(FicheEglise, ACommaIsADecimalSeparatorInEveryNumberTyped)
{
    CliquerOnglet(1);
    struct Cas {
        int offset;
        const char* tape;
        double TSection::*champ;
        double attendu;
    };
    const Cas cas[] = {
        {7, "3,5", &TSection::se_resistance, 3.5},
        {2, "212,5", &TSection::se_htrsec, 2.125},
        {6, "2 150", &TSection::se_mvol, 2150},
        {1, "0,6", &TSection::se_niveau, 0.6},
        {7, "4.4", &TSection::se_resistance, 4.4},
    };
    for (const Cas& c : cas) {
        Taper(TSheetRows::Ligne(0, c.offset), QString::fromUtf8(c.tape));
        EXPECT_DOUBLE_EQ(section(0, 0).*c.champ, c.attendu) << c.tape;
    }
    EXPECT_TRUE(plateforme.messages.empty());
    EXPECT_EQ(vle().model()->index(TSheetRows::Ligne(0, 7), 1).data().toString(), QStringLiteral("4.4"))
        << "the sheet shows the value it holds";

    Taper(TSheetRows::Ligne(0, 7), QStringLiteral("3,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    inactivite();
    const QByteArray fichier = Octets(chemin);
    EXPECT_TRUE(fichier.contains("\t2150\t3.5\t")) << "the file keeps the point";
    EXPECT_FALSE(fichier.contains("3,5"));
}

TEST_F(FicheEglise, ATextThatIsNotANumberIsRefusedWithItsSectionAndFieldNamed)
{
    CliquerOnglet(1);
    const int ligne = TSheetRows::Ligne(1, 2); // length of the second section
    const double avant = section(0, 1).se_htrsec;
    const QString historique = fenetre->Session().DC().aDefaire();
    for (const char* tape : {"3,5,2", "abc", "1.5,2", "12 cm"}) {
        plateforme.messages.clear();
        QLineEdit* editeur = TaperSansQuitter(ligne, QString::fromUtf8(tape));
        ASSERT_NE(editeur, nullptr);
        QTest::keyClick(editeur, Qt::Key_Return);
        inactivite();
        ASSERT_EQ(plateforme.messages.size(), 1u) << tape;
        EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("n'est pas un nombre"))) << tape;
        EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("section 2, longueur"))) << plateforme.messages[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), editeur) << "the editor stays open on what was typed: " << tape;
        EXPECT_EQ(editeur->text(), QString::fromUtf8(tape));
        QTest::keyClick(editeur, Qt::Key_Escape);
        inactivite();
        EXPECT_EQ(section(0, 1).se_htrsec, avant) << tape;
    }
    EXPECT_EQ(fenetre->Session().DC().aDefaire(), historique) << "nothing recorded";

    // Corrected in the same editor, the value is taken.
    QLineEdit* editeur = TaperSansQuitter(ligne, QStringLiteral("abc"));
    ASSERT_NE(editeur, nullptr);
    QTest::keyClick(editeur, Qt::Key_Return);
    editeur->selectAll();
    QTest::keyClicks(editeur, QStringLiteral("180,5"));
    QTest::keyClick(editeur, Qt::Key_Return);
    inactivite();
    EXPECT_DOUBLE_EQ(section(0, 1).se_htrsec, 1.805);
}

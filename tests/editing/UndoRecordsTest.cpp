// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditingBench.h"
#include "editing/UndoRecords.h"

#include <gtest/gtest.h>
#include <new>

// Each case pairs a serial number with its expected reference: upper-case hexadecimal with no
// leading zeros. For example, 0x7f00a0b0c0d0 must give "7F00A0B0C0D0", and reading that text must
// return the same number, up to the full 64-bit value.
TEST(UndoRecords, ReferencesAreUpperHexWithoutLeadingZerosAndReadBack)
{
    struct Cas {
        TNumeroSerie numero;
        const char* texte;
    };
    for (const Cas& c : {Cas{0x1, "1"}, Cas{0xABCDEF, "ABCDEF"}, Cas{0x7f00a0b0c0d0, "7F00A0B0C0D0"},
                         Cas{0xFFFFFFFFFFFFFFFF, "FFFFFFFFFFFFFFFF"}}) {
        EXPECT_EQ(ReferenceSerie(c.numero), QString::fromLatin1(c.texte));
        EXPECT_EQ(LireReference(ReferenceSerie(c.numero)), c.numero);
    }
    // Empty, blank, non-hexadecimal and sign-only texts must all read as 0, the number ParNumero
    // maps to no object.
    for (const char* illisible : {"", " ", "xyz", "-"})
        EXPECT_EQ(LireReference(QString::fromLatin1(illisible)), 0u) << illisible;
    // A null object gets the reference "0", the same value that unreadable texts read back as.
    EXPECT_EQ(ReferenceObjet(static_cast<const TObjetEdite*>(nullptr)), QStringLiteral("0"));

    FauxCalcul vivant(QStringLiteral("a"));
    // A live object must be found again from the number read out of its own reference.
    EXPECT_EQ(TObjetEdite::ParNumero(LireReference(ReferenceObjet(&vivant))), &vivant);
    TNumeroSerie disparu = 0;
    {
        FauxCalcul temporaire(QStringLiteral("b"));
        disparu = LireReference(ReferenceObjet(&temporaire));
        // Copy construction must hand out a fresh number, so the copy is found under its own
        // reference and not under the original's.
        FauxCalcul copie(temporaire); // a copy is another object
        EXPECT_NE(copie.NumeroSerie(), temporaire.NumeroSerie());
        EXPECT_EQ(TObjetEdite::ParNumero(LireReference(ReferenceObjet(&copie))), &copie);
    }
    // Once the temporaries are destroyed, the number they held resolves to nothing.
    EXPECT_EQ(TObjetEdite::ParNumero(disparu), nullptr);
    EXPECT_EQ(TObjetEdite::ParNumero(0), nullptr);
}

TEST(UndoRecords, SerialNumbersAreNeverGivenTwiceEvenAtTheSameAddress)
{
    // Objects built one after the other in the same storage share their
    // address, never their number.
    alignas(FauxCalcul) unsigned char place[sizeof(FauxCalcul)];
    // Placement new builds three objects in turn in the same storage. Each must get a number
    // greater than the last, and the previous number must no longer resolve after its destructor
    // ran.
    TNumeroSerie precedent = 0;
    for (int i = 0; i < 3; ++i) {
        auto* objet = new (place) FauxCalcul(QStringLiteral("x"));
        EXPECT_GT(objet->NumeroSerie(), precedent);
        if (precedent != 0) {
            EXPECT_EQ(TObjetEdite::ParNumero(precedent), nullptr);
        }
        precedent = objet->NumeroSerie();
        objet->~FauxCalcul();
    }
    // Relays carry serial numbers too, and RelaisParNumero finds a relay from its number.
    TdcBaseRelais r1;
    TdcBaseRelais r2;
    EXPECT_NE(r1.NumeroSerie(), r2.NumeroSerie());
    EXPECT_EQ(RelaisParNumero(r2.NumeroSerie()), &r2);
}

TEST(UndoRecords, ProtectedTextsComeBackExactly)
{
    const QString cas[] = {
        QString(),
        QStringLiteral("texte ordinaire, accentué : été"),
        QStringLiteral("fin avec espaces  \r\n\r\n"),
        QString(QChar(1)) + QStringLiteral("a") + QChar(2) + QStringLiteral("b") + QChar(3),
        QString(QChar(4)),
        QString(QChar(4)) + QStringLiteral("1"), // the escape character followed by a digit
    };
    // Each protected text must hold none of the characters 1, 2 and 3, which act as separators in
    // the records, and must restore to exactly the text given. The escape character alone and
    // followed by a digit are included.
    for (const QString& texte : cas) {
        const QString protege = ProtegerTexteUR(texte);
        for (int c = 1; c <= 3; ++c)
            EXPECT_FALSE(protege.contains(QChar(c))) << texte.toStdString();
        EXPECT_EQ(RestaurerTexteUR(protege), texte);
    }
    EXPECT_EQ(ProtegerTexteUR(cas[2]), cas[2]); // ordinary texts stay as they are
}

// Records are stacked newest first: B then A gives "B", character 1, "A", with no separator after
// the last. Removing from an empty list yields an empty record.
TEST(UndoRecords, ListsKeepNewestFirstWithoutTrailingSeparator)
{
    QString liste;
    EXPECT_TRUE(RetirerPremierEnreg(liste).isEmpty());
    MettreEnTete(liste, QStringLiteral("A"));
    EXPECT_EQ(liste, QStringLiteral("A"));
    MettreEnTete(liste, QStringLiteral("B"));
    EXPECT_EQ(liste, QStringLiteral("B") + QChar(1) + QStringLiteral("A"));
    EXPECT_EQ(EnregsDeListe(liste), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(RetirerPremierEnreg(liste), QStringLiteral("B"));
    EXPECT_EQ(RetirerPremierEnreg(liste), QStringLiteral("A"));
    EXPECT_TRUE(liste.isEmpty());

    // The data field itself contains characters 2 and 3, yet splitting the record must return the
    // kind, label, objects and data fields intact.
    const QString enreg = ConstruireEnregUR(QChar(u'1'), QStringLiteral("lib"), QStringLiteral("A B"),
                                            QStringLiteral("R") + QChar(2) + QStringLiteral("v") + QChar(3) + QChar(2));
    const TEnregUR r = DecouperEnregUR(enreg);
    EXPECT_EQ(r.genre, QChar(u'1'));
    EXPECT_EQ(r.libelle, QStringLiteral("lib"));
    EXPECT_EQ(r.objets, QStringLiteral("A B"));
    EXPECT_EQ(r.donnees, QStringLiteral("R") + QChar(2) + QStringLiteral("v") + QChar(3) + QChar(2));
}

TEST(UndoRecords, EditRecordHoldsLabelObjectRelayAndPreviousValue)
{
    BancEdition banc;
    FauxCalcul* calcul = banc.ajouter(QStringLiteral("ancien texte"));
    banc.selectionner({calcul});
    banc.saisir(QStringLiteral("nouveau texte"));

    const QChar s2(2), s3(3);
    // The record is the kind '1' followed directly by the relay's label, then, separated by
    // character 2, the object's reference, the relay's reference, and the old value followed by
    // characters 3 and 2. The object already holds the new value.
    const QString attendu = QStringLiteral("1changement d'une valeur") + s2 + ReferenceObjet(calcul) + s2
        + ReferenceObjet(&banc.relais) + s2 + QStringLiteral("ancien texte") + s3 + s2;
    EXPECT_EQ(banc.dc.aDefaire(), attendu);
    EXPECT_EQ(calcul->texte, QStringLiteral("nouveau texte"));
}

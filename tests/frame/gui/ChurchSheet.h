// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real main window with the buttress frame on a copy of the church
// example: what the engineer types, with the keyboard, into the sheet.

#include "support/gui/ChurchWindow.h"

#include "documents/Calcul.h"
#include "documents/FichPb.h"
#include "editing/DataControl.h"
#include "editing/UndoRecords.h"
#include "frame/gui/FTolvane.h"
#include "frame/gui/HostedButtressFrame.h"
#include "model/ButtressText.h"
#include "model/SheetRows.h"
#include "shell/DocumentSession.h"
#include "shell/gui/DcTabControl.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

struct FicheEglise : FenetreEglise {
    TFTolvane* cadre = nullptr;

    void SetUp() override
    {
        FenetreEglise::SetUp();
        PreparerDocument();
        if (HasFatalFailure())
            return;
        Demarrer({chemin}, FabriqueCadreContrefort());
        cadre = fenetre->findChild<TFTolvane*>();
        ASSERT_NE(cadre, nullptr);
    }

    // What a test changes in the copied file before the application opens it.
    virtual void PreparerDocument() {}

    const TFichPb& document() const { return *fenetre->Session().Document(); }
    TCalcul& calcul(int i) const { return *document().Calculs()[i]; }
    TSection& section(int calc, int j) const { return calcul(calc).DAP->Data.Sections[j]; }
    QTableView& vle() const { return *cadre->VLE; }

    void CliquerOnglet(int ix, Qt::KeyboardModifiers modificateurs = {})
    {
        TdcTabControl* onglets = fenetre->TC();
        QTest::mouseClick(onglets, Qt::LeftButton, modificateurs,
                          QPoint(onglets->GaucheOnglet(ix) + 10, onglets->height() / 2));
        inactivite();
    }

    // Types into a cell of the sheet, leaving the editor open.
    QLineEdit* TaperSansQuitter(int ligne, const QString& valeur)
    {
        const QModelIndex cellule = vle().model()->index(ligne, 1);
        vle().setFocus();
        vle().setCurrentIndex(cellule);
        vle().edit(cellule);
        inactivite();
        auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editeur)
            return nullptr;
        editeur->selectAll();
        QTest::keyClicks(editeur, valeur);
        return editeur;
    }

    // Types into a cell and confirms with Enter.
    void Taper(int ligne, const QString& valeur)
    {
        QLineEdit* editeur = TaperSansQuitter(ligne, valeur);
        ASSERT_NE(editeur, nullptr);
        QTest::keyClick(editeur, Qt::Key_Return);
        inactivite();
    }

    void AllerALaPage(PageCadre page)
    {
        cadre->PCPages->setCurrentIndex(int(page));
        inactivite();
    }

    QString DerniereEtape() const { return DecouperEnregUR(fenetre->Session().DC().aDefaire()).libelle; }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

// Shows the pages of the manual, read from the help collection.
class TNavigateurAide : public QTextBrowser {
public:
    TNavigateurAide(QHelpEngine& moteur, QWidget* parent);
    QVariant loadResource(int type, const QUrl& nom) override;

private:
    QHelpEngine& FMoteur;
};

// The help window: the manual with its contents, its index and a search on
// the left, the page on the right. The manual (tolvane.qch) is registered in
// a help collection of the user's own (dossierCollection, written by the
// window: the installed manual may sit in a folder nobody writes), so that
// the search index has somewhere to live.
class TFenetreAide : public QWidget {
    Q_OBJECT
public:
    TFenetreAide(const QString& cheminManuel, const QString& dossierCollection, QWidget* parent = nullptr);
    ~TFenetreAide() override;

    // The manual could be registered and read; otherwise Erreur() says why.
    bool Pret() const { return FPret; }
    const QString& Erreur() const { return FErreur; }

    // Shows the page (and its section, the fragment of the address) and
    // brings the window up.
    void Afficher(const QUrl& adresse);

    QHelpEngine& Moteur() { return *FMoteur; }
    TNavigateurAide* Navigateur = nullptr;
    QTabWidget* Onglets = nullptr;
    QLineEdit* FiltreIndex = nullptr;

private:
    QHelpEngine* FMoteur = nullptr; // child
    bool FPret = false;
    QString FErreur;
};

// Where the window keeps its help collection: the user's cache folder.
QString DossierCollectionAide();

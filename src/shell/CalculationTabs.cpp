// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CalculationTabs.h"

#include "documents/Calcul.h"
#include "editing/DataControl.h"
#include "editing/UndoRecords.h"
#include "model/ButtressText.h"
#include "model/DonneesAppli.h"
#include "shell/TabBand.h"
#include "shell/TabRecords.h"
#include "shell/TabStripContent.h"
#include "util/Errors.h"
#include "util/PlatformServices.h"
#include "util/TextFields.h"

#include <algorithm>

using namespace TabRecords;

namespace {

// A tab name as the strip can show it: control characters (line breaks
// included) become blanks, then blanks are trimmed.
QString NomPropre(const QString& reponse)
{
    QString nom = reponse;
    for (QChar& c : nom)
        if (c.unicode() < 32)
            c = u' ';
    // A reply made only of control characters or blanks becomes empty, and DemanderNom then asks
    // again.
    return SansBlancs(nom).toString();
}

} // namespace

const QList<TEntreeMenuOnglet>& EntreesMenuOnglets()
{
    // Built once, on the first call. The true flag puts a separator before "Supprimer" and before
    // the default-calculation entry.
    static const QList<TEntreeMenuOnglet> entrees{
        {QStringLiteral("Couper"), TCommandeOnglet::Couper},
        {QStringLiteral("Copier"), TCommandeOnglet::Copier},
        {QStringLiteral("Coller avant"), TCommandeOnglet::CollerAvant},
        {QStringLiteral("Coller en fin"), TCommandeOnglet::CollerEnFin},
        {QStringLiteral("Dupliquer en fin"), TCommandeOnglet::DupliquerEnFin},
        {QStringLiteral("Supprimer"), TCommandeOnglet::Supprimer, true},
        {QStringLiteral("Ajouter"), TCommandeOnglet::Ajouter},
        {QStringLiteral("Insérer"), TCommandeOnglet::Inserer},
        {QStringLiteral("Renommer"), TCommandeOnglet::Renommer},
        {QStringLiteral("Enregistrer l'onglet comme défaut"), TCommandeOnglet::EnregistrerCommeDefaut, true},
    };
    return entrees;
}

TOngletsCalculs::TOngletsCalculs(TBandeOnglets& bande) : FBande(bande) {}

// The strip is left as it is: it goes with this object, and its change event
// may already lead to handlers that are gone.
TOngletsCalculs::~TOngletsCalculs()
{
    // Leaves the data control only if it still points at this object. FOTPG and FObjetsPropres are
    // freed afterwards by member destruction.
    setDataControl(nullptr);
    FTabsSupprimes.clear();
    FTabsCC.clear();
}

void TOngletsCalculs::setDataControl(TDataControl* dc)
{
    // A previous data control that has since been given another tab control keeps that control.
    if (FDataControl && FDataControl->TabControl() == this)
        FDataControl->setTabControl(nullptr);
    FDataControl = dc;
    if (FDataControl)
        FDataControl->setTabControl(this);
}

TObjTab* TOngletsCalculs::ObjetDe(int index) const
{
    // An index out of range, including the -1 of an empty selection, gives nullptr. So does a tab
    // whose object is not a TObjTab.
    if (index < 0 || index >= FBande.TabsCount())
        return nullptr;
    return dynamic_cast<TObjTab*>(FBande.GetObjet(index));
}

void TOngletsCalculs::InitPG()
{
    // The general page is created and added as tab 0 only once; later calls only reset the other
    // tabs.
    if (!FPG) {
        FOTPG = std::make_unique<TObjTab>(QStringLiteral("PG"));
        FPG = FOTPG.get();
        FBande.AddTabObjet(FPG->nomtab, FPG);
    }
    Init();
}

void TOngletsCalculs::InitPG(TObjTab& pagePG)
{
    if (!FPG) {
        FPG = &pagePG;
        FBande.AddTabObjet(FPG->nomtab, FPG);
    }
    Init();
}

void TOngletsCalculs::Init()
{
    ClearObjects();
    if (FBande.TabsCount() > 0)
        FBande.SetSelection(0, false);
    FBande.Change();
}

void TOngletsCalculs::ClearObjects()
{
    // The history names the objects about to be forgotten: no step may bring
    // one back once its document is gone.
    if (FDataControl)
        FDataControl->Clear();
    // Tabs are deleted from the last one down to tab 1, so the indexes still to delete do not
    // shift. Tab 0, the general page, stays.
    for (int i = FBande.TabsCount() - 1; i >= 1; --i)
        FBande.DeleteTab(i);
    FTabsSupprimes.clear();
    FTabsCC.clear();
    // The plain objects are freed only after their tabs are deleted, so no tab is left pointing at
    // a freed object.
    FObjetsPropres.clear();
}

void TOngletsCalculs::AddTOs(const QList<TObjTab*>& objs)
{
    // Any tab beyond tab 0 turns the call into a no-op, which keeps a list from being added twice.
    // Null entries are skipped.
    if (FBande.TabsCount() != 1)
        return;
    for (TObjTab* objet : objs)
        if (objet)
            FBande.AddTabObjet(objet->nomtab, objet);
}

QList<TObjTab*> TOngletsCalculs::ObjTabs() const
{
    QList<TObjTab*> objets;
    for (int i = 0; i < FBande.TabsCount(); ++i)
        if (TObjTab* objet = ObjetDe(i))
            objets << objet;
    return objets;
}

QList<TObjTab*> TOngletsCalculs::ObjTabsSelection() const
{
    QList<TObjTab*> objets;
    for (int i = 0; i < FBande.TabsCount(); ++i)
        if (FBande.GetSelection(i))
            if (TObjTab* objet = ObjetDe(i))
                objets << objet;
    return objets;
}

QList<TObjTab*> TOngletsCalculs::ExclurePG(QList<TObjTab*> objs) const
{
    // Only the first element is checked: ObjTabsSelection lists objects in tab order, and the
    // general page is tab 0.
    if (!objs.isEmpty() && FPG && objs.front() == FPG)
        objs.removeFirst();
    return objs;
}

QList<TObjetEdite*> TOngletsCalculs::ObjTabsSel() const
{
    QList<TObjetEdite*> objets;
    for (TObjTab* objet : ObjTabsSelection())
        objets << objet;
    return objets;
}

void TOngletsCalculs::SetObjSel(const QList<TObjetEdite*>& objs)
{
    FBande.DeSelect();
    for (TObjetEdite* objet : objs) {
        const int ix = FBande.IndexObjet(objet);
        if (ix >= 0)
            FBande.SetSelection(ix, true);
    }
    if (!objs.isEmpty()) {
        const int premier = FBande.IndexObjet(objs.front());
        if (premier >= 0)
            RendreVisible(premier);
    }
    FBande.Repeindre();
}

void TOngletsCalculs::RendreVisible(int ix) { FBande.RendreVisible(ix); }

bool TOngletsCalculs::CanChangeSel(const QString& SelSrt)
{
    // An empty string, or an unselected tab 0, allows any selection. Once tab 0 is selected,
    // exactly one mark may be a selection. For example, marks that select tab 0 and tab 2 count 2
    // and are refused.
    if (SelSrt.isEmpty() || SelSrt.front() == TabStripContent::kNonSelectionne)
        return true;
    return std::count_if(SelSrt.cbegin(), SelSrt.cend(),
                         [](QChar c) { return c != TabStripContent::kNonSelectionne; })
        == 1;
}

bool TOngletsCalculs::CalculsSelectionnes(int* nbsel) const
{
    int ixdeb = -1;
    int nb = 0;
    FBande.InfoSelection(ixdeb, nb);
    if (nbsel)
        *nbsel = nb;
    // True only when the selection starts after tab 0 and holds at least one tab. A selection that
    // starts at the general page counts as no calculations.
    return ixdeb > 0 && nb > 0;
}

// ------------------------------------------------------------ set aside

void TOngletsCalculs::ParquerObjet(TObjTab* obj)
{
    if (!obj)
        return;
    const QString identite = Identite(obj);
    // The key is the identity string, not the pointer. Prepending keeps the most recent first, and
    // an object already set aside is not added twice.
    if (!FTabsSupprimes.contains(identite))
        FTabsSupprimes.prepend(identite);
}

void TOngletsCalculs::DeparquerObjet(TObjTab* obj)
{
    if (obj)
        FTabsSupprimes.removeAll(Identite(obj));
}

QList<TObjTab*> TOngletsCalculs::TabsSupprimes() const
{
    QList<TObjTab*> objets;
    // Identities that ObjetDIdentite no longer resolves are dropped from the result.
    for (const QString& identite : FTabsSupprimes)
        if (TObjTab* objet = ObjetDIdentite(identite))
            objets << objet;
    return objets;
}

QList<TObjTab*> TOngletsCalculs::PressePapiers() const
{
    QList<TObjTab*> objets;
    for (const QString& identite : FTabsCC)
        if (TObjTab* objet = ObjetDIdentite(identite))
            objets << objet;
    return objets;
}

namespace {

QStringList Identites(const QList<TObjTab*>& objets)
{
    QStringList identites;
    for (const TObjTab* objet : objets)
        identites << Identite(objet);
    return identites;
}

} // namespace

TObjTab* TOngletsCalculs::NouvelObjet()
{
    // The source is tried first. A null from it, or no source at all, falls back on a plain object
    // that is owned here and freed at the next ClearObjects or with this object.
    if (FOnGetNouvelObjet)
        if (TObjTab* objet = FOnGetNouvelObjet())
            return objet;
    FObjetsPropres.push_back(std::make_unique<TObjTab>());
    return FObjetsPropres.back().get();
}

void TOngletsCalculs::MAJNoms()
{
    // A tab without a TObjTab keeps its caption.
    for (int i = 0; i < FBande.TabsCount(); ++i)
        if (const TObjTab* objet = ObjetDe(i))
            FBande.SetTab(i, objet->nomtab);
    FBande.Repeindre();
}

void TOngletsCalculs::InsererObjet(int pos, TObjTab* obj)
{
    int index = FBande.TabsCount();
    // Only a position strictly inside the strip inserts; 0 or anything past the end appends. With
    // 4 tabs, pos 2 inserts at index 2, while pos 0 or pos 4 appends at index 4. Nothing can be
    // placed before the general page.
    if (pos > 0 && pos < FBande.TabsCount()) {
        index = pos;
        FBande.InsertTabObjet(index, obj->nomtab, obj);
    } else {
        FBande.AddTabObjet(obj->nomtab, obj);
    }
    // The new tab becomes the only selected tab.
    FBande.DeSelect();
    FBande.SetSelection(index, true);
    RendreVisible(index);
    FBande.Change();
}

void TOngletsCalculs::Enregistrer(const QString& donnees)
{
    // Without a data control the command still takes effect but leaves no history step. The
    // record's label is picked from its first character.
    if (FDataControl)
        FDataControl->AjouterAction(kGenreOnglet, Libelle(donnees.front()), QString(), donnees);
}

// ------------------------------------------------------------ names

QString TOngletsCalculs::DemanderNom(const QString& titre, const QString& invite, const QString& initial,
                                     int ixRenomme) const
{
    // The tab being renamed may change the letter case of its own name; any
    // other tab's name is taken, in any letter case.
    QString proposition = initial;
    for (;;) {
        // A cancelled input box returns no value, and that ends the loop with an empty name.
        const std::optional<QString> reponse = services().inputText(titre, invite, proposition);
        if (!reponse)
            return {};
        proposition = NomPropre(*reponse);
        // The box opens again, this time with the cleaned, empty proposal.
        if (proposition.isEmpty())
            continue;
        bool pris = false;
        for (int i = 0; i < FBande.TabsCount() && !pris; ++i) {
            const QString legende = FBande.GetTab(i);
            // For example, with captions "PG" and "page 1": while renaming tab 1, "Page 1" is
            // accepted because that tab refuses only its exact caption. When adding a tab, "PAGE
            // 1" is refused and the box opens again.
            pris = i == ixRenomme ? legende == proposition
                                  : legende.compare(proposition, Qt::CaseInsensitive) == 0;
        }
        if (!pris)
            return proposition;
    }
}

TObjTab* TOngletsCalculs::Ajouter(bool EnFin)
{
    // When only the general page exists, a new tab always goes at the end.
    if (FBande.TabsCount() <= 1)
        EnFin = true;
    int ixdeb = -1;
    int nb = 0;
    FBande.InfoSelection(ixdeb, nb);
    // EnFin gives position 0, which InsererObjet treats as "append". Otherwise the new tab takes
    // the index of the first selected tab, which shifts that tab right. With no selection, max
    // turns -1 into 0, which also appends.
    const int position = EnFin ? 0 : std::max(ixdeb, 0);

    const QString nom = DemanderNom(QStringLiteral("Ajouter"), QStringLiteral("Nom de la page"), QStringLiteral("page "));
    if (nom.isEmpty())
        return nullptr;
    TObjTab* objet = NouvelObjet();
    // An object from the source that already has a name keeps it; the name asked for is used only
    // for a nameless one.
    if (objet->nomtab.isEmpty())
        objet->nomtab = nom;
    ViderPressePapiers();
    InsererObjet(position, objet);
    MAJNoms();
    Enregistrer(Ajout(position, objet));
    return objet;
}

void TOngletsCalculs::Renommer()
{
    int ixdeb = -1;
    int nb = 0;
    FBande.InfoSelection(ixdeb, nb);
    // ObjetDe(-1) is null when nothing is selected.
    TObjTab* objet = ObjetDe(ixdeb);
    // The general page keeps its name.
    if (nb != 1 || ixdeb < 1 || !objet)
        return;
    // The old name is trimmed before it is stored, and undo puts it back.
    const QString ancien = SansBlancs(objet->nomtab).toString();
    // The proposal starts as the tab's current caption, and passing ixRenomme lets the tab keep
    // its own name in another letter case.
    const QString nouveau = DemanderNom(QStringLiteral("Renommer"), QStringLiteral("Nouveau nom"), FBande.GetTab(ixdeb), ixdeb);
    if (nouveau.isEmpty())
        return;
    objet->nomtab = nouveau;
    MAJNoms();
    FBande.Change();
    ViderPressePapiers();
    Enregistrer(Renommage(nouveau, ancien, objet));
}

// ------------------------------------------------------------ delete

void TOngletsCalculs::Supprimer()
{
    // The loop starts at 1, so the general page is never deleted, even when selected.
    QList<std::pair<int, TObjTab*>> paires;
    for (int i = 1; i < FBande.TabsCount(); ++i)
        if (FBande.GetSelection(i))
            paires.append({i, ObjetDe(i)});
    if (paires.isEmpty())
        return;
    // Tabs are deleted from the highest index down, so the indexes still pending stay valid. The
    // pairs keep the original indexes, and undo uses them to put each tab back.
    for (auto it = paires.crbegin(); it != paires.crend(); ++it) {
        ParquerObjet(it->second);
        FBande.DeleteTab(it->first);
    }
    FBande.Change();
    Enregistrer(Suppression(paires));
    ViderPressePapiers();
    MAJNoms();
}

// ------------------------------------------------------------ clipboard

void TOngletsCalculs::CouperTab()
{
    // The general page never leaves tab 0.
    FTabsCC = Identites(ExclurePG(ObjTabsSelection()));
    // A cut only records identities; the tabs move at the paste.
    FcouperTabs = true;
}

void TOngletsCalculs::CopierTab()
{
    FTabsCC = Identites(ExclurePG(ObjTabsSelection()));
    FcouperTabs = false;
}

void TOngletsCalculs::Coller(TObjTab* cible)
{
    // The cut's identities are resolved at paste time, so objects freed since the cut are left
    // out.
    if (FcouperTabs)
        CollerCoupe(cible, PressePapiers());
    else
        CollerCopie(cible);
    // The clipboard is emptied after every paste, cut or copy alike, so each one pastes only once.
    ViderPressePapiers();
    MAJNoms();
}

void TOngletsCalculs::CollerAvant()
{
    int ixdeb = -1;
    int nb = 0;
    FBande.InfoSelection(ixdeb, nb);
    if (nb != 1)
        return;
    Coller(ObjetDe(ixdeb));
}

// The target is the last tab, so the paste goes after it.
void TOngletsCalculs::CollerEnFin() { Coller(ObjetDe(FBande.TabsCount() - 1)); }

void TOngletsCalculs::DupliquerEnFin()
{
    // This replaces the clipboard with a copy of the selection, and Coller empties it afterwards,
    // so an earlier cut or copy is lost.
    CopierTab();
    CollerEnFin();
}

void TOngletsCalculs::CollerCoupe(TObjTab* cible, const QList<TObjTab*>& objets)
{
    // Only tabs still in the bar can move: a tab deleted or undone since the
    // cut stays where it is.
    QList<TObjTab*> coupes;
    for (TObjTab* objet : objets)
        if (FBande.IndexObjet(objet) >= 0 && !coupes.contains(objet))
            coupes << objet;
    if (coupes.isEmpty() || !cible)
        return;
    FBande.DeSelect();
    const QList<TObjTab*> avant = ObjTabs();
    QList<TObjTab*> apres;
    // For example, with tabs [PG,A,B,C,D], cut [B,D] and target C, the result is [PG,A,C,B,D].
    // Cutting [B] with target B gives back [PG,A,B,C], which equals the list before.
    for (TObjTab* objet : avant) {
        if (!coupes.contains(objet))
            apres << objet;
        if (objet == cible)
            apres << coupes;
    }
    // A paste onto itself changes nothing and leaves no step to undo.
    if (apres.size() != avant.size() || apres == avant || avant.size() != FBande.TabsCount()) {
        FBande.Repeindre();
        return;
    }
    // The move is recorded before the strip changes. Each tab is then given its new object in
    // place, and MAJNoms rewrites the captions.
    Enregistrer(Deplacement(kCouperColler, avant, apres));
    for (int i = 0; i < apres.size(); ++i)
        FBande.SetObjet(i, apres.at(i));
    MAJNoms();
    FBande.Change();
}

void TOngletsCalculs::CollerCopie(TObjTab* cible)
{
    const QList<TObjTab*> avant = ObjTabs();
    if (!cible || !avant.contains(cible))
        return;
    // Every copy is made before any tab changes: a copy that fails leaves the
    // bar as it was. Only tabs still in the bar are copied, as only they are
    // moved by a cut.
    QList<TObjTab*> copies;
    for (TObjTab* source : PressePapiers()) {
        if (!avant.contains(source))
            continue;
        TObjTab* copie = NouvelObjet();
        copie->Assign(*source);
        copies << copie;
    }
    if (copies.isEmpty())
        return;
    FBande.DeSelect();
    QList<TObjTab*> apres;
    for (TObjTab* objet : avant) {
        // For example, with tabs [PG,A,B], copies [A'] and target B, the result is [PG,A,B,A'].
        apres << objet;
        if (objet == cible)
            apres << copies;
    }
    Enregistrer(Deplacement(kCopierColler, avant, apres));
    RemplacerOnglets(apres);
}

void TOngletsCalculs::RemplacerOnglets(const QList<TObjTab*>& objets)
{
    // Every removed object is set aside, then each object re-added is taken back out. Only objects
    // that leave the bar stay set aside: for example, undoing a copy and paste sets the copies
    // aside.
    for (int i = FBande.TabsCount() - 1; i >= 0; --i) {
        ParquerObjet(ObjetDe(i));
        FBande.DeleteTab(i);
    }
    for (TObjTab* objet : objets) {
        // Null entries are skipped.
        if (!objet)
            continue;
        FBande.AddTabObjet(objet->nomtab, objet);
        DeparquerObjet(objet);
    }
}

void TOngletsCalculs::Deposer(int ix)
{
    int ixdeb = -1;
    int nb = 0;
    FBande.InfoSelection(ixdeb, nb);
    // The dragged tabs move as a cut and paste would move them; the tab
    // clipboard, which a drag does not fill, keeps what the user cut or copied.
    if (ix > 0 && ixdeb > 0) {
        // The target is the tab before the gap, and the tabs go after it. With 5 tabs, ix 2
        // targets tab 1; an ix past the end is clamped to the last tab. ix 0 and a selection that
        // starts at tab 0 are refused, so the general page stays first.
        CollerCoupe(ObjetDe(std::min(ix, FBande.TabsCount()) - 1), ObjTabsSelection());
        MAJNoms();
    }
}

// ------------------------------------------------------------ replay

void TOngletsCalculs::ActionOnglet(int sens, const QString& donnees)
{
    const TEnregOnglet r = Lire(donnees);
    const bool defaire = sens == kSensDefaire;
    // A is add, S is delete, R is rename. X and C, the cut and copy pastes, both restore the whole
    // recorded order.
    switch (r.commande.unicode()) {
    case u'A':
        if (!r.objet)
            break;
        if (defaire) {
            ParquerObjet(r.objet);
            const int ix = FBande.IndexObjet(r.objet);
            // The check ix > 0 never deletes tab 0.
            if (ix > 0)
                FBande.DeleteTab(ix);
        } else if (FBande.IndexObjet(r.objet) < 0) {
            InsererObjet(r.position, r.objet);
            DeparquerObjet(r.objet);
        }
        MAJNoms();
        break;
    case u'S':
        if (defaire) {
            // Undo walks the pairs in recorded order, low to high, so each tab returns to its
            // former index. An index past the end appends, and max keeps the general page first.
            for (const auto& [index, objet] : r.supprimes) {
                if (!objet || FBande.IndexObjet(objet) >= 0)
                    continue;
                if (index >= FBande.TabsCount())
                    FBande.AddTabObjet(objet->nomtab, objet);
                else
                    FBande.InsertTabObjet(std::max(index, 1), objet->nomtab, objet);
                DeparquerObjet(objet);
            }
        } else {
            // Redo deletes from the end, skipping objects that are gone or at tab 0.
            for (auto it = r.supprimes.crbegin(); it != r.supprimes.crend(); ++it) {
                const int ix = FBande.IndexObjet(it->second);
                if (!it->second || ix < 1)
                    continue;
                ParquerObjet(it->second);
                FBande.DeleteTab(ix);
            }
            FBande.Change();
        }
        MAJNoms();
        break;
    case u'R':
        if (!r.objet)
            break;
        r.objet->nomtab = defaire ? r.ancienNom : r.nouveauNom;
        MAJNoms();
        FBande.Change();
        break;
    case u'X':
    case u'C':
        RemplacerOnglets(defaire ? r.avant : r.apres);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ menu

void TOngletsCalculs::EnregistrerCommeDefaut()
{
    int ixdeb = -1;
    int nb = 0;
    FBande.InfoSelection(ixdeb, nb);
    // Only a TCalcul that has DAP data can be saved. ObjetDe(-1) gives null here.
    const auto* calcul = dynamic_cast<const TCalcul*>(ObjetDe(ixdeb));
    if (nb != 1 || ixdeb < 1 || !calcul || !calcul->DAP)
        return;
    // A failure is shown to the user and not passed on.
    try {
        ::EnregistrerCommeDefaut(*calcul->DAP);
    } catch (const ETolvane& e) {
        services().showMessage(e.message(), PlatformServices::Icon::Error);
    }
}

bool TOngletsCalculs::CommandePossible(TCommandeOnglet commande) const
{
    int nbsel = 0;
    const bool calculs = CalculsSelectionnes(&nbsel);
    switch (commande) {
    case TCommandeOnglet::Couper:
    case TCommandeOnglet::Copier:
    case TCommandeOnglet::DupliquerEnFin:
    case TCommandeOnglet::Supprimer:
        return calculs;
    case TCommandeOnglet::CollerAvant:
    case TCommandeOnglet::CollerEnFin:
        return calculs && TabsAColler();
    // Ajouter is enabled even with no selection. Inserer, Renommer and the default entry need
    // exactly one selected calculation.
    case TCommandeOnglet::Ajouter:
        return true;
    case TCommandeOnglet::Inserer:
    case TCommandeOnglet::Renommer:
    case TCommandeOnglet::EnregistrerCommeDefaut:
        return calculs && nbsel == 1;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

void TOngletsCalculs::Executer(TCommandeOnglet commande)
{
    // The check is repeated here, so a call for a disabled command does nothing.
    if (!CommandePossible(commande))
        return;
    try {
        switch (commande) {
        case TCommandeOnglet::Couper:
            CouperTab();
            break;
        case TCommandeOnglet::Copier:
            CopierTab();
            break;
        case TCommandeOnglet::CollerAvant:
            CollerAvant();
            break;
        case TCommandeOnglet::CollerEnFin:
            CollerEnFin();
            break;
        case TCommandeOnglet::DupliquerEnFin:
            DupliquerEnFin();
            break;
        case TCommandeOnglet::Supprimer:
            Supprimer();
            break;
        case TCommandeOnglet::Ajouter:
            Ajouter(true);
            break;
        case TCommandeOnglet::Inserer:
            Ajouter(false);
            break;
        case TCommandeOnglet::Renommer:
            Renommer();
            break;
        case TCommandeOnglet::EnregistrerCommeDefaut:
            EnregistrerCommeDefaut();
            break;
        }
    } catch (const ETolvane& e) {
        // A new calculation that cannot be made (its default file unreadable)
        // or a copy that fails: the user learns why, the tabs are unchanged.
        services().showMessage(e.message(), PlatformServices::Icon::Error);
    }
}

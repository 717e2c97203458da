// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabBandMemory.h"

#include "shell/TabStripSelection.h"

#include <algorithm>

int TBandeOngletsMemoire::AddTabObjet(const QString& value, TObjetEdite* Obj)
{
    const int index = FContenu.AddTabObjet(value, Obj);
    Change();
    return index;
}

void TBandeOngletsMemoire::InsertTabObjet(int index, const QString& value, TObjetEdite* Obj)
{
    FContenu.InsertTabObjet(index, value, Obj);
    Change();
}

void TBandeOngletsMemoire::DeleteTab(int index)
{
    FContenu.DeleteTab(index);
    // After a deletion the first visible index is pulled back into 0..TabsCount()-1, or to 0 when
    // no tab is left. For example, with 3 tabs and FPremierTab 2, deleting any tab leaves 2 tabs
    // and FPremierTab becomes 1.
    FPremierTab = std::clamp(FPremierTab, 0, std::max(TabsCount() - 1, 0));
    Change();
}

TObjetEdite* TBandeOngletsMemoire::GetObjet(int index) const
{
    return FContenu.GetObjet(index);
}

void TBandeOngletsMemoire::SetObjet(int index, TObjetEdite* value) { FContenu.SetObjet(index, value); }

void TBandeOngletsMemoire::Change()
{
    if (OnChange)
        OnChange();
}

void TBandeOngletsMemoire::RendreVisible(int ix)
{
    // The first visible index only ever moves left. A tab at or after FPremierTab already counts
    // as visible, so FPremierTab changes only when ix lies before it, and an out-of-range ix
    // changes nothing.
    if (ix >= 0 && ix < TabsCount())
        FPremierTab = std::min(FPremierTab, ix);
}

bool TBandeOngletsMemoire::Cliquer(int ix, bool ctrl, bool shift)
{
    if (ix < 0 || ix >= TabsCount())
        return false;
    // multiSelect is always true here, so Shift-clicks build ranges and Ctrl-clicks toggle.
    const QString S = MarquesApresClic(FContenu.SelTabs(), ix, ModeSelection(ctrl, shift), true);
    if (CanChangeSel && !CanChangeSel(ix, S))
        return false;
    if (OnSelectTab) {
        // OnSelectTab is asked about every tab marked in the new selection, not just ix. The first
        // refusal drops the whole click before any mark is stored.
        for (int i = 0; i < S.size(); ++i) {
            if (S.at(i) == TabStripContent::kNonSelectionne)
                continue;
            bool CanSelect = true;
            OnSelectTab(i, CanSelect);
            if (!CanSelect)
                return false;
        }
    }
    // Marks are stored only after every check has passed. OnChangeSel fires last, so its handler
    // sees both the new marks and the adjusted first tab.
    FContenu.SetSelTabs(S);
    RendreVisible(ix);
    if (OnChangeSel)
        OnChangeSel();
    return true;
}

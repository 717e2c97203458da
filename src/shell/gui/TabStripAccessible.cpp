// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gui/TabStripAccessible.h"

#include "shell/gui/CustomTabsXo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

// One tab of a strip. It is no object of its own: it names a tab by its index,
// as long as the strip has that tab.
class AccessibleOnglet final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The strip is held through a guarded pointer, so the tab turns invalid instead of dangling
    // once the strip is destroyed; the index stays fixed whatever later happens to the strip's
    // tabs.
    AccessibleOnglet(TCustomTabsXo* bande, int index) : bande_(bande), index_(index) {}

    // Valid while the strip lives and has more tabs than the index: index 3 on a strip of three
    // tabs is invalid.
    bool isValid() const override { return bande_ && index_ < bande_->TabsCount(); }
    // No QObject stands behind a tab, so its interface is registered and freed by the strip's
    // interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bande_ ? bande_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bande_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Only the name is answered, with the tab's caption; every other text, and any text of an
    // invalid tab, is empty.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return bande_->GetTab(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The tab's left edge within the strip and the strip's top margin, mapped to screen
        // coordinates, then sized by the tab's width and the strip's tab height.
        const QPoint coin = bande_->mapToGlobal(QPoint(bande_->GaucheOnglet(index_), bande_->MargeHaute()));
        return {coin, QSize(bande_->LargeurOnglet(index_), bande_->TabsHeight())};
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State etat;
        if (!isValid()) {
            etat.invalid = true;
            return etat;
        }
        etat.selectable = true;
        etat.selected = bande_->GetSelection(index_);
        // A tab scrolled out of the zone is not on the screen.
        const int gauche = bande_->GaucheOnglet(index_);
        // With PremierTab 2, tabs 0 and 1 are scrolled off to the left; a tab whose left edge
        // reaches ZoneTabsWidth is cut off on the right; every tab counts as hidden while the
        // strip is.
        etat.invisible = !bande_->isVisible() || index_ < bande_->PremierTab() || gauche >= bande_->ZoneTabsWidth();
        etat.offscreen = etat.invisible;
        etat.disabled = !bande_->isEnabled();
        return etat;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, so assistive tools can press a tab.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        // Pressing acts as a click on the tab and does nothing on a disabled strip or a tab that
        // is gone.
        if (actionName == pressAction() && isValid() && bande_->isEnabled())
            bande_->CliquerOnglet(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TCustomTabsXo> bande_;
    int index_;
};

// The strip: its tabs, then its navigation buttons.
class AccessibleBandeOnglets final : public QAccessibleWidget {
public:
    explicit AccessibleBandeOnglets(TCustomTabsXo* bande) : QAccessibleWidget(bande, QAccessible::PageTabList) {}

    ~AccessibleBandeOnglets() override
    {
        // The tab interfaces registered by child() are owned here and freed with the strip's
        // interface.
        for (const QAccessible::Id id : std::as_const(enfants_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Tabs come first, at 0 to TabsCount - 1, then the widget's own children such as the
    // navigation buttons.
    int childCount() const override { return bande()->TabsCount() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const int onglets = bande()->TabsCount();
        if (index < 0)
            return nullptr;
        // With 5 tabs, index 6 is the strip's second child widget (its index 1).
        if (index >= onglets)
            return QAccessibleWidget::child(index - onglets);
        // value() gives 0 while no interface has been made for this index.
        if (const auto id = enfants_.value(index, 0))
            return QAccessible::accessibleInterface(id);
        // Made at the first query and registered once per index, so later queries get the same
        // interface and id.
        auto* onglet = new AccessibleOnglet(bande(), index);
        enfants_.insert(index, QAccessible::registerAccessibleInterface(onglet));
        return onglet;
    }

    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        // A tab interface is found by searching the cache; one whose index is no longer below the
        // tab count is no child.
        if (enfant && enfant->role() == QAccessible::PageTab) {
            for (auto it = enfants_.cbegin(); it != enfants_.cend(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == enfant)
                    return it.key() < bande()->TabsCount() ? it.key() : -1;
            return -1;
        }
        const int i = QAccessibleWidget::indexOfChild(enfant);
        // Child widgets are shifted by the tab count, as child() expects.
        return i < 0 ? -1 : i + bande()->TabsCount();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Children are tried in order, skipping invisible ones, so a scrolled-out tab under a
        // button does not catch the point; this makes an interface for every tab.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* enfant = child(i);
            if (enfant && !enfant->state().invisible && enfant->rect().contains(x, y))
                return enfant;
        }
        return nullptr;
    }

private:
    TCustomTabsXo* bande() const { return static_cast<TCustomTabsXo*>(widget()); }

    // Mutable because the const child() fills it; keys are tab indices, values registry ids.
    mutable QHash<int, QAccessible::Id> enfants_;
};

QAccessibleInterface* fabrique(const QString&, QObject* objet)
{
    // Only tab strips are answered; any other object is left to the other factories.
    if (auto* bande = qobject_cast<TCustomTabsXo*>(objet))
        return new AccessibleBandeOnglets(bande);
    return nullptr;
}

} // namespace

void InstallerAccessibiliteOnglets()
{
    // The function-local static runs its initialiser once per process, so repeated calls install
    // the factory once.
    static const bool installe = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installe;
}

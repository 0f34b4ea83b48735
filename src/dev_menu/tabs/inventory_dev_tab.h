#pragma once

#include "app/dev/dev_menu_actions.h"
#include "ui/dev/dev_tab_builder.h"

namespace Pourwell
{
/// The second tab: the player's gold, hearts and items, each shown and set to an absolute value.
class InventoryDevTab final : public IDevTabPresenter
{
public:
    InventoryDevTab(IDevMenuActions& actions, DevStatus status) : _actions(actions), _status(std::move(status)) {}

    /// The items' names on the tab.
    static std::string ItemLabel(Core::DiruItemType item);

    void Build(IDevTabBuilder& builder) override;

private:
    void Report(const DevActionResult& result) const;

    IDevMenuActions& _actions;
    DevStatus _status;
};
} // namespace Pourwell

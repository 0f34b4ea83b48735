#pragma once

#include "app/dev/dev_menu_access.h"
#include "ui/dev/dev_tab_builder.h"

#include <memory>

namespace Pourwell
{
/// The fourth tab: a chooser over the features' developer sections, then the chosen section's rows. The choice is
/// kept by name in the menu's state, so the next opening, in either scene, shows the same feature.
class ContentDevTab final : public IDevTabPresenter
{
public:
    static constexpr int ChipsPerRow = 4;
    /// The order of the chooser; a registered section of another name follows them.
    static const std::vector<std::string> EntryOrder;

    ContentDevTab(DevMenuRuntimeState& state, DevStatus status, std::function<void()> closePopup,
                  std::function<void()> rebuild);

    void Build(IDevTabBuilder& builder) override;

private:
    struct Entry
    {
        std::string label;
        std::unique_ptr<IDevSection> section;
    };

    int SelectedIndex() const;
    void Select(int index);

    DevMenuRuntimeState& _state;
    std::function<void()> _rebuild;
    std::vector<Entry> _entries;
};
} // namespace Pourwell

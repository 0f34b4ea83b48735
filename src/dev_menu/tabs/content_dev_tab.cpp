/*
 * Gathers the developer sections of the registered features, shows them as rows of chooser buttons
 * and builds the rows of the chosen one. The constructor sorts and creates the sections once. A
 * press stores the feature's name in the menu state and calls the rebuild callback, and Build then
 * finds the selection again by that name.
 */
#include "dev_menu/tabs/content_dev_tab.h"

#include "app/feature/feature_registry.h"
#include "base/errors.h"
#include "dev_menu/dev_menu_pictures.h"

namespace Pourwell
{
const std::vector<std::string> ContentDevTab::EntryOrder = {
    "Revizu Dorur",   "수달 레이스",  "Ded Ozava", "산호 정원",   "Zazezid Azozizur",
    "Ruruzuza Zirur", "데일리 배송",  "리더보드",  "아레나",      "시즌 패스",
    "Supply Drop",    "Black Friday", "Christmas", "시즌 팩 1+1", "FreeCash"};

namespace
{
// An unknown label gets the list's size, 15 with the present names, which sorts it behind every
// known one.
std::size_t PlaceOf(const std::string& label)
{
    const auto found = std::ranges::find(ContentDevTab::EntryOrder, label);
    return static_cast<std::size_t>(found - ContentDevTab::EntryOrder.begin());
}
} // namespace

ContentDevTab::ContentDevTab(DevMenuRuntimeState& state, DevStatus status, std::function<void()> closePopup,
                             std::function<void()> rebuild)
    : _state(state), _rebuild(std::move(rebuild))
{
    if (!_rebuild)
        throw ArgumentError("rebuild");
    if (!closePopup)
        throw ArgumentError("closePopup");
    std::vector<DevSectionEntry> sections = FeatureRegistry::DevSections();
    // The sort is stable, so sections missing from EntryOrder, which all share one place, keep
    // their registration order.
    std::ranges::stable_sort(sections, {}, [](const DevSectionEntry& entry) { return PlaceOf(entry.name); });
    for (const DevSectionEntry& entry : sections)
    {
        if (entry.make)
            _entries.push_back({entry.name, entry.make(status, closePopup)});
    }
}

int ContentDevTab::SelectedIndex() const
{
    // A name that is no longer registered, or none chosen yet, falls back to the first entry. With
    // no entries the result is 0 as well, so callers must check for emptiness before indexing.
    const auto found = std::ranges::find(_entries, _state.SelectedContent, &Entry::label);
    return found != _entries.end() ? static_cast<int>(found - _entries.begin()) : 0;
}

void ContentDevTab::Select(int index)
{
    if (_entries[index].label == _state.SelectedContent)
        return;
    // The name is stored before the rebuild, since Build reads the selection from the state.
    _state.SelectedContent = _entries[index].label;
    _rebuild();
}

void ContentDevTab::Build(IDevTabBuilder& builder)
{
    const int selected = SelectedIndex();
    builder.Section("컨텐츠 선택");
    std::vector<DevButtonItem> chips;
    for (int index = 0; index < static_cast<int>(_entries.size()); ++index)
    {
        const std::string& label = _entries[index].label;
        chips.emplace_back(index == selected ? "[" + label + "]" : label, [this, index] { Select(index); });
        // A row is sent when it is full or the entries run out: ten entries give rows of 4, 4 and
        // 2, and eight give two rows with no empty third. The exchange leaves chips empty for the
        // next row.
        if (chips.size() == ChipsPerRow || index + 1 == static_cast<int>(_entries.size()))
            builder.Buttons(std::exchange(chips, {}));
    }
    if (_entries.empty())
        return;
    if (_entries[selected].section)
        _entries[selected].section->Build(builder);
    DevMenuPictures::ReadAheadFor(_entries[selected].label);
}
} // namespace Pourwell

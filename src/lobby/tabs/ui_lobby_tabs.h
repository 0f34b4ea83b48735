#pragma once

#include "base/event.h"
#include "engine/canvas/controls.h"
#include "engine/tween/tween.h"

namespace Pourwell::Lobby
{
class UI_LobbyTabButton;

/// The lobby's tab bar and its pages, which slide sideways in the order of their buttons.
class UI_LobbyTabs final : public UiComponent
{
public:
    static constexpr int HomeTabIndex = 0;
    static constexpr int StoreTabIndex = 1;
    static constexpr int LeaderboardTabIndex = 2;
    static constexpr int TeamTabIndex = 3;

    /// Any of its parts may be missing.
    struct Tab
    {
        Ref<Button> button;
        Ref<UiRect> panel;
        Ref<UI_LobbyTabButton> emphasis;
    };

    /// The tabs are in the order of their indices. None is selected at first.
    explicit UI_LobbyTabs(std::vector<Tab> tabs, float slideDuration = 0.28f)
        : _tabs(std::move(tabs)), _slideDuration(slideDuration)
    {
    }

    /// Every selection, by code or by a tap.
    Event<int> Selected;
    /// The player has chosen another tab than the current one.
    Event<int> UserSelected;

    int CurrentIndex() const { return _current; }
    Ref<UiRect> ButtonRect(int index) const;
    Ref<UiRect> PanelRect(int index) const { return IsValid(index) ? _tabs[index].panel : nullptr; }
    bool HasPanel(int index) const { return IsValid(index) && _tabs[index].panel; }

    /// An index that is no tab's is ignored.
    void Select(int index, bool animate = true);
    /// As if the player had tapped the tab's button.
    void SelectFromUser(int index);

protected:
    void OnCreate() override;
    void OnDisable() override { _sequence.Kill(); }

private:
    bool IsValid(int index) const { return index >= 0 && index < CountOf(_tabs); }
    void Slide(const Ref<UiRect>& incoming, const Ref<UiRect>& outgoing, float offset);

    std::vector<Tab> _tabs;
    float _slideDuration;
    std::vector<int> _visualOrder;
    Tween _sequence;
    int _current = -1;
};
} // namespace Pourwell::Lobby

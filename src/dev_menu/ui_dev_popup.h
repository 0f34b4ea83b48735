#pragma once

#include "app/dev/dev_menu_access.h"
#include "app/dev/dev_menu_actions.h"
#include "engine/tasks/routine.h"
#include "ui/dev/dev_tab_builder.h"
#include "ui/ui_popup.h"

#include <array>
#include <limits>
#include <memory>

namespace Pourwell
{
class Label;
class ScrollView;
class UI_Button;

/// The developer menu: a bar of six tabs over a page of rows and a status line. It knows nothing of the game: each tab
/// describes its page through the row builder, and changes the scene only through the scene's IDevMenuActions.
class UI_DevPopup final : public UI_Popup, public IDevRowFactory
{
public:
    static constexpr float LiveRefreshInterval = 1.0f;
    static constexpr float StatusHoldSeconds = 5.0f;
    static constexpr float StatusFadeSeconds = 1.0f;
    static constexpr int TabCount = 6;
    static const std::array<const char*, TabCount> TabNames;
    static constexpr const char* Title = "개발자 메뉴";
    static constexpr Color SelectedTabColor{0.18f, 0.55f, 0.95f, 1.0f};
    static constexpr Color UnselectedTabColor{0.22f, 0.25f, 0.31f, 1.0f};

    /// Closes the menu when it shows, else opens it bound to the scene's actions: what the hidden control does.
    static void Toggle(std::shared_ptr<IDevMenuActions> actions);
    /// The pages of the six tabs, in order. Their rows report through status and close the menu through close;
    /// rebuild shows the selected page again from its top.
    static std::vector<std::unique_ptr<IDevTabPresenter>> MakePresenters(IDevMenuActions& actions,
                                                                         DevMenuRuntimeState& state, DevStatus status,
                                                                         std::function<void()> close,
                                                                         std::function<void()> rebuild);
    /// The words of the status line that come before its message.
    static std::string StatusPrefix(DevStatusKind kind);

    void BuildLayout();
    bool AllowDuplicate() const override { return false; }
    bool Initialize() override;

    void Bind(std::shared_ptr<IDevMenuActions> actions, DevMenuRuntimeState* state);
    void ShowMenu();
    bool IsShowingMenu() const;
    void SelectTab(int index);
    void RebuildSelectedTabFromTop();
    int SelectedTab() const { return _selectedTab; }

    Ref<DevRowSection> SpawnSection(UiRect& parent) override;
    Ref<DevRowLabel> SpawnLabel(UiRect& parent) override;
    Ref<DevRowButton> SpawnButtons(UiRect& parent) override;
    Ref<DevRowToggle> SpawnToggle(UiRect& parent) override;
    Ref<DevRowIntField> SpawnIntField(UiRect& parent) override;
    void TrackLabel(const Ref<DevRowLabel>& row) override;
    void TrackIntField(const Ref<DevRowIntField>& row) override;
    void ShowStatus(DevStatusKind kind, const std::string& message) override;
    void ClearStatus();

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnRelease() override;

private:
    static Ref<UI_Button> BuildTabButton(UiRect& bar, int index, const std::string& label);
    template <typename Row>
    Ref<Row> Spawn(UiRect& parent);
    void RebuildPresenters();
    void BuildTabs();
    void ShowTabVisuals();
    void DestroyRows();
    void SaveScroll();
    void CancelScrollRestore();
    Routine RestoreScrollNextFrame(int tab);
    void RefreshLiveRows();
    void FadeStatus();

    Ref<UiRect> _menuPanel;
    Ref<UiRect> _tabBar;
    Ref<ScrollView> _scrollRect;
    Ref<UiRect> _content;
    Ref<Label> _statusText;
    Ref<UI_Button> _closeButton;

    std::vector<Ref<UI_Button>> _tabButtons;
    std::vector<Ref<UiRect>> _dynamicRows;
    std::vector<Ref<DevRowLabel>> _liveLabels;
    std::vector<Ref<DevRowIntField>> _liveIntFields;
    std::shared_ptr<IDevMenuActions> _actions;
    DevMenuRuntimeState* _state = nullptr;
    std::unique_ptr<DevMenuRuntimeState> _ownState;
    std::vector<std::unique_ptr<IDevTabPresenter>> _presenters;
    Routine _restoreScrollRoutine;
    bool _scrollRestorePending = false;
    int _pendingScrollTab = -1;
    int _selectedTab = -1;
    /// The frame in which the shown page's rows were built.
    int _builtFrame = -1;
    float _nextLiveRefresh = 0.0f;
    float _statusShownAt = -std::numeric_limits<float>::infinity();
};
} // namespace Pourwell

/*
 * Runs the developer menu popup: a bar of six tabs, a page of rows for the selected one, and a
 * status line that fades out. Bind stores the actions and the state and makes the presenters, and
 * must come before ShowMenu, which builds the bar and selects the remembered tab. SelectTab is
 * where page changes meet: it saves the scroll position, destroys the old rows, lets the presenter
 * build new ones and schedules the scroll restore for the next frame. The chosen tab and the
 * scroll positions live in the menu state, while OnUpdate drives the live rows and the fade.
 */
#include "dev_menu/ui_dev_popup.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "dev_menu/dev_menu_pictures.h"
#include "dev_menu/tabs/ads_policy_dev_tab.h"
#include "dev_menu/tabs/content_dev_tab.h"
#include "dev_menu/tabs/environment_dev_tab.h"
#include "dev_menu/tabs/inventory_dev_tab.h"
#include "dev_menu/tabs/stage_dev_tab.h"
#include "dev_menu/tabs/team_dev_tab.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_layout.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/tasks/wait.h"
#include "ui/dev/dev_rows.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell
{
// The order must match MakePresenters, since one index picks both the name and the presenter: 0 is
// the stage tab and 5 the team tab.
const std::array<const char*, UI_DevPopup::TabCount> UI_DevPopup::TabNames = {"스테이지", "재화·아이템", "환경",
                                                                              "컨텐츠",   "세그먼트",    "팀"};

namespace
{
struct StatusLook
{
    const char* prefix;
    Color color;
};

StatusLook LookOf(DevStatusKind kind)
{
    switch (kind)
    {
    case DevStatusKind::Done:
        return {"● [완료] ", {0.35f, 0.9f, 0.45f, 1.0f}};
    case DevStatusKind::Fail:
        return {"× [실패] ", {1.0f, 0.35f, 0.35f, 1.0f}};
    case DevStatusKind::Warn:
        break;
    }
    // Warn shares this look with any kind that has no case of its own.
    return {"△ [주의] ", {1.0f, 0.78f, 0.25f, 1.0f}};
}

/// Closes the open popups from the top as each one's own close would, so that their listeners run: the stage takes
/// input again once the menu has closed, and a popup that may not be closed stays.
void CloseEveryPopup()
{
    UIManager& ui = GameServices::UI();
    std::vector<Ref<UI_Popup>> asked;
    // A popup may still be on top after its Close, and asking it again and again would never end.
    // The list of those already asked stops the loop when one comes up a second time: with A above
    // B, and B staying open, it asks A, then B, then ends.
    for (Ref<UI_Popup> top = ui.GetLatestPopup(); top && std::ranges::find(asked, top) == asked.end();
         top = ui.GetLatestPopup())
    {
        asked.push_back(top);
        top->Close();
    }
}
} // namespace

std::string UI_DevPopup::StatusPrefix(DevStatusKind kind)
{
    return LookOf(kind).prefix;
}

void UI_DevPopup::Toggle(std::shared_ptr<IDevMenuActions> actions)
{
    UIManager& ui = GameServices::UI();
    Ref<UI_DevPopup> popup = ui.GetPopup<UI_DevPopup>();
    // Only a popup that shows its menu is closed. One that exists with its menu hidden goes on to
    // be bound again and shown.
    if (popup && popup->IsShowingMenu())
        return popup->Close();
    if (!popup)
        popup = ui.OpenPopup<UI_DevPopup>();
    if (!popup)
        return;
    // Bind comes first because ShowMenu gives up with an error when there are no actions or state.
    // The shared state lets the next opening find the same tab and scroll positions.
    popup->Bind(std::move(actions), &DevMenuSharedRuntime::Current().MenuState);
    popup->ShowMenu();
}

bool UI_DevPopup::Initialize()
{
    if (!UI_Popup::Initialize())
        return false;
    if (_closeButton)
        _closeButton->SetEvent(this, &UI_DevPopup::Close);
    ClearStatus();
    return true;
}

void UI_DevPopup::Bind(std::shared_ptr<IDevMenuActions> actions, DevMenuRuntimeState* state)
{
    _actions = std::move(actions);
    // Without a state from the caller the popup makes one of its own, so the remembered tab and
    // scroll positions start afresh with each such Bind.
    if (!state)
    {
        _ownState = std::make_unique<DevMenuRuntimeState>();
        state = _ownState.get();
    }
    _state = state;
    RebuildPresenters();
    BuildTabs();
    // Rows on a shown page hold callbacks into the presenters that were just replaced, so the page
    // is selected again. A hidden menu leaves this to ShowMenu.
    if (_menuPanel && _menuPanel->Object().IsActiveSelf())
        SelectTab(_state->SelectedTab);
}

void UI_DevPopup::ShowMenu()
{
    ClearStatus();
    if (_menuPanel)
        _menuPanel->Object().SetActive(true);
    if (!_actions || !_state)
        return Log::Error("[DevMenu] Bind 후에 ShowMenu를 호출해야 합니다.");
    BuildTabs();
    SelectTab(_state->SelectedTab);
}

bool UI_DevPopup::IsShowingMenu() const
{
    return Object().IsActiveInHierarchy() && _menuPanel && _menuPanel->Object().IsActiveSelf();
}

std::vector<std::unique_ptr<IDevTabPresenter>> UI_DevPopup::MakePresenters(IDevMenuActions& actions,
                                                                           DevMenuRuntimeState& state, DevStatus status,
                                                                           std::function<void()> close,
                                                                           std::function<void()> rebuild)
{
    // Must end with exactly TabCount entries, or SelectTab logs an error and shows nothing new.
    std::vector<std::unique_ptr<IDevTabPresenter>> presenters;
    presenters.push_back(std::make_unique<StageDevTab>(actions, state, status, close));
    presenters.push_back(std::make_unique<InventoryDevTab>(actions, status));
    presenters.push_back(std::make_unique<EnvironmentDevTab>(actions, status, close));
    // A feature's section closes the menu to show one of its screens, which the settings that led here would cover.
    // Each popup closes as usual, after its animation: the button that asked for it is still running.
    presenters.push_back(std::make_unique<ContentDevTab>(state, status, CloseEveryPopup, std::move(rebuild)));
    presenters.push_back(std::make_unique<AdsPolicyDevTab>(status));
    presenters.push_back(std::make_unique<TeamDevTab>(status));
    return presenters;
}

void UI_DevPopup::RebuildPresenters()
{
    // Cleared before the check, so that with no actions or state no presenter is left holding
    // references to the earlier ones.
    _presenters.clear();
    if (!_actions || !_state)
        return;
    // A command that waits for the server tells its outcome when it answers, by which time the menu may be gone.
    const DevStatus status = [popup = Ref<UI_DevPopup>(this)](DevStatusKind kind, const std::string& message) {
        if (popup)
            popup->ShowStatus(kind, message);
    };
    _presenters =
        MakePresenters(*_actions, *_state, status, [this] { Close(); }, [this] { RebuildSelectedTabFromTop(); });
}

void UI_DevPopup::BuildTabs()
{
    // Both Bind and ShowMenu call this. The buttons are made once and kept until OnRelease, so the
    // later call finds them and returns.
    if (!_tabButtons.empty())
        return;
    if (!_tabBar)
        return Log::Error("[DevMenu] TabBar 또는 TabTemplate 참조가 없습니다.");
    for (int index = 0; index < TabCount; ++index)
    {
        Ref<UI_Button> button = BuildTabButton(*_tabBar, index, TabNames[index]);
        button->ClearEvents().AddEvent([this, index] { SelectTab(index); });
        _tabButtons.push_back(button);
    }
}

void UI_DevPopup::ShowTabVisuals()
{
    for (int index = 0; index < static_cast<int>(_tabButtons.size()); ++index)
    {
        const bool selected = index == _selectedTab;
        UI_Button& button = *_tabButtons[index];
        // The selected tab's button is switched off, so a press on it cannot build the page again.
        button.SetInteractable(!selected);
        if (const Ref<Image> slab = button.Object().Get<Image>())
            slab->SetColor(selected ? SelectedTabColor : UnselectedTabColor);
    }
}

void UI_DevPopup::SelectTab(int index)
{
    if (_presenters.size() != TabCount || !_content)
        return Log::Error("[DevMenu] 탭 Presenter 또는 Content가 준비되지 않았습니다.");
    // Binding a popup whose menu is shown selects its tab, and showing the menu then selects it again: the page built
    // in this frame is that page already.
    if (std::clamp(index, 0, TabCount - 1) == _selectedTab && _builtFrame == Time::FrameCount())
        return;
    // The order matters. SaveScroll files the position under the old _selectedTab, so it must run
    // before that changes. It must also run before the cancel, which clears the pending flag:
    // otherwise a page whose scroll was not yet restored would overwrite its remembered position.
    SaveScroll();
    CancelScrollRestore();
    // A remembered index out of range still opens a page: with six tabs, 9 becomes 5 and -1
    // becomes 0.
    _selectedTab = std::clamp(index, 0, TabCount - 1);
    _state->SelectedTab = _selectedTab;
    ShowTabVisuals();
    DestroyRows();

    DevTabBuilder builder(*this, *_content);
    _presenters[_selectedTab]->Build(builder);
    UiLayout::Rebuild(_content->Object());
    _builtFrame = Time::FrameCount();

    _scrollRestorePending = true;
    _pendingScrollTab = _selectedTab;
    _restoreScrollRoutine = StartRoutine(RestoreScrollNextFrame(_selectedTab));
    _nextLiveRefresh = Time::UnscaledNow() + LiveRefreshInterval;
}

void UI_DevPopup::RebuildSelectedTabFromTop()
{
    if (_selectedTab < 0)
        return;
    const int tab = _selectedTab;
    CancelScrollRestore();
    // With -1, SelectTab cannot take its same-frame shortcut, and SaveScroll skips its write, so
    // the top position stored just below survives until the restore reads it.
    _selectedTab = -1;
    if (_state)
        _state->SetScroll(tab, 1.0f);
    SelectTab(tab);
}

void UI_DevPopup::DestroyRows()
{
    // The exchange empties the member before the loop, so nothing that runs while a row is
    // destroyed finds the old list. The live lists refer to the same rows and are emptied too.
    for (const Ref<UiRect>& row : std::exchange(_dynamicRows, {}))
    {
        if (!row)
            continue;
        row->Object().SetActive(false);
        row->Object().Destroy();
    }
    _liveLabels.clear();
    _liveIntFields.clear();
}

void UI_DevPopup::SaveScroll()
{
    // While a restore is pending the view still has the new page's starting position, and saving
    // that would lose the remembered one.
    if (_scrollRestorePending || !_state || !_scrollRect || _selectedTab < 0)
        return;
    _state->SetScroll(_selectedTab, _scrollRect->NormalizedPosition());
}

void UI_DevPopup::CancelScrollRestore()
{
    _restoreScrollRoutine.Stop();
    _scrollRestorePending = false;
    _pendingScrollTab = -1;
}

Routine UI_DevPopup::RestoreScrollNextFrame(int tab)
{
    co_await Wait::NextFrame();
    // The selection may have changed during the wait. If tab 2 and then tab 4 were chosen within a
    // frame, the pending tab is 4 and a routine for 2 ends here without moving the view.
    if (!_scrollRestorePending || _pendingScrollTab != tab)
        co_return;
    UiLayout::Rebuild(_content->Object());
    if (_scrollRect && _state && _selectedTab == tab)
        _scrollRect->SetNormalizedPosition(_state->GetScroll(tab));
    _scrollRestorePending = false;
    _pendingScrollTab = -1;
}

// Every Spawn method goes through here, so each row is entered in _dynamicRows, the list from
// which DestroyRows removes the page.
template <typename Row>
Ref<Row> UI_DevPopup::Spawn(UiRect& parent)
{
    Row& row = Row::Build(parent);
    _dynamicRows.push_back(row.GetRect());
    return row;
}

Ref<DevRowSection> UI_DevPopup::SpawnSection(UiRect& parent)
{
    return Spawn<DevRowSection>(parent);
}

Ref<DevRowLabel> UI_DevPopup::SpawnLabel(UiRect& parent)
{
    return Spawn<DevRowLabel>(parent);
}

Ref<DevRowButton> UI_DevPopup::SpawnButtons(UiRect& parent)
{
    return Spawn<DevRowButton>(parent);
}

Ref<DevRowToggle> UI_DevPopup::SpawnToggle(UiRect& parent)
{
    return Spawn<DevRowToggle>(parent);
}

Ref<DevRowIntField> UI_DevPopup::SpawnIntField(UiRect& parent)
{
    return Spawn<DevRowIntField>(parent);
}

void UI_DevPopup::TrackLabel(const Ref<DevRowLabel>& row)
{
    if (row)
        _liveLabels.push_back(row);
}

void UI_DevPopup::TrackIntField(const Ref<DevRowIntField>& row)
{
    if (row)
        _liveIntFields.push_back(row);
}

void UI_DevPopup::ShowStatus(DevStatusKind kind, const std::string& message)
{
    if (!_statusText)
        return;
    const StatusLook look = LookOf(kind);
    _statusText->SetText(look.prefix + message);
    _statusText->SetColor(look.color);
    // Restarts the hold time. Together with the look's full alpha, this brings the line back even
    // when an earlier message has partly faded.
    _statusShownAt = Time::UnscaledNow();
}

void UI_DevPopup::ClearStatus()
{
    // Minus infinity makes the elapsed time infinite, so FadeStatus keeps alpha at 0 after a clear
    // and does not replay a fade.
    _statusShownAt = -std::numeric_limits<float>::infinity();
    if (!_statusText)
        return;
    _statusText->SetText({});
    _statusText->SetColor(_statusText->GetColor().WithAlpha(0.0f));
}

void UI_DevPopup::OnUpdate()
{
    if (Keyboard::WasPressedThisFrame(Key::Escape))
        return Close();
    if (Time::UnscaledNow() >= _nextLiveRefresh)
    {
        // Counts from the last deadline, not from now, which keeps the average pace steady. After
        // a stall of three intervals the following frames each refresh until the deadline has
        // caught up. Unscaled time keeps this independent of the game's time scale.
        _nextLiveRefresh += LiveRefreshInterval;
        RefreshLiveRows();
    }
    FadeStatus();
}

void UI_DevPopup::RefreshLiveRows()
{
    for (const Ref<DevRowLabel>& label : _liveLabels)
    {
        if (label)
            label->Refresh();
    }
    for (const Ref<DevRowIntField>& field : _liveIntFields)
    {
        if (field)
            field->Refresh();
    }
}

void UI_DevPopup::FadeStatus()
{
    if (!_statusText)
        return;
    // Negative during the hold, when the colour is left alone. After it, alpha falls in a straight
    // line: halfway through the fade it is 0.5, and from the end on it stays 0.
    const float elapsed = Time::UnscaledNow() - _statusShownAt - StatusHoldSeconds;
    if (elapsed < 0.0f)
        return;
    const float alpha = std::clamp(1.0f - std::min(elapsed / StatusFadeSeconds, 1.0f), 0.0f, 1.0f);
    _statusText->SetColor(_statusText->GetColor().WithAlpha(alpha));
}

void UI_DevPopup::OnDisable()
{
    // Saving needs both the tab index and the pending flag, so it comes before they are reset. The
    // index of -1 then makes the next SelectTab build its page even within the same frame.
    SaveScroll();
    CancelScrollRestore();
    _selectedTab = -1;
    DevMenuPictures::LetGoUnwanted();
    UI_Popup::OnDisable();
}

void UI_DevPopup::OnRelease()
{
    // When OnDisable has already run, the index is -1 and this saves nothing, so the stored
    // position is kept.
    SaveScroll();
    CancelScrollRestore();
    _selectedTab = -1;
    // Taken down in order of dependence: the rows' callbacks refer to the presenters, and the
    // presenters hold plain references to the actions, so the actions are released last.
    DestroyRows();
    for (const Ref<UI_Button>& button : std::exchange(_tabButtons, {}))
    {
        if (button)
            button->Object().Destroy();
    }
    _presenters.clear();
    _actions.reset();
    ClearStatus();
    UI_Popup::OnRelease();
}
} // namespace Pourwell

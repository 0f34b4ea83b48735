/*
 * Runs the lobby once its layout is built: Set() chooses the pending stage, fixes the analytics
 * level, wires tabs, top bar and play button, and then starts the entry presentations. After that
 * OnUpdate() watches for a changed clear level and for the moments when the home page comes to
 * rest. Features take part through _presences, a list of optional callbacks that is walked in
 * registration order for tabs, play button and notifications. BuildLayout() must come before
 * Set(), which uses the widgets without testing them.
 */
#include "lobby/ui_lobby_scene.h"
#include "dev_menu/lobby_dev_menu.h"

#include "account/shell/version_update.h"
#include "account/ui/cloud_popups.h"
#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "analytics/analytics_screen_context.h"
#include "app/boot/drawing_preload.h"
#include "app/dev/dev_menu_access.h"
#include "app/economy/heart_system.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/label.h"
#include "game_scene/ui/popups/heart_refill_popup.h"
#include "lobby/entry/lobby_entry_router.h"
#include "lobby/home/ui_lobby_home_stage.h"
#include "lobby/home/ui_lobby_play_button_deep_look.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "lobby/ui/lobby_settings_popup.h"
#include "lobby/ui/ui_currency_info.h"
#include "lobby/ui/ui_lives_info.h"
#include "localization/loc_text.h"
#include "localization/localize_provider.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Lobby
{
namespace
{
using namespace Analytics;

// Refreshes the hearts before reading them, so the comparison does not use an outdated count.
// Unlimited hearts never count as fewer. For a count of 1, a player with 0 hearts gives true and
// one with 1 heart gives false.
bool HasFewerHeartsThan(int count)
{
    HeartSystem::RefreshHeart();
    return !HeartSystem::IsUnlimited() && PlayerData::Heart() < count;
}

// Sends nothing while analytics are suppressed, as they are for test stages, because there is no
// level to attach.
void TrackStoreOpened(StoreEntryPoint entryPoint)
{
    if (const std::optional<int> level = UI_LobbyScene::ResolveAnalyticsContext())
        Guarded("[UI_LobbyScene] store event", [&] { AnalyticsEvents::StoreOpened(*level, entryPoint); });
}
} // namespace

// Keeps two cases apart: a suppressed context yields an empty result, while one that was never
// configured means that SetAnalyticsContext() has not run yet, and throws.
std::optional<int> UI_LobbyScene::ResolveAnalyticsContext()
{
    if (AnalyticsEventContext::State() == AnalyticsEventContextState::Unconfigured)
        throw InvalidOperationError("Lobby analytics level is not configured.");
    return AnalyticsEventContext::TryGetCurrentLevel();
}

void UI_LobbyScene::Set()
{
    FeatureRegistry::EndStageModes();
    Initialize();
    // The stage comes first: the analytics context, the home stage and the play button all read
    // their level or difficulty from _stages.
    _stages.SyncPendingStage();
    SetAnalyticsContext();
    // Told only now, because the context has been decided by the line above.
    _sidePromos->NotifyAnalyticsContextReady();
    SetTabs();
    BindFeatureTabs();
    SetTopBar();

    ShowNextStage();
    _homeStage->ShowUpdateBubble(Account::VersionUpdateRuntime::ShowLobbyNotice(),
                                 Account::VersionUpdateRuntime::OpenStore);
    // Finding an existing gate first keeps it to one when Set() runs again on the same object.
    Object().GetOrAdd<Account::CloudSyncLobbyGate>();
    _sidePromos->Refresh();
    // Begins after tabs, top bar and play button are in place, since the presentations run on top
    // of them.
    _router->Begin(Presentations());
    DrawingPreload::NameLettersAsync([this] { return CanPresentHomeRewards(); }, DestroyToken());
    // Where the developer menu can open, it renders its letters ahead.
    if (DevMenuSharedRuntime::IsDevDevice())
        EnsureDevMenu();
}

void UI_LobbyScene::ShowNextStage()
{
    // Remembers the clear level behind this display for FollowClearLevel(). Without player data it
    // stays empty, and that method then does nothing.
    _shownForClearLevel = PlayerData::IsInitialized() ? std::optional(PlayerData::ClearLevel()) : std::nullopt;
    const Core::StageDifficulty difficulty = _stages.CurrentDifficulty();
    _homeStage->Set(difficulty);
    SetPlayButton(difficulty);
}

// Runs every frame, so it leaves early unless the level has moved. If the lobby was shown for 12
// and the stored level becomes 40, the stage is chosen again and ShowNextStage() records 40, which
// makes the next frame leave early.
void UI_LobbyScene::FollowClearLevel()
{
    if (!_shownForClearLevel || !PlayerData::IsInitialized() || PlayerData::ClearLevel() == *_shownForClearLevel)
        return;
    // The level that the next entry would choose: the tube's label and the play button follow at once.
    _stages.SyncPendingStage();
    // Set again because the pending stage may have changed, and events must carry the new level.
    SetAnalyticsContext();
    ShowNextStage();
}

// The order of the tests matters: IsEntryDone() is false until BuildLayout() has made the router,
// which happens after _tabs is set, so _tabs is not used too early.
bool UI_LobbyScene::CanPresentHomeRewards() const
{
    return IsActiveAndEnabled() && IsEntryDone() && LobbyEntryRouter::HasEnteredLobby() &&
           _tabs->CurrentIndex() == UI_LobbyTabs::HomeTabIndex && !GameServices::UI().UIOpened();
}

void UI_LobbyScene::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    // Only features that ask for it with syncOnFocus are synced on the return to the app. The
    // guard is inside the loop, so a message names the feature concerned.
    for (const LobbyPresence& presence : _presences)
    {
        if (presence.sync && presence.syncOnFocus)
            Guarded(Format("[UI_LobbyScene] {0} lobby sync skipped", presence.name), presence.sync, LogLevel::Warning);
    }
}

void UI_LobbyScene::OnUpdate()
{
    FollowClearLevel();
    // A feature that hands over from one screen to the next closes the first a moment before it opens the second:
    // the home page is not settled in between.
    const bool entryDone = IsEntryDone();
    const bool uiOpen = GameServices::UI().UIOpened();
    // Both flags are exchanged here, outside the condition below, so that they are updated in
    // every frame; inside it, short-circuiting could skip one and leave an old value. Each result
    // is true for a single frame: with a popup open, open, closed over three frames, lastClosed is
    // true in the third.
    const bool doneNow = !std::exchange(_wasEntryDone, entryDone) && entryDone;
    const bool lastClosed = std::exchange(_uiWasOpen, uiOpen) && !uiOpen;
    // A popup that closes during the entry settles nothing; the end of the entry does so later
    // through doneNow.
    if (entryDone && (doneNow || lastClosed))
        NotifyHomeSettled();
}

bool UI_LobbyScene::IsEntryDone() const
{
    return _router && !_router->IsPresentingEntry();
}

void UI_LobbyScene::OnDestroy()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
    // The list is emptied before the callbacks run. Its pointers lead into _presences, which still
    // exists at this point because members are destroyed later.
    for (const LobbyTabPage* tab : std::exchange(_boundTabs, {}))
        Guarded("[UI_LobbyScene] tab unbind skipped", tab->unbind, LogLevel::Warning);
}

// Once a tab with an unbind callback has been recorded, a further Set() does not bind the tabs a
// second time. A tab without a page or a button is passed over.
void UI_LobbyScene::BindFeatureTabs()
{
    if (!_boundTabs.empty())
        return;
    for (const LobbyPresence& presence : _presences)
    {
        if (!presence.tab || !presence.tab->bind)
            continue;
        const Ref<UiRect> page = _tabs->PanelRect(presence.tab->index);
        const Ref<UiRect> button = _tabs->ButtonRect(presence.tab->index);
        if (!page || !button)
            continue;
        Guarded(Format("[UI_LobbyScene] {0} tab skipped", presence.name), [&] {
            presence.tab->bind(*page, *button);
            // Recorded after bind() has returned, so a tab whose binding threw is not unbound
            // later. The pointer refers to an element of _presences, so that vector must not
            // change while tabs are bound.
            if (presence.tab->unbind)
                _boundTabs.push_back(&*presence.tab);
        });
    }
}

// Runs for every selected tab, but calls only the features whose own tab index matches.
void UI_LobbyScene::OnFeatureTabSelected(int index) const
{
    for (const LobbyPresence& presence : _presences)
    {
        if (presence.tab && presence.tab->index == index && presence.tab->selected)
            Guarded(Format("[UI_LobbyScene] {0} tab selection skipped", presence.name), presence.tab->selected,
                    LogLevel::Warning);
    }
}

void UI_LobbyScene::NotifyHomeSettled() const
{
    if (_tabs->CurrentIndex() != UI_LobbyTabs::HomeTabIndex)
        return;
    // Read once before the loop, so all features get the same answer even if one of them opens a
    // popup in its callback. It can be true when the entry ends with something still open.
    const bool anyUiOpen = GameServices::UI().UIOpened();
    for (const LobbyPresence& presence : _presences)
    {
        if (presence.homeSettled)
            Guarded(
                Format("[UI_LobbyScene] {0} home settling skipped", presence.name),
                [&] { presence.homeSettled(anyUiOpen); }, LogLevel::Warning);
    }
}

void UI_LobbyScene::SetAnalyticsContext() const
{
    // A test stage has no place in the players' figures, so its events are held back instead of
    // being given a level.
    if (_stages.IsTestSource())
        AnalyticsEventContext::Suppress();
    else
        AnalyticsEventContext::SetCurrentLevel(_stages.CurrentLevel());
    AnalyticsScreenContext::Set(AnalyticsScreen::Lobby);
}

void UI_LobbyScene::SetTabs()
{
    _tabs->UserSelected.Add(this, &UI_LobbyScene::OnUserTabSelected);
    _tabs->Selected.Add(this, &UI_LobbyScene::OnTabSelectedForAnalytics);
    _tabs->Selected.Add(this, &UI_LobbyScene::OnFeatureTabSelected);
    _tabs->Select(UI_LobbyTabs::HomeTabIndex, false);
    // LobbyControls is reached from outside this scene, so the callbacks stored in it test their
    // reference before use, in case the lobby is gone.
    LobbyControls::Current().selectTab = [tabs = _tabs](int index) {
        if (tabs)
            tabs->Select(index, false);
    };
    LobbyControls::Current().selectTabFromUser = [tabs = _tabs](int index) {
        if (tabs)
            tabs->SelectFromUser(index);
    };
    LobbyControls::Current().refreshPlayButton = [lobby = Ref<UI_LobbyScene>(*this)] {
        if (lobby)
            lobby->RefreshPlayButton();
    };
    // A feature's words on the play button follow the language as the button's own do.
    LocalizeProvider::OnLanguageChanged.Remove(this);
    // Together with the removal above, this keeps one subscription however often Set() runs.
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_LobbyScene::RefreshPlayButton);
    LobbyControls::Current().isHomeIdle = [lobby = Ref<UI_LobbyScene>(*this)] {
        return lobby && lobby->CanPresentHomeRewards();
    };
}

void UI_LobbyScene::SetTopBar()
{
    _currencyInfo->Set();
    _currencyInfo->SetClickHandler([this] { OpenStore(); });
    _livesInfo->Set();
    _livesInfo->SetClickHandler([this] { OpenHeartRefill(); });
    _settingsButton->SetEvent(this, &UI_LobbyScene::OpenSettingsPopup);
}

// Shows the one button that matches the difficulty and hides the others; for Hard, only
// PlayButtonHard stays active. The map must hold the difficulty, or at() throws.
void UI_LobbyScene::SetPlayButton(Core::StageDifficulty difficulty)
{
    for (const auto& [kind, button] : _playButtons)
        button->SetActive(kind == difficulty);
    UI_Button& wanted = *_playButtons.at(difficulty);
    wanted.SetEvent(this, &UI_LobbyScene::OnPlay);
    wanted.Object().Get<UI_LobbyPlayButtonDeepLook>()->Apply(difficulty, _stages.CurrentBoardCount());
    // A feature that takes the button starts no main level, so the otter's tube names none.
    _homeStage->ShowLevelLabel(!TakePlayButtonLabel(wanted));
}

// Called again on each refresh, so it has to work in both directions: put a feature's words on,
// and give the caption back.
bool UI_LobbyScene::TakePlayButtonLabel(UI_Button& wanted) const
{
    const std::optional<std::string> label = FeaturePlayLabel();
    // Each face of the button has its caption.
    for (const Ref<Label>& caption : wanted.Object().GetAllInChildren<Label>(Search::IncludeInactive))
    {
        if (caption->Object().Name() != "Text")
            continue;
        // The feature's words stand in place of the button's own, which come back when the feature lets it go.
        if (const Ref<LocText> own = caption->Object().Get<LocText>())
            own->SetEnabled(!label);
        if (label)
            caption->SetText(*label);
    }
    return label.has_value();
}

// The first feature to return a label wins, and those registered after it are not asked. Even an
// empty string counts as taking the button; only nullopt passes it on.
std::optional<std::string> UI_LobbyScene::FeaturePlayLabel() const
{
    for (const LobbyPresence& presence : _presences)
    {
        if (std::optional<std::string> label = presence.playLabel ? presence.playLabel() : std::nullopt)
            return label;
    }
    return std::nullopt;
}

void UI_LobbyScene::RefreshPlayButton()
{
    SetPlayButton(_stages.CurrentDifficulty());
}

// The first feature whose play() returns true ends the tap. Otherwise the main stage loads if the
// player has a heart, and a test stage loads without looking at hearts. With none left the refill
// popup is offered, and the empty-heart event is sent only if that popup did open.
void UI_LobbyScene::OnPlay()
{
    // A feature may take the button, as the arena does past the last level.
    for (const LobbyPresence& presence : _presences)
    {
        if (presence.play && presence.play())
            return;
    }
    // The heart itself is spent at the first touch of the stage.
    if (_stages.IsTestSource() || !HasFewerHeartsThan(1))
        SceneTransitions::LoadWithDiru(SceneName::GameScene);
    else if (TryOpenHeartRefillPopup())
        AnalyticsEvents::HeartEmpty(_stages.CurrentLevel());
}

// With full or unlimited hearts there is nothing to refill, so the tap has no effect.
void UI_LobbyScene::OpenHeartRefill()
{
    if (HasFewerHeartsThan(PlayerData::MaxHeart()))
        TryOpenHeartRefillPopup();
}

bool UI_LobbyScene::TryOpenHeartRefillPopup()
{
    const auto popup = GameServices::UI().OpenPopup<Game::HeartRefillPopup>();
    if (popup)
        popup->Set(_stages.CurrentLevel(), true);
    return static_cast<bool>(popup);
}

// Does nothing if the store has no panel or is already shown, so no opening is recorded for a tap
// that changes nothing.
void UI_LobbyScene::OpenStore()
{
    constexpr int StoreTab = UI_LobbyTabs::StoreTabIndex;
    if (!_tabs->HasPanel(StoreTab) || _tabs->CurrentIndex() == StoreTab)
        return;
    _tabs->Select(StoreTab);
    TrackStoreOpened(StoreEntryPoint::SideIcon);
}

/// The level of the active stage source as it is stored now, so that a change the menu saved shows at once.
int UI_LobbyScene::StoredLevel()
{
    const Core::StageSourceModeRepository stored;
    return stored.Source() == Core::StageSourceKind::Test ? stored.TestLevel() : stored.ProductionLevel();
}

// Made on first need and then kept, so its state carries over from one opening of the settings to
// the next.
void UI_LobbyScene::EnsureDevMenu()
{
    if (!_devMenu)
        _devMenu = std::make_shared<LobbyDevMenu>(
            StoredLevel, [this](int level) { _stages.LoadLevel(level); }, DestroyToken());
}

void UI_LobbyScene::OpenSettingsPopup()
{
    EnsureDevMenu();
    // The popup gets a weak pointer: it does not keep the menu alive, and a tap after the lobby
    // has gone does nothing.
    if (const Ref<LobbySettingsPopup> popup = GameServices::UI().OpenPopup<LobbySettingsPopup>())
        popup->Set([menu = std::weak_ptr(_devMenu)] {
            if (const auto alive = menu.lock())
                alive->RegisterAccess();
        });
}

// Records openings through the tab itself as Lobby, whereas OpenStore() records its own as
// SideIcon.
void UI_LobbyScene::OnUserTabSelected(int index)
{
    if (index == UI_LobbyTabs::StoreTabIndex)
        TrackStoreOpened(StoreEntryPoint::Lobby);
}

// Analytics know two screens here, so the leaderboard and team tabs are reported as Lobby.
void UI_LobbyScene::OnTabSelectedForAnalytics(int index)
{
    constexpr int StoreTabIndex = 1;
    AnalyticsScreenContext::Set(index == StoreTabIndex ? AnalyticsScreen::Store : AnalyticsScreen::Lobby);
}
} // namespace Pourwell::Lobby

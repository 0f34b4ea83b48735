#include "lobby/entry/lobby_entry_router.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "engine/scene/time.h"
#include "engine/tasks/wait.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Lobby
{
namespace
{
bool AnyHolds(const std::vector<std::function<bool()>>& conditions)
{
    return std::ranges::any_of(conditions, [](const auto& condition) { return condition(); });
}
} // namespace

bool LobbyEntryRouter::HasEnteredLobby()
{
    return std::ranges::none_of(
        Scenes::Loaded(), [](const Ref<Scene>& scene) { return scene->Name() == EnumName(SceneName::LoadingScene); });
}

LobbyEntryRouter::LobbyEntryRouter(UI_LobbyTabs& tabs) : _tabs(tabs) {}

void LobbyEntryRouter::Begin(LobbyPresentations presentations)
{
    ++_entryGeneration;
    _entryPresentationsRouted = false;
    _presentations = std::move(presentations);
    // The features bring their records up to date, and save what changed, while the lobby is built behind the loading
    // screen or the curtain; the entry's own sync then finds little to save in the frame of its first popup.
    if (_presentations.sync)
        _presentations.sync();
    RouteEntryPresentationsAfterLoadingAsync();
}

Task<> LobbyEntryRouter::RouteEntryPresentationsAfterLoadingAsync()
{
    const int generation = _entryGeneration;
    // Coming from a stage, the lobby is set up behind the curtain. That transition must not read as leaving the lobby.
    co_await Wait::Until([] { return HasEnteredLobby() && !SceneTransitions::IsInProgress(); }, DestroyToken());

    bool reachedEnd = false;
    {
        const ScopeExit markRouted([&] {
            if (_entryGeneration == generation)
                _entryPresentationsRouted = true;
        });
        reachedEnd = co_await PresentAsync(generation);
    }
    if (reachedEnd)
        Completed.Raise();
}

Task<bool> LobbyEntryRouter::PresentAsync(int generation)
{
    if (_presentations.sync)
        _presentations.sync();

    const auto budget = std::make_shared<LobbyEntryPopupBudget>();
    if (!co_await TryEntryPopupAsync(budget, LobbyEntryPopup::PlayRewardNotice, generation))
        co_return false;
    if (budget->Opened() > 0 && !co_await WaitForEntryUiIdleAsync(generation))
        co_return false;

    co_await PlayLobbyIconStepAsync();
    if (IsAbandoned(generation))
        co_return false;

    for (const LobbyEntryPopup popup : EnumValues<LobbyEntryPopup>())
    {
        if (popup != LobbyEntryPopup::PlayRewardNotice && !co_await TryEntryPopupAsync(budget, popup, generation))
            co_return false;
    }
    co_return true;
}

Task<bool> LobbyEntryRouter::TryEntryPopupAsync(Budget budget, LobbyEntryPopup popup, int generation)
{
    if (budget->IsFull())
        co_return false;
    const bool isProduct = IsPaidOffer(popup);
    if (!budget->Allows(isProduct) || !_presentations.popups.contains(popup))
        co_return true;
    if (budget->Opened() > 0 && !co_await WaitForEntryUiIdleAsync(generation))
        co_return false;
    // The popup comes as the one before goes or a gain lands, often where the player is already tapping.
    const Ref<UI_Popup> popupBefore = GameServices::UI().GetLatestPopup();
    const Ref<UI_Panel> panelBefore = GameServices::UI().GetLatestPanel();
    if (TryOpen(popup))
    {
        budget->Record(isProduct);
        HoldWhatOpened(popupBefore, panelBefore,
                       IsConsequential(popup) ? ConsequentialPopupInputHoldSeconds : PopupInputHoldSeconds);
    }
    co_return !budget->IsFull();
}

void LobbyEntryRouter::HoldWhatOpened(const Ref<UI_Popup>& popupBefore, const Ref<UI_Panel>& panelBefore, float seconds)
{
    // A feature's entry may open its panel rather than a popup; a popup over it is what the player sees first.
    if (const Ref<UI_Popup> opened = GameServices::UI().GetLatestPopup(); opened && opened != popupBefore)
        opened->HoldInputOnceOpenFor(seconds);
    else if (const Ref<UI_Panel> panel = GameServices::UI().GetLatestPanel(); panel && panel != panelBefore)
        panel->HoldInputOnceOpenFor(seconds);
}

Task<bool> LobbyEntryRouter::WaitForEntryUiIdleAsync(int generation)
{
    if (!IsEntryUiIdle())
    {
        _awaitingEntryPopupClose = true;
        const ScopeExit stopAwaiting([this] { _awaitingEntryPopupClose = false; });
        const std::stop_token cancel = DestroyToken();
        // Idle for a whole frame: a purchase's showcase opens in the frame after the popup that sold it closed.
        do
        {
            co_await Wait::Until([this, generation] { return IsAbandoned(generation) || IsEntryUiIdle(); }, cancel);
            co_await Wait::NextFrame(cancel);
        } while (!IsAbandoned(generation) && !IsEntryUiIdle());
    }
    co_return !IsAbandoned(generation) && HasEnteredLobby() && _tabs->CurrentIndex() == UI_LobbyTabs::HomeTabIndex;
}

bool LobbyEntryRouter::TryOpen(LobbyEntryPopup popup) const
{
    const std::function<bool()> open = _presentations.popups.at(popup);
    const auto ownName = _presentations.skippedPopupNames.find(popup);
    const std::optional<std::string_view> name = ownName != _presentations.skippedPopupNames.end()
                                                     ? std::optional<std::string_view>(ownName->second)
                                                     : SkippedPopupName(popup);
    if (!name)
        return open();
    bool opened = false;
    Guarded(Format("[UI_LobbyScene] {0} skipped", *name), [&] { opened = open(); }, LogLevel::Warning);
    return opened;
}

bool LobbyEntryRouter::IsEntryUiIdle() const
{
    return !GameServices::UI().UIOpened() && !AnyHolds(_presentations.flights);
}

bool LobbyEntryRouter::IsAbandoned(int generation) const
{
    return _entryGeneration != generation || !IsActiveAndEnabled() || SceneTransitions::IsInProgress();
}

Task<> LobbyEntryRouter::PlayLobbyIconStepAsync()
{
    std::vector<LobbyIconItem> pending;
    for (const auto& [item, gain] : _presentations.gains)
    {
        if (gain.isPending())
            pending.push_back(item);
    }

    std::vector<Wait::AnyTask> playing;
    for (const auto& [item, delay] : LobbyIconStepSchedule::Plan(pending, LobbyIconStepSchedule::Stagger))
        playing.emplace_back(PlayLobbyIconItemAsync(item, delay, DestroyToken()));
    if (!playing.empty())
        co_await Wait::All(std::move(playing));
}

Task<> LobbyEntryRouter::PlayLobbyIconItemAsync(LobbyIconItem item, float delay, std::stop_token cancel)
{
    const LobbyIconGain gain = _presentations.gains.at(item);
    if (delay > 0.0f)
        co_await Wait::UnscaledSeconds(delay, cancel);
    try
    {
        co_await gain.play(cancel);
    }
    catch (const CancelledError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        if (gain.logFailure)
            gain.logFailure(error);
        else
            LogGainFailure(item, error);
    }
}

bool LobbyEntryRouter::IsPresentingEntry() const
{
    return !_entryPresentationsRouted || AnyHolds(_presentations.flights) || AnyHolds(_presentations.gaugeAnimations);
}

void LobbyEntryRouter::UpdatePresentationInputLock()
{
    const bool presenting = IsPresentingEntry();
    if (!presenting || !HasEnteredLobby() || _awaitingEntryPopupClose)
    {
        _presentationInputLockedSeconds = 0.0f;
        _presentationInputLock.Apply(presenting);
        return;
    }

    // The gains play on the game's clock, which stands still while the offline blocker freezes the game: frozen, they
    // are not stuck, and the limit waits for them as it does for a popup.
    if (Time::Scale() > 0.0f)
        _presentationInputLockedSeconds += Time::UnscaledDelta();
    const bool withinLimit = _presentationInputLockedSeconds <= MaxPresentationInputLockSeconds;
    if (!withinLimit && _presentationInputLock.IsLocked())
        Log::Warning("[UI_LobbyScene] presentation input lock exceeded its limit; releasing.");
    _presentationInputLock.Apply(withinLimit);
}
} // namespace Pourwell::Lobby

/*
 * Shows the race in the lobby and leads the player from there to the right popup. Refresh redraws
 * the icon from a new snapshot, after taps and automatic openings too. Process-wide state holds
 * the enabled icon, through which the static calls reach it, and the fish waiting to fly. Those
 * fish are queued first and taken at the next lobby entry.
 */
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"

#include "base/log.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "engine/tasks/wait.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/effects/reward_sounds.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/widgets/ui_button.h"

#include <memory>

namespace Pourwell::DedOzava
{
namespace
{
// Shared by the static methods, so a gain can be queued while no icon exists.
struct IconState
{
    Ref<DedOzavaLobbyIcon> active;
    Ref<DedOzavaLobbyIcon> built;
    int pendingGainFish = 0;
};

IconState& State()
{
    return EngineState<IconState>();
}
} // namespace

DedOzavaLobbyIcon& DedOzavaLobbyIcon::Create(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "DedOzavaIcon", "ded_ozava/fish_gold", Tone::Blue);
    auto& icon = parts.root.Add<DedOzavaLobbyIcon>();
    icon._root = parts.root;
    icon._button = parts.button;
    icon._remainingLabel = parts.label;
    icon._redDot = Kit::Badge(parts.root, "RedDot", "!", {{-10, -6}, {64, 64}, Anchor::TopRight}).GetRect().Parent();
    Label& badge = Kit::Badge(parts.root, "Round", {}, {{10, -6}, {84, 60}, Anchor::TopLeft}, Tone::Blue);
    icon._badgeLabel = badge;
    icon._badgeRoot = badge.GetRect().Parent();
    State().built = icon;
    icon.Refresh();
    return icon;
}

void DedOzavaLobbyIcon::OnEnable()
{
    State().active = this;
    // Cleared first, so enabling again does not stack handlers.
    _button->ClearEvents().SetEvent(this, &DedOzavaLobbyIcon::OnClicked);
    RestartRefreshTimer();
    Refresh();
}

void DedOzavaLobbyIcon::OnDisable()
{
    // Another icon may have registered since; its entry must stay.
    if (State().active.Get() == this)
        State().active = nullptr;
    _button->ClearEvents();
    EventLobbyIcon::OnDisable();
}

void DedOzavaLobbyIcon::Refresh()
{
    const OptionalSnapshot snapshot = DedOzavaUiActions::TrySnapshot();
    const bool visible = snapshot && snapshot->IsIconVisible();
    SetShown(visible);
    // A hidden icon keeps its old texts until a snapshot makes it visible again.
    if (!visible)
        return;
    _redDot->SetActive(DedOzavaUiPresenter::ShowsRedDot(snapshot));
    _remainingLabel->SetText(DedOzavaUiPresenter::IconRemaining(snapshot));
    const std::string badge = DedOzavaUiPresenter::IconBadge(snapshot);
    _badgeLabel->SetText(badge);
    _badgeRoot->SetActive(!badge.empty());
}

void DedOzavaLobbyIcon::RefreshActive()
{
    if (const Ref<DedOzavaLobbyIcon> icon = State().active)
        icon->Refresh();
}

void DedOzavaLobbyIcon::OnClicked()
{
    const OptionalSnapshot snapshot = DedOzavaUiActions::TrySnapshot();
    DedOzavaUiActions::TryMarkRedDotSeen();
    DedOzavaUiActions::Open(DedOzavaLobbyRouting::TapTarget(snapshot), -1);
    Refresh();
}

void DedOzavaLobbyIcon::QueueLobbyGain(int fish)
{
    // A negative count becomes 0, which also cancels a gain queued earlier.
    State().pendingGainFish = std::max(0, fish);
}

bool DedOzavaLobbyIcon::HasPendingGain()
{
    return State().pendingGainFish > 0;
}

Task<> DedOzavaLobbyIcon::PlayGainForLobbyEntryAsync(std::stop_token cancel)
{
    // Taken before the checks, so the gain is spent even when no enabled icon can show it and does
    // not replay on a later entry.
    const int fish = std::exchange(State().pendingGainFish, 0);
    const Ref<DedOzavaLobbyIcon> icon = State().active;
    if (fish <= 0 || !icon || !icon->IsActiveAndEnabled())
        co_return;
    // Shared with the callback, which may still run after a cancelled wait has ended this
    // coroutine.
    const auto done = std::make_shared<bool>(false);
    icon->PlayGain(fish, [done] { *done = true; });
    while (!*done && !cancel.stop_requested())
        co_await Wait::NextFrame();
}

// Flies the fish from the middle of the screen to the icon. PlayGainForLobbyEntryAsync waits on
// onDone, so the catch block calls it as well.
void DedOzavaLobbyIcon::PlayGain(int fish, std::function<void()> onDone)
{
    try
    {
        // The fish set off from the middle of the screen: the centre of the canvas above the icon.
        UiRect* screen = _root.Get();
        while (UiRect* parent = screen->Parent())
            screen = parent;
        const Vec2 start = screen->WorldRect().Center();
        const RewardFlyRequests requests{
            {Sprites::Find("ded_ozava/fish_gold"), fish, FlyTarget::Item(Core::DiruItemType::None)}};
        CenterFlySfx::PlayAppear();
        RewardFly::PlayToWhenTargetSettles(start, requests, _root, _root->LocalRect().Center(), std::move(onDone),
                                           [](const RewardFlyRequest&) { CenterFlySfx::PlayArrive(); });
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzavaLobbyIcon] gain fly failed: {0}", error.what());
        if (onDone)
            onDone();
    }
}

// A waiting result comes before the intro, and at most one popup opens per call. The skip
// preference holds back the intro alone.
bool DedOzavaLobbyIcon::TryAutoOpenForLobbyEntry()
{
    const OptionalSnapshot snapshot = DedOzavaUiActions::TrySnapshot();
    bool opened = false;
    if (DedOzavaLobbyRouting::ShouldAutoOpenResult(snapshot))
        opened = static_cast<bool>(DedOzavaUiActions::OpenMain());
    else if (DedOzavaLobbyRouting::ShouldAutoOpenIntro(snapshot) && Preferences::GetInt(IntroSkippedKey) == 0)
    {
        // Marked before the popup opens, so the mark does not depend on how the popup is later
        // closed.
        Guarded("[DedOzava] intro mark failed", [] { DedOzavaRuntime::Service().MarkIntroShown(); }, LogLevel::Warning);
        opened = static_cast<bool>(DedOzavaUiActions::OpenStart());
    }
    else
        return false;
    RefreshActive();
    return opened;
}

void DedOzavaLobbyIcon::SkipIntroForLobbyEntry()
{
    Preferences::SetInt(IntroSkippedKey, 1);
    // Written out at once, so the choice also holds for later runs.
    Preferences::Save();
}

void DedOzavaLobbyIcon::ResetStatics()
{
    State() = {};
}
} // namespace Pourwell::DedOzava

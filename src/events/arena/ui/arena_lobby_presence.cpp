/*
 * Joins the Arena to the lobby: a side icon, the answer to the play button, the board that opens
 * for a finished season and the flight of medals won. The routing functions decide from a snapshot
 * and change no state, so a failed reading leaves the play button to the lobby and hides the icon.
 * The icon in use, the lobby's callbacks and the waiting result are shared in ActiveIcon, where
 * the icon enters itself when enabled. A result that comes due is only noted by the tick and opens
 * in a later update, once the lobby is idle.
 */
#include "events/arena/ui/arena_lobby_presence.h"

#include "app/economy/heart_system.h"
#include "app/feature/lobby_presence.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_layout.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_lobby_scenery.h"
#include "events/arena/ui/arena_play_button_view.h"
#include "events/arena/ui/arena_presenter.h"
#include "events/arena/ui/arena_screens.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/effects/reward_sounds.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Arena
{
namespace
{
/// What flies to the icon for each medal.
constexpr std::string_view MedalSprite = "common/trophy";

struct ActiveIcon
{
    Ref<ArenaLobbyIcon> icon;
    bool snapshotWarningLogged = false;
    std::function<void()> onPendingResultReached;
    std::function<void()> onOpenBoardRequested;
    /// A result became due while another screen was open: the board opens once the lobby is idle.
    bool resultWaitsForIdle = false;
};

ActiveIcon& Active()
{
    return EngineState<ActiveIcon>();
}

std::optional<ArenaSnapshot> TryGetSnapshot()
{
    try
    {
        return ArenaRuntime::Service().Snapshot();
    }
    catch (const std::exception& error)
    {
        // The exchange tests and sets the flag in one step, so a failure that comes back at every
        // tick is logged once.
        if (!std::exchange(Active().snapshotWarningLogged, true))
            Log::Warning("[ArenaLobbyIcon] snapshot failed: {0}", error);
        return std::nullopt;
    }
}

/// The home page shows, with the lobby's entry presented and nothing over it: a result that came due can open.
bool IsLobbyIdle()
{
    // The lobby's own check decides when it has set one; otherwise having no screen open counts as
    // idle.
    const std::function<bool()>& isHomeIdle = Lobby::LobbyControls::Current().isHomeIdle;
    return isHomeIdle ? isHomeIdle() : !GameServices::UI().UIOpened();
}

bool HasEntryHeart()
{
    // The refresh comes before the reading, so that the count tested is the current one; unlimited
    // hearts pass even at a count of 0.
    HeartSystem::RefreshHeart();
    return HeartSystem::IsUnlimited() || PlayerData::Heart() >= 1;
}

void StartRun()
{
    try
    {
        // The stage comes first: a refusal or an exception here leaves no run begun, and the
        // player stays in the lobby with a refreshed icon.
        const ArenaStageResult stage = ArenaRuntime::Service().AssignStage();
        if (!stage.Succeeded)
        {
            Log::Warning("[UI_LobbyScene] arena stage assign failed: {0}", stage.Reason);
            return ArenaLobbyIcon::RefreshActive();
        }
        ArenaRun::Begin();
        SceneTransitions::LoadWithDiru(SceneName::GameScene);
    }
    catch (const std::exception& error)
    {
        Log::Error("[UI_LobbyScene] arena stage assign threw: {0}", error);
        ArenaLobbyIcon::RefreshActive();
    }
}

/// The icon and the play button, after the player has joined.
void RefreshLobbyEntry()
{
    // Also runs when the board is completed and as the presence's sync, so the icon, the backdrop
    // and the button follow the same change.
    ArenaLobbyIcon::RefreshActive();
    ArenaLobbyBackground::RefreshActive();
    ArenaPlayButtonView::RefreshAll();
    if (const auto& refresh = Lobby::LobbyControls::Current().refreshPlayButton)
        refresh();
}

/// The board as the lobby opens it: once its result is claimed, the lobby shows the season that follows.
Ref<ArenaBoardPanel> OpenBoardFromLobby()
{
    const Ref<ArenaBoardPanel> panel = OpenArenaBoard();
    if (panel)
        panel->Completed.Add(&RefreshLobbyEntry);
    return panel;
}

/// Answers a press of the lobby's play button while the Arena applies; false leaves it to the lobby.
bool OnPlayPressed()
{
    const std::optional<ArenaSnapshot> snapshot = TryGetSnapshot();
    // The same test as in PlayLabel: where the label is left to the lobby, so is the press.
    if (!ArenaLobbyRouting::UsesArenaButton(snapshot, false))
        return false;
    switch (ArenaLobbyRouting::PlayAction(snapshot, false, HasEntryHeart()))
    {
    // Both go back to the lobby and its own handling of the button; a missing heart is not dealt
    // with here.
    case ArenaPlayAction::MainPlay:
    case ArenaPlayAction::HeartRefill:
        return false;
    case ArenaPlayAction::ResultPanel:
        OpenBoardFromLobby();
        return true;
    case ArenaPlayAction::ComingSoon:
        Log::Info("[UI_LobbyScene] {0}", ArenaPresenter::Text::ComingSoon());
        return true;
    case ArenaPlayAction::StartRun:
        StartRun();
        return true;
    case ArenaPlayAction::Intro:
        OpenArenaIntro(RefreshLobbyEntry);
        return true;
    }
    return false;
}

bool TryAutoOpenResult()
{
    if (!ArenaLobbyRouting::ShouldAutoOpenResult(TryGetSnapshot()))
        return false;
    // Tells the caller whether a board really came up, not just that a result is due.
    return static_cast<bool>(OpenBoardFromLobby());
}

void BuildIcon(UiRect& column)
{
    ArenaLobbyIcon::Build(column);
    // The lobby that builds the icon opens the result board by itself when the season ends while it is shown.
    ArenaLobbyIcon::OnPendingResultReached() = [] { Active().resultWaitsForIdle = true; };
    ArenaLobbyIcon::OnOpenBoardRequested() = [] { OpenBoardFromLobby(); };
}

bool SkipsLastStageNotice()
{
    return ArenaLobbyRouting::SkipsLastStageNotice(TryGetSnapshot());
}

std::optional<std::string> PlayLabel()
{
    const std::optional<ArenaSnapshot> snapshot = TryGetSnapshot();
    if (!ArenaLobbyRouting::UsesArenaButton(snapshot, false))
        return std::nullopt;
    return ArenaPresenter::UsesEnterLook(snapshot) ? ArenaPresenter::Text::Enter()
                                                   : ArenaPresenter::PlayLabel(*snapshot);
}
} // namespace

// Needs an unlocked Arena that IsOperational accepts. With holdUntilJoined, a player who has not
// joined is left to the lobby's own button; the lobby functions above pass false, so such a player
// gets the Arena's button too.
bool ArenaLobbyRouting::UsesArenaButton(const std::optional<ArenaSnapshot>& s, bool holdUntilJoined)
{
    if (!s || (holdUntilJoined && s->State == ArenaState::NotJoined) || !s->IsUnlocked)
        return false;
    return IsOperational(*s);
}

// The order of the tests is the rule. A waiting result comes before the lock, the availability and
// the hearts, and hearts come before joining: with the Arena unlocked and available, a player who
// has not joined gets HeartRefill without a heart and Intro with one.
ArenaPlayAction ArenaLobbyRouting::PlayAction(const std::optional<ArenaSnapshot>& s, bool holdUntilJoined,
                                              bool hasEntryHeart)
{
    using enum ArenaPlayAction;
    if (!s || (holdUntilJoined && s->State == ArenaState::NotJoined))
        return MainPlay;
    if (s->HasPendingResult())
        return ResultPanel;
    if (!s->IsUnlocked)
        return MainPlay;
    if (!s->IsAvailable)
        return ComingSoon;
    if (!hasEntryHeart)
        return HeartRefill;
    // Either sign of having joined is enough: State NotJoined with HasJoined set starts a run
    // without the intro.
    if (s->State != ArenaState::NotJoined || s->HasJoined)
        return StartRun;
    return Intro;
}

bool ArenaLobbyRouting::ShouldAutoOpenResult(const std::optional<ArenaSnapshot>& s)
{
    return s && s->HasPendingResult();
}

bool ArenaLobbyRouting::SkipsLastStageNotice(const std::optional<ArenaSnapshot>& s)
{
    return s && s->IsUnlocked && IsOperational(*s);
}

bool ArenaLobbyRouting::IsOperational(const ArenaSnapshot& s)
{
    // A player who has joined is still served after the Arena stops being available: State Active
    // with IsAvailable false gives true.
    return s.IsAvailable || s.State != ArenaState::NotJoined;
}

void ArenaLobbyIcon::Build(UiRect& column)
{
    const Lobby::LobbySideIcon parts = Lobby::LobbySideIcon::Create(column, "ArenaIcon", "common/trophy", Tone::Violet);
    auto& icon = parts.root.Add<ArenaLobbyIcon>();
    icon._root = parts.root;
    icon._button = parts.button;
    icon._layout = parts.root.Object().GetOrAdd<LayoutElement>();
    icon._remainingLabel = parts.label;
    icon._redDot = Kit::Badge(parts.root, "RedDot", "!", {{70, 80}, {56, 56}}).Object().Parent();
    UiRect& rank =
        Kit::Capsule(parts.root, "Rank", Kit::ToneSprite("badge", Tone::Gold), {{-62, 72}, {84, 60}}).GetRect();
    icon._rankRoot = rank;
    icon._rankLabel = Kit::Text(rank, "Text", "", {{}, {70, 48}}, 36, Tone::Gold);
    icon.Refresh();
}

std::optional<ArenaSnapshot> ArenaLobbySnapshot()
{
    return TryGetSnapshot();
}

std::function<void()>& ArenaLobbyIcon::OnPendingResultReached()
{
    return Active().onPendingResultReached;
}

std::function<void()>& ArenaLobbyIcon::OnOpenBoardRequested()
{
    return Active().onOpenBoardRequested;
}

void ArenaLobbyIcon::OnClicked()
{
    // A callback set by the lobby takes the whole tap; without one the board opens here, and
    // completing it does not refresh the lobby.
    if (const std::function<void()>& open = OnOpenBoardRequested())
        return open();
    OpenArenaBoard();
}

UiRect& ArenaLobbyIcon::VisualRoot()
{
    return _root ? *_root : GetRect();
}

void ArenaLobbyIcon::RefreshActive()
{
    if (const Ref<ArenaLobbyIcon> icon = Active().icon)
        icon->Refresh();
}

void ArenaLobbyIcon::OnEnable()
{
    Active().icon = this;
    _elapsed = 0.0f;
    // Cleared so that a result already waiting counts as new at the first tick after enabling.
    _tickPending = false;
    if (_button)
        _button->Rebind(OnClicked);
    FlyTargetRegistry::Register(FlyTarget::Medal(), VisualRoot());
    Refresh();
}

void ArenaLobbyIcon::OnDisable()
{
    // A newer icon may have taken the place already; only the one still entered clears it, and
    // with it the waiting result.
    if (Active().icon.Get() == this)
    {
        Active().icon = nullptr;
        Active().resultWaitsForIdle = false;
    }
    if (_button)
        _button->ClearEvents();
    FlyTargetRegistry::Unregister(FlyTarget::Medal(), VisualRoot());
}

void ArenaLobbyIcon::OnUpdate()
{
    // Asked at every update, outside the tick's interval, so that the board opens as soon as the
    // lobby is idle and not at the next tick.
    OpenWaitingResult();
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < (_lastVisible ? VisibleTickSeconds : HiddenTickSeconds))
        return;
    _elapsed = 0.0f;
    const std::optional<ArenaSnapshot> snapshot = SnapshotLookup ? SnapshotLookup() : std::nullopt;
    Present(snapshot);
    const bool pending = snapshot && snapshot->HasPendingResult();
    // Only the change to pending calls back: ticks that read false, true, true call it once, at
    // the second.
    if (pending && !_tickPending && OnPendingResultReached())
        OnPendingResultReached()();
    _tickPending = pending;
}

void ArenaLobbyIcon::OpenWaitingResult()
{
    if (!Active().resultWaitsForIdle || !IsLobbyIdle())
        return;
    // Dropped before the check, so a noted result is tried once; the fresh snapshot keeps the
    // board shut if the result was claimed meanwhile.
    Active().resultWaitsForIdle = false;
    if (ArenaLobbyRouting::ShouldAutoOpenResult(TryGetSnapshot()))
        OpenBoardFromLobby();
}

void ArenaLobbyIcon::Refresh()
{
    Present(SnapshotLookup ? SnapshotLookup() : std::nullopt);
}

void ArenaLobbyIcon::Present(const std::optional<ArenaSnapshot>& s)
{
    const ArenaIconPresentation p = s ? ArenaPresenter::PresentIcon(*s) : ArenaIconPresentation{};
    _lastVisible = p.IsVisible;
    // The root holds this component: hiding it is done by its pieces, so that the tick goes on.
    for (const Ref<SceneObject>& child : VisualRoot().Object().Children())
        child->SetActive(p.IsVisible);
    // Set after the loop, which has switched all the children alike: the red dot and the rank have
    // conditions of their own, which the loop would overwrite if it came later.
    if (_redDot)
        _redDot->SetActive(p.ShowsRedDot);
    if (_remainingLabel)
        _remainingLabel->SetText(p.RemainingLabel);
    if (_rankLabel)
        _rankLabel->SetText(p.RankLabel);
    if (_rankRoot)
        _rankRoot->Object().SetActive(p.IsVisible && !p.RankLabel.empty());
    if (_button)
        _button->SetInteractable(p.IsVisible);
    // Out of the column's layout, the hidden root still lies over a neighbour: its taps go through to it.
    if (const Ref<Graphic> hitArea = VisualRoot().Object().Get<Graphic>())
        hitArea->SetHitTarget(p.IsVisible);
    if (_layout)
        _layout->SetIgnoreLayout(!p.IsVisible);
}

Task<> ArenaLobbyIcon::PlayMedalGainForLobbyEntryAsync(std::stop_token stop)
{
    // Taking the count uses it up, so these medals are not flown at a later entry even when the
    // checks below end the flight early.
    const std::optional<int> medals = ArenaLobbyEntry::TryConsumeMedalFly();
    if (!medals)
        co_return;
    const Ref<ArenaLobbyIcon> icon = Active().icon;
    if (!icon || !icon->IsActiveAndEnabled() || !icon->VisualRoot().Object().IsActiveInHierarchy())
        co_return;
    const SpritePtr medal = Sprites::Find(MedalSprite);
    if (!medal)
        co_return;
    // Shared with the callback, which may still run after a stop has ended this coroutine and its
    // locals are gone.
    const auto done = std::make_shared<bool>(false);
    const RewardFlyRequests requests{{medal, *medals, FlyTarget::Medal()}};
    const Vec2 centre = GameServices::UI().Root().Position();
    CenterFlySfx::PlayAppear();
    RewardFly::PlayToWhenTargetSettles(
        centre, requests, icon->VisualRoot(), std::nullopt, [done] { *done = true; },
        [](const RewardFlyRequest&) { CenterFlySfx::PlayArrive(); });
    co_await Wait::Until([done] { return *done; }, stop);
}

Lobby::LobbyPresence MakeArenaLobbyPresence()
{
    using Lobby::LobbyEntryPopup;
    using Lobby::LobbyIconItem;
    // BuildIcon is given here and not ArenaLobbyIcon::Build, as it also sets the callbacks by
    // which a due result opens by itself and a tap opens the board with the lobby's refresh
    // attached.
    return {.name = "Arena",
            .buildSideIcon = BuildIcon,
            .buildBackdrop = ArenaLobbyBackground::Build,
            .popups = {{LobbyEntryPopup::ArenaResult, TryAutoOpenResult}},
            .gains = {{LobbyIconItem::ArenaMedal,
                       {.isPending = ArenaLobbyEntry::HasPendingMedalFly,
                        .play = ArenaLobbyIcon::PlayMedalGainForLobbyEntryAsync,
                        .logFailure =
                            [](const std::exception& error) {
                                Log::Warning("[UI_LobbyScene] arena medal gain skipped: {0}", error);
                            }}}},
            .sync = RefreshLobbyEntry,
            .syncOnFocus = true,
            .play = OnPlayPressed,
            .playLabel = PlayLabel,
            .buildPlayButtonFace = ArenaPlayButtonView::Build,
            .skipsLastStageNotice = SkipsLastStageNotice};
}
} // namespace Pourwell::Arena

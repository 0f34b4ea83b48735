/*
 * Draws the competition's lobby icon from a snapshot and opens what its state calls for. Taps,
 * ticks and outside callers all go through RefreshSnapshot, which syncs with the service when it
 * gets no snapshot, then sets lock, label, red dot and visibility together. While the icon is
 * shown its own OnUpdate refreshes it once a second; once hidden, HiddenIconWatch on the column
 * does so until it shows again. The enabled icon registers itself in Active, through which the
 * static RefreshActive reaches it.
 */
#include "events/streak_competition/ui/ui_streak_competition_lobby_icon.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/system/engine_state.h"
#include "events/common/ui/language_bound_text.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_cooldown_popup.h"
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"
#include "events/streak_competition/ui/streak_competition_lobby_routing.h"
#include "events/streak_competition/ui/streak_competition_start_popup.h"
#include "lobby/ui/lobby_side_icon.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"

namespace Pourwell::StreakCompetition
{
namespace
{
// Names the enabled icon. OnEnable fills it, and OnDisable or ResetStatics empties it.
struct ActiveIcon
{
    Ref<UI_StreakCompetitionLobbyIcon> icon;
};

Ref<UI_StreakCompetitionLobbyIcon>& Active()
{
    return EngineState<ActiveIcon>().icon;
}

// Gives 0 while the player's data is not initialized. Callers that compare it with a level must
// check for that themselves, as RefreshSnapshot does.
int ClearLevel()
{
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
}

/// Sits on the lobby's column beside the icon. An icon that has hidden itself takes no frames, so this looks at the
/// competition for it once a second, and a competition that opens while the lobby is shown gets its icon at once.
class HiddenIconWatch final : public Component
{
public:
    explicit HiddenIconWatch(Ref<UI_StreakCompetitionLobbyIcon> icon) : _icon(std::move(icon)) {}

private:
    void OnUpdate() override
    {
        // A visible icon refreshes itself, so the watch works only while the icon is switched off.
        if (!_icon || _icon->Object().IsActiveSelf())
            return;
        const std::int64_t now = Server::ServerTime::NowUnix();
        if (now == _lastCheckedSecond)
            return;
        _lastCheckedSecond = now;
        // A refresh that finds the competition visible switches the icon's object on again, which
        // ends the watch's work until the next hiding.
        _icon->RefreshSnapshot(std::nullopt);
    }

    Ref<UI_StreakCompetitionLobbyIcon> _icon;
    std::int64_t _lastCheckedSecond = 0;
};
} // namespace

UI_StreakCompetitionLobbyIcon& UI_StreakCompetitionLobbyIcon::Build(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "StreakCompetitionIcon", "streak_competition/icon", Tone::Blue);
    // Kit::Badge returns the label, so the part kept as the red dot is the label's parent:
    // switching it takes the whole badge and not just the exclamation mark.
    Label& redDot = Kit::Badge(parts.root, "RedDot", "!", {{-14, -6}, {60, 60}, Anchor::TopRight});
    Image& lock = Kit::Picture(parts.root, "Lock", "common/lock", {{40, 40}, {84, 84}});
    UI_StreakCompetitionLobbyIcon& icon =
        parts.root.Add<UI_StreakCompetitionLobbyIcon>(Parts{.button = parts.button,
                                                            .stateLabel = parts.label,
                                                            .redDot = UiRect::Of(redDot.Object()).Parent()->Object(),
                                                            .lockedRoot = lock.Object(),
                                                            .lockShakeTarget = parts.root});
    column.Add<HiddenIconWatch>(icon);
    return icon;
}

void UI_StreakCompetitionLobbyIcon::RefreshActive(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    if (const Ref<UI_StreakCompetitionLobbyIcon> icon = Active())
        icon->RefreshSnapshot(snapshot);
}

void UI_StreakCompetitionLobbyIcon::ResetStatics()
{
    Active() = nullptr;
}

void UI_StreakCompetitionLobbyIcon::RefreshSnapshot(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    const int clearLevel = ClearLevel();
    _snapshot = snapshot ? *snapshot : StreakCompetitionRuntime::Service().SyncForLobby(clearLevel);
    // Without the first check an unloaded player would look locked: the level reads 0, and 0 is
    // below an unlock level of, say, 20.
    const bool locked = PlayerData::IsInitialized() && clearLevel < _snapshot->UnlockClearLevel;
    const StreakCompetitionIconPresentation look = StreakCompetitionIconPresenter::Present(
        _snapshot->State, _snapshot->RemainingSeconds, locked, _snapshot->UnlockClearLevel);
    if (_parts.lockedRoot && _parts.lockedRoot->IsActiveSelf() != look.IsLocked)
        _parts.lockedRoot->SetActive(look.IsLocked);
    _isLocked = look.IsLocked;
    // An icon that unlocks in the middle of a shake is put upright at once.
    if (!_isLocked)
        StopLockShake();
    if (_parts.button)
        _parts.button->SetInteractable(look.IsVisible);
    if (_parts.stateLabel)
    {
        // The text is bound as a function so that it can be worked out again when the language
        // changes. It captures plain copies, so it needs neither the icon nor its snapshot to stay
        // as they are.
        SetLanguageBoundText(*_parts.stateLabel, [state = _snapshot->State, seconds = _snapshot->RemainingSeconds,
                                                  locked, unlock = _snapshot->UnlockClearLevel] {
            return StreakCompetitionIconPresenter::Present(state, seconds, locked, unlock).Label;
        });
    }
    if (_parts.redDot)
        _parts.redDot->SetActive(look.ShowRedDot);
    // Hiding the object also stops this component's OnUpdate, and from then on HiddenIconWatch
    // does the refreshing.
    Object().SetActive(look.IsVisible);
}

void UI_StreakCompetitionLobbyIcon::OnClicked()
{
    // Uses the lock as it was last drawn, so the tap answers what the player sees. A locked icon
    // only shakes and leaves the service alone.
    if (_isLocked)
    {
        PlayLockShake();
        return;
    }
    StreakCompetitionService& service = StreakCompetitionRuntime::Service();
    service.MarkRedDotSeen();
    // The state may have moved on since the last tick, so the tap syncs again. The same snapshot
    // redraws the icon and chooses the popup, which keeps the two in agreement.
    const StreakCompetitionSnapshot snapshot = service.SyncForLobby(ClearLevel());
    RefreshSnapshot(snapshot);
    OpenFor(snapshot);
}

void UI_StreakCompetitionLobbyIcon::OpenFor(const StreakCompetitionSnapshot& snapshot)
{
    using enum StreakCompetitionState;
    switch (snapshot.State)
    {
    case Ready:
        if (const Ref<StreakCompetitionStartPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>())
            popup->Set(snapshot, StreakCompetitionEntryPoint::Lobby);
        break;
    // These three states share one way out: the routing picks what to open from the snapshot.
    case Running:
    case FailurePending:
    case Completed:
        StreakCompetitionLobbyRouting::OpenPending(snapshot);
        break;
    case Cooldown:
        if (const Ref<StreakCompetitionCooldownPopup> popup =
                GameServices::UI().OpenPopup<StreakCompetitionCooldownPopup>())
            popup->Set(snapshot);
        break;
    default:
        break;
    }
}

void UI_StreakCompetitionLobbyIcon::OnEnable()
{
    Active() = this;
    if (_parts.button)
        _parts.button->Rebind([this] { OnClicked(); });
    // Draws the current state at once instead of leaving the old one up until the next tick.
    RefreshSnapshot(std::nullopt);
}

void UI_StreakCompetitionLobbyIcon::OnDisable()
{
    // Clears the registration only if it is still this icon's. If a second icon was enabled before
    // this one was disabled, Active already names the second and must keep it.
    if (Active().Get() == this)
        Active() = nullptr;
    if (_parts.button)
        _parts.button->ClearEvents();
    StopLockShake();
}

void UI_StreakCompetitionLobbyIcon::OnUpdate()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    // The field starts at the lowest 64-bit value, so the first frame refreshes. After that,
    // frames within the same second return here.
    if (now == _lastDisplayedSecond)
        return;
    _lastDisplayedSecond = now;
    RefreshSnapshot(std::nullopt);
}

void UI_StreakCompetitionLobbyIcon::PlayLockShake()
{
    if (!_parts.lockShakeTarget)
        return;
    // A tap during a shake ends the old one and returns the target to rest first. Otherwise the
    // new punch would start from a tilted or enlarged pose.
    _lockShake.Kill();
    SceneObject& target = _parts.lockShakeTarget->Object();
    target.SetLocalRotation(0.0f);
    target.SetLocalScale(1.0f);
    constexpr int RotationVibrato = 10;
    constexpr int ScaleVibrato = 8;
    constexpr float Elasticity = 0.8f;
    constexpr float ScalePunch = 0.1f;
    // Rotation and scale run side by side for the same 0.45 seconds. The kill callback empties the
    // handle, so that StopLockShake can tell that there is nothing left to stop.
    _lockShake =
        Sequence(target)
            .Append(Tween::PunchRotation(target, LockShakeAngle, LockShakeDuration, RotationVibrato, Elasticity))
            .Join(Tween::PunchScale(target, {ScalePunch, ScalePunch}, LockShakeDuration, ScaleVibrato, Elasticity))
            .Unscaled()
            .OnKill([this] { _lockShake = {}; });
}

void UI_StreakCompetitionLobbyIcon::StopLockShake()
{
    if (!_lockShake)
        return;
    // Killing the tween can leave the target part way through the punch, so angle and scale are
    // reset by hand.
    _lockShake.Kill();
    if (_parts.lockShakeTarget)
    {
        _parts.lockShakeTarget->Object().SetLocalRotation(0.0f);
        _parts.lockShakeTarget->Object().SetLocalScale(1.0f);
    }
}
} // namespace Pourwell::StreakCompetition

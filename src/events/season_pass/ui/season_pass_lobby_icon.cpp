/*
 * Runs the season pass's lobby icon: its lock, label and red dot, the swaying key and the flight
 * of newly earned keys. Refresh syncs the pass and keeps a snapshot, from which the other methods
 * decide what to show. Keys fly either when the lobby asks at its entry or, later, once the home
 * page has been idle for a moment; both ways go through PlayKeys and must refresh afterwards. The
 * static functions reach the enabled icon, and the count of keys in flight, through one shared
 * state.
 */
#include "events/season_pass/ui/season_pass_lobby_icon.h"

#include "app/feature/lobby_presence.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/ui/season_pass_info_panel.h"
#include "events/season_pass/ui/season_pass_lobby_auto_open.h"
#include "events/season_pass/ui/season_pass_lobby_routing.h"
#include "events/season_pass/ui/season_pass_notice_popup.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "lobby/ui/lobby_side_icon.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "server/time/server_time.h"
#include "ui/effects/reward_sounds.h"
#include "ui/effects/ui_bursts.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr Vec2 KeySize{160.0f, 200.0f};
constexpr float KeyAppearScale = 80.0f;
/// A key that has popped up holds a moment, then flies and shrinks on the way.
constexpr float KeyHoldSeconds = 0.15f;
constexpr float KeyFlightSeconds = 0.65f;
/// The key that hangs from the ticket's left edge: high enough that its bob and sway never reach the tag's letters.
constexpr Kit::Box DecoKeyBox{{-62, 0}, {48, 60}};

// The flying keys are counted here and not in the icon, so the count still holds when the icon is
// disabled or replaced in mid-flight.
struct IconState
{
    Ref<SeasonPassLobbyIcon> active;
    int flyingKeys = 0;
};

IconState& State()
{
    return EngineState<IconState>();
}

void OpenPanel(std::string_view entry)
{
    // The popup may fail to open, in which case there is no panel to set.
    if (const Ref<SeasonPassPanel> panel = GameServices::UI().OpenPopup<SeasonPassPanel>())
        panel->Set(entry);
}
} // namespace

SeasonPassLobbyIcon::SeasonPassLobbyIcon(const Parts& parts)
    : _button(parts.button), _label(parts.label), _redDot(parts.redDot), _redDotCount(parts.redDotCount),
      _lock(parts.lock), _decoKey(parts.decoKey)
{
    SetShakeTarget(parts.root);
}

// The children are made first and the icon is added last, because adding it to a shown column can
// enable it at once, and OnEnable already uses the button and the key.
SeasonPassLobbyIcon& SeasonPassLobbyIcon::Build(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "SeasonPassIcon", "season_pass/ticket", Tone::Violet);
    UiRect& decoKey = Kit::Picture(parts.root, "DecoKey", "season_pass/key", DecoKeyBox).GetRect();
    decoKey.Object().SetLocalRotation(-18.0f);
    Image& lock = Kit::Picture(parts.root, "Lock", "common/lock", {{40, 40}, {84, 84}});
    Label& redDotCount = Kit::Badge(parts.root, "RedDot", "", {{-14, -6}, {64, 64}, Anchor::TopRight});
    // The red dot is the parent of the count's label, so hiding it hides the whole badge and not
    // just the text.
    return parts.root.Add<SeasonPassLobbyIcon>(Parts{.root = parts.root,
                                                     .button = parts.button,
                                                     .label = parts.label,
                                                     .redDot = *UiRect::Of(redDotCount.Object()).Parent(),
                                                     .redDotCount = redDotCount,
                                                     .lock = lock.GetRect(),
                                                     .decoKey = decoKey});
}

bool SeasonPassLobbyIcon::IsKeysPlaying()
{
    return State().flyingKeys > 0;
}

bool SeasonPassLobbyIcon::HasPendingKeys()
{
    const Ref<SeasonPassLobbyIcon> icon = State().active;
    if (!icon || !icon->IsActiveAndEnabled())
        return false;
    // The refresh brings in keys earned since the last snapshot, so the answer is not a stale one.
    icon->Refresh();
    return icon->_snapshot && SeasonPassRuntime::IsTimeValidated() &&
           SeasonPassLobbyRouting::ShouldPollKeys(icon->_snapshot->IsUnlocked, icon->_snapshot->PendingKeys);
}

Task<> SeasonPassLobbyIcon::PlayPendingKeysForLobbyEntryAsync(std::stop_token cancel)
{
    if (!HasPendingKeys())
        co_return;
    // The icon is still there: HasPendingKeys has just found it, and nothing has been awaited
    // since.
    Ref<SeasonPassLobbyIcon> icon = State().active;
    icon->PlayKeys();
    icon->Refresh();
    // Cancelling ends this wait, not the tweens. If PlayKeys found no canvas, no key is counted
    // and the wait ends at once.
    co_await Wait::Until([] { return !IsKeysPlaying(); }, cancel);
}

bool SeasonPassLobbyIcon::TryAutoOpenForLobbyEntry()
{
    // Not over a screen that another feature opened meanwhile, such as a purchase's showcase.
    if (!PlayerData::IsInitialized() || !SeasonPassRuntime::IsTimeValidated() || GameServices::UI().UIOpened() ||
        SeasonPassLobbyAutoOpen::IsSkipped())
        return false;
    const SeasonPassSnapshot snapshot = SeasonPassRuntime::Refresh();
    if (!SeasonPassLobbyRouting::ShouldShowNotice(snapshot))
        return false;
    const Ref<SeasonPassNoticePopup> notice = GameServices::UI().OpenPopup<SeasonPassNoticePopup>();
    if (!notice)
        return false;
    const bool ended = SeasonPassLobbyRouting::IsSeasonEnded(snapshot);
    // The season is marked as presented when the notice runs this callback, not when it opens. For
    // a running season the info pages then open over the panel; an ended one shows the panel
    // alone.
    notice->Set(ended, snapshot.EndUnix, [ended] {
        SeasonPassRuntime::Service().MarkPresented();
        OpenPanel(SeasonPassPanel::EntryNotice);
        if (!ended)
        {
            if (const Ref<SeasonPassInfoPanel> info = GameServices::UI().OpenPopup<SeasonPassInfoPanel>())
                info->Set();
        }
    });
    return true;
}

void SeasonPassLobbyIcon::OnEnable()
{
    State().active = this;
    RestartRefreshTimer();
    _button->Rebind([this] { Open(); });
    // The resting pose is taken on the first enable only, so a later one can't mistake a swayed
    // pose for home.
    if (!std::exchange(_decoKeyCaptured, true))
    {
        _decoKeyHome = _decoKey->AnchoredPosition();
        _decoKeyHomeRotation = _decoKey->Object().LocalRotation();
    }
    // From zero the sway starts with no weight, so the key doesn't jump when the icon comes back.
    _idleTime = 0.0f;
    _homeVisibleTime = 0.0f;
    // Removing first keeps a repeated enable from subscribing twice.
    LocalizeProvider::OnLanguageChanged.Remove(this);
    LocalizeProvider::OnLanguageChanged.Add(this, &SeasonPassLobbyIcon::Refresh);
    Refresh();
}

void SeasonPassLobbyIcon::OnUpdate()
{
    _idleTime += Time::UnscaledDelta();
    MoveDecoKey();
    PresentKeysOnceHomeIsIdle();
    EventLobbyIcon::OnUpdate();
}

void SeasonPassLobbyIcon::PresentKeysOnceHomeIsIdle()
{
    // Keys that the lobby's entry did not show fly once the player has looked at the home page for a moment.
    if (!Lobby::LobbyControls::Current().IsHomeIdleNow())
    {
        _homeVisibleTime = 0.0f;
        return;
    }
    // The time has to pass without a break: a popup after 0.3 s sends the count back to zero, and
    // the full 0.35 s starts again.
    _homeVisibleTime += Time::UnscaledDelta();
    if (_homeVisibleTime < KeysPresentDelay || !_snapshot || !SeasonPassRuntime::IsTimeValidated() ||
        !SeasonPassLobbyRouting::ShouldPollKeys(_snapshot->IsUnlocked, _snapshot->PendingKeys))
        return;
    PlayKeys();
    // PlayKeys has marked the keys as presented, but the snapshot still holds the old number.
    // Without this refresh the same keys would fly again on the next frame.
    Refresh();
}

// Each frame sets the pose anew from home plus an offset, so no error builds up. The weight grows
// over the first 0.6 s and is one half at 0.3 s. The differing factors 0.7 and 0.85 keep sideways
// drift, bob and sway from moving in step.
void SeasonPassLobbyIcon::MoveDecoKey()
{
    // It eases into a slow bob and sway, from rest.
    const float weight = SmoothStep(0.0f, 1.0f, std::clamp(_idleTime / 0.6f, 0.0f, 1.0f));
    const float angle = 1.6f * _idleTime;
    _decoKey->SetAnchoredPosition(_decoKeyHome + weight * Vec2{2.0f * std::sin(0.7f * angle), 4.0f * std::sin(angle)});
    _decoKey->Object().SetLocalRotation(_decoKeyHomeRotation + weight * 6.0f * std::sin(0.85f * angle));
}

void SeasonPassLobbyIcon::PutDecoKeyHome()
{
    // Before the first enable the stored home is still the default, and applying it would misplace
    // the key.
    if (!_decoKeyCaptured)
        return;
    _decoKey->SetAnchoredPosition(_decoKeyHome);
    _decoKey->Object().SetLocalRotation(_decoKeyHomeRotation);
}

void SeasonPassLobbyIcon::OnDisable()
{
    // Another icon may have been enabled meanwhile; its entry must not be cleared.
    if (State().active.Get() == this)
        State().active = nullptr;
    PutDecoKeyHome();
    LocalizeProvider::OnLanguageChanged.Remove(this);
    EventLobbyIcon::OnDisable();
}

void SeasonPassLobbyIcon::Refresh()
{
    if (!PlayerData::IsInitialized())
        return;
    const SeasonPassSnapshot snapshot = SeasonPassRuntime::Service().Sync(PlayerData::ClearLevel());
    // Without a validated time the former snapshot and looks stay as they are.
    if (!SeasonPassRuntime::IsTimeValidated())
        return;
    _snapshot = snapshot;
    _lock->Object().SetActive(!snapshot.IsUnlocked);
    if (snapshot.IsUnlocked)
        StopLockShake();
    const int claimable = SeasonPassLobbyRouting::ClaimableCount(
        snapshot.IsUnlocked, snapshot.Level, snapshot.IsPremium, snapshot.FreeClaimed, snapshot.PremiumClaimed);
    const bool hasNews = snapshot.NeedsIntroduction || SeasonPassLobbyRouting::IsSeasonEnded(snapshot);
    // A locked pass never shows the dot. An unlocked one shows it for a claimable reward, a season
    // not yet introduced or one that has ended.
    _redDot->Object().SetActive(snapshot.IsUnlocked && (claimable >= 1 || hasNews));
    const std::string badge = SeasonPassLobbyRouting::BadgeText(claimable);
    // News alone may give no number, so an exclamation mark fills the badge.
    _redDotCount->SetText(badge.empty() ? "!" : badge);
    if (!snapshot.IsUnlocked)
        _label->SetText(Loc::Get(LocKey::Common_LvN, SeasonPassRuntime::Config().UnlockClearLevel));
    else if (claimable < 1)
    {
        // An ended season is held at 0d 0h. With 93600 seconds left the label reads 1d 2h: one day
        // of 86400, and 7200 over.
        const std::int64_t left = std::max<std::int64_t>(0, snapshot.EndUnix - Server::ServerTime::NowUnix());
        _label->SetText(Format("{0}d {1}h", left / 86400, left % 86400 / 3600));
    }
    else
        _label->SetText(Loc::Get(LocKey::Common_Claim));
}

void SeasonPassLobbyIcon::Open()
{
    Refresh();
    // No snapshot yet counts as locked, so the icon shakes and opens nothing.
    if (!_snapshot || !_snapshot->IsUnlocked)
        return PlayLockShake();
    OpenPanel(SeasonPassPanel::EntryLobby);
}

void SeasonPassLobbyIcon::PlayKeys()
{
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    if (!canvas || !_snapshot)
        return;
    UiRect& layer = canvas->Root().GetRect();
    // The keys are marked before any of them fly, so a flight that is cut short isn't repeated.
    // The count below still comes from the snapshot taken before.
    SeasonPassRuntime::Service().MarkKeysPresented();
    // At most five keys stand for the whole gain: 12 pending keys show as 5, and 3 as 3.
    const int count = std::min(MaxFlyingKeys, _snapshot->PendingKeys);
    const Ref<UiRect> destination = _button->GetRect();
    for (int index = 0; index < count; ++index)
    {
        // The row is centred on the layer: five keys stand at -110, -55, 0, 55 and 110, two at
        // -27.5 and 27.5.
        UiRect& key = Kit::Node(layer, "PassKeyFly", {{(index - (count - 1) / 2.0f) * 55.0f, 0}, KeySize});
        key.Add<Image>("season_pass/key").SetPreserveAspect().SetHitTarget(false);
        key.Object().SetLocalScale(0.0f);
        // Counted at creation and not at take-off, so IsKeysPlaying is already true during the
        // delays.
        ++State().flyingKeys;
        const Vec2 start = key.Object().Position();
        const Ref<SceneObject> object = key.Object();
        // Ends one key: it is taken off the count, never below zero, and destroyed if it still
        // exists. The count must fall even for a lost key, or the lobby's entry would go on
        // waiting.
        const auto land = [object] {
            State().flyingKeys = std::max(0, State().flyingKeys - 1);
            if (object)
                object->Destroy();
        };
        const Ref<SceneObject> icon = Object();
        Tween::DelayedCall(key.Object(), index * 0.1f, [object, icon, layer = Ref<UiRect>(layer)] {
            // The key or the layer may be gone by the time the delay has passed.
            if (!object || !layer)
                return;
            UiParticlePoof::Play(UiParticlePoof::Sparkles(), layer->Object(), UiRect::Of(*object).AnchoredPosition(),
                                 object, icon, KeyAppearScale);
            CenterFlySfx::PlayAppear();
        }).Unscaled();
        Tween::Scale(key.Object(), 1.0f, 0.18f)
            .Ease(Ease::OutBack)
            .Delay(index * 0.1f)
            .Unscaled()
            .OnComplete([object, start, destination, land] {
                if (!object)
                    return land();
                // Shrinking and flight share the same hold and duration, so the key reaches its
                // smallest size just as it arrives.
                Tween::Scale(*object, 0.4f, KeyFlightSeconds).Ease(Ease::InQuad).Delay(KeyHoldSeconds).Unscaled();
                // Landing hangs on the kill callback, so a flight that is cut short is counted off
                // as well; the completion callback plays only the sound.
                Tween::Progress(*object, KeyFlightSeconds,
                                [object, start, destination](float progress) {
                                    // The button's position is read at every step, so the key
                                    // follows it if it moves. If the button is gone, the key rises
                                    // and falls back where it started.
                                    const Vec2 end = destination ? destination->Object().Position() : start;
                                    // The arc is zero at both ends and highest halfway: 400 * 0.5
                                    // * 0.5 = 100.
                                    const Vec2 arc{0.0f, 400.0f * progress * (1.0f - progress)};
                                    object->SetPosition(start + (end - start) * progress + arc);
                                })
                    .Ease(Ease::InOutCubic)
                    .Delay(KeyHoldSeconds)
                    .Unscaled()
                    .OnComplete(CenterFlySfx::PlayArrive)
                    .OnKill(land);
            })
            .OnKill([object, land] {
                // A key that still exists has its flight ahead, and landing it here would destroy
                // it too early. Only a key lost during its pop-up is counted off.
                if (!object)
                    land();
            });
    }
}
} // namespace Pourwell::SeasonPass

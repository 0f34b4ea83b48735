/*
 * Draws the ladder's lobby badge and plays back what was earned since the player last saw it. The
 * service's snapshot holds a displayed and a current state: the gain animates from the first to
 * the second, and FinishGainWithoutView then claims the steps and levels the two, whether the
 * animation ended, failed or was cut off. A shared record names the active badge and tells whether
 * a gain is playing; while it is, the timer and RefreshActive leave the badge alone. Gain and
 * timer each have a stop source, which OnDisable stops.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_lobby_progress.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_coroutine_guard.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_panel.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_reward_popup.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/effects/reward_sounds.h"
#include "ui/effects/ui_bursts.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_button.h"

#include <cmath>

namespace Pourwell::RuruzuzaZirur
{
namespace
{
// Kept outside the badge because the lobby's static callbacks read it even when no badge is there.
// The flag is raised by StartGain and lowered only by FinishGainWithoutView, so each way out of a
// gain must pass through that method.
struct BadgeState
{
    Ref<RuruzuzaZirurLobbyProgress> _active;
    bool isGainPlaying = false;
};

BadgeState& State()
{
    return EngineState<BadgeState>();
}

/// Of the burst behind the "+N" as it pops up.
constexpr float AppearEffectScale = 80.0f;

/// The badge holds four values on a small disc, and a full column shrinks it to a few dozen pixels: each keeps a
/// corner of its own within the icon's box, clear of the others' letters, of the bar and of the tag below, so that
/// nothing reaches the next icon of the column. The multiplier sits in the upper left corner, over the rocket's
/// shoulder; the rocket stands to the left, above the bar; the next reward takes the right half, its amount above the
/// bar.
constexpr Kit::Box RocketBox{{-28, 29}, {58, 58}};
constexpr Kit::Box MultiplierBox{{-50, 78}, {84, 44}};
/// The next reward lies within the icon's width: the column stands at the screen's edge, where an amount reaching past
/// the icon would be cut. Its amount reads as large as the bar's text, in the room between the bar and its picture.
constexpr Kit::Box NextRewardBox{{52, 54}, {84, 80}};
// Picture and amount are placed from the centre of NextRewardBox. The amount's centre lies at 54 -
// 22 = 32, so it spans 16 to 48: above the bar's top edge at -16 + 27 = 11 and below the picture's
// lower edge at 54 + 18 - 22 = 50.
constexpr Kit::Box NextRewardPicture{{0, 18}, {44, 44}};
constexpr Kit::Box NextRewardAmount{{0, -22}, {84, 32}};

// In the default rounding mode a tie goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes
// 14.
int RoundHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

void RuruzuzaZirurLobbyProgress::Build(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "RuruzuzaZirurIcon", "firework/rocket", Tone::Violet);
    auto& badge = parts.root.Add<RuruzuzaZirurLobbyProgress>();
    badge._root = parts.root;
    badge._button = parts.button;
    badge._lamp = parts.picture.GetRect().Place(RocketBox.position, RocketBox.size);
    badge._remaining = parts.label;
    // The parent is kept besides the text, so that switching it off hides the whole tag and not
    // just the letters.
    badge._timerGroup = parts.label.Object().Parent();
    badge._icons = RuruzuzaZirurRewardIcons::Standard();
    badge._multiplier = Kit::Badge(parts.root, "Multiplier", {}, MultiplierBox, Tone::Violet);
    badge._redDot = Kit::Badge(parts.root, "RedDot", "!", {{70, 80}, {56, 56}}).Object().Parent();
    // As wide as the icon and as tall as the time below it, so that "1043/2200" reads as well as the time.
    Kit::ProgressBar& bar =
        Kit::Progress(parts.root, "Bar", {{0, -16}, {Lobby::LobbySideIcon::Size.x, 54}}, Tone::Green);
    badge._gaugeFill = bar;
    badge._gaugeText = bar.GetLabel();
    // The red dot stays over it.
    badge._nextReward = RuruzuzaZirurRewardIcon::Create(
        parts.root, "NextReward", NextRewardBox,
        {.picture = NextRewardPicture, .amount = NextRewardAmount, .amountFontSize = bar.GetLabel().FontSize()});
    badge._redDot->SetAsLastSibling();
    // The multiplier's change plays to the badge's left, over the lobby.
    badge._multiplierGauge =
        RuruzuzaZirurMultiplierGauge::Create(parts.root, "MultiplierGauge", {{-300, 20}, {420, 96}});
    badge._multiplierGauge->SetActive(false);
    badge.Refresh();
}

// A service that throws costs a warning and gives an empty answer: Refresh then hands the
// presenter no snapshot, HasPendingGain answers no, and the timer skips that second.
std::optional<RuruzuzaZirurSnapshot> RuruzuzaZirurLobbyProgress::TrySnapshot()
{
    try
    {
        return RuruzuzaZirurRuntime::Service().Snapshot();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[RuruzuzaZirurLobbyProgress] snapshot unavailable: {0}", error.what());
        return std::nullopt;
    }
}

bool RuruzuzaZirurLobbyProgress::IsGainPlaying()
{
    return State().isGainPlaying;
}

void RuruzuzaZirurLobbyProgress::OnEnable()
{
    State()._active = this;
    // OnDisable clears the button's events, so the tap has to be bound again each time the badge
    // is enabled.
    if (_button)
        _button->Rebind([this] { OnClicked(); });
    if (_multiplierGauge)
        _multiplierGauge->SetActive(false);
    if (!IsGainPlaying())
        Refresh();
    _timer.emplace();
    TimerRoutine(_timer->get_token());
}

void RuruzuzaZirurLobbyProgress::OnDisable()
{
    // Only the badge's own entry is cleared. If a new badge is enabled before the old one is
    // disabled, the new one stays active.
    if (State()._active.Get() == this)
        State()._active = {};
    if (_button)
        _button->ClearEvents();
    if (_timer)
        _timer->request_stop();
    _timer.reset();
    if (_gain)
    {
        // Leaving the lobby in the middle of a gain still pays the steps reached.
        _gain->request_stop();
        _gain.reset();
        // Finishing comes before the refresh: it claims the steps and lowers the flag, so Refresh
        // draws the levelled state and Apply may switch the time tag again.
        FinishGainWithoutView();
        Refresh();
    }
    _fill.Kill();
    DestroyBadge();
}

void RuruzuzaZirurLobbyProgress::Refresh()
{
    const std::optional<RuruzuzaZirurSnapshot> snapshot = TrySnapshot();
    Apply(RuruzuzaZirurIconPresenter::Present(snapshot));
    if (!snapshot || !snapshot->IsVisible() || snapshot->IsLocked())
        return;
    Guarded("[RuruzuzaZirurLobbyProgress] next reward failed", [&] {
        const RuruzuzaZirurConfig& config = RuruzuzaZirurRuntime::Config();
        // What the stages earned is shown by the gain, from what the player saw last: showing it now would give it
        // away, and the gain would then wind the badge back before it plays.
        if (snapshot->HasPendingPresentation())
            return ShowValues(config, snapshot->DisplayStep, snapshot->DisplayXP, snapshot->DisplayStreak);
        // With nothing pending, the values that Apply has set already stand, and only the reward
        // of the current step is left to draw.
        RuruzuzaZirurStepPresenter::ShowNext(_nextReward.Get(), snapshot->CurrentStep, &config, _icons, _nextBoxScale);
    });
}

void RuruzuzaZirurLobbyProgress::Apply(const RuruzuzaZirurIconPresentation& presentation)
{
    // During a gain MultiplierChangeRoutine hides and restores the tag itself, so it is left alone
    // here.
    if (_timerGroup && !IsGainPlaying())
        _timerGroup->SetActive(!presentation.RemainingLabel.empty());
    // The badge sits on this very object, so switching it also enables or disables the badge. Only
    // a real change is passed on.
    if (_root && _root->Object().IsActiveSelf() != presentation.IsVisible)
        _root->SetActive(presentation.IsVisible);
    if (_redDot)
        _redDot->SetActive(presentation.ShowsRedDot);
    if (_remaining)
        _remaining->SetText(presentation.RemainingLabel);
    if (_multiplier)
        _multiplier->SetText(presentation.MultiplierLabel);
    if (_gaugeFill)
        _gaugeFill->SetValue(presentation.GaugeFill);
    if (_gaugeText)
        _gaugeText->SetText(presentation.GaugeLabel);
    _isLocked = presentation.IsLocked;
}

void RuruzuzaZirurLobbyProgress::RefreshActive()
{
    if (State()._active && !IsGainPlaying())
        State()._active->Refresh();
}

bool RuruzuzaZirurLobbyProgress::HasPendingGain()
{
    const std::optional<RuruzuzaZirurSnapshot> snapshot = TrySnapshot();
    return snapshot && snapshot->IsVisible() && !snapshot->IsLocked() && snapshot->HasPendingPresentation();
}

// Earlier tweens on the target end before the new one starts, so quick taps do not stack scale
// tweens on one object. A null target punches the badge itself.
void RuruzuzaZirurLobbyProgress::Punch(UiRect* target) const
{
    UiRect& rect = target ? *target : GetRect();
    Tween::KillAll(rect.Object(), true);
    Tween::PunchScale(rect.Object(), {_punchScale, _punchScale}, 0.3f, 6, 0.6f);
}

void RuruzuzaZirurLobbyProgress::OnClicked()
{
    // The lock is tested first, so a locked badge answers a tap with a shake, while an open one
    // ignores taps as long as its gain plays.
    if (_isLocked)
        return Punch(_lockShakeTarget.Get());
    if (IsGainPlaying())
        return;
    OpenPanel();
}

void RuruzuzaZirurLobbyProgress::OpenPanel()
{
    if (const Ref<RuruzuzaZirurPanel> panel = GameServices::UI().OpenPanel<RuruzuzaZirurPanel>())
        panel->Set();
}

bool RuruzuzaZirurLobbyProgress::TrySyncIfCycleEnded()
{
    try
    {
        RuruzuzaZirurService& service = RuruzuzaZirurRuntime::Service();
        if (!service.Snapshot().IsFinished())
            return false;
        // The sync may move on to another cycle, so its own snapshot decides: still finished with
        // something pending means that the ended cycle has a gain to play. An error answers no,
        // and the timer then just refreshes.
        const RuruzuzaZirurSnapshot synced = service.SyncForLobby();
        return synced.IsFinished() && synced.HasPendingPresentation();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[RuruzuzaZirurLobbyProgress] cycle sync failed: {0}", error.what());
        return false;
    }
}

// The streak can change without reaching another multiplier. If streaks 3 and 4 both gave x2,
// going from 3 to 4 would not bring out the gauge.
bool RuruzuzaZirurLobbyProgress::AnimatesMultiplierChange(const RuruzuzaZirurSnapshot& snapshot)
{
    return !snapshot.IsFinished() && snapshot.Streak != snapshot.DisplayStreak &&
           snapshot.Multiplier != snapshot.DisplayMultiplier;
}

Task<> RuruzuzaZirurLobbyProgress::TimerRoutine(std::stop_token token)
{
    while (!token.stop_requested())
    {
        co_await Wait::RealSeconds(1.0, token);
        // A playing gain owns the badge's bar and texts, so ticks pass without effect until it
        // ends.
        if (!IsAlive() || IsGainPlaying())
            continue;
        const std::optional<RuruzuzaZirurSnapshot> snapshot = TrySnapshot();
        if (!snapshot || !snapshot->IsVisible() || snapshot->IsLocked())
            continue;
        if (!snapshot->IsFinished())
        {
            _remaining->SetText(RuruzuzaZirurTimeLabel::Remaining(snapshot));
            continue;
        }
        // The time has run out: a gain still owed is played now, and otherwise the badge is
        // redrawn with whatever the sync brought.
        if (TrySyncIfCycleEnded())
            StartGain();
        else
            Refresh();
    }
}

Task<> RuruzuzaZirurLobbyProgress::PlayGainForLobbyEntryAsync(std::stop_token token)
{
    if (!HasPendingGain())
        co_return;
    const Ref<RuruzuzaZirurLobbyProgress> badge = State()._active;
    // With no badge to play on, the steps are still claimed and the display levelled; otherwise
    // the same gain would stay pending.
    if (!badge || !badge->IsActiveAndEnabled())
    {
        FinishGainWithoutView();
        co_return;
    }
    badge->StartGain();
    // Waits for the shared flag and not for the routine, because OnDisable and OnGainFailed lower
    // it too. A gain that is cut off thus releases the lobby as well.
    co_await Wait::Until([] { return !IsGainPlaying(); }, token);
}

void RuruzuzaZirurLobbyProgress::StartGain()
{
    if (_gain)
        _gain->request_stop();
    // Raised before the routine starts, since PlayGainForLobbyEntryAsync waits for it to fall and
    // would otherwise return at once.
    State().isGainPlaying = true;
    _gain.emplace();
    GainRoutine(_gain->get_token());
}

void RuruzuzaZirurLobbyProgress::ShowValues(const RuruzuzaZirurConfig& config, int step, int xp, int streak)
{
    const int required = config.GetRequiredXP(step);
    // Past the last step there is no further XP to count, so the bar reads full: if the required
    // amount is 200, it shows 200/200 whatever xp holds.
    const int shown = step < config.StepCount() ? xp : required;
    _gaugeFill->SetValue(RuruzuzaZirurIconPresenter::GaugeFill(static_cast<float>(shown), required));
    _gaugeText->SetText(RuruzuzaZirurIconPresenter::GaugeText(shown, required));
    _multiplier->SetText(RuruzuzaZirurTimeLabel::Multiplier(config.GetMultiplier(streak)));
    RuruzuzaZirurStepPresenter::ShowNext(_nextReward.Get(), step, &config, _icons, _nextBoxScale);
}

Task<> RuruzuzaZirurLobbyProgress::GainRoutine(std::stop_token token)
{
    // The error handler holds a Ref instead of the bare pointer, because the error may arrive when
    // the badge is gone.
    const Ref<RuruzuzaZirurLobbyProgress> badge = *this;
    co_await RuruzuzaZirurCoroutineGuard::Run(GainSteps(token), [badge](const std::exception& error) {
        if (badge)
            badge->OnGainFailed(error);
    });
}

Task<> RuruzuzaZirurLobbyProgress::GainSteps(std::stop_token token)
{
    co_await Wait::Seconds(_startDelay, token);
    RuruzuzaZirurService& service = RuruzuzaZirurRuntime::Service();
    const RuruzuzaZirurConfig& config = service.Config();
    // Taken once, so the goal of the animation stays fixed even if the service moves on meanwhile.
    // Only the claims are read anew in the loop.
    const RuruzuzaZirurSnapshot s = service.Snapshot();
    int step = s.DisplayStep;
    int xp = s.DisplayXP;
    ShowValues(config, step, xp, s.DisplayStreak);
    // The difference of running totals, so it also holds across steps. If the first step takes 100
    // XP, going from step 0 with 80 to step 1 with 30 gives 130 - 80 = 50, and the badge reads
    // "+50".
    const int gained = config.TotalXP(s.CurrentStep, s.CurrentXP) - config.TotalXP(step, xp);
    if (gained >= 1)
        co_await BadgeRoutine(gained, token);
    Punch(_lamp.Get());
    // In that example the bar fills from 80 to 100, step 0 gets its popup, and the bar starts over
    // at 0 for step 1. The fill after the loop then brings it to 30.
    while (step < s.CurrentStep && step < config.StepCount())
    {
        const int required = config.GetRequiredXP(step);
        co_await Fill(static_cast<float>(xp), static_cast<float>(required), required, token);
        if (!service.Snapshot().IsClaimed(step))
            co_await RewardPopupRoutine(step, token);
        ++step;
        xp = 0;
        ShowValues(config, step, 0, s.DisplayStreak);
    }
    if (step < config.StepCount() && s.CurrentXP != xp)
        co_await Fill(static_cast<float>(xp), static_cast<float>(s.CurrentXP), config.GetRequiredXP(step), token);
    const int from = config.GetMultiplier(s.DisplayStreak);
    const int to = s.Multiplier;
    // A streak that changed within one multiplier skips the gauge but still gets the label's
    // punch. A finished cycle gets neither.
    if (s.Streak != s.DisplayStreak && !s.IsFinished())
    {
        if (AnimatesMultiplierChange(s))
            co_await MultiplierChangeRoutine(from, to, token);
        _multiplier->SetText(RuruzuzaZirurTimeLabel::Multiplier(to));
        Punch(&_multiplier->GetRect());
    }
    if (!IsAlive())
        co_return;
    // Cleared before the refresh, which may hide the badge: OnDisable takes a set _gain for an
    // interrupted one and would finish it a second time.
    _gain.reset();
    FinishGainWithoutView();
    Refresh();
}

Task<> RuruzuzaZirurLobbyProgress::Fill(float from, float to, int required, std::stop_token token)
{
    _fill.Kill();
    _fill = Tween::Value(*this, from, to, _fillDuration, [this, required](float value) {
                // The bar follows the raw value and moves smoothly, while the text is rounded:
                // 12.4 of 200 reads as 12.
                _gaugeFill->SetValue(RuruzuzaZirurIconPresenter::GaugeFill(value, required));
                _gaugeText->SetText(RuruzuzaZirurIconPresenter::GaugeText(RoundHalfEven(value), required));
            }).Ease(Ease::OutQuad);
    // The tween is copied into the condition, so the wait stays with this fill even if _fill is
    // replaced. A killed tween ends the wait too.
    co_await Wait::Until([tween = _fill] { return !tween.IsActive(); }, token);
}

Task<> RuruzuzaZirurLobbyProgress::RewardPopupRoutine(int step, std::stop_token token)
{
    const Ref<RuruzuzaZirurRewardPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
    // Without a popup the step's reward is not lost: ClaimAll at the end of the gain takes it.
    if (!popup)
        co_return;
    const bool fromBox = _nextReward && _nextReward->IsActiveAndEnabled();
    popup->Set(step, fromBox ? &_nextReward->IconRect() : nullptr);
    // The popup now shows this reward, so the badge's copy goes away until ShowValues draws the
    // next one.
    if (_nextReward)
        _nextReward->SetActive(false);
    co_await Wait::Until([popup] { return !popup || popup->IsDone(); }, token);
}

void RuruzuzaZirurLobbyProgress::CreateDim(UiRect& screen)
{
    UiRect& dim = Kit::Fill(screen, "RuruzuzaZirurBadgeDim");
    dim.Add<Image>(Color::Hex(0x000000, 0.0f));
    _dim = dim.Object();
    UiTween::Fade(*dim.Object().Get<Image>(), _badgeDimAlpha, _badgeDimFade).Link(*this);
}

Task<> RuruzuzaZirurLobbyProgress::BadgeRoutine(int gained, std::stop_token token)
{
    // With no lamp to fly to or no canvas to draw on, the number is skipped and the bar still
    // plays.
    Canvas* canvas = _lamp ? _lamp->Object().GetInParent<Canvas>().Get() : nullptr;
    if (!canvas)
        co_return;
    UiRect& screen = canvas->Root().GetRect();
    // Added to the canvas before the number, so that the number lies above the dim.
    CreateDim(screen);
    Label& badge = Kit::Badge(screen, "RuruzuzaZirurScoreBadge", Format("+{0}", gained), {{}, {150, 96}}, Tone::Violet);
    UiRect& badgeRect = UiRect::Of(*badge.Object().Parent());
    _badge = badgeRect.Object();
    badgeRect.Object().SetLocalScale(0.0f);
    UiParticlePoof::Play(UiParticlePoof::Puff(), screen.Object(), badgeRect.AnchoredPosition(), badgeRect.Object(),
                         Object(), AppearEffectScale);
    CenterFlySfx::PlayAppear();
    co_await Tween::Scale(badgeRect.Object(), _badgeScale, 0.3f).Ease(Ease::OutBack).Finished();
    co_await Wait::Seconds(_badgeHold, token);
    if (!IsAlive() || !_lamp)
        co_return;
    // Shrinks the number to the lamp's width on arrival: a lamp 58 wide and a badge 150 wide give
    // about 0.39. The lower bound of 1 avoids a division by zero.
    const float targetScale = _lamp->Width() / std::max(badgeRect.Width(), 1.0f);
    // Not awaited, so it runs beside the jump below, which takes the same time.
    Tween::Scale(badgeRect.Object(), targetScale, _badgeFly).Ease(Ease::InQuad);
    // The target is a position on the screen and not in canvas units, so the height is scaled to
    // match: at a factor of 2, 150 becomes 300.
    co_await Tween::Jump(badgeRect.Object(), _lamp->Object().Position(), _badgeJump * canvas->ScaleFactor(), 1,
                         _badgeFly)
        .Ease(Ease::Linear)
        .Finished();
    CenterFlySfx::PlayArrive();
    if (_badge)
        _badge->Destroy();
    _badge = {};
    if (_dim)
        co_await UiTween::Fade(*_dim->Get<Image>(), 0.0f, _badgeDimFade).Finished();
    DestroyBadge();
}

Task<> RuruzuzaZirurLobbyProgress::MultiplierChangeRoutine(int from, int to, std::stop_token token)
{
    if (!_multiplierGauge)
        co_return;
    SceneObject& gauge = _multiplierGauge->Object();
    _multiplierGauge->Show(from);
    if (_timerGroup)
        _timerGroup->SetActive(false);
    gauge.SetActive(true);
    gauge.SetLocalScale({1.0f, 0.0f});
    co_await Tween::ScaleY(gauge, 1.0f, 0.25f).Ease(Ease::OutBack).Finished();
    co_await Wait::Seconds(_multiplierStepDelay, token);
    const int steps = std::abs(RuruzuzaZirurMultiplierGauge::IndexOf(to) - RuruzuzaZirurMultiplierGauge::IndexOf(from));
    // Each step takes the same time: from index 3 to 1 is two steps, 0.6 seconds. At least one
    // step is counted, because IndexOf may give both multipliers the same index.
    const float duration = _multiplierTravelPerStep * static_cast<float>(std::max(steps, 1));
    _multiplierGauge->PlayTravel(from, to, duration);
    // PlayTravel only starts the movement, so this wait covers the travel and the hold: 0.6 + 0.8
    // = 1.4 seconds in that case.
    co_await Wait::Seconds(duration + _multiplierHold, token);
    co_await Tween::ScaleY(gauge, 0.0f, 0.2f).Ease(Ease::InQuad).Finished();
    gauge.SetActive(false);
    gauge.SetLocalScale(1.0f);
    if (_timerGroup)
        _timerGroup->SetActive(true);
}

// The error may come from any step of the gain, so everything a step can leave half done is put
// back: the fill, the number with its dim, the gauge and the time tag.
void RuruzuzaZirurLobbyProgress::OnGainFailed(const std::exception& error)
{
    Log::Error("[RuruzuzaZirurLobbyProgress] gain presentation failed; finishing without it: {0}", error);
    _gain.reset();
    _fill.Kill();
    DestroyBadge();
    if (_multiplierGauge)
        _multiplierGauge->SetActive(false);
    if (_timerGroup)
        _timerGroup->SetActive(true);
    FinishGainWithoutView();
    Refresh();
}

void RuruzuzaZirurLobbyProgress::FinishGainWithoutView()
{
    try
    {
        RuruzuzaZirurService& service = RuruzuzaZirurRuntime::Service();
        // The order matters: the reached steps are claimed, then the display is levelled, and only
        // then does the lobby sync run, which holds back the next cycle while something is still
        // to be shown.
        service.ClaimAll();
        service.SyncDisplay();
        service.SyncForLobby();
    }
    catch (const std::exception& error)
    {
        Log::Error("[RuruzuzaZirurLobbyProgress] gain finish failed: {0}", error);
    }
    // Outside the try block, so it falls after an error too. Left up, it would keep the lobby
    // waiting and the badge deaf to taps.
    State().isGainPlaying = false;
}

// Number and dim are children of the canvas and not of the badge, so they would stay on screen if
// they were not removed here.
void RuruzuzaZirurLobbyProgress::DestroyBadge()
{
    if (_badge)
        _badge->Destroy();
    if (_dim)
        _dim->Destroy();
    _badge = {};
    _dim = {};
}
} // namespace Pourwell::RuruzuzaZirur

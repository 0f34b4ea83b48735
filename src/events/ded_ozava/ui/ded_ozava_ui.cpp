/*
 * Decides what the race's lobby icon and popups open, play and show, mostly from an optional
 * snapshot of the race. The routing functions are plain choices over that snapshot, and the
 * actions carry a choice out: OpenNext asks Next for a target and hands it to Open, which opens
 * the popup and then fills it through Set. The presenter turns the same snapshot, or bare numbers,
 * into labels and bar positions. A snapshot that could not be read arrives as an empty optional
 * and gets a neutral answer, such as no target, an empty text or no red dot.
 */
#include "events/ded_ozava/ui/ded_ozava_ui.h"

#include "app/root/game_services.h"
#include "base/format.h"
#include "base/hashes.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "localization/loc.h"
#include "localization/loc_key.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
// The last sound played and its frame. The starting frame of -1 stands for no sound yet, so that
// the default Button does not count as already played in frame 0.
struct SfxState
{
    AudioLibrarySounds lastSound = AudioLibrarySounds::Button;
    int lastFrame = -1;
};

bool HasPendingResult(const DedOzavaSnapshot& snapshot)
{
    return snapshot.PendingResult != DedOzavaRoundResult::None;
}
} // namespace

void DedOzavaSfx::Play(AudioLibrarySounds sound)
{
    SfxState& state = EngineState<SfxState>();
    const int frame = Time::FrameCount();
    // Only the latest sound is remembered, so requests for A, A, B in one frame play A and B,
    // while A, B, A plays all three.
    if (state.lastFrame == frame && state.lastSound == sound)
        return;
    state.lastSound = sound;
    state.lastFrame = frame;
    GameServices::Sound().PlaySFX(sound, 1.0f);
}

namespace DedOzavaLobbyRouting
{
DedOzavaTapTarget TapTarget(const OptionalSnapshot& snapshot)
{
    using enum DedOzavaTapTarget;
    if (!snapshot || !snapshot->IsUnlocked)
        return None;
    // A waiting result comes before the state, so that a tap leads to it even when the race has
    // ended.
    if (HasPendingResult(*snapshot))
        return Main;
    switch (snapshot->State)
    {
    case DedOzavaState::Playing:
    case DedOzavaState::Finished:
        return Main;
    case DedOzavaState::Ready:
        // Start and End open the same popup, but keep the two cases apart for callers.
        return snapshot->IsActive ? Start : End;
    case DedOzavaState::Ended:
        return End;
    case DedOzavaState::None:
        return None;
    }
    return None;
}

// Picks what follows a closed popup, in order of urgency: a claimable milestone, then a waiting
// result, then the state. Unlike TapTarget it never answers End: an ended race, or a finished one
// without a waiting result, leads nowhere, so the chain of popups stops there.
std::pair<DedOzavaTapTarget, int> Next(const OptionalSnapshot& snapshot)
{
    using enum DedOzavaTapTarget;
    if (!snapshot || !snapshot->IsUnlocked)
        return {None, -1};
    if (const int milestone = FirstClaimable(snapshot); milestone >= 0)
        return {Reward, milestone};
    if (HasPendingResult(*snapshot))
        return {Main, -1};
    if (snapshot->State == DedOzavaState::Ready)
        return {snapshot->IsActive ? Start : None, -1};
    if (snapshot->State == DedOzavaState::Playing)
        return {Main, -1};
    return {None, -1};
}

int FirstClaimable(const OptionalSnapshot& snapshot)
{
    if (!snapshot)
        return -1;
    // The first match in list order wins. What is returned is the Index stored in the milestone,
    // not its place in the list.
    const auto found =
        std::ranges::find(snapshot->Milestones, DedOzavaMilestoneState::Claimable, &DedOzavaMilestoneView::State);
    return found != snapshot->Milestones.end() ? found->Index : -1;
}

bool ShouldAutoOpenIntro(const OptionalSnapshot& snapshot)
{
    // Only the first round introduces itself, and a waiting result holds the intro back.
    return snapshot && snapshot->IsUnlocked && snapshot->IsActive && !snapshot->IntroShown &&
           snapshot->State == DedOzavaState::Ready && snapshot->Round == 1 && !HasPendingResult(*snapshot);
}

bool ShouldAutoOpenResult(const OptionalSnapshot& snapshot)
{
    // IsActive is not asked for, so a result still opens after the event's time has run out.
    return snapshot && snapshot->IsUnlocked && HasPendingResult(*snapshot);
}
} // namespace DedOzavaLobbyRouting

namespace DedOzavaUiActions
{
OptionalSnapshot TrySnapshot()
{
    try
    {
        return DedOzavaRuntime::Service().Snapshot();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzava] snapshot failed: {0}", error.what());
        return std::nullopt;
    }
}

namespace
{
// Nobody awaits this task, so a failure is handled here and not by the caller. The icon is redrawn
// only when the mark reports a change.
Task<> MarkRedDotSeenFromTheNextFrameAsync()
{
    co_await Wait::NextFrame();
    const auto mark = [] {
        if (DedOzavaRuntime::Service().MarkRedDotSeen())
            DedOzavaLobbyIcon::RefreshActive();
    };
    Guarded("[DedOzava] red dot mark failed", mark, LogLevel::Warning);
}
} // namespace

void TryMarkRedDotSeen()
{
    // Its durable save waits for the frame after the one that opens the screen it was seen on.
    MarkRedDotSeenFromTheNextFrameAsync();
}

Ref<DedOzavaStartPopup> OpenStart()
{
    const Ref<DedOzavaStartPopup> popup = GameServices::UI().OpenPopup<DedOzavaStartPopup>();
    // The reference can be empty, in which case Set is skipped and the caller receives the empty
    // reference.
    if (popup)
        popup->Set();
    return popup;
}

Ref<DedOzavaMainPopup> OpenMain()
{
    const Ref<DedOzavaMainPopup> popup = GameServices::UI().OpenPopup<DedOzavaMainPopup>();
    if (popup)
        popup->Set();
    return popup;
}

Ref<DedOzavaInfoPopup> OpenInfo()
{
    const Ref<DedOzavaInfoPopup> popup = GameServices::UI().OpenPopup<DedOzavaInfoPopup>();
    if (popup)
        popup->Set();
    return popup;
}

Ref<DedOzavaRewardPopup> OpenReward(int milestone)
{
    const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    if (popup)
        popup->Set(milestone);
    return popup;
}

void OpenMatchingThenMain(const DedOzavaSnapshot& started)
{
    // An empty reference, or an exception from opening or from Set, falls through to the main
    // popup. That call stands outside the try, so its own exceptions reach the caller.
    try
    {
        if (const Ref<DedOzavaMatchingPopup> matching = GameServices::UI().OpenPopup<DedOzavaMatchingPopup>())
        {
            matching->Set(started);
            return;
        }
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzava] matching popup failed: {0}", error.what());
    }
    OpenMain();
}

void Open(DedOzavaTapTarget target, int milestone)
{
    switch (target)
    {
    case DedOzavaTapTarget::Start:
    case DedOzavaTapTarget::End:
        OpenStart();
        return;
    case DedOzavaTapTarget::Main:
        OpenMain();
        return;
    case DedOzavaTapTarget::Reward:
        // The milestone matters to this target alone, and -1, which Next gives when there is none,
        // opens nothing.
        if (milestone >= 0)
            OpenReward(milestone);
        return;
    case DedOzavaTapTarget::None:
        return;
    }
}

void OpenNext(const OptionalSnapshot& after)
{
    const auto [target, milestone] = DedOzavaLobbyRouting::Next(after);
    Open(target, milestone);
}
} // namespace DedOzavaUiActions

namespace DedOzavaUiPresenter
{
std::string IntroDescription()
{
    return Loc::Get(LocKey::DedOzava_Intro);
}

std::string EndedDescription()
{
    return Loc::Get(LocKey::DedOzava_Ended);
}

std::string EndedLabel()
{
    return Loc::Get(LocKey::Time_Ended);
}

std::string SearchingLabel()
{
    return Loc::Get(LocKey::DedOzava_Searching);
}

std::string Remaining(const OptionalSnapshot& snapshot)
{
    return snapshot ? CoralGardenPanelPresenter::RemainingLabel(snapshot->RemainingSeconds) : std::string();
}

std::string IconRemaining(const OptionalSnapshot& snapshot)
{
    if (!snapshot)
        return {};
    return snapshot->IsActive ? Remaining(snapshot) : EndedLabel();
}

std::string Description(const OptionalSnapshot& snapshot)
{
    if (!snapshot)
        return {};
    // The end is tested first, so that a late round does not announce a goal that can no longer be
    // played for.
    if (!snapshot->IsActive || snapshot->State == DedOzavaState::Ended)
        return EndedDescription();
    if (snapshot->Round < 2)
        return IntroDescription();
    return Loc::Get(LocKey::DedOzava_RoundGoal, snapshot->Round, snapshot->TargetFish);
}

std::string MatchingDescription(const OptionalSnapshot& snapshot)
{
    // Shows DisplayRound, while Description above uses Round; the two are separate fields and must
    // not be swapped.
    return snapshot ? Loc::Get(LocKey::DedOzava_RoundGoal, snapshot->DisplayRound, snapshot->TargetFish)
                    : std::string();
}

std::string EndButtonLabel(const OptionalSnapshot& snapshot)
{
    return Loc::Get(snapshot && snapshot->HasClaimableMilestone() ? LocKey::Common_Claim : LocKey::Common_OK);
}

std::string IconBadge(const OptionalSnapshot& snapshot)
{
    if (!snapshot || !snapshot->IsActive)
        return {};
    // A finished round keeps its badge only until its result has been taken. With a DisplayRound
    // of 2 the badge reads "R2".
    const bool shows = snapshot->State == DedOzavaState::Ready || snapshot->State == DedOzavaState::Playing ||
                       (snapshot->State == DedOzavaState::Finished && HasPendingResult(*snapshot));
    return shows ? "R" + std::to_string(snapshot->DisplayRound) : std::string();
}

bool ShowsRedDot(const OptionalSnapshot& snapshot)
{
    return snapshot && (!snapshot->RedDotSeen || snapshot->HasClaimableMilestone() || HasPendingResult(*snapshot));
}

float FishFill(int fish, int target)
{
    // Avoids a division by zero. Otherwise 3 fish of 4 fill 0.75, and 5 of 4 are held at 1.
    if (target <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(fish) / static_cast<float>(target), 0.0f, 1.0f);
}

std::string FishLabel(int fish, int target)
{
    // Negative numbers show as 0, but the count is not capped at the target: 5 of 4 reads "5/4"
    // beside a full bar.
    return Format("{0}/{1}", std::max(0, fish), std::max(0, target));
}

float MilestoneFill(int wins, std::span<const int> thresholds, std::span<const float> positions)
{
    if (thresholds.empty() || positions.empty())
        return 0.0f;
    // Thresholds and positions are paired by index, and what the longer list has beyond the
    // shorter is ignored. Thresholds are expected in ascending order.
    const size_t count = std::min(thresholds.size(), positions.size());
    int lastThreshold = 0;
    float lastPosition = 0.0f;
    size_t i = 0;
    // Stops at the first threshold not yet exceeded, remembering the one before it, or 0 at
    // position 0. With thresholds 1, 3, 5 at 0.2, 0.6, 1.0, two wins stop at 3 with t = 1/2,
    // giving 0.4; three wins also stop there with t = 1, giving exactly 0.6.
    for (; i < count && thresholds[i] < wins; ++i)
    {
        lastThreshold = thresholds[i];
        lastPosition = positions[i];
    }
    // More wins than the last threshold leave the bar at the last chest.
    if (i == count)
        return positions[count - 1];
    const int span = thresholds[i] - lastThreshold;
    // The span falls below 1 only when the first threshold is 0 or less, since a passed threshold
    // is smaller than the wins. The clamp keeps negative wins at the start.
    const float t =
        span < 1 ? 1.0f : std::clamp(static_cast<float>(wins - lastThreshold) / static_cast<float>(span), 0.0f, 1.0f);
    return lastPosition + (positions[i] - lastPosition) * t;
}

std::optional<std::string> RivalSkin(std::string_view nickname, std::span<const std::string> skins)
{
    if (skins.empty())
        return std::nullopt;
    // Over the name's UTF-16 code units, as every device computes it.
    return skins[Fnv1a32OfUtf16(nickname) % static_cast<std::uint32_t>(skins.size())];
}

// Keeps the order of the list, on which RivalSkin's choice depends. If the player's skin is the
// only one, the result is empty and RivalSkin answers none.
std::vector<std::string> RivalSkins(std::span<const std::string> skins, std::string_view playerSkin)
{
    std::vector<std::string> others;
    std::ranges::copy_if(skins, std::back_inserter(others),
                         [&](const std::string& skin) { return skin != playerSkin; });
    return others;
}

std::string PlayerSkin(std::string_view lobbySkin, std::span<const std::string> skins, std::string_view fallback)
{
    if (lobbySkin.empty())
        return std::string(fallback);
    // The underscore makes the name match as a whole last part: "red" finds "fish_red" but not
    // "fish_darkred". The first match wins, and without one the fallback is used.
    const std::string suffix = "_" + std::string(lobbySkin);
    const auto found = std::ranges::find_if(skins, [&](const std::string& skin) { return skin.ends_with(suffix); });
    return found != skins.end() ? *found : std::string(fallback);
}
} // namespace DedOzavaUiPresenter
} // namespace Pourwell::DedOzava

/*
 * Turns event snapshots into plain values for the screens: chest looks, icon and banner texts,
 * tooltip contents, popup decisions, tower heights and timed animation steps. The functions keep
 * no state between calls; only the tower layout holds numbers, fixed when it is constructed. Those
 * that take an optional snapshot treat an empty one as nothing to show or open. Levels become
 * positions in two ways, along the banner's markers and up the tower's platforms, both linear
 * between neighbouring stops and both relying on levels in ascending order. The choreographer
 * builds lists of steps sorted by start time and leaves playing them to the caller.
 */
#include "events/coral_garden/ui/coral_garden_presenters.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "localization/loc.h"

#include <algorithm>

namespace Pourwell::CoralGarden
{
// Claimed outranks reached: a claimed chest stands open whatever IsReached says, while one that is
// reached but unclaimed stays closed and differs from a locked one by its marker only.
CoralGardenChestVisual CoralGardenChestVisual::For(const CoralGardenChestSnapshot& chest)
{
    CoralGardenChestVisual visual{.SkinName = SkinNameFor(chest.Color)};
    if (chest.IsClaimed)
    {
        visual.AnimationName = "Open";
        visual.Marker = CoralGardenMarkerKind::Claimed;
        return visual;
    }
    visual.AnimationName = "Close";
    visual.Marker = chest.IsReached ? CoralGardenMarkerKind::Reached : CoralGardenMarkerKind::Locked;
    return visual;
}

std::string CoralGardenChestVisual::SkinNameFor(CoralGardenChestColor color)
{
    switch (color)
    {
    case CoralGardenChestColor::Purple:
        return "Purple";
    case CoralGardenChestColor::Pink:
        return "Pink";
    case CoralGardenChestColor::Red:
        return "Red";
    // Also catches a colour added to the enum later, which would appear blue until it gets its own
    // case.
    default:
        return "Blue";
    }
}

CoralGardenIconPresentation CoralGardenIconPresenter::Present(const std::optional<CoralGardenSnapshot>& snapshot)
{
    if (!snapshot)
        return {};
    // Checked before IsIconVisible, so a locked event shows its icon regardless of that rule, with
    // the unlock level in place of the remaining time.
    if (!snapshot->IsUnlocked)
        return {
            .IsVisible = true, .RemainingLabel = Loc::Get("Common_LvN", snapshot->UnlockClearLevel), .IsLocked = true};
    if (!snapshot->IsIconVisible())
        return {};
    return {.IsVisible = true,
            .ShowsRedDot = snapshot->State == CoralGardenState::Ready,
            .RemainingLabel = CoralGardenPanelPresenter::RemainingLabel(snapshot->RemainingSeconds)};
}

// The exact opposite of the state and level conditions in ShouldShow. Change both together, or an
// event could count as started and still be offered its start popup.
bool CoralGardenStartPopupPolicy::HasStarted(const CoralGardenSnapshot& snapshot)
{
    return snapshot.State == CoralGardenState::Playing || snapshot.State == CoralGardenState::Completed ||
           snapshot.Level > 0;
}

bool CoralGardenStartPopupPolicy::ShouldShow(const std::optional<CoralGardenSnapshot>& snapshot)
{
    return snapshot && snapshot->IsUnlocked && !snapshot->GuideCompleted &&
           snapshot->State != CoralGardenState::Playing && snapshot->State != CoralGardenState::Completed &&
           snapshot->Level <= 0;
}

bool CoralGardenLobbyRouting::ShouldAutoOpenStart(const std::optional<CoralGardenSnapshot>& snapshot)
{
    // Narrower than ShouldShow: once the red dot has been seen the popup no longer opens by
    // itself, though ShouldShow may still hold.
    return snapshot && snapshot->IsUnlocked && !snapshot->RedDotSeen &&
           CoralGardenStartPopupPolicy::ShouldShow(snapshot);
}

bool CoralGardenLobbyRouting::ShouldAutoOpenClaimablePanel(const std::optional<CoralGardenSnapshot>& snapshot)
{
    // The win that completes the tower reaches its top chest: that one is paid as the others are, or the cycle's end
    // would take it away unseen.
    const bool climbing =
        snapshot && (snapshot->State == CoralGardenState::Playing || snapshot->State == CoralGardenState::Completed);
    // When climbing is true the snapshot exists, which makes the dereferences valid. It also needs
    // Playing or Completed, the two states ShouldAutoOpenStart rules out, so one snapshot can
    // never ask for both screens.
    return climbing && snapshot->IsUnlocked && snapshot->HasClaimableReward();
}

std::string CoralGardenChestTooltip::ClaimedMessage()
{
    return Loc::Get("Coral_ChestClaimed");
}

std::string CoralGardenChestTooltip::EmptyRewardMessage()
{
    return Loc::Get("Common_ComingSoon");
}

std::string CoralGardenChestTooltip::FormatMinutes(int minutes)
{
    constexpr int MinutesPerHour = 60;
    // Hours are not split further: 1500 gives "25h" and 61 gives "61m". Zero would give "0h", but
    // Compose passes positive minutes only.
    return minutes % MinutesPerHour == 0 ? Format("{0}h", minutes / MinutesPerHour) : Format("{0}m", minutes);
}

CoralGardenTooltipContent CoralGardenChestTooltip::Compose(const Reward& reward, bool claimed)
{
    // Comes before the empty check, so a claimed chest without a reward reads as claimed and not
    // as coming soon. Past both checks the entries keep a fixed order: gold, hearts, then items as
    // granted.
    if (claimed)
        return {.Message = ClaimedMessage()};
    if (reward.IsEmpty())
        return {.Message = EmptyRewardMessage()};
    CoralGardenTooltipContent content;
    if (reward.Gold > 0)
        content.Entries.push_back(
            {CoralGardenTooltipIcon::Gold, Core::DiruItemType::None, Format("x{0}", reward.Gold)});
    if (reward.UnlimitedHeartMinutes > 0)
    {
        content.Entries.push_back({CoralGardenTooltipIcon::UnlimitedHeart, Core::DiruItemType::None,
                                   FormatMinutes(reward.UnlimitedHeartMinutes)});
    }
    for (const ItemGrant& grant : reward.Items)
    {
        if (grant.Count > 0)
            content.Entries.push_back({CoralGardenTooltipIcon::Item, grant.Item, Format("x{0}", grant.Count)});
    }
    return content;
}

CoralGardenBannerPresentation CoralGardenBannerPresenter::Present(const std::optional<CoralGardenSnapshot>& snapshot,
                                                                  bool isCoralGardenRun)
{
    if (!snapshot || !isCoralGardenRun)
        return {};
    return {true, CoralGardenPanelPresenter::RemainingLabel(snapshot->RemainingSeconds)};
}

std::vector<CoralGardenBannerSlotModel> CoralGardenBannerPresenter::Window(
    const std::optional<CoralGardenSnapshot>& snapshot, int slotCount)
{
    if (!snapshot || slotCount < 1)
        return {};
    // The start counts as a claimed stop at level 0, so the list holds at least one marker even
    // without chests.
    std::vector<CoralGardenBannerSlotModel> all{{0, CoralGardenMarkerKind::Claimed}};
    for (const CoralGardenChestSnapshot& chest : snapshot->Chests)
        all.push_back({chest.Level, CoralGardenChestVisual::For(chest).Marker});
    const int length = std::min(slotCount, CountOf(all));
    int start = 0;
    // Finds the last stop at or below the player's level. With stops 0, 5, 10, 15, 20 and three
    // slots, level 7 starts at 5 and shows 5, 10, 15.
    for (int index = 0; index < CountOf(all); ++index)
    {
        if (all[index].Level <= snapshot->Level)
            start = index;
    }
    // Pulls the window back so that it stays full near the top: in the same example level 20 would
    // start at index 4, but the limit is 5 - 3 = 2, which shows 10, 15, 20. The limit cannot be
    // negative, because length is at most the number of stops.
    start = std::clamp(start, 0, CountOf(all) - length);
    return {all.begin() + start, all.begin() + start + length};
}

// Levels and xs pair up by index, and surplus entries of the longer span are ignored. Levels
// outside the markers stick to the first or last x.
float CoralGardenBannerPresenter::SlotX(float level, std::span<const int> levels, std::span<const float> xs)
{
    const std::size_t count = std::min(levels.size(), xs.size());
    if (count == 0)
        return 0.0f;
    if (level <= static_cast<float>(levels[0]))
        return xs[0];
    for (std::size_t index = 1; index < count; ++index)
    {
        if (static_cast<float>(levels[index]) < level)
            continue;
        const auto low = static_cast<float>(levels[index - 1]);
        const auto high = static_cast<float>(levels[index]);
        // Lower stops were skipped, so level lies above low and at most at high. For levels 0, 5,
        // 10 at x 0, 100, 250, level 7 gives t = 0.4 and x = 100 + 0.4 * 150 = 160.
        const float t = low == high ? 0.0f : std::clamp((level - low) / (high - low), 0.0f, 1.0f);
        return xs[index - 1] + t * (xs[index] - xs[index - 1]);
    }
    return xs[count - 1];
}

std::pair<float, float> CoralGardenBannerPresenter::TrackRange(const std::optional<CoralGardenSnapshot>& snapshot,
                                                               std::span<const CoralGardenBannerSlotModel> window,
                                                               std::span<const float> markerXs, float hiddenLeft,
                                                               float hiddenRight)
{
    const std::size_t count = std::min(window.size(), markerXs.size());
    // Only the last visible marker is compared with the top level. While more chests lie beyond
    // the strip, the track runs on to hiddenRight, so it does not seem to end at that marker.
    if (snapshot && count > 0 && window[count - 1].Level == snapshot->MaxLevel)
        return {hiddenLeft, markerXs[count - 1]};
    return {hiddenLeft, hiddenRight};
}

float CoralGardenParallax::ForegroundOffset(float progress, float scrollSpan)
{
    return std::clamp(progress, 0.0f, 1.0f) * std::max(0.0f, scrollSpan);
}

float CoralGardenParallax::MidOffset(float progress, float midHeight, float viewportHeight, float foregroundScrollSpan)
{
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    // With a midground of 3000, a viewport of 1920 and a foreground span of 2000, progress 0.5
    // gives min(540, 1000) = 540. A foreground span of 800 would hold it to 400. Layers shorter
    // than the viewport do not move, since negative spans become 0.
    return std::min(clamped * std::max(0.0f, midHeight - viewportHeight),
                    clamped * std::max(0.0f, foregroundScrollSpan));
}

CoralGardenTowerLayout::CoralGardenTowerLayout(int rewardCount, float viewportHeight)
    : _rewardCount(rewardCount), _viewportHeight(viewportHeight)
{
    // PlatformY depends on this: with no rewards its clamp would have an upper bound below the
    // lower one.
    if (rewardCount < 1)
        throw RangeError("rewardCount");
    // Three rewards give 548 + 3 * 694 + 434 = 3064, which leaves 1144 to scroll in a viewport of
    // 1920.
    _totalHeight = Base + Unit * static_cast<float>(rewardCount) + Cap;
    _scrollSpan = std::max(0.0f, _totalHeight - viewportHeight);
}

float CoralGardenTowerLayout::PlatformY(int rewardIndex) const
{
    // Platforms stand at 668, 1362, 2056 and so on; an index out of range gets the nearest
    // platform.
    return Base + PlatformOffsetInUnit + Unit * static_cast<float>(std::clamp(rewardIndex, 0, _rewardCount - 1));
}

// Progress is a share of the top platform's height, not of the levels, so it matches the platforms
// even when the reward levels are unevenly spaced. Expects one level per reward, in ascending
// order.
float CoralGardenTowerLayout::ProgressForLevel(float level, std::span<const int> rewardLevels) const
{
    if (rewardLevels.empty())
        return 0.0f;
    const float top = PlatformY(_rewardCount - 1);
    if (std::abs(top) < 1e-6f || level >= static_cast<float>(rewardLevels.back()))
        return 1.0f;
    if (level <= 0.0f)
        return 0.0f;
    // Stays -1 below the first reward; the climb then starts from height 0 at level 0.
    int below = -1;
    for (int index = 0; index < CountOf(rewardLevels); ++index)
    {
        if (static_cast<float>(rewardLevels[index]) <= level)
            below = index;
    }
    const int next = std::min(below + 1, CountOf(rewardLevels) - 1);
    const float fromY = below >= 0 ? PlatformY(below) : 0.0f;
    const float fromLevel = below >= 0 ? static_cast<float>(rewardLevels[below]) : 0.0f;
    const float toY = PlatformY(next);
    const auto toLevel = static_cast<float>(rewardLevels[next]);
    const float t =
        toLevel - fromLevel <= 0.0f ? 1.0f : std::clamp((level - fromLevel) / (toLevel - fromLevel), 0.0f, 1.0f);
    // With rewards at levels 5, 10 and 20, level 7 is 0.4 of the way from 668 to 1362, so 945.6 /
    // 2056 is about 0.46.
    return std::clamp((fromY + (toY - fromY) * t) / top, 0.0f, 1.0f);
}

// Like the other factories, sets only what its kind uses and leaves the rest at the defaults. A
// clip gets no duration, so a plan's length has to come from elsewhere.
CoralGardenStep CoralGardenStep::Play(float at, std::string animation, bool loop)
{
    return {.Kind = CoralGardenStepKind::PlaySubmarine, .At = at, .Animation = std::move(animation), .Loop = loop};
}

CoralGardenStep CoralGardenStep::Move(float at, float duration, float fromLevel, float toLevel)
{
    return {.Kind = CoralGardenStepKind::MoveDisplayLevel,
            .At = at,
            .Duration = duration,
            .FromLevel = fromLevel,
            .ToLevel = toLevel};
}

CoralGardenStep CoralGardenStep::Tilt(float at, float duration, float degrees)
{
    return {.Kind = CoralGardenStepKind::TiltSubmarine, .At = at, .Duration = duration, .Degrees = degrees};
}

CoralGardenStep CoralGardenStep::StartWobble(float at, float centerDegrees)
{
    // Degrees is the angle the wobble swings around, not its width.
    return {.Kind = CoralGardenStepKind::StartSubmarineWobble, .At = at, .Degrees = centerDegrees};
}

CoralGardenStep CoralGardenStep::Open(float at, float duration, int rewardIndex)
{
    return {.Kind = CoralGardenStepKind::OpenChest, .At = at, .Duration = duration, .RewardIndex = rewardIndex};
}

CoralGardenStep CoralGardenStep::Fly(float at, int rewardIndex)
{
    return {.Kind = CoralGardenStepKind::FlyReward, .At = at, .RewardIndex = rewardIndex};
}

CoralGardenStep CoralGardenStep::Sound(float at, CoralGardenSfxKind sfx)
{
    return {.Kind = CoralGardenStepKind::Sfx, .At = at, .Sfx = sfx};
}

std::vector<CoralGardenStep> CoralGardenChoreographer::Ordered(std::vector<CoralGardenStep> steps)
{
    // Stability matters: steps with the same time run in the order the plan lists them, such as
    // the clip, the sound and the move at 0.
    std::ranges::stable_sort(steps, {}, &CoralGardenStep::At);
    return steps;
}

// The plan follows from the two levels alone; opening chests is planned separately by PlanClaims.
// Equal levels give an empty plan of length 0.
CoralGardenChoreography CoralGardenChoreographer::Plan(int fromLevel, int toLevel,
                                                       std::span<const CoralGardenChestSnapshot>, int)
{
    if (fromLevel == toLevel)
        return {};
    return fromLevel < toLevel ? PlanRise(fromLevel, toLevel) : PlanSink(fromLevel, toLevel);
}

CoralGardenChoreography CoralGardenChoreographer::PlanRise(int fromLevel, int toLevel)
{
    using namespace CoralGardenPresentationTiming;
    // Time grows with distance within limits: 3 levels would take 0.36 and are raised to 0.6, 10
    // take 1.2, and 30 would take 3.6 and are cut to 2.4.
    const float duration = std::clamp(static_cast<float>(toLevel - fromLevel) * RisePerLevel, RiseMin, RiseMax);
    return {Ordered({CoralGardenStep::Play(0, "C_Success", true), CoralGardenStep::Sound(0, CoralGardenSfxKind::Rise),
                     CoralGardenStep::Move(0, duration, static_cast<float>(fromLevel), static_cast<float>(toLevel)),
                     CoralGardenStep::Play(duration, "C_Idle", true)}),
            duration};
}

// A fall takes the same time from any height. The move and the tilt end together, and the wobble
// then starts around the angle the tilt reached, so the submarine does not jump. The total adds
// LandedHold, giving 1.25, so that the landing stays in view for a moment.
CoralGardenChoreography CoralGardenChoreographer::PlanSink(int fromLevel, int toLevel)
{
    using namespace CoralGardenPresentationTiming;
    return {Ordered({CoralGardenStep::Play(0, "C_Fail", false), CoralGardenStep::Sound(0, CoralGardenSfxKind::Sink),
                     CoralGardenStep::Move(0, SinkDuration, static_cast<float>(fromLevel), static_cast<float>(toLevel)),
                     CoralGardenStep::Tilt(0, SinkDuration, LandedTiltDegrees),
                     CoralGardenStep::StartWobble(SinkDuration, LandedTiltDegrees)}),
            SinkDuration + LandedHold};
}

CoralGardenChoreography CoralGardenChoreographer::PlanClaims(std::span<const int> rewardIndexes)
{
    using namespace CoralGardenPresentationTiming;
    if (rewardIndexes.empty())
        return {};
    std::vector<CoralGardenStep> steps;
    // All chests open at 0 and all rewards fly at 0.333, so the plan lasts as long for five chests
    // as for one. Two chests give nine steps: four for each and a single idle clip.
    for (const int index : rewardIndexes)
    {
        steps.push_back(CoralGardenStep::Open(0, ChestOpen, index));
        steps.push_back(CoralGardenStep::Sound(0, CoralGardenSfxKind::ChestOpen));
        steps.push_back(CoralGardenStep::Fly(ChestOpen, index));
        steps.push_back(CoralGardenStep::Sound(ChestOpen, CoralGardenSfxKind::RewardClaimed));
    }
    steps.push_back(CoralGardenStep::Play(ChestOpen, "C_Idle", true));
    // The flights, their sounds and the idle clip start exactly at the total duration, so a player
    // must still run steps whose time equals the end.
    return {Ordered(std::move(steps)), ChestOpen};
}
} // namespace Pourwell::CoralGarden

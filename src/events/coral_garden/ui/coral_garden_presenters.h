#pragma once

#include "base/enum.h"
#include "events/coral_garden/coral_garden_snapshot.h"
#include "simulation/items/diru_item_type.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The pure rules behind the tower's screens: what they show for a snapshot, and when they open.
namespace Pourwell::CoralGarden
{
POURWELL_ENUM(CoralGardenMarkerKind, Locked, Reached, Claimed);

/// The look of a chest: its colour, and whether it stands open.
struct CoralGardenChestVisual
{
    std::string SkinName;
    std::string AnimationName;
    CoralGardenMarkerKind Marker = CoralGardenMarkerKind::Locked;

    static CoralGardenChestVisual For(const CoralGardenChestSnapshot& chest);
    static std::string SkinNameFor(CoralGardenChestColor color);
};

struct CoralGardenIconPresentation
{
    bool IsVisible = false;
    bool ShowsRedDot = false;
    std::string RemainingLabel;
    bool IsLocked = false;
};

namespace CoralGardenIconPresenter
{
CoralGardenIconPresentation Present(const std::optional<CoralGardenSnapshot>& snapshot);
} // namespace CoralGardenIconPresenter

namespace CoralGardenStartPopupPolicy
{
bool ShouldShow(const std::optional<CoralGardenSnapshot>& snapshot);
bool HasStarted(const CoralGardenSnapshot& snapshot);
} // namespace CoralGardenStartPopupPolicy

namespace CoralGardenLobbyRouting
{
bool ShouldAutoOpenStart(const std::optional<CoralGardenSnapshot>& snapshot);
bool ShouldAutoOpenClaimablePanel(const std::optional<CoralGardenSnapshot>& snapshot);
} // namespace CoralGardenLobbyRouting

POURWELL_ENUM(CoralGardenTooltipIcon, Gold, UnlimitedHeart, Item);

struct CoralGardenTooltipEntry
{
    CoralGardenTooltipIcon Icon = CoralGardenTooltipIcon::Gold;
    Core::DiruItemType Item = Core::DiruItemType::None;
    std::string Label;
};

/// Either a message or the entries, never both.
struct CoralGardenTooltipContent
{
    std::optional<std::string> Message;
    std::vector<CoralGardenTooltipEntry> Entries;

    bool IsMessage() const { return Message.has_value(); }
};

namespace CoralGardenChestTooltip
{
std::string ClaimedMessage();
std::string EmptyRewardMessage();
CoralGardenTooltipContent Compose(const Reward& reward, bool claimed);
/// "2h" for whole hours, else "90m".
std::string FormatMinutes(int minutes);
} // namespace CoralGardenChestTooltip

struct CoralGardenBannerPresentation
{
    bool IsVisible = false;
    std::string RemainingLabel;
};

struct CoralGardenBannerSlotModel
{
    int Level = 0;
    CoralGardenMarkerKind Marker = CoralGardenMarkerKind::Locked;

    bool operator==(const CoralGardenBannerSlotModel&) const = default;
};

namespace CoralGardenBannerPresenter
{
CoralGardenBannerPresentation Present(const std::optional<CoralGardenSnapshot>& snapshot, bool isCoralGardenRun);
/// The markers on the strip: the start, then the chests, from the player's stop on, never short at the top.
std::vector<CoralGardenBannerSlotModel> Window(const std::optional<CoralGardenSnapshot>& snapshot, int slotCount);
/// The x of a level, which may be fractional, piecewise linear through the markers.
float SlotX(float level, std::span<const int> levels, std::span<const float> xs);
/// The track's left and right ends: it ends at the top chest when that is on the strip.
std::pair<float, float> TrackRange(const std::optional<CoralGardenSnapshot>& snapshot,
                                   std::span<const CoralGardenBannerSlotModel> window, std::span<const float> markerXs,
                                   float hiddenLeft, float hiddenRight);
} // namespace CoralGardenBannerPresenter

/// The height of the tower and where its platforms stand.
class CoralGardenTowerLayout
{
public:
    static constexpr float Base = 548.0f;
    static constexpr float Unit = 694.0f;
    static constexpr float Cap = 434.0f;
    static constexpr float PlatformOffsetInUnit = 120.0f;

    /// A reward count below 1 throws RangeError.
    CoralGardenTowerLayout(int rewardCount, float viewportHeight);

    float BaseHeight() const { return Base; }
    float UnitHeight() const { return Unit; }
    float CapHeight() const { return Cap; }
    int UnitCount() const { return _rewardCount; }
    float ViewportHeight() const { return _viewportHeight; }
    float TotalHeight() const { return _totalHeight; }
    float ScrollSpan() const { return _scrollSpan; }
    float PlatformY(int rewardIndex) const;
    float ProgressForLevel(float level, std::span<const int> rewardLevels) const;

private:
    int _rewardCount;
    float _viewportHeight;
    float _totalHeight;
    float _scrollSpan;
};

/// How far the tower's layers scroll for a progress from the bottom (0) to the top (1) of the tower.
namespace CoralGardenParallax
{
inline constexpr float DefaultMidHeightRatio = 0.5f;

float ForegroundOffset(float progress, float scrollSpan);
/// The midground travels its own extra height over the whole scroll, never faster than the foreground.
float MidOffset(float progress, float midHeight, float viewportHeight, float foregroundScrollSpan);
} // namespace CoralGardenParallax

POURWELL_ENUM(CoralGardenStepKind, PlaySubmarine, MoveDisplayLevel, TiltSubmarine, StartSubmarineWobble, OpenChest,
              FlyReward, Sfx);
POURWELL_ENUM(CoralGardenSfxKind, None, Rise, Sink, ChestOpen, RewardClaimed);

/// One timed step of a choreography; what a kind does not use stays empty.
struct CoralGardenStep
{
    CoralGardenStepKind Kind = CoralGardenStepKind::PlaySubmarine;
    float At = 0.0f;
    float Duration = 0.0f;
    std::string Animation;
    bool Loop = false;
    float FromLevel = 0.0f;
    float ToLevel = 0.0f;
    float Degrees = 0.0f;
    int RewardIndex = 0;
    CoralGardenSfxKind Sfx = CoralGardenSfxKind::None;

    static CoralGardenStep Play(float at, std::string animation, bool loop);
    static CoralGardenStep Move(float at, float duration, float fromLevel, float toLevel);
    static CoralGardenStep Tilt(float at, float duration, float degrees);
    static CoralGardenStep StartWobble(float at, float centerDegrees);
    static CoralGardenStep Open(float at, float duration, int rewardIndex);
    static CoralGardenStep Fly(float at, int rewardIndex);
    static CoralGardenStep Sound(float at, CoralGardenSfxKind sfx);
};

struct CoralGardenChoreography
{
    std::vector<CoralGardenStep> Steps;
    float TotalDuration = 0.0f;

    bool IsEmpty() const { return Steps.empty(); }
};

namespace CoralGardenPresentationTiming
{
/// The lengths of the submarine's clips "C_Idle", "C_Success" and "C_Fail"; the plans do not wait on them.
inline constexpr float SubmarineIdle = 1.333f;
inline constexpr float SubmarineSuccess = 1.333f;
inline constexpr float SubmarineFail = 1.0f;
inline constexpr float ChestOpen = 0.333f;
inline constexpr float RisePerLevel = 0.12f;
inline constexpr float RiseMin = 0.6f;
inline constexpr float RiseMax = 2.4f;
inline constexpr float SinkDuration = 1.0f;
inline constexpr float CameraFollowDelay = 0.25f;
inline constexpr float LandedHold = 0.25f;
inline constexpr float LandedTiltDegrees = -22.0f;
inline constexpr float LandedWobbleAmplitudeDegrees = 3.0f;
inline constexpr float LandedWobblePeriod = 1.2f;
} // namespace CoralGardenPresentationTiming

namespace CoralGardenChoreographer
{
CoralGardenChoreography Plan(int fromLevel, int toLevel, std::span<const CoralGardenChestSnapshot> chests,
                             int checkpointLevel);
CoralGardenChoreography PlanRise(int fromLevel, int toLevel);
CoralGardenChoreography PlanSink(int fromLevel, int toLevel);
CoralGardenChoreography PlanClaims(std::span<const int> rewardIndexes);
/// Stable by At.
std::vector<CoralGardenStep> Ordered(std::vector<CoralGardenStep> steps);
} // namespace CoralGardenChoreographer
} // namespace Pourwell::CoralGarden

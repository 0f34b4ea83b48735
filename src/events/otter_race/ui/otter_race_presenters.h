#pragma once

#include "events/otter_race/otter_race_snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace Pourwell::OtterRace
{
// What the race's screens show of a snapshot. Pure: they hold nothing and read no clock.

POURWELL_ENUM(OtterRaceActionKind, None, Start, Claim, Continue);
POURWELL_ENUM(OtterRaceTapTarget, None, StartPopup, Panel, RewardPopup);

/// The header and footer of the race panel.
struct OtterRacePanelPresentation
{
    std::string StageLabel;
    int ChestIndex = 0;
    std::string RemainingLabel;
    std::string Notice;
    OtterRaceActionKind Action = OtterRaceActionKind::None;
    std::string ActionLabel;
    bool ShowsGiftBadge = false;
    /// The bot that won a lost race, else -1.
    int WinnerLane = -1;
    int TargetWins = 0;
    /// The stage whose reward a claim takes, else -1.
    int ClaimStage = -1;
};

namespace OtterRacePanelPresenter
{
OtterRacePanelPresentation Present(const std::optional<OtterRaceSnapshot>& snapshot);
int FindWinnerLane(const OtterRaceSnapshot& snapshot);
std::string NoticeBeat(int targetWins);
} // namespace OtterRacePanelPresenter

/// What the lobby's race icon shows.
struct OtterRaceIconPresentation
{
    bool IsVisible = false;
    bool IsLocked = false;
    bool ShowsRedDot = false;
    std::string RemainingLabel;
    std::string RankLabel;
    bool RankDropped = false;
};

namespace OtterRaceIconPresenter
{
OtterRaceIconPresentation Present(const std::optional<OtterRaceSnapshot>& snapshot);
} // namespace OtterRaceIconPresenter

/// Where a tap on the icon leads, and what the lobby opens by itself on entry.
namespace OtterRaceLobbyRouting
{
bool ShouldAutoOpenStart(const std::optional<OtterRaceSnapshot>& snapshot);
bool ShouldAutoOpenPanel(const std::optional<OtterRaceSnapshot>& snapshot);
/// The wins last shown differ from the present ones.
bool HasPendingDelta(const std::optional<OtterRaceSnapshot>& snapshot);
/// A stage of an earlier race whose reward waits; -1 for none.
int ClaimStage(const std::optional<OtterRaceSnapshot>& snapshot);
OtterRaceTapTarget TapTarget(const std::optional<OtterRaceSnapshot>& snapshot);
} // namespace OtterRaceLobbyRouting

/// One racer's card on the stage-cleared board.
struct OtterRaceBoardCardModel
{
    int Lane = 0;
    bool IsPlayer = false;
    std::string Name;
    std::string AvatarId;
    std::string FrameId;
    int Wins = 0;
    int Target = 0;
    int RankBefore = 1;
    int RankAfter = 1;

    std::string ProgressLabel() const;
};

struct OtterRaceBoardPresentation
{
    bool IsVisible = false;
    std::string RemainingLabel;
    std::vector<OtterRaceBoardCardModel> Cards;
    std::vector<int> PreviousWins;
    std::vector<int> CurrentWins;
};

namespace OtterRaceBoardPresenter
{
OtterRaceBoardPresentation Present(const std::optional<OtterRaceSnapshot>& snapshot);
} // namespace OtterRaceBoardPresenter

/// Where the card of each rank stands on the board: the first at the right edge, the fifth at the left.
namespace OtterRaceBoardLayout
{
inline constexpr float DesignWidth = 1080.0f;
inline constexpr float DefaultCardWidth = 176.0f;
inline constexpr float DefaultLeftPadding = 25.0f;
inline constexpr float DefaultRightPadding = 100.0f;
inline constexpr float Xs[] = {380.0f, 190.0f, 0.0f, -190.0f, -380.0f};

int ClampRank(int rank);
/// On the design scale.
float SlotX(int rank);
float SlotX(int rank, float width, float cardWidth, float leftPadding, float rightPadding);
/// Carries an x of the design scale onto a board of that width.
float AdaptDesignX(float designX, float width, float cardWidth, float leftPadding, float rightPadding);
} // namespace OtterRaceBoardLayout
} // namespace Pourwell::OtterRace

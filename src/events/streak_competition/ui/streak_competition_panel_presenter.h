#pragma once

#include "base/vectors.h"

#include <cstdint>
#include <string>

namespace Pourwell::StreakCompetition
{
/// The header texts of the competition panel.
struct StreakCompetitionPanelPresentation
{
    std::string LevelsLabel;
    std::string TimerLabel;
    std::string RemainingLabel;
    std::string SurvivorLabel;
};

/// The competition panel's rules and layout numbers: its header, how many rivals stand at a step, which tubes take a
/// tap, and where each profile stands and falls. Slot -1 is the player, slots 0 and up the representatives.
namespace StreakCompetitionPanelPresenter
{
inline constexpr Vec2 DefaultTubeSize{360.0f, 230.0f};
inline constexpr Vec2 DefaultTubeTargetPosition{-20.0f, 70.0f};
inline constexpr float TubeCrowdCenterRatio = 0.05f;
inline constexpr float TubeSideColumnRatio = 0.24f;
inline constexpr float TubeInnerColumnRatio = 0.13f;
inline constexpr float TubeBackRowRatio = 0.24f;
inline constexpr float TubeMiddleRowRatio = 0.02f;
inline constexpr float TubeFrontRowRatio = -0.19f;
inline constexpr float TubeDescriptionOverlap = 2.0f;
inline constexpr int PlayerSlot = -1;

StreakCompetitionPanelPresentation Present(int winCount, int maxWins, int survivorCount, std::int64_t remainingSeconds);
/// One representative fewer for each completed step.
int VisibleRepresentativeCount(int capacity, int completedSteps);
/// Only the tubes not yet passed.
bool IsTubeTapAllowed(int tubeIndex, int winCount);
/// On top of the tube, overlapping it a little.
Vec2 TubeDescriptionPosition(Vec2 tubePosition, float tubeHeight, float descriptionHeight);
Vec2 DropDirection(int directionIndex);
bool CanStartPendingPresentation(bool openedFromLobby, bool openComplete, bool isTopVisible);
template <typename T>
const T& SelectRewardSignSprite(bool isDoubleReward, const T& normal, const T& doubled)
{
    return isDoubleReward ? doubled : normal;
}
Vec2 StartProfileOffset(int slot);
/// From a step's target, wherever it lies in its tube.
Vec2 TubeProfileOffset(int slot, Vec2 tubeSize, Vec2 targetPosition);
Vec2 ProfileOffset(int slot, int step);
} // namespace StreakCompetitionPanelPresenter
} // namespace Pourwell::StreakCompetition

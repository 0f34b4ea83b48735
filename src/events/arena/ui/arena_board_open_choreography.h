#pragma once

#include "base/enum.h"
#include "events/common/ui/panel_open_step.h"

#include <vector>

namespace Pourwell::Arena
{
/// What the board panel's opening animates.
POURWELL_ENUM(ArenaBoardOpenPart, Header, List, Trophy, Timer, Star, Row);

/// One piece's entrance; its index is the star's or the row's.
using ArenaBoardOpenStep = PanelOpenStep<ArenaBoardOpenPart>;

/// The timing of the board panel's opening, in seconds from its start.
namespace ArenaBoardOpenChoreography
{
inline constexpr float HeaderAt = 0.0f;
inline constexpr float HeaderDuration = 0.35f;
inline constexpr float HeaderOffsetY = 320.0f;
inline constexpr float ListAt = 0.06f;
inline constexpr float ListDuration = 0.35f;
inline constexpr float ListOffsetY = -260.0f;
inline constexpr float TrophyAt = 0.16f;
inline constexpr float TrophyDuration = 0.36f;
inline constexpr float TrophyFromScale = 0.5f;
inline constexpr float TimerAt = 0.3f;
inline constexpr float TimerDuration = 0.25f;
inline constexpr float TimerFromScale = 0.6f;
inline constexpr float StarAt = 0.36f;
inline constexpr float StarStep = 0.06f;
inline constexpr float StarDuration = 0.3f;
inline constexpr float StarFromScale = 0.0f;
inline constexpr float RowAt = 0.3f;
inline constexpr float RowStep = 0.05f;
inline constexpr float RowDuration = 0.25f;
inline constexpr float RowFromScale = 0.85f;
/// Rows after these all start together.
inline constexpr int MaxStaggeredRows = 7;
inline constexpr float CloseDuration = 0.2f;

/// The header, the list, the trophy, the timer, each star, then the rows.
std::vector<ArenaBoardOpenStep> Plan(int starCount, int rowCount);
std::vector<ArenaBoardOpenStep> Rows(int rowCount);
/// The latest end of the steps; 0 without any.
float TotalDuration(const std::vector<ArenaBoardOpenStep>& steps);
} // namespace ArenaBoardOpenChoreography
} // namespace Pourwell::Arena

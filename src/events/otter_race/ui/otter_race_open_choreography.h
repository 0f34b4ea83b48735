#pragma once

#include "base/enum.h"
#include "events/common/ui/panel_open_step.h"

#include <vector>

namespace Pourwell::OtterRace
{
POURWELL_ENUM(OtterRaceOpenPart, Header, Track, Footer, Racer);

/// One part of the race panel's opening: it comes in from its offset, or a racer grows from its scale; a racer's index
/// is its lane.
using OtterRaceOpenStep = PanelOpenStep<OtterRaceOpenPart>;

/// The order in which the race panel's parts come in as it opens: the header, the track, the racers one after another
/// and the footer.
namespace OtterRaceOpenChoreography
{
inline constexpr float HeaderAt = 0.0f;
inline constexpr float HeaderDuration = 0.35f;
inline constexpr float HeaderOffsetY = 320.0f;
inline constexpr float TrackAt = 0.06f;
inline constexpr float TrackDuration = 0.35f;
inline constexpr float TrackOffsetY = -260.0f;
inline constexpr float RacerAt = 0.18f;
inline constexpr float RacerStep = 0.05f;
inline constexpr float RacerDuration = 0.32f;
inline constexpr float RacerFromScale = 0.6f;
inline constexpr float FooterAt = 0.22f;
inline constexpr float FooterDuration = 0.3f;
inline constexpr float FooterOffsetY = -220.0f;
inline constexpr float CloseDuration = 0.2f;

std::vector<OtterRaceOpenStep> Plan(int laneCount);
/// When the last part has come in; 0 for none.
float TotalDuration(const std::vector<OtterRaceOpenStep>& steps);
} // namespace OtterRaceOpenChoreography
} // namespace Pourwell::OtterRace

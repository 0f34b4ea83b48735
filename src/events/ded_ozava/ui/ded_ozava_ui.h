#pragma once

#include "app/settings/audio_library.h"
#include "base/enum.h"
#include "engine/scene/ref.h"
#include "events/ded_ozava/ded_ozava_snapshot.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Pourwell::DedOzava
{
class DedOzavaInfoPopup;
class DedOzavaMainPopup;
class DedOzavaRewardPopup;
class DedOzavaStartPopup;

using OptionalSnapshot = std::optional<DedOzavaSnapshot>;

/// The one way the race's screens play their sounds: a second request for the same sound in one frame is dropped, so
/// that pieces that react to one change play it once.
namespace DedOzavaSfx
{
/// How late the reward popup may still play a sound that it scheduled.
inline constexpr float LateTolerance = 0.15f;
void Play(AudioLibrarySounds sound);
} // namespace DedOzavaSfx

/// Which popup a tap, or the end of a popup, leads to.
POURWELL_ENUM(DedOzavaTapTarget, None, Start, Main, End, Reward);

namespace DedOzavaLobbyRouting
{
DedOzavaTapTarget TapTarget(const OptionalSnapshot& snapshot);
/// The target, and the milestone of a Reward target (else -1).
std::pair<DedOzavaTapTarget, int> Next(const OptionalSnapshot& snapshot);
/// -1 without one.
int FirstClaimable(const OptionalSnapshot& snapshot);
bool ShouldAutoOpenIntro(const OptionalSnapshot& snapshot);
bool ShouldAutoOpenResult(const OptionalSnapshot& snapshot);
} // namespace DedOzavaLobbyRouting

/// Where the race's popups are opened, and the snapshot read for them without throwing.
namespace DedOzavaUiActions
{
/// None when it cannot be read, which is logged.
OptionalSnapshot TrySnapshot();
void TryMarkRedDotSeen();
Ref<DedOzavaStartPopup> OpenStart();
Ref<DedOzavaMainPopup> OpenMain();
Ref<DedOzavaInfoPopup> OpenInfo();
Ref<DedOzavaRewardPopup> OpenReward(int milestone);
/// The matching popup of the round that has just started, or the main popup when that cannot open.
void OpenMatchingThenMain(const DedOzavaSnapshot& started);
void Open(DedOzavaTapTarget target, int milestone);
void OpenNext(const OptionalSnapshot& after);
} // namespace DedOzavaUiActions

/// The texts and small numbers that the icon and the popups show.
namespace DedOzavaUiPresenter
{
std::string IntroDescription();
std::string EndedDescription();
std::string EndedLabel();
std::string SearchingLabel();
std::string Remaining(const OptionalSnapshot& snapshot);
std::string IconRemaining(const OptionalSnapshot& snapshot);
std::string Description(const OptionalSnapshot& snapshot);
std::string MatchingDescription(const OptionalSnapshot& snapshot);
std::string EndButtonLabel(const OptionalSnapshot& snapshot);
/// "R" and the round while one is played or its result waits.
std::string IconBadge(const OptionalSnapshot& snapshot);
bool ShowsRedDot(const OptionalSnapshot& snapshot);
float FishFill(int fish, int target);
/// "{0}/{1}".
std::string FishLabel(int fish, int target);
/// The bar reaches a chest's position exactly when the wins reach its threshold, and moves linearly between chests.
float MilestoneFill(int wins, std::span<const int> thresholds, std::span<const float> positions);
/// Chosen from the nickname, so that the same rival always wears the same skin.
std::optional<std::string> RivalSkin(std::string_view nickname, std::span<const std::string> skins);
std::vector<std::string> RivalSkins(std::span<const std::string> skins, std::string_view playerSkin);
std::string PlayerSkin(std::string_view lobbySkin, std::span<const std::string> skins, std::string_view fallback);
} // namespace DedOzavaUiPresenter
} // namespace Pourwell::DedOzava

#pragma once

#include "base/enum.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/task.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::Lobby
{
/// The popups that may open by themselves on entering the lobby, in the order in which they are tried.
POURWELL_ENUM(LobbyEntryPopup, PlayRewardNotice, FreeCashUnlock, ArenaResult, LastStageNotice, StreakPresentation,
              HalloweenPack, ChristmasPack, BlackFriday, SeasonGift, SupplyDrop, StreakCompetitionStart,
              SeasonPassNotice, EndlessTreasure, CoralGarden, OtterRace, DedOzava, LeaderboardResult, LeaderboardInfo,
              DailyDelivery, DailyReward, FreeCash, StarterPack, MessageBottle, ReviewPrompt, NoAds);

/// What a stage can earn for the side icons, in the order in which the gains start.
POURWELL_ENUM(LobbyIconItem, ArenaMedal, RuruzuzaZirurGauge, DedOzavaFish, SeasonPassKeys, CoralProgress);

/// How a feature shows a gain on its icon.
struct LobbyIconGain
{
    std::function<bool()> isPending;
    std::function<Task<>(std::stop_token)> play;
    /// Logs a failure of the play, which the lobby then passes over.
    std::function<void(const std::exception& error)> logFailure;
};

/// A feature's page behind one of the lobby's tabs.
struct LobbyTabPage
{
    /// The tab's index in the lobby's bar.
    int index = 0;
    /// Fills the page, which covers the whole screen.
    std::function<void(UiRect& panel)> build;
    /// Once for each lobby, when its tab bar stands: the page that `build` filled and the tab's button.
    std::function<void(UiRect& page, UiRect& button)> bind;
    /// Each time the tab is selected, by the player or by the lobby.
    std::function<void()> selected;
    /// When the lobby that bound it goes; it undoes what `bind` did.
    std::function<void()> unbind;
};

/// What a feature may ask of the lobby that is shown. The lobby sets these when it is built; without a lobby they do
/// nothing.
struct LobbyControls
{
    /// Shows the page behind one of the lobby's tabs without animation, as the lobby does by itself.
    std::function<void(int index)> selectTab;
    /// Moves the player to one of the lobby's tabs as a tap on its button does: with the slide, and heard as the
    /// player's own choice.
    std::function<void(int index)> selectTabFromUser;
    /// Asks the features again for the play button's words, after a feature's state has changed.
    std::function<void()> refreshPlayButton;
    /// Whether the player is looking at the home page with its entry popups done and nothing open over it.
    std::function<bool()> isHomeIdle;

    /// The same, and false while no lobby is shown.
    bool IsHomeIdleNow() const { return isHomeIdle && isHomeIdle(); }

    static LobbyControls& Current() { return EngineState<LobbyControls>(); }
};

/// What a feature shows in the lobby. The lobby builds and asks these in the order of registration; the entry
/// router decides on the popups' order, budget and timing.
struct LobbyPresence
{
    /// For the log.
    std::string name;
    /// Builds its icon in the lobby's column of event icons, once for each lobby. The icon hides itself while it has
    /// nothing to show.
    std::function<void(UiRect& column)> buildSideIcon;
    /// Builds scenery of its own over the home page's, once for each lobby. It shows itself only while it applies.
    std::function<void(UiRect& page)> buildBackdrop;
    std::optional<LobbyTabPage> tab;
    /// Each answers whether it opened something.
    std::map<LobbyEntryPopup, std::function<bool()>> popups;
    /// How the log calls a popup of these whose failure is skipped. The failure of one without a name ends the
    /// presentations.
    std::map<LobbyEntryPopup, std::string> skippedPopupNames;
    std::map<LobbyIconItem, LobbyIconGain> gains;
    /// While one of these holds, the lobby takes no touches and the next popup waits.
    std::vector<std::function<bool()>> flights;
    /// While one of these holds, the lobby takes no touches.
    std::vector<std::function<bool()>> gaugeAnimations;
    /// Brings the feature and its icon up to date on entering the lobby, before anything is presented.
    std::function<void()> sync;
    /// The sync runs also whenever the game comes back to the front while the lobby is shown.
    bool syncOnFocus = false;
    /// Answers a press of the lobby's play button in place of the lobby, when it returns true.
    std::function<bool()> play;
    /// The play button's words while the feature takes the button; none leaves the lobby's own.
    std::function<std::optional<std::string>()> playLabel;
    /// Builds the feature's own face over each of the lobby's play buttons, once for each lobby. The face shows itself
    /// only while the feature takes the button.
    std::function<void(UiRect& button)> buildPlayButtonFace;
    /// While it holds, the lobby does not show its notice that the last main level has been cleared.
    std::function<bool()> skipsLastStageNotice;
    /// The home page has settled, with the home tab the current one: after the entry popups have been routed, and
    /// each time the last open panel or popup closes. Whether any is still open is passed along.
    std::function<void(bool anyUiOpen)> homeSettled;
};
} // namespace Pourwell::Lobby

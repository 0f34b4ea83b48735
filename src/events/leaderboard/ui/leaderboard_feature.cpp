/*
 * Hands the leaderboard's parts to the game's registries: save data, stage participant, lobby
 * presence, developer section and popups.
 */
#include "events/leaderboard/ui/leaderboard_feature.h"

#include "app/feature/feature_registry.h"
#include "events/common/ui/clear_ranking_popup.h"
#include "events/leaderboard/leaderboard_save_data.h"
#include "events/leaderboard/ui/leaderboard_dev_section.h"
#include "events/leaderboard/ui/leaderboard_lobby_presence.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "events/leaderboard/ui/leaderboard_stage_participant.h"
#include "ui/screen_templates.h"

namespace Pourwell::Leaderboard
{
void RegisterLeaderboardFeature()
{
    // The lobby presence is passed as a function and not called here, so nothing of the lobby is
    // built at this point.
    FeatureRegistry::Register("Leaderboard")
        .SaveRecord<LeaderboardSaveData>()
        .StageParticipant<LeaderboardStageParticipant>()
        .LobbyPresence(MakeLeaderboardLobbyPresence)
        .DevSection(DevSectionOf<LeaderboardDevSection>("리더보드"));
}

void RegisterLeaderboardScreens()
{
    // The lobby presence opens the reward and week-end popups by these same types.
    RegisterScreens<LeaderboardInfoPopup, LeaderboardRewardPopup, LeaderboardWeekEndPopup>();
    // The animation of a clear on the weekly room or the arena league.
    RegisterScreens<ClearRanking::ClearRankingPopup>();
}
} // namespace Pourwell::Leaderboard

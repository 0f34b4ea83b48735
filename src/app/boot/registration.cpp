/*
 * Gathers the registrations of start-up into three calls, for screen templates, features and scene
 * builders. The first two mostly hand over to one function per module, while the third pairs scene
 * names with static build functions. Only the feature list checks whether it has already run, so
 * the other two repeat their registrations when called again.
 */
#include "app/boot/registration.h"

#include "account/ui/account_screens.h"
#include "app/boot/loading_scene.h"
#include "app/boot/play_scenes.h"
#include "app/feature/feature_registry.h"
#include "dev_menu/dev_menu_screens.h"
#include "events/achievements/achievements_feature.h"
#include "events/arena/ui/arena_feature.h"
#include "events/coral_garden/ui/coral_garden_feature.h"
#include "events/daily/ui/daily_feature.h"
#include "events/ded_ozava/ui/ded_ozava_feature.h"
#include "events/endless_treasure/ui/endless_treasure_feature.h"
#include "events/leaderboard/ui/leaderboard_feature.h"
#include "events/otter_race/ui/otter_race_feature.h"
#include "events/otter_race/ui/otter_race_screens.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_feature.h"
#include "events/season_pass/ui/season_pass_feature.h"
#include "events/season_pass/ui/season_pass_screens.h"
#include "events/streak_competition/ui/streak_competition_feature.h"
#include "events/streak_competition/ui/streak_competition_screens.h"
#include "freecash/ui/free_cash_feature.h"
#include "game_scene/ui/stage_screens.h"
#include "lobby/lobby_screens.h"
#include "mailbox/ui/mailbox_feature.h"
#include "store/play_rewards/play_reward_feature.h"
#include "store/ui/dev/offer_dev_sections.h"
#include "store/ui/store_screens.h"
#include "team/ui/team_feature.h"
#include "ui/scenes/scene_loader.h"
#include "ui/scenes/ui_diru_transition.h"
#include "ui/screen_templates.h"

namespace Pourwell
{
void RegisterAllScreens()
{
    // The transition is the one template registered here by its type; the others go through their
    // module's own function, so a new module's screens need a line below.
    RegisterScreens<UI_DiruTransition>();
    Account::RegisterAccountScreens();
    RegisterDevMenuScreens();
    Game::RegisterStageScreens();
    Lobby::RegisterLobbyScreens();
    Store::RegisterStoreScreens();
    Daily::RegisterDailyScreens();
    Leaderboard::RegisterLeaderboardScreens();
    Arena::RegisterArenaScreens();
    CoralGarden::RegisterCoralGardenScreens();
    RuruzuzaZirur::RegisterRuruzuzaZirurScreens();
    Mailbox::RegisterMailboxScreens();
    StreakCompetition::RegisterStreakCompetitionScreens();
    FreeCash::RegisterFreeCashScreens();
    EndlessTreasure::RegisterEndlessTreasureScreens();
    SeasonPass::RegisterSeasonPassScreens();
    Team::RegisterTeamScreens();
    OtterRace::RegisterOtterRaceScreens();
    DedOzava::RegisterDedOzavaScreens();
}

// An empty registry is taken as the sign that this has not run yet. It must therefore come before
// any other code adds a feature: a single entry already there would make the whole list be
// skipped.
void RegisterAllFeatures()
{
    // Once for the process: the registry outlives the engine's resets.
    if (!FeatureRegistry::Features().empty())
        return;
    // The stage records a clear and the save lists the records in this order, and the lobby builds the icons in it.
    StreakCompetition::RegisterStreakCompetitionFeature();
    CoralGarden::RegisterCoralGardenFeature();
    EndlessTreasure::RegisterEndlessTreasureFeature();
    OtterRace::RegisterOtterRaceFeature();
    DedOzava::RegisterDedOzavaFeature();
    RuruzuzaZirur::RegisterRuruzuzaZirurFeature();
    Leaderboard::RegisterLeaderboardFeature();
    Arena::RegisterArenaFeature();
    Daily::RegisterDailyFeature();
    FreeCash::RegisterFreeCashFeature();
    Mailbox::RegisterMailboxFeature();
    SeasonPass::RegisterSeasonPassFeature();
    Store::RegisterPlayRewardFeature();
    Store::RegisterOfferDevSections();
    Achievements::RegisterAchievementsFeature();
    Team::RegisterTeamFeature();
}

// The key is the enumerator's own name, taken from SceneName rather than typed as text, so
// renaming a value reaches the registration by itself. The Build functions are handed over
// uncalled.
void RegisterAllScenes()
{
    Scenes::Register(EnumName(SceneName::LoadingScene), LoadingScene::Build);
    Scenes::Register(EnumName(SceneName::GameScene), GameScene::Build);
    Scenes::Register(EnumName(SceneName::LobbyScene), LobbyScene::Build);
}
} // namespace Pourwell

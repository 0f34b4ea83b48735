/*
 * Adds a made-up feature and a made-up stage mode to the feature registry and checks that stages,
 * the lobby, the picture preload and the store call the hooks given there. The hooks leave their
 * traces in two places: counters in the player's save record, read through Record(), and
 * per-engine state for liveness, tab calls and the mode. Test classes register in their
 * constructors and unregister in their destructors, so a registration lasts for one test. A test
 * then drives the real scene or store and reads the traces, in several cases again after a
 * restart.
 */
#include "account/shell/review_prompt.h"
#include "app/boot/drawing_preload.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/render/preload.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "levels/model/level_json.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "lobby/ui/lobby_settings_popup.h"
#include "lobby/ui_lobby_scene.h"
#include "support/scenes/stage_test.h"
#include "support/services/store_test.h"
#include "team/ui/team_feature.h"
#include "ui/scenes/scene_loader.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/scenes/ui_diru_transition.h"

#include <gtest/gtest.h>

namespace Pourwell::Game
{
namespace
{
using namespace Core;

/// A feature that only the registry knows: every other file of the game stays as it is.
struct FixtureFeatureSaveData
{
    // The key of the record in the player's JSON. The stage test looks for it there as literal
    // text, so the two must change together.
    static constexpr std::string_view SaveKey = "fixtureFeature";

    int clears = 0;
    int purchases = 0;
    int lobbySyncs = 0;

    // The order counts: the stage test expects clears to be the first field after the opening
    // brace.
    POURWELL_JSON_FIELDS(clears, purchases, lobbySyncs)
};

// Looks the record up at each call instead of keeping a reference, so hooks and tests that run
// after a restart count in the record player data holds then.
FixtureFeatureSaveData& Record()
{
    return PlayerData::Feature<FixtureFeatureSaveData>();
}

class FixtureParticipant final : public StageParticipant
{
public:
    // Counts at one phase alone, so that a clear adds one however many phases are reported for it.
    // A stage that keeps no progress leaves the record as it was.
    void RecordClear(ClearPhase phase, StageContext& stage, StageClearRecord&) override
    {
        if (phase == ClearPhase::LiveEvents && stage.KeepsProgress())
            ++Record().clears;
    }

    // Takes a step of the exit chain that already exists and warns without condition, so the chain
    // has a warning whenever this participant is asked.
    std::optional<ExitStake> ExitStakeFor(StageContext&) override
    {
        return ExitStake{GameExitChainFactory::CoralGardenStep, {.shouldWarn = [] { return true; }}};
    }
};

// The icon's name is what the lobby test searches for in the right column, and the counter shows
// how often the lobby asked for a sync.
Lobby::LobbyPresence FixturePresence()
{
    return {.name = "Fixture",
            .buildSideIcon = [](UiRect& column) { column.CreateChild("FixtureIcon"); },
            .sync = [] { ++Record().lobbySyncs; }};
}

/// Whether the fixture is live for the player: its pictures are wanted only then.
struct FixtureLiveness
{
    bool isLive = false;
};

// Returns a reference, so a test starts or ends the fixture's event by assigning to the call.
bool& FixtureIsLive()
{
    return EngineState<FixtureLiveness>().isLive;
}

/// The one picture of the fixture's folder of drawings, which is read on another thread as a baked one is.
constexpr Color32 Coral{255, 127, 80, 255};

// The outer function hands out a decoder and the inner one makes the 4 by 4 bitmap, so no pixels
// exist until the decoder runs. The sprite's name starts with "fixture", the folder that
// RegisterFixtureFeature gives to Pictures; with another prefix the preload would not connect the
// picture with the feature.
TexturePtr FixturePicture()
{
    const auto reader = []() -> Texture::Decoder { return [] { return Bitmap(4, 4, Coral); }; };
    return Sprites::Generated("fixture/badge",
                              [&] {
                                  return Sprites::Create(
                                      Texture::CreateRead(4, 4, reader, TextureFilter::Smooth, TextureWrap::Clamp));
                              })
        ->texture;
}

// The name given here is the one the destructors pass to Unregister. The purchase handler claims a
// single product, and isWanted is a function, so a change of liveness takes effect without
// registering again.
void RegisterFixtureFeature()
{
    FeatureRegistry::Register("Fixture")
        .SaveRecord<FixtureFeatureSaveData>()
        .StageParticipant<FixtureParticipant>()
        .LobbyPresence(FixturePresence)
        .Pictures({.folders = {"fixture"}, .isWanted = [] { return FixtureIsLive(); }})
        .PurchaseHandler({.owns = [](Store::IAPProductID id) { return id == Store::IAPProductID::ktl_1000_coins; },
                          .record = [](Store::IAPProductID) { ++Record().purchases; }});
}

/// One block, which clears the board when it is dragged from (2, 0) to (2, 4).
LevelBuilder OneMove()
{
    // The art starts in column 2, the block's own column, so one straight upward drag is enough.
    LevelBuilder builder(6, 8);
    builder.Index(1).SolidArt({2, 6}, 2, ColorType::Red).Block(ColorType::Red, "O2", {2, 0});
    return builder;
}

// The base class is built first and destroyed last, so the feature is registered on a running test
// engine and removed before that engine goes.
class FixtureFeatureInStage : public StageTest
{
protected:
    FixtureFeatureInStage() { RegisterFixtureFeature(); }
    ~FixtureFeatureInStage() override { FeatureRegistry::Unregister("Fixture"); }
};

TEST_F(FixtureFeatureInStage, ItRecordsTheClearPutsItsStakeInTheChainAndIsSaved)
{
    Play(OneMove());
    EXPECT_TRUE(GameExitChainFactory::AnyWarns());

    Drag({2, 0}, {2, 4});
    ASSERT_TRUE(RunUntil([] { return Session().State().IsCleared(); }));
    EXPECT_EQ(Record().clears, 1);

    // The count is read again after the restart, so it has to come from the save and not from
    // memory.
    Restart();
    EXPECT_EQ(Record().clears, 1);
    EXPECT_NE(PlayerJson().find(R"("fixtureFeature":{"clears":1,)"), std::string::npos);
}

// The offers are marked as shown and the review prompt as given before the lobby is created,
// because Set() and the steps after it already run the lobby's entry.
TEST_F(FixtureFeatureInStage, ItShowsItsIconAndSyncsInTheLobby)
{
    PlayerData::SetClearLevel(20);
    Lobby::UI_LobbySidePromoIcons::MarkOffersShown();
    Preferences::SetInt(Account::ReviewPromptPolicy::PromptedPrefKey, Account::ReviewPromptPolicy::PromptGeneration);
    const Ref<Lobby::UI_LobbyScene> lobby = Templates::Instantiate<Lobby::UI_LobbyScene>("UI_LobbyScene");
    lobby->Set();
    Step(2);

    EXPECT_TRUE(lobby->Object().FindDescendant("RightColumn")->TryFindDescendant("FixtureIcon"));
    // Once as the lobby is built, and once more as its entry's router starts: with no curtain to wait for, at once.
    EXPECT_EQ(Record().lobbySyncs, 2);
}

// Follows one texture through a whole cycle: not read while the home page is busy, read and handed
// over once it is idle, kept after the event ends, let go behind the curtain, and read again. The
// preload task runs beside the test until its stop token is triggered.
TEST_F(FixtureFeatureInStage, ItsPicturesAreReadWhileItIsLiveOutsidePlayAndLetGoWhenItEnds)
{
    // Held for the whole test, so that what the preload hands over and lets go can be compared
    // with this very texture.
    const TexturePtr picture = FixturePicture();
    bool lobbyIsIdle = false;
    // The lambda reads the local flag at each call, so setting lobbyIsIdle later is enough to let
    // the preload go on.
    Lobby::LobbyControls::Current().isHomeIdle = [&] { return lobbyIsIdle; };
    std::stop_source exit;
    const Task<> preload = DrawingPreload::LiveFeaturePicturesAsync(exit.get_token());

    // While the player sees the screen, nothing is asked or read.
    FixtureIsLive() = true;
    RunFor(3.0);
    EXPECT_FALSE(picture->IsLoadedAhead());

    lobbyIsIdle = true;
    std::vector<RenderPreload::Warming> handedOver;
    // TakeReady is polled once a frame and what it gives is gathered, since the picture may arrive
    // together with others or in a later batch.
    const auto isHandedOver = [&] {
        std::ranges::move(RenderPreload::TakeReady(), std::back_inserter(handedOver));
        return std::ranges::any_of(handedOver, [&](const auto& warming) { return warming.texture == picture; });
    };
    ASSERT_TRUE(RunUntil(isHandedOver));
    EXPECT_TRUE(picture->IsLoadedAhead());

    // The event is over and claimed. The lobby may still show its icon: its picture is let go behind the curtain of
    // the next change of scene, and the renderer frees its copy.
    FixtureIsLive() = false;
    // Three seconds after the end nothing has been let go: the end of the event alone does not
    // release the picture, the change of scene does.
    RunFor(3.0);
    EXPECT_TRUE(RenderPreload::TakeLetGo().empty());
    // The scene about to load needs a level, so a small board stands in as level 1.
    Resources::Override("LevelData/1", LevelJson::Write(OneMove().Build()).Dump());
    StageLevel::Request(1);
    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    std::vector<TexturePtr> letGo;
    // Stops at the first batch that is not empty. The checks below then see the moment of release,
    // with the curtain still in front of the board.
    ASSERT_TRUE(RunUntil([&] {
        letGo = RenderPreload::TakeLetGo();
        return !letGo.empty();
    }));
    EXPECT_TRUE(UI_DiruTransition::HoldsBoard());
    EXPECT_EQ(letGo, std::vector{picture});
    EXPECT_FALSE(picture->IsLoadedAhead());

    // Live again, as at the next event's start.
    FixtureIsLive() = true;
    // Without this the entry from the first hand-over would satisfy isHandedOver at once, and the
    // second read would go unproved.
    handedOver.clear();
    ASSERT_TRUE(RunUntil(isHandedOver));
    // The task has no end of its own in this test, so it is asked to stop and must then finish
    // before the locals it works with go out of scope.
    exit.request_stop();
    EXPECT_TRUE(RunUntil([&] { return preload.IsDone(); }));
}

/// What the lobby told a feature's tab and home page, in order.
std::vector<std::string>& TabCalls()
{
    return EngineState<std::vector<std::string>>();
}

/// The team's tab is the last registered: the fixture takes its place for one test, and gives it back.
class FixtureTabInLobby : public FixtureFeatureInStage
{
protected:
    FixtureTabInLobby()
    {
        // The fixture uses the team's tab index, so the team has to give up that place before the
        // new tab is registered.
        FeatureRegistry::Unregister("Team");
        FeatureRegistry::Register("FixtureTab").LobbyPresence([] {
            Lobby::LobbyPresence presence{.name = "FixtureTab"};
            presence.tab = Lobby::LobbyTabPage{
                .index = Lobby::UI_LobbyTabs::TeamTabIndex,
                .build = [](UiRect& page) { page.CreateChild("FixturePage"); },
                .bind =
                    [](UiRect& page, UiRect& button) {
                        // Notes whether the page already has the child made by build. "bind True
                        // TeamTab" therefore proves that build ran before bind and that the button
                        // passed in is the one in the team's place.
                        TabCalls().push_back(Format("bind {0} {1}",
                                                    page.Object().TryFindDescendant("FixturePage") != nullptr,
                                                    button.Object().Name()));
                    },
                .selected = [] { TabCalls().emplace_back("selected"); },
                .unbind = [] { TabCalls().emplace_back("unbind"); }};
            presence.homeSettled = [](bool anyUiOpen) { TabCalls().push_back(Format("settled {0}", anyUiOpen)); };
            return presence;
        });
    }
    // Undone in the reverse order, so that two features never claim the same tab index.
    ~FixtureTabInLobby() override
    {
        FeatureRegistry::Unregister("FixtureTab");
        Team::RegisterTeamFeature();
    }
};

TEST_F(FixtureTabInLobby, TheLobbyBindsItsTabTellsItOfSelectionsAndOfASettledHomeAndUnbindsItWhenItGoes)
{
    PlayerData::SetClearLevel(20);
    Lobby::UI_LobbySidePromoIcons::MarkOffersShown();
    Preferences::SetInt(Account::ReviewPromptPolicy::PromptedPrefKey, Account::ReviewPromptPolicy::PromptGeneration);
    const Ref<Lobby::UI_LobbyScene> lobby = Templates::Instantiate<Lobby::UI_LobbyScene>("UI_LobbyScene");
    lobby->Set();
    // The player closes each entry popup as it comes.
    ASSERT_TRUE(RunUntil([] {
        // Closing popups inside the condition repeats it at each poll, so the entry goes on
        // whatever number of popups it opens, until the home page reports itself settled.
        GameServices::UI().CloseAllPopups();
        return !TabCalls().empty() && TabCalls().back().starts_with("settled");
    })) << Join(TabCalls(), ", ");
    // The first entry must be the bind: no selection or settled home may reach a tab that is not
    // bound yet.
    EXPECT_EQ(TabCalls().front(), "bind True TeamTab");
    EXPECT_EQ(TabCalls().back(), "settled False");

    const Ref<Lobby::UI_LobbyTabs> tabs = lobby->Object().GetInChildren<Lobby::UI_LobbyTabs>();
    tabs->SelectFromUser(Lobby::UI_LobbyTabs::TeamTabIndex);
    Step(1);
    EXPECT_EQ(TabCalls().back(), "selected");

    // Away from home, a popup that closes settles nothing; at home it does.
    const Ref<Lobby::LobbySettingsPopup> away = GameServices::UI().OpenPopup<Lobby::LobbySettingsPopup>();
    Step(1);
    GameServices::UI().ClosePopup(away);
    RunFor(1.0);
    // Still "selected" as the last entry, so closing the popup on the team's tab has added
    // nothing.
    EXPECT_EQ(TabCalls().back(), "selected");
    tabs->Select(Lobby::UI_LobbyTabs::HomeTabIndex, false);
    const Ref<Lobby::LobbySettingsPopup> home = GameServices::UI().OpenPopup<Lobby::LobbySettingsPopup>();
    Step(1);
    GameServices::UI().ClosePopup(home);
    RunFor(1.0);
    // The last entry had been "selected", so this "settled False" is a new one, caused by the
    // popup that closed at home.
    EXPECT_EQ(TabCalls().back(), "settled False");

    lobby->Object().Destroy();
    Step(1);
    EXPECT_EQ(TabCalls().back(), "unbind");
}

/// A mode of the fixture feature that plays level 1 as its third round, on its own terms.
struct FixtureModeState
{
    bool active = false;
    bool aborts = false;
    int ends = 0;
};

FixtureModeState& ModeState()
{
    return EngineState<FixtureModeState>();
}

// A normal load parses level 1 but reports round 3 of lap 1, so the round number can be told from
// the level index. With aborts set it throws instead, which is how a mode says that it has nothing
// to play.
StageModeLevel LoadFixtureRound(const StageModeLoader& loader)
{
    if (ModeState().aborts)
        throw StageModeAborted("[Fixture] No round to play");
    return {.level = loader.parse(1, "Fixture round"), .levelIndex = 1, .round = 3, .lap = 1};
}

class FixtureModeInStage : public StageTest
{
protected:
    // The mode is registered but inactive by default: until a test sets active, the registration
    // alone takes over no stage.
    FixtureModeInStage()
    {
        FeatureRegistry::Register("FixtureMode")
            .StageMode({.analyticsContent = "fixture",
                        .isActive = [] { return ModeState().active; },
                        .load = LoadFixtureRound,
                        .end = [] { ++ModeState().ends; }});
    }
    ~FixtureModeInStage() override { FeatureRegistry::Unregister("FixtureMode"); }
};

// The stored clear level is 20 while the round plays level 1. After the clear the next level is 1
// again, the way leads to the lobby, and the 20 stands.
TEST_F(FixtureModeInStage, ItsRoundPlaysInPlaceOfTheLevelAndLeavesTheClearLevelAlone)
{
    PlayerData::SetClearLevel(20);
    ModeState().active = true;
    Play(OneMove());
    ASSERT_TRUE(Stage().Level.Mode());
    ASSERT_TRUE(Stage().Stakes().modeRound);
    EXPECT_EQ(Stage().Stakes().modeRound->round, 3);

    std::optional<StageClearOutcome> outcome;
    Stage().Cleared.Add(&Stage(), [&](const StageClearOutcome& cleared) { outcome = cleared; });
    Drag({2, 0}, {2, 4});
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->nextLevel, 1);
    EXPECT_TRUE(outcome->returnsToLobby);
    EXPECT_EQ(PlayerData::ClearLevel(), 20);
}

// The scene is loaded directly, because this run ends without a stage to wait for. The thrown
// message must be logged, and end must be called exactly once.
TEST_F(FixtureModeInStage, AModeWithoutAStageEndsItsRunAndTheStageIsNotBuilt)
{
    ModeState() = {.active = true, .aborts = true};
    Resources::Override("LevelData/1", Core::LevelJson::Write(OneMove().Build()).Dump());
    StageLevel::Request(1);
    Scenes::Load(EnumName(SceneName::GameScene));
    Step(2);
    EXPECT_TRUE(Logged("[Fixture] No round to play"));
    EXPECT_EQ(ModeState().ends, 1);
    EXPECT_FALSE(PourwellCompositionRoot::Stage());
}

class FixtureFeatureInStore : public StoreTest
{
protected:
    FixtureFeatureInStore() { RegisterFixtureFeature(); }
    ~FixtureFeatureInStore() override { FeatureRegistry::Unregister("Fixture"); }
};

// The gold rises along with the fixture's count, so its handler adds to the store's own grant and
// does not replace it. After the reboot the count is still 1: the purchase was saved and was not
// recorded a second time.
TEST_F(FixtureFeatureInStore, ItRecordsItsProductOnceInThePurchasesTransaction)
{
    const int gold = PlayerData::Gold();
    Pay(Store::IAPProductID::ktl_1000_coins);
    EXPECT_EQ(Record().purchases, 1);
    EXPECT_GT(PlayerData::Gold(), gold);

    Reboot();
    EXPECT_EQ(Record().purchases, 1);
}
} // namespace
} // namespace Pourwell::Game

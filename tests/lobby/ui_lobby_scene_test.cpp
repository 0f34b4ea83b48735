/*
 * Enters the whole lobby scene with a chosen progress and checks how its parts react to levels,
 * features, taps, drags, tabs and screen shapes. Whatever the lobby reads on entry, such as level
 * data, registered features, open panels and the screen size, is set up before Enter; afterwards
 * the tests find parts by name and let time run. The last test needs no lobby and sizes the sea on
 * a bare canvas.
 */
#include "account/shell/review_prompt.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "lobby/decorations/ui_lobby_deco_drag.h"
#include "lobby/home/ui_lobby_beach_waves.h"
#include "lobby/lobby_screens.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "lobby/ui/lobby_side_icon.h"
#include "lobby/ui/motion/idle_motions.h"
#include "lobby/ui_lobby_scene.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "store/offers/permanent_offers.h"
#include "store/ui/promo/permanent_offer_popups.h"
#include "store/ui/store_screens.h"
#include "support/engine/canvas_test.h"
#include "ui/screen_templates.h"
#include "ui/ui_panel.h"

namespace Pourwell::Lobby
{
namespace
{
// Stands in for any feature's panel. It has to be registered with RegisterScreens before OpenPanel
// is asked for it.
class BlankPanel final : public UI_Panel
{
public:
    void BuildLayout() { RootRect().CreateChild("Panel"); }
};

class LobbySceneTest : public CanvasTest
{
protected:
    // The stored state comes first because the lobby reads it while it is built. The argument is
    // the last level cleared, so 20 puts the player on level 21. Offers and the review prompt are
    // marked as already shown, to keep them from opening over the scene.
    void Enter(int clearLevel = 20)
    {
        PlayerData::SetClearLevel(clearLevel);
        UI_LobbySidePromoIcons::MarkOffersShown();
        Preferences::SetInt(Account::ReviewPromptPolicy::PromptedPrefKey,
                            Account::ReviewPromptPolicy::PromptGeneration);
        RegisterLobbyScreens();
        lobby = Templates::Instantiate<UI_LobbyScene>("UI_LobbyScene");
        lobby->Set();
        Step(2);
    }

    // Dereferences the result, so the part has to exist; a test for a missing part uses
    // TryFindDescendant instead.
    SceneObject& Part(std::string_view name) const { return *lobby->Object().FindDescendant(name); }
    Vec2 CenterOf(std::string_view name) const { return UiRect::Of(Part(name)).ScreenRect().Center(); }

    Ref<UI_LobbyScene> lobby;
};

TEST_F(LobbySceneTest, TheNoAdsOfferOpensByItselfOnlyOverNoOtherScreen)
{
    Store::RegisterStoreScreens();
    RegisterScreens<BlankPanel>();
    // Records as many watched ads as the interval asks for, which makes the offer due before the
    // lobby is entered. The panel opened below is then the one thing that holds it back.
    for (int ad = 0; ad < Store::NoAdsAutoPopupRuntime::Interval(); ++ad)
        Store::NoAdsAutoPopupRuntime::RecordInterstitialWatched();
    ASSERT_TRUE(Store::NoAdsAutoPopupRuntime::IsDue());
    // A feature's panel, as the streak competition shows its pending step when the game comes back to the front.
    const Ref<BlankPanel> panel = GameServices::UI().OpenPanel<BlankPanel>();
    ASSERT_TRUE(panel);
    Enter();
    RunFor(1.0);
    EXPECT_FALSE(GameServices::UI().GetPopup<Store::NoAdsPopup>());

    GameServices::UI().ClosePanel(panel);
    RunFor(0.5);
    // With the panel closed the same offer, still due, opens on the next attempt.
    EXPECT_TRUE(lobby->Object().GetInChildren<UI_LobbySidePromoIcons>()->TryAutoOpenNoAdsForLobbyEntry());
    EXPECT_TRUE(GameServices::UI().GetPopup<Store::NoAdsPopup>());
}

TEST_F(LobbySceneTest, AHardLevelOfThreeBoardsShowsTheHardTubeAndButtonWithThreeNodes)
{
    constexpr const char* ThreeBoards = "LevelData/129";
    const std::optional<std::string> level = Resources::ReadText(ThreeBoards);
    ASSERT_TRUE(level);
    // Only the difficulty in the level's own text is changed, so its three boards stay as they
    // are. Enter(128) then puts the player on level 129, the one overridden here.
    Resources::Override(ThreeBoards, ReplaceAll(*level, R"("Difficulty":"Normal")", R"("Difficulty":"Hard")"));
    Enter(128);

    EXPECT_EQ(Preferences::GetInt("Pourwell.Level"), 129);
    EXPECT_EQ(Part("Tube").Get<Image>()->GetSprite()->name, "tube_violet");
    EXPECT_FALSE(Part("PlayButton").IsActiveSelf());
    // Nodes are counted from 0, so three boards give Node2 as the last and no Node3.
    EXPECT_TRUE(Part("PlayButtonHard").FindDescendant("Node2")->IsActiveInHierarchy());
    EXPECT_FALSE(Part("PlayButtonHard").TryFindDescendant("Node3"));
}

TEST_F(LobbySceneTest, AFeatureThatTakesThePlayButtonTakesTheLevelOffTheTubeUntilItGivesTheButtonBack)
{
    // Static, so that the registered callbacks can read it without a capture. It keeps its value
    // after the test, which is why the last line sets it back to true.
    static bool takes = true;
    FeatureRegistry::Register("FixtureRounds").LobbyPresence([] {
        return LobbyPresence{.name = "FixtureRounds", .playLabel = []() -> std::optional<std::string> {
                                 return takes ? std::optional(Loc::Get(LocKey::Common_RoundN, 3)) : std::nullopt;
                             }};
    });
    Enter();
    const SceneObject& level = Part("Level");
    const Label& caption = *Part("PlayButton").FindDescendant("Text")->Get<Label>();
    EXPECT_EQ(caption.Text(), "Round 3");
    EXPECT_FALSE(level.IsActiveSelf());
    // The feature's words change with the language, as the button's own would.
    LocalizeInitializer::Initialized();
    LocalizeProvider::ApplyLocale("ko");
    EXPECT_EQ(caption.Text(), "라운드 3");
    EXPECT_FALSE(level.IsActiveSelf());

    takes = false;
    // The flag alone changes nothing on the screen; the lobby has to be told to ask the feature
    // again.
    LobbyControls::Current().refreshPlayButton();
    EXPECT_TRUE(level.IsActiveSelf());
    EXPECT_EQ(level.Get<Label>()->Text(), "레벨 21");
    EXPECT_EQ(caption.Text(), Loc::Get(LocKey::Lobby_Play));
    LocalizeProvider::ApplyLocale("en");
    EXPECT_EQ(caption.Text(), "Play");
    FeatureRegistry::Unregister("FixtureRounds");
    takes = true;
}

TEST_F(LobbySceneTest, AFeatureHandingOverBetweenItsScreensLeavesTheHomePageUnsettledUntilItsLastScreenCloses)
{
    RegisterScreens<BlankPanel>();
    static bool handingOver = false;
    // Counts only the calls in which the home page settled with no screen open.
    static int settledIdle = 0;
    FeatureRegistry::Register("FixtureHandOver").LobbyPresence([] {
        return LobbyPresence{.name = "FixtureHandOver",
                             .flights = {[] { return handingOver; }},
                             .homeSettled = [](bool anyUiOpen) { settledIdle += anyUiOpen ? 0 : 1; }};
    });
    // A failed ASSERT leaves the test early, so the clean-up hangs on the scope: the feature and
    // its static state must not reach another test.
    const ScopeExit unregister([] {
        FeatureRegistry::Unregister("FixtureHandOver");
        handingOver = false;
        settledIdle = 0;
    });
    Enter();
    ASSERT_TRUE(RunUntil([] { return LobbyControls::Current().IsHomeIdleNow(); }, 5.0));
    // Entering the lobby may already have settled the home page, so counting starts anew once it
    // is idle.
    settledIdle = 0;

    // The feature closes its first screen a moment before it opens the next, as the streak competition goes from its
    // start to its matching.
    const Ref<BlankPanel> first = GameServices::UI().OpenPanel<BlankPanel>();
    RunFor(0.5);
    // Raised before the panel closes, so there is no moment in which neither a screen nor a flight
    // tells the lobby that the feature is busy.
    handingOver = true;
    GameServices::UI().ClosePanel(first);
    RunFor(0.5);
    EXPECT_FALSE(LobbyControls::Current().IsHomeIdleNow()) << "another feature could open between the two screens";
    EXPECT_EQ(settledIdle, 0) << "the home page settled between the feature's two screens";

    const Ref<BlankPanel> next = GameServices::UI().OpenPanel<BlankPanel>();
    // Lowered only after the next panel is open, for the same reason; from here on the open panel
    // alone keeps the home page unsettled.
    handingOver = false;
    RunFor(0.5);
    EXPECT_EQ(settledIdle, 0);
    GameServices::UI().ClosePanel(next);
    RunFor(0.5);
    EXPECT_EQ(settledIdle, 1);
    EXPECT_TRUE(LobbyControls::Current().IsHomeIdleNow());
}

TEST_F(LobbySceneTest, ADecorationIsPlantedOnTheDiruAndOrderedByItsFoot)
{
    Enter();
    const Rect diru = UiRect::Of(Part("DiruArea")).ScreenRect();
    // The drop point lies far to the left, so the crab ends with its edge on the left edge of the
    // area and its y on the area's YMax, not under the finger.
    Drag(CenterOf("Crab"), {1.0f, 1700.0f}, 60);
    RunFor(0.5);
    const Rect crab = UiRect::Of(Part("Crab")).ScreenRect();
    EXPECT_NEAR(crab.x, diru.x, 0.1f);
    EXPECT_NEAR(crab.y, diru.YMax(), 0.1f);
    // Planted at that edge, the crab goes to the start of the sibling order and its mound follows
    // directly behind it.
    EXPECT_EQ(Part("Crab").SiblingIndex(), 0);
    EXPECT_EQ(Part("CrabMound").SiblingIndex(), 1);
    EXPECT_GT(Part("Starfish").SiblingIndex(), Part("Castle").SiblingIndex());

    // Leaving the home tab and coming back must change neither the crab's parent nor its place.
    const Vec2 planted = CenterOf("Crab");
    const Ref<UI_LobbyTabs> tabs = lobby->Object().GetInChildren<UI_LobbyTabs>();
    tabs->Select(UI_LobbyTabs::TeamTabIndex, false);
    tabs->Select(UI_LobbyTabs::HomeTabIndex, false);
    EXPECT_EQ(Part("Crab").Parent()->Name(), "Decorations");
    EXPECT_LT(Distance(CenterOf("Crab"), planted), 0.1f);
}

TEST_F(LobbySceneTest, TheFishAndTheJellyfishAnswerATap)
{
    Enter();
    Tap(Part("Jellyfish"));
    EXPECT_TRUE(Part("Jellyfish").Get<UI_LobbyJellyfishSwim>()->Pulsing());

    // The school leaves past the right edge at 1080, comes in again from beyond the left edge at
    // 0, and swims back to its rest. The waits add up to at most 3.4 s, by which time the
    // jellyfish tapped earlier has stopped pulsing.
    const Vec2 rest = CenterOf("FishSchool");
    Tap(Part("FishSchool"));
    EXPECT_TRUE(RunUntil([&] { return CenterOf("FishSchool").x > 1080.0f; }, 1.1));
    EXPECT_TRUE(RunUntil([&] { return CenterOf("FishSchool").x < 0.0f; }, 1.0));
    RunFor(1.3);
    EXPECT_LT(Distance(CenterOf("FishSchool"), rest), 20.0f);
    EXPECT_FALSE(Part("Jellyfish").Get<UI_LobbyJellyfishSwim>()->Pulsing());
}

TEST_F(LobbySceneTest, QuickPressesShareEightBursts)
{
    Enter();
    // Twelve presses without a pause are four more than the layer holds, so the later ones must
    // not add children.
    for (int press = 0; press < 12; ++press)
        Tap(Vec2{540.0f, 1600.0f});
    EXPECT_EQ(Part("TouchDiruLayer").ChildCount(), 8);
}

TEST_F(LobbySceneTest, ManyEventIconsWrapIntoASecondColumnWhereTheScreenHasTheWidthAndStayOneColumnOnAPhone)
{
    constexpr int Icons = 10;
    for (const auto& [shape, wraps] : {std::pair{Vec2Int{1080, 1920}, false}, {Vec2Int{720, 960}, true}})
    {
        SCOPED_TRACE(::testing::Message() << shape.x << "x" << shape.y);
        // The size is set before Enter, so that the lobby is laid out for this shape from its
        // first frame.
        Screen::SetSize(shape.x, shape.y);
        Enter(90);
        UiRect& column = UiRect::Of(Part("RightColumn"));
        for (int index = 0; index < Icons; ++index)
            column.CreateChild("Icon" + std::to_string(index)).SetSize(LobbySideIcon::Size);
        Step(2);
        // Each different left edge is one column. Rounding keeps fractions of a pixel from
        // counting as further columns.
        std::set<float> lefts;
        for (const Ref<UiRect>& icon : column.Object().GetAllInChildren<UiRect>())
        {
            // The search also reaches rects deeper in the tree, so only direct children of the
            // column are counted.
            if (icon->Object().Parent() == &column.Object())
                lefts.insert(std::round(icon->ScreenRect().x));
        }
        EXPECT_EQ(lefts.size(), wraps ? 2u : 1u);
        // On the tablet the icons keep most of their size; a phone shrinks its one column to its limit.
        if (wraps)
            EXPECT_GE(column.Object().LocalScale().y, 0.75f);
        // The next round enters a new lobby, and Part must not meet two of them.
        lobby->Object().Destroy();
        Step(2);
    }
}

TEST_F(LobbySceneTest, TheSeaIsSizedToItsArea)
{
    UiRect& area = Canvas::Create("Beach").GetRect();
    auto& sea = area.CreateChild("Sea").Add<Image>(std::make_shared<Sprite>(Sprite{.size = {1000.0f, 400.0f}}));
    // A layer may be null. No frame is stepped before the checks, so adding the component must
    // itself set the width and the alpha.
    area.Add<UI_LobbyBeachWaves>(UI_LobbyBeachWaves::Settings{.seaLayers = {sea, nullptr}});
    EXPECT_NEAR(sea.GetRect().Width(), 6063.2f, 0.1f);
    EXPECT_EQ(sea.Alpha(), 0.5f);
}
} // namespace
} // namespace Pourwell::Lobby

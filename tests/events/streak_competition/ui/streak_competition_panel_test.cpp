/*
 * Checks the streak competition's panel, popups and lobby icon by opening them through the UI
 * manager and reading back rectangles, label text and open state. The fixture registers the
 * screens, then unlocks and starts a competition, so a test begins from an attempt that is under
 * way. From there the dev actions move the competition on (a win, a claim, a new cycle), while
 * stepping or advancing time lets the screens react. The layout tests compare header rectangles
 * over several screen sizes; the others look at what survives a cleared UI, a pooled popup, a new
 * cycle or repeated lobby syncs.
 */
#include "app/feature/feature_registry.h"
#include "app/feature/lobby_presence.h"
#include "app/root/game_services.h"
#include "base/scope_exit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_feature.h"
#include "events/streak_competition/ui/streak_competition_matching_popup.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "events/streak_competition/ui/streak_competition_reward_popup.h"
#include "events/streak_competition/ui/streak_competition_screens.h"
#include "events/streak_competition/ui/ui_streak_competition_lobby_icon.h"
#include "support/engine/canvas_test.h"
#include "support/services/services_test.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pourwell::StreakCompetition
{
namespace
{
class StreakCompetitionPanelTest : public ServicesTest
{
protected:
    StreakCompetitionPanelTest()
    {
        // Registration comes first because the tests open these screens by type, and the unlock
        // comes before the start that depends on it.
        RegisterStreakCompetitionScreens();
        StreakCompetitionRuntime::CreateDevActions().Unlock();
        StreakCompetitionRuntime::CreateDevActions().Start(false);
    }

    // A missing object is recorded as a failure and answered with an empty rectangle, so the test
    // can go on to the next name. An overlap check against that empty rectangle proves nothing;
    // the recorded failure is what counts.
    static Rect RectOf(const SceneObject& root, std::string_view name)
    {
        const Ref<SceneObject> object = root.FindDescendant(name);
        EXPECT_TRUE(object) << name;
        return object ? UiRect::Of(*object).ScreenRect() : Rect{};
    }

    /// The title ribbon, and each counter of the header with the icon that stands out of its pill.
    static std::vector<std::pair<std::string, Rect>> HeaderRects(const SceneObject& root)
    {
        // When nothing is missing this gives seven entries: the title, then a pill and its icon
        // for each of the three counters.
        std::vector<std::pair<std::string, Rect>> rects{{"Title", RectOf(root, "Title")}};
        for (const char* counter : {"Levels", "Timer", "Participants"})
        {
            const Ref<SceneObject> pill = root.FindDescendant(counter);
            EXPECT_TRUE(pill) << counter;
            if (!pill)
                continue;
            rects.emplace_back(counter, UiRect::Of(*pill).ScreenRect());
            // The icon is searched for below its own pill, because the three counters share the
            // child name "Icon" and a search from the root could not tell them apart.
            rects.emplace_back(std::string(counter) + "/Icon", RectOf(*pill, "Icon"));
        }
        return rects;
    }
};

TEST_F(StreakCompetitionPanelTest, TheInfoButtonLiesClearOfTheTitleAndTheCountersWhateverTheScreensShape)
{
    std::vector<Vec2Int> shapes{{1080, 1920}};
    shapes.insert(shapes.end(), OtherScreenShapes.begin(), OtherScreenShapes.end());
    for (const Vec2Int shape : shapes)
    {
        Screen::SetSize(shape.x, shape.y);
        // The safe area is read from the size just set, so the size has to be set first. It covers
        // the whole screen here; insets are left to the next test.
        Screen::SetSafeArea(Rect::FromMinMax({}, Screen::Size()));
        const Ref<StreakCompetitionPanel> panel = GameServices::UI().OpenPanel<StreakCompetitionPanel>();
        ASSERT_TRUE(panel);
        // The panel gets a second to settle before it is measured, and another after closing, so
        // that one shape's panel is gone before the next is opened.
        RunFor(1.0);
        const Rect info = RectOf(panel->Object(), "InfoButton");
        for (const auto& [name, other] : HeaderRects(panel->Object()))
            EXPECT_FALSE(info.Overlaps(other)) << shape.x << "x" << shape.y << ": " << name;
        panel->Close();
        RunFor(1.0);
    }
}

TEST_F(StreakCompetitionPanelTest, TheTubesLieClearOfTheTitleAndTheCountersOnAShortScreenWithInsets)
{
    for (const ScreenWithInsets& shape : ScreensWithInsets())
    {
        UseScreen(shape);
        const Ref<StreakCompetitionPanel> panel = GameServices::UI().OpenPanel<StreakCompetitionPanel>();
        ASSERT_TRUE(panel);
        RunFor(1.0);
        const std::vector<std::pair<std::string, Rect>> header = HeaderRects(panel->Object());
        // With seven tubes and seven header rectangles, each screen takes 49 comparisons. The name
        // of the tube and of the header part go into the message, since the loop alone would not
        // tell which pair met.
        for (int tube = 1; tube <= 7; ++tube)
        {
            const std::string name = "Tube_" + std::to_string(tube);
            const Ref<SceneObject> rect = panel->Object().FindDescendant(name);
            ASSERT_TRUE(rect) << name;
            const Rect ring = RectOf(*rect, "Ring");
            for (const auto& [part, other] : header)
                EXPECT_FALSE(ring.Overlaps(other))
                    << shape.size.x << "x" << shape.size.y << ": " << name << " over " << part;
        }
        panel->Close();
        RunFor(1.0);
    }
}

TEST_F(StreakCompetitionPanelTest, AClaimWhoseCoinsAreStillFlyingWhenTheScreensAreTakenAwayLeadsNowhere)
{
    // A return to the title takes the screens away while the coins fly; the old landing must not then close the
    // competition's panel that was opened since.
    StreakCompetitionDevActions dev = StreakCompetitionRuntime::CreateDevActions();
    ASSERT_TRUE(dev.ForceVictory(3).Succeeded);
    dev.SkipAdvancingPresentation();
    const StreakCompetitionSnapshot won = dev.Snapshot();
    // Without a reward there would be no coins to fly, and the test would pass without having
    // tried anything.
    ASSERT_GT(won.RewardAmount, 0);
    UiRect& counter = Canvas::Create("Screen").GetRect().CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
    // The coins need a registered place to land before the claim sends them off.
    FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
    const Ref<StreakCompetitionRewardPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionRewardPopup>();
    ASSERT_TRUE(popup);
    popup->Set(won);
    RunFor(1.0);
    // Both taps arrive with no time run between them. The claim attempted next must fail, which
    // shows that the taps had already taken the reward.
    popup->OnTapped();
    popup->OnTapped();
    ASSERT_FALSE(dev.Claim().Succeeded) << "the popup's tap claimed the reward";
    // Two steps are enough to get the coins going but not to land them, so the screens are cleared
    // in mid-flight.
    Step(2);
    GameServices::UI().Clear();
    RunFor(0.5);

    // The next competition, begun on the screens that came after.
    dev.ResetCycle();
    // The won attempt has to be reset and the lobby synced before a new start can succeed, which
    // the next line insists on.
    dev.SyncForLobby();
    ASSERT_TRUE(dev.Start(false).Succeeded);
    const Ref<StreakCompetitionPanel> panel = GameServices::UI().OpenPanel<StreakCompetitionPanel>();
    ASSERT_TRUE(panel);
    panel->Set(dev.Snapshot());
    // Four seconds leave ample time for a landing left over from the cleared screens to arrive and
    // do its damage.
    RunFor(4.0);
    EXPECT_TRUE(panel->IsActiveAndEnabled());
    EXPECT_FALSE(panel->IsClosing());
}

TEST_F(StreakCompetitionPanelTest, AHiddenLobbyIconComesBackWhenTheNextCycleOffersTheCompetitionAgain)
{
    StreakCompetitionDevActions dev = StreakCompetitionRuntime::CreateDevActions();
    ASSERT_TRUE(dev.ForceVictory(10).Succeeded);
    // Once the victory is claimed nothing is owed any more, so the icon built below is expected to
    // hide itself.
    ASSERT_TRUE(dev.Claim().Succeeded);
    UiRect& column = UiRect::Create("Column");
    const UI_StreakCompetitionLobbyIcon& icon = UI_StreakCompetitionLobbyIcon::Build(column);
    RunFor(0.5);
    EXPECT_FALSE(icon.Object().IsActiveSelf()) << "a claimed competition has nothing to show";

    // The lobby stays shown into the next cycle, which offers a new competition.
    Advance(3 * 86400);
    // Nothing here tells the icon about the new cycle. It has to notice by itself while time runs,
    // even though its object is inactive, so its refresh must not depend on that object being
    // active.
    RunFor(1.5);
    EXPECT_EQ(dev.Snapshot().State, StreakCompetitionState::Ready);
    EXPECT_TRUE(icon.Object().IsActiveSelf());
}

TEST_F(StreakCompetitionPanelTest, TheMatchingTitleSaysThatThePlayersAreFoundOnceTheGroupIsIn)
{
    const Ref<StreakCompetitionMatchingPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionMatchingPopup>();
    ASSERT_TRUE(popup);
    popup->Set(std::nullopt);
    const Ref<SceneObject> title = popup->Object().FindDescendant("Title");
    ASSERT_TRUE(title);
    // The label is looked up again on each call, so the text compared is the one shown at that
    // moment and not one remembered from before.
    const auto titleText = [&] {
        const Ref<Label> label = title->FindDescendant("Text")->Get<Label>();
        return label ? label->Text() : std::string();
    };
    EXPECT_EQ(titleText(), "Finding players...");

    // Waiting on the condition keeps the test free of the matching's length; the assertion fails
    // if it does not complete.
    ASSERT_TRUE(RunUntil([&] { return popup->IsMatchingComplete(); }));
    EXPECT_EQ(titleText(), "Players found!");

    // The popup is taken from the pool for the next attempt, which is found anew.
    popup->Set(std::nullopt);
    EXPECT_EQ(titleText(), "Finding players...");
}

TEST_F(StreakCompetitionPanelTest, AStepWonInAStageWaitsForTheLobbysEntryAndShowsOnTheReturnToTheFront)
{
    // The registry is shared beyond this test, so the feature is added only when absent, and the
    // clean-up removes it only if it was added here.
    const bool registered = FeatureRegistry::IsRegistered("StreakCompetition");
    if (!registered)
        RegisterStreakCompetitionFeature();
    bool homeIdle = false;
    Lobby::LobbyControls::Current().isHomeIdle = [&homeIdle] { return homeIdle; };
    // Declared after homeIdle and so destroyed before it, this clears the probe while the flag
    // that the probe refers to still exists. It also runs when an assertion leaves the test early.
    const ScopeExit restore([registered] {
        Lobby::LobbyControls::Current().isHomeIdle = {};
        if (!registered)
            FeatureRegistry::Unregister("StreakCompetition");
    });
    StreakCompetitionDevActions dev = StreakCompetitionRuntime::CreateDevActions();
    ASSERT_TRUE(dev.Win().Succeeded);
    // The win must leave a presentation owed, or the panel staying shut below would mean nothing.
    ASSERT_NE(dev.Snapshot().PendingPresentation.kind, StreakCompetitionPresentationKind::None);
    std::optional<Lobby::LobbyPresence> competition;
    // The presence is moved out of the list because the list is a temporary that ends with the
    // loop.
    for (Lobby::LobbyPresence& presence : FeatureRegistry::MakeLobbyPresences())
    {
        if (presence.name == "Didude Zevedavudur")
            competition = std::move(presence);
    }
    ASSERT_TRUE(competition);

    // Entering from a stage, the lobby syncs as it is built and again as its entry begins to present. The entry's
    // queue shows the step, so that the popups after it wait until its panel has closed.
    competition->sync();
    competition->sync();
    EXPECT_FALSE(GameServices::UI().GetPanel<StreakCompetitionPanel>())
        << "the panel opened outside the entry's queue, under the popups that come after it";

    // Back at the front over a settled lobby, the step that is still owed shows at once.
    homeIdle = true;
    // The idle flag is the one thing that changed since the two syncs above, so the panel's
    // opening is down to it.
    competition->sync();
    EXPECT_TRUE(GameServices::UI().GetPanel<StreakCompetitionPanel>());
}
} // namespace
} // namespace Pourwell::StreakCompetition

/*
 * Checks what the season pass shows: first the arithmetic behind levels, visible rows and badges,
 * then the panel and the lobby icon on a canvas, and last the reward pictures and cell states. The
 * screen tests add keys through the dev actions and advance time in small steps, reading
 * positions, scales and object names from the scene. Several of them look at a moment in the
 * middle of an animation, so their durations depend on one another. The snapshot from the
 * runtime's Refresh confirms what the screens changed.
 */
#include "app/feature/lobby_presence.h"
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_groups.h"
#include "engine/render/screen.h"
#include "events/season_pass/season_pass_dev_actions.h"
#include "events/season_pass/ui/season_pass_lobby_icon.h"
#include "events/season_pass/ui/season_pass_lobby_routing.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "events/season_pass/ui/season_pass_reward_icons.h"
#include "events/season_pass/ui/season_pass_screens.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "server/session/online_play_runtime.h"
#include "support/engine/canvas_test.h"
#include "support/engine/engine_test.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

namespace Pourwell::SeasonPass
{
namespace
{

// Builds a table whose tiers carry nothing but a key cost, that of reaching the tier from the one
// before it.
SeasonPassConfig TableOf(std::vector<int> requiredKeys)
{
    SeasonPassConfig table;
    for (const int keys : requiredKeys)
        table.Tiers.push_back({.RequiredKeys = keys});
    return table;
}

TEST(SeasonPassPanelTest, KeysGiveTheLevelWithItsShareTowardsTheNext)
{
    const SeasonPassConfig table = TableOf({0, 1, 1, 2, 3, 3});
    EXPECT_FLOAT_EQ(SeasonPassPanel::LevelFromKeys(table, 0), 0.0f);
    // Reaching tier 4 costs 0 + 1 + 1 + 2 + 3 = 7 keys. The eighth key is one of the three that
    // tier 5 needs, which gives 4 + 1/3 = 4.333.
    EXPECT_FLOAT_EQ(SeasonPassPanel::LevelFromKeys(table, 7), 4.0f);
    EXPECT_NEAR(SeasonPassPanel::LevelFromKeys(table, 8), 4.333f, 1e-3);
    EXPECT_FLOAT_EQ(SeasonPassPanel::LevelFromKeys(table, 500), 5.0f) << "the last tier holds whatever is beyond";
    // Left-over seconds are dropped and hours take two digits, while a time already past counts as
    // zero.
    EXPECT_EQ(SeasonPassPanel::RemainingText(3 * 86400 + 4 * 3600 + 59), "3d 04h");
    EXPECT_EQ(SeasonPassPanel::RemainingText(-5), "0d 00h");
}

TEST(SeasonPassPanelTest, RowsExistForTheTiersInViewAndOneOnEitherSide)
{
    using Range = std::pair<int, int>;
    EXPECT_EQ(SeasonPassPanel::VisibleTiers(0.0f, 1000.0f, 31), (Range{0, 3})) << "at the top, one below";
    EXPECT_EQ(SeasonPassPanel::VisibleTiers(-80.0f, 1000.0f, 31), (Range{0, 3})) << "pulled past the top";
    // Rows are 370 high: a scroll of 1490 puts row 4 at the top, and the bottom edge at 2490 falls
    // in row 6, so with one spare on either side the range is 3 to 7. Both ends are held within 0
    // and 30, as the other cases show.
    EXPECT_EQ(SeasonPassPanel::VisibleTiers(4 * 370.0f + 10.0f, 1000.0f, 31), (Range{3, 7}));
    EXPECT_EQ(SeasonPassPanel::VisibleTiers(40 * 370.0f, 1000.0f, 31), (Range{30, 30})) << "past the end";
}

TEST(SeasonPassLobbyRoutingTest, CountsTheRewardsToClaimAndShortensBigCounts)
{
    const std::vector<bool> free = {true, false, false, false};
    const std::vector<bool> premium = {true, true, false, false};
    // Tiers 0 to 2 are reached and the free reward of tier 0 is taken, which leaves two. Premium
    // adds only tier 2, as its first two are taken.
    EXPECT_EQ(SeasonPassLobbyRouting::ClaimableCount(true, 2, false, free, premium), 2);
    EXPECT_EQ(SeasonPassLobbyRouting::ClaimableCount(true, 2, true, free, premium), 3);
    // Level 9 runs past the four flags, so just those are counted: three free and two premium.
    EXPECT_EQ(SeasonPassLobbyRouting::ClaimableCount(true, 9, true, free, premium), 5) << "no flags, no rewards";
    EXPECT_EQ(SeasonPassLobbyRouting::ClaimableCount(false, 2, true, free, premium), 0);
    EXPECT_EQ(SeasonPassLobbyRouting::BadgeText(0), "");
    EXPECT_EQ(SeasonPassLobbyRouting::BadgeText(99), "99");
    EXPECT_EQ(SeasonPassLobbyRouting::BadgeText(150), "99+");

    SeasonPassSnapshot pass{.IsUnlocked = true};
    EXPECT_FALSE(SeasonPassLobbyRouting::ShouldShowNotice(pass));
    pass.NeedsIntroduction = true;
    EXPECT_TRUE(SeasonPassLobbyRouting::ShouldShowNotice(pass));
    EXPECT_FALSE(SeasonPassLobbyRouting::IsSeasonEnded(pass));
    // A settlement reward that is not empty marks an ended season, but a locked pass gives no
    // notice even then.
    pass = {.IsUnlocked = true, .SettlementReward = {.Gold = 200}};
    EXPECT_TRUE(SeasonPassLobbyRouting::IsSeasonEnded(pass));
    pass.IsUnlocked = false;
    EXPECT_FALSE(SeasonPassLobbyRouting::ShouldShowNotice(pass));
}

class SeasonPassPanelScreenTest : public ServicesTest
{
protected:
    /// A player past the pass's level, with the server's time validated.
    void OpenThePass()
    {
        PlayerData::SetClearLevel(35);
        Server::OnlinePlayCoordinator(Server::OnlinePlayRuntime::Gate())
            .ValidateAsync(true, [](std::stop_token) -> Task<bool> { co_return true; }, {});
        Step();
    }
};

TEST_F(SeasonPassPanelScreenTest, CoversTheScreenWhateverItsShape)
{
    RegisterSeasonPassScreens();
    for (const Vec2Int shape : OtherScreenShapes)
    {
        Screen::SetSize(shape.x, shape.y);
        const Ref<SeasonPassPanel> panel = GameServices::UI().OpenPopup<SeasonPassPanel>();
        ASSERT_TRUE(panel);
        RunFor(1.0);
        EXPECT_TRUE(CoversTheScreen(*panel->Object().Find<UiRect>("Popup")));
        panel->CloseImmediate();
        Step();
    }
}

TEST_F(SeasonPassPanelScreenTest, TheIconsDanglingKeyKeepsOffItsTagsLettersInEachLanguage)
{
    // Stacked in a column, as the lobby's side icons are.
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column").Place({}, {200, 600});
    column.Add<ColumnLayout>(StackOptions{.spacing = 12, .alignment = Anchor::Top});
    // The lobby builds its icons before it shows them.
    column.Object().SetActive(false);
    SeasonPassLobbyIcon& icon = SeasonPassLobbyIcon::Build(column);
    column.Object().SetActive(true);
    Label& tag = *icon.Object().Find<Label>("Tag/Text");
    const UiRect& key = *icon.Object().Find<UiRect>("DecoKey");
    LocalizeInitializer::Initialized();
    for (const char* language : {"en", "ko", "ja"})
    {
        LocalizeProvider::ApplyLocale(language);
        for (const std::string& text :
             {Loc::Get(LocKey::Common_Claim), Loc::Get(LocKey::Common_LvN, 30), std::string("13d 23h")})
        {
            SCOPED_TRACE(text);
            tag.SetText(text);
            // Through a whole swing of its bob and sway.
            for (int frame = 0; frame < 40; ++frame)
            {
                RunFor(0.1);
                // Compares the laid-out letters rather than the label's box, and maps both into
                // world space because the key is turned and moved by its own sway.
                const Rect letters = tag.Object().WorldMatrix().MapRect(tag.LaidOut().Bounds());
                const Rect keyBounds = key.Object().WorldMatrix().MapRect(key.LocalRect());
                ASSERT_FALSE(keyBounds.Overlaps(letters)) << "at " << frame * 0.1 << " s";
            }
        }
    }
    // The language outlives this test, so it goes back to English.
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(SeasonPassPanelScreenTest, TheIconBuiltUnderAShownParentKeepsItsKeyWhereItHangs)
{
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column").Place({}, {200, 600});
    SeasonPassLobbyIcon* built = nullptr;
    // Here the parent is already active while the icon is being built, unlike in the lobby, so
    // building must cope with parts that come alive before the icon is complete.
    ASSERT_NO_THROW(built = &SeasonPassLobbyIcon::Build(column));
    const UiRect& key = *built->Object().Find<UiRect>("DecoKey");
    const Vec2 hangs = key.AnchoredPosition();
    ASSERT_GT(hangs.Length(), 1.0f) << "the key hangs from the ticket's edge, not at its centre";

    // It bobs and sways a few units around where it hangs, and goes back there when the lobby hides it.
    for (int frame = 0; frame < 20; ++frame)
    {
        RunFor(0.1);
        EXPECT_LT((key.AnchoredPosition() - hangs).Length(), 5.0f) << "at " << frame * 0.1 << " s";
        EXPECT_NEAR(key.Object().LocalRotation(), -18.0f, 6.5f) << "at " << frame * 0.1 << " s";
    }
    column.Object().SetActive(false);
    EXPECT_EQ(key.AnchoredPosition(), hangs);
    EXPECT_FLOAT_EQ(key.Object().LocalRotation(), -18.0f);
}

int FlyingKeysUnder(const Canvas& canvas)
{
    int count = 0;
    for (const SceneObject* child : canvas.Object().Children())
        count += child->Name() == "PassKeyFly" ? 1 : 0;
    return count;
}

TEST_F(SeasonPassPanelScreenTest, KeysThatCameInAfterTheEntryFlyOnceTheHomePageHasBeenInViewForAMoment)
{
    OpenThePass();
    ASSERT_TRUE(SeasonPassRuntime::Refresh().IsUnlocked);
    bool homeIdle = false;
    // The callback holds a reference to a local of this test, so it has to be cleared before the
    // test ends.
    Lobby::LobbyControls::Current().isHomeIdle = [&homeIdle] { return homeIdle; };
    Canvas& canvas = Canvas::Create("Lobby");
    UiRect& column = canvas.GetRect().CreateChild("Column").Place({}, {200, 600});
    SeasonPassLobbyIcon::Build(column);
    SeasonPassDevActions::AddKeys(3);

    // Over another screen, or in another tab, they wait.
    RunFor(2.0);
    EXPECT_EQ(FlyingKeysUnder(canvas), 0);
    EXPECT_EQ(SeasonPassRuntime::Refresh().PendingKeys, 3);

    // A glance that is cut short starts the wait again.
    homeIdle = true;
    RunFor(0.25);
    homeIdle = false;
    // One frame with the page out of view, so that the icon gets to see the break.
    Step();
    homeIdle = true;
    RunFor(0.25);
    EXPECT_EQ(FlyingKeysUnder(canvas), 0) << "the home page has been in view for only 0.25 s at a time";

    // This makes 0.45 s without a break, against 0.25 s before, so the wait ends somewhere between
    // the two. The earlier 0.5 s in two parts was not enough.
    RunFor(0.2);
    EXPECT_EQ(FlyingKeysUnder(canvas), 3);
    EXPECT_TRUE(SeasonPassLobbyIcon::IsKeysPlaying());
    EXPECT_EQ(SeasonPassRuntime::Refresh().PendingKeys, 0) << "shown keys are not shown again";
    ASSERT_TRUE(RunUntil([] { return !SeasonPassLobbyIcon::IsKeysPlaying(); }, 3.0));
    Step();
    EXPECT_EQ(FlyingKeysUnder(canvas), 0);
    Lobby::LobbyControls::Current().isHomeIdle = nullptr;
}

TEST_F(SeasonPassPanelScreenTest, AKeyHoldsAtItsSizeAfterItAppearsAndShrinksOnlyAsItFlies)
{
    OpenThePass();
    ASSERT_TRUE(SeasonPassRuntime::Refresh().IsUnlocked);
    Canvas& canvas = Canvas::Create("Lobby");
    SeasonPassLobbyIcon::Build(canvas.GetRect().CreateChild("Column").Place({400, 700}, {200, 600}));
    SeasonPassDevActions::AddKeys(1);
    Step();
    // Started by hand, so there is no wait for the home page. The key is on the canvas as soon as
    // the call returns, and the task is kept to learn when the flight is over.
    const Task<> keys = SeasonPassLobbyIcon::PlayPendingKeysForLobbyEntryAsync({});
    const Ref<SceneObject> key = canvas.Object().TryFind("PassKeyFly");
    ASSERT_TRUE(key);
    const Vec2 start = key->Position();

    // It pops up in 0.18 s and holds for 0.15 s before the flight of 0.65 s, in which it shrinks to 0.4.
    RunFor(0.3);
    EXPECT_NEAR(key->LocalScale().x, 1.0f, 1e-3f) << "still holding";
    EXPECT_LT((key->Position() - start).Length(), 1e-3f) << "still holding";
    // 0.3 + 0.55 = 0.85 s, less 0.33 s of popping up and holding, is 0.52 s of flight, or 80% of
    // it. An even shrink from 1 to 0.4 would stand at 0.52 there, just above the bound of 0.5.
    RunFor(0.55);
    ASSERT_TRUE(key) << "0.52 s into its flight of 0.65 s";
    EXPECT_GT(key->LocalScale().x, 0.5f) << "it shrinks along its flight, not ahead of it";
    ASSERT_TRUE(RunUntil([&] { return keys.IsDone(); }, 2.0));
}

TEST_F(SeasonPassPanelScreenTest, TheRowsTakeNoTapWhileTheListScrollsToTheTierReached)
{
    OpenThePass();
    ASSERT_TRUE(SeasonPassRuntime::Refresh().IsUnlocked);
    RegisterSeasonPassScreens();
    // Keys that came in while the panel was shut: it opens at the first tier, runs the progress up, then scrolls.
    SeasonPassDevActions::AddKeys(20);
    const int reached = SeasonPassRuntime::Refresh().Level;
    ASSERT_GE(reached, 4);
    const Ref<SeasonPassPanel> panel = GameServices::UI().OpenPopup<SeasonPassPanel>();
    ASSERT_TRUE(panel);
    panel->Set("");
    const UiRect& content = UiRect::Of(*panel->Object().FindDescendant("Content"));
    const float rowHeight = 370.0f;
    // The scroll ends with the tier before the reached one at the top: for tier 4 that is 3 * 370
    // = 1110.
    const float stop = static_cast<float>(reached - 1) * rowHeight;
    // Waits until less than one row's height is left to scroll, then makes sure that the list has
    // not arrived yet; with a list at rest, the first tap would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return content.AnchoredPosition().y > stop - rowHeight; }, 5.0));
    ASSERT_LT(content.AnchoredPosition().y, stop - 1.0f);

    // A tap aimed at a row before the list moved would land on whichever row has slid under the finger.
    const auto claimReached = [&] {
        // Looked up afresh for each tap, because rows exist only for the tiers near the view. The
        // number has two digits, so tier 7 is Tier_07.
        const Ref<SceneObject> row = panel->Object().FindDescendant(Format("Tier_{0:00}", reached));
        ASSERT_TRUE(row);
        row->Find("Free/ClaimButton")->Get<Button>()->Click();
        Step();
    };
    claimReached();
    EXPECT_FALSE(SeasonPassRuntime::Refresh().FreeClaimed[reached]) << "the list is still moving";

    RunFor(1.0);
    claimReached();
    EXPECT_TRUE(SeasonPassRuntime::Refresh().FreeClaimed[reached]) << "once the list stands still, its rows take taps";
    panel->CloseImmediate();
    Step();
}

class SeasonPassRewardIconsTest : public EngineTest
{
};

TEST_F(SeasonPassRewardIconsTest, DescribeEachKindAndPickTheChestsInTurn)
{
    const SeasonPassRewardIcons icons;
    const auto texts = [&](const SeasonPassReward& reward) {
        std::vector<std::string> result;
        for (const auto& [sprite, text] : icons.Describe(reward))
            result.push_back(text);
        return result;
    };
    EXPECT_EQ(texts({.Gold = 1500}), std::vector<std::string>{"1,500"});
    // Minutes turn into hours at 60, and a reward of two kinds gives one entry for each, with the
    // heart time ahead of the item.
    EXPECT_EQ(texts({.UnlimitedHeartMinutes = 45}), std::vector<std::string>{"45m"});
    EXPECT_EQ(texts({.UnlimitedHeartMinutes = 60}), std::vector<std::string>{"1h"});
    EXPECT_EQ(texts({.UnlimitedHeartMinutes = 30, .Split = 1}), (std::vector<std::string>{"30m", "x1"}));
    EXPECT_TRUE(texts({}).empty());

    SeasonPassRewardIcons chests;
    chests.FreeChests = {Sprites::Find("common/chest"), Sprites::Find("common/gift"), Sprites::Find("common/coin")};
    SeasonPassConfig table = TableOf({0, 1, 1, 1, 1, 1});
    // The tiers all give the same reward, so only the tier's number decides the picture: tier 5
    // would need a sixth, and with three pictures it stays at the third.
    for (SeasonPassTier& tier : table.Tiers)
        tier.Free = {.Gold = 100, .Split = 1};
    EXPECT_EQ(chests.FreeChestFor(&table, 0), chests.FreeChests[0]);
    EXPECT_EQ(chests.FreeChestFor(&table, 2), chests.FreeChests[2]);
    EXPECT_EQ(chests.FreeChestFor(&table, 5), chests.FreeChests[2]) << "the last picture stays";
    EXPECT_EQ(chests.FreeChestFor(nullptr, 5), chests.FreeChest);

    // The arguments are the tier, the level, whether the cell is premium, whether the pass is
    // bought, and whether the reward is claimed. Tier 3 at level 5 is within reach, so a premium
    // cell is locked only for want of the pass, whereas tier 6 is still to come.
    EXPECT_EQ(SeasonPassCellPolicy::Resolve(3, 5, true, false, false), SeasonPassCellState::Locked);
    EXPECT_EQ(SeasonPassCellPolicy::Resolve(6, 5, false, false, false), SeasonPassCellState::Future);
    EXPECT_EQ(SeasonPassCellPolicy::Resolve(3, 5, true, true, true), SeasonPassCellState::Claimed);
    EXPECT_EQ(SeasonPassCellPolicy::Resolve(3, 5, false, false, false), SeasonPassCellState::Claimable);

    const RewardFlyRequests flights = icons.Flights({.Gold = 200, .UnlimitedHeartMinutes = 15, .Vacuum = 2});
    // An assert, since the lines below index into the list and must not run on a shorter one.
    // Heart time comes second and the item third.
    ASSERT_EQ(flights.size(), 3u);
    EXPECT_EQ(flights[1].Target, FlyTarget::Heart());
    EXPECT_EQ(flights[2].Target, FlyTarget::Item(Core::DiruItemType::Vacuum));
}
} // namespace
} // namespace Pourwell::SeasonPass

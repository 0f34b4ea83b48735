/*
 * Checks the weekly and world leaderboard from plain presentation values up to built pages and
 * popups. The early tests call the pure formatting and presenting functions, which turn a snapshot
 * into texts and flags. Later ones drive the services through the dev actions, move the clock,
 * build pages or lists and read texts, rectangles and active flags back from the scene. The popup
 * tests replace claiming, joining and coin flight by hooks, so that they can count calls and
 * choose when each step ends. In the tests that use the services, unlocking must come before
 * joining, and joining before a week can run out into a pending result.
 */
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "events/leaderboard/leaderboard_dev_actions.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/leaderboard_feature.h"
#include "events/leaderboard/ui/leaderboard_lobby_presence.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "events/leaderboard/ui/leaderboard_result_view.h"
#include "events/leaderboard/ui/leaderboard_row_list.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"
#include "events/leaderboard/ui/ui_lobby_leaderboard_panel.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

namespace Pourwell::Leaderboard
{
namespace
{
using namespace LeaderboardPanelPresenter;

class LeaderboardScreens : public ServicesTest
{
protected:
    // Runs before each test body, so the popups are registered by the time a test asks the UI
    // manager to open one.
    LeaderboardScreens() { RegisterLeaderboardScreens(); }

    /// A claim that counts its calls, and answers as told.
    std::function<LeaderboardCommandResult()> CountedClaim(int& claims, bool succeeds = true)
    {
        // The counter is captured by reference and the answer by value: the test's counter must
        // outlive whatever view holds this function, and one counter can be shared by several
        // hooks.
        return [&claims, succeeds] {
            ++claims;
            return LeaderboardCommandResult{.Succeeded = succeeds,
                                            .Failure = succeeds ? LeaderboardFailureReason::None
                                                                : LeaderboardFailureReason::NothingToClaim};
        };
    }

    static LeaderboardSnapshot Unlocked(LeaderboardState state)
    {
        // 90061 seconds are one day, one hour, one minute and one second, so a page that shows the
        // time reads "1d 1h".
        return {.IsUnlocked = true, .UnlockClearLevel = 39, .State = state, .RemainingSeconds = 90061};
    }
};

TEST_F(LeaderboardScreens, RemainingTimeAndRanksRead)
{
    // The pairs sit on the edges between units. Parts are cut, not rounded: 3599 is 59 minutes and
    // 59 seconds and reads "59m", and 86399 reads "23h 59m". Two units show from an hour up, and
    // from a day up the minutes are dropped. A negative time, as when the clock has passed the
    // end, reads as zero.
    const std::vector<std::pair<std::int64_t, std::string>> times{
        {0, "0m"},          {59, "0m"},       {3599, "59m"},    {3600, "1h 0m"},
        {86399, "23h 59m"}, {86400, "1d 0h"}, {90061, "1d 1h"}, {-5, "0m"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(FormatRemain(seconds), text) << seconds;
    // The limit itself is still an exact rank; one past it falls back to the limit with a plus.
    EXPECT_EQ(FormatRank(1000, 1000), "1000");
    EXPECT_EQ(FormatRank(1001, 1000), "1000+");
}

TEST_F(LeaderboardScreens, RowsShowMedalsRewardsAndScoreIconOnlyWhereTheyBelong)
{
    // This one row is presented on both boards below, so any difference in the outcome comes from
    // the board and not from the data.
    const LeaderboardRowSnapshot weekly{.Rank = 2, .Score = 7, .RewardGold = 500};
    const LeaderboardRowPresentation second = PresentRow(weekly, LeaderboardBoard::Weekly, 1000);
    // The medal index counts from zero, so rank 2 gets index 1, and -1 stands for no medal.
    EXPECT_EQ(second.MedalIndex, 1);
    EXPECT_TRUE(second.ShowReward);
    EXPECT_EQ(second.RewardText, "500");
    EXPECT_TRUE(second.ShowScoreIcon);
    EXPECT_EQ(second.ScoreLabel, "Score");

    // Rank 4 is the first rank past the three medals, and the row carries no gold, so its reward
    // stays hidden even on the weekly board.
    const LeaderboardRowPresentation fourth = PresentRow({.Rank = 4}, LeaderboardBoard::Weekly, 1000);
    EXPECT_EQ(fourth.MedalIndex, -1);
    EXPECT_FALSE(fourth.ShowReward);

    // The row still holds 500 gold here, yet the world board hides it, and the same score is
    // labelled as a level.
    const LeaderboardRowPresentation world = PresentRow(weekly, LeaderboardBoard::World, 1000);
    EXPECT_FALSE(world.ShowReward);
    EXPECT_FALSE(world.ShowScoreIcon);
    EXPECT_EQ(world.ScoreLabel, "Level");
}

TEST_F(LeaderboardScreens, ALongNicknameShrinksBeforeTheRewardsCoin)
{
    UiRect& rect = UiRect::Create("List");
    LeaderboardRowView& view = LeaderboardRowView::Create(rect, "Row");
    const LeaderboardRowSnapshot row{.Rank = 2, .Nickname = "あさのだんご", .Score = 10, .RewardGold = 500};
    // The presentation is made from the same row that is bound, since the view takes the raw row
    // and its presented form side by side.
    view.Bind(row, PresentRow(row, LeaderboardBoard::Weekly, 1000), nullptr);

    const Label& nickname = *view.Object().FindDescendant("Nickname")->Get<Label>();
    // The measured box is that of the laid out text, not of the label's rectangle, which could be
    // wider or narrower than the glyphs. Its bounds are local to the label, so the world matrix
    // brings them into the space of the coin's rectangle before the two are compared.
    const Rect ink = nickname.Object().WorldMatrix().MapRect(nickname.LaidOut().Bounds());
    const Rect coin = view.Object().Find<UiRect>("Reward/Coin")->WorldRect();
    EXPECT_LT(ink.XMax(), coin.x);
}

TEST_F(LeaderboardScreens, ThePageFollowsTheWeek)
{
    // Without a snapshot the page falls back to the locked view, and the level in its text comes
    // from the presenter's side, as no snapshot supplies one.
    const LeaderboardPanelPresentation none = Present(std::nullopt, LeaderboardBoard::Weekly);
    EXPECT_TRUE(none.ShowLocked);
    EXPECT_EQ(none.LockedText, "Unlocks at Level 40");
    EXPECT_FALSE(none.ShowBoard);

    // Not having joined empties the podium of the weekly board only; the world board shows its own
    // regardless.
    const LeaderboardSnapshot notJoined = Unlocked(LeaderboardState::NotJoined);
    EXPECT_FALSE(Present(notJoined, LeaderboardBoard::Weekly).ShowPodium);
    EXPECT_TRUE(Present(notJoined, LeaderboardBoard::World).ShowPodium);
    EXPECT_TRUE(Present(notJoined, LeaderboardBoard::Weekly).ShowInfoPopup);
    EXPECT_EQ(Present(notJoined, LeaderboardBoard::Weekly).RemainTimeText, "1d 1h");

    // The remaining seconds are still 90061 in this snapshot, but the badge reads "Finished": a
    // pending result outranks the time left.
    LeaderboardSnapshot pending = Unlocked(LeaderboardState::ResultPending);
    pending.LastRank = 2;
    pending.PendingGold = 500;
    const LeaderboardPanelPresentation rewarded = Present(pending, LeaderboardBoard::Weekly);
    EXPECT_TRUE(rewarded.ShowResult);
    EXPECT_EQ(rewarded.RankText, "#2");
    EXPECT_EQ(rewarded.RewardText, "500");
    EXPECT_EQ(rewarded.ActionLabel, "Claim");
    EXPECT_EQ(rewarded.RemainTimeText, "Finished");
    // The result belongs to the weekly board, so the same pending snapshot shows none on the world
    // board.
    EXPECT_FALSE(Present(pending, LeaderboardBoard::World).ShowResult);
    EXPECT_EQ(LobbyEntryRoute(pending), LeaderboardLobbyEntryRoute::RewardPopup);

    // The same state with no gold changes three things together: the button says "Continue", the
    // reward is a dash and the lobby leads to the week end popup instead of the reward popup.
    pending.LastRank = 6;
    pending.PendingGold = 0;
    EXPECT_EQ(Present(pending, LeaderboardBoard::Weekly).ActionLabel, "Continue");
    EXPECT_EQ(Present(pending, LeaderboardBoard::Weekly).RewardText, "-");
    EXPECT_EQ(LobbyEntryRoute(pending), LeaderboardLobbyEntryRoute::WeekEndPopup);
    EXPECT_EQ(LobbyEntryRoute(Unlocked(LeaderboardState::Active)), LeaderboardLobbyEntryRoute::None);
}

TEST_F(LeaderboardScreens, TheShownPagesTimeLeftCountsDownAndTheWeeksEndShowsItsResult)
{
    ASSERT_TRUE(LeaderboardDevActions::Unlock());
    ASSERT_TRUE(LeaderboardDevActions::Join().Succeeded);
    // Leaves exactly 150 seconds of the week, which the badge cuts to "2m".
    Advance(LeaderboardDevActions::Snapshot().RemainingSeconds - 150);
    UiRect& page = UiRect::Create("Page");
    page.SetSizeDelta({1080, 1920});
    // The page is switched off while it is built and on again afterwards, so it becomes active
    // only with its whole layout in place.
    page.Object().SetActive(false);
    page.Add<UI_LobbyLeaderboardPanel>().BuildLayout(0);
    page.Object().SetActive(true);
    const Label& badge = *page.Object().FindDescendant("RemainTime")->FindDescendant("Text")->Get<Label>();
    const SceneObject& result = *page.Object().FindDescendant("Result");
    EXPECT_EQ(badge.Text(), "2m");
    // Reads the block's own flag, so the answer does not depend on whether its parents are active.
    EXPECT_FALSE(result.IsActiveSelf());

    // 150 less 60 leaves 90 seconds, hence "1m". Moving the clock does not redraw the page by
    // itself, so frames are run for a little over a second to let the badge catch up.
    Advance(60);
    RunFor(1.1);
    EXPECT_EQ(badge.Text(), "1m") << "the week's last minutes count down while its page is shown";
    // The last 90 seconds pass here. Nobody rebuilds the page: the one already open has to notice
    // the end, change its badge and raise its result block.
    Advance(90);
    RunFor(1.1);
    EXPECT_EQ(LeaderboardDevActions::Snapshot().State, LeaderboardState::ResultPending);
    EXPECT_EQ(badge.Text(), "Finished");
    EXPECT_TRUE(result.IsActiveSelf()) << "the ended week's result waits on the page";
}

TEST_F(LeaderboardScreens, TheWeeksResultStandsClearOfTheLobbysRaisedTabAndHoldsItsRank)
{
    // The lobby's selected tab stands this high over the bottom of the screen, in its middle.
    constexpr float RaisedTab = 213.0f;
    UiRect& page = UiRect::Create("Page");
    page.SetSizeDelta({1080, 1920});
    page.Object().SetActive(false);
    // Builds through the lobby's own tab entry instead of adding the panel by hand, so the height
    // tested is the one that the lobby asks for. The page stays inactive, as only its layout is
    // measured.
    MakeLeaderboardLobbyPresence().tab->build(page);
    const Rect screen = page.WorldRect();
    const Rect result = UiRect::Of(*page.Object().FindDescendant("Result")).WorldRect();
    const Rect rank = UiRect::Of(*page.Object().FindDescendant("RankValue")).WorldRect();
    // World rectangles grow upwards and y is the lower edge, so this difference is the gap between
    // the screen's bottom and the card.
    EXPECT_GE(result.y - screen.y, RaisedTab);
    EXPECT_GE(rank.y, result.y) << "the final rank lies on its card";
}

/// Whether each row of the page's list, at rest, lies whole above the sticky row at its bottom, or whole under it, or
/// out of sight: no strip of a row shows beside the player's.
void ExpectNoRowPeeksBesideTheStickyRow(const SceneObject& page)
{
    const LeaderboardRowList& list =
        *page.FindDescendant("ListRoot")->FindDescendant("List")->Get<LeaderboardRowList>();
    const UiRect& sticky = UiRect::Of(*page.FindDescendant("StickyBottom"));
    // Without a shown sticky row the bounds below would mean nothing. A failed assert leaves only
    // this helper; the calling test runs on.
    ASSERT_TRUE(page.FindDescendant("MyRowBottom")->IsActiveSelf());
    // Viewport bounds grow downwards, unlike the world rectangles used elsewhere here: a row's top
    // is the smaller number.
    float stickyTop = 0.0f;
    float viewportBottom = 0.0f;
    ASSERT_TRUE(list.TryGetViewportBounds(sticky, stickyTop, viewportBottom));
    // An empty list would pass the loop without checking a single row.
    ASSERT_GT(list.Count(), 0);
    for (int index = 0; index < list.Count(); ++index)
    {
        float top = 0.0f;
        float bottom = 0.0f;
        ASSERT_TRUE(list.TryGetRowViewportBounds(index, top, bottom));
        // Half a unit of slack absorbs rounding in the layout. With the sticky row at 600..750, a
        // row at 450..600 is above, one at 600..750 is under and one at 750..900 is beyond, while
        // one at 550..700 fits none of them and fails.
        const bool above = bottom <= stickyTop + 0.5f;
        const bool under = top >= stickyTop - 0.5f && bottom <= viewportBottom + 0.5f;
        const bool beyond = top >= viewportBottom - 0.5f;
        EXPECT_TRUE(above || under || beyond) << "row " << index << " at " << top << ".." << bottom
                                              << " beside the sticky row at " << stickyTop << ".." << viewportBottom;
    }
}

/// Whether the room that the page's list leaves under it, over the week's result card or over the lobby's raised tab,
/// is less than a row beyond the margin that the list keeps there: the raised tab's round top needs some room, the
/// card hardly any.
void ExpectTheListFillsItsRoom(UiRect& page, bool onCard)
{
    constexpr float RaisedTab = 213.0f;
    constexpr float MarginOverTab = 64.0f;
    constexpr float MarginOverCard = 10.0f;
    const Rect list = UiRect::Of(*page.Object().FindDescendant("ListRoot")->FindDescendant("List")).WorldRect();
    SceneObject& result = *page.Object().FindDescendant("Result");
    // The active card decides which floor is measured, so the caller's expectation must match the
    // page before the floor is picked.
    ASSERT_EQ(result.IsActiveSelf(), onCard);
    // The floor is the upper edge of what stands under the list: the card's top, or the page's
    // lower edge plus the tab's height.
    const float floor = onCard ? UiRect::Of(result).WorldRect().YMax() : page.WorldRect().y + RaisedTab;
    const float room = list.y - floor;
    EXPECT_GE(room, 0.0f) << "the list lies over what stands under it";
    // The bound is strict. If the room reached a row's height beyond the margin, one more whole
    // row would have fitted and the list would be too short.
    EXPECT_LT(room, LeaderboardRowList::RowHeight + (onCard ? MarginOverCard : MarginOverTab));
}

TEST_F(LeaderboardScreens, AtRestTheListFillsItsRoomWithRowsStandingWholeBesideThePlayersStickyRowOnEachScreen)
{
    ASSERT_TRUE(LeaderboardDevActions::Unlock());
    ASSERT_TRUE(LeaderboardDevActions::Join().Succeeded);
    // The order matters, because both rounds share one set of services: the week first runs, and
    // is then ended by the clock for the second round. It cannot be run the other way about.
    for (const LeaderboardState state : {LeaderboardState::Active, LeaderboardState::ResultPending})
    {
        // Goes a minute past the end, so the week is over with certainty and not just at its last
        // second.
        if (state == LeaderboardState::ResultPending)
            Advance(LeaderboardDevActions::Snapshot().RemainingSeconds + 60);
        ASSERT_EQ(LeaderboardDevActions::Snapshot().State, state);
        // The sizes vary the height both ways around 1920 and then the width alone, since the
        // space left for rows changes with the screen's shape while a row keeps its height.
        for (const Vec2 size :
             {Vec2{1080, 1920}, Vec2{1080, 1800}, Vec2{1080, 2340}, Vec2{1080, 2100}, Vec2{1440, 1920}})
        {
            SCOPED_TRACE(::testing::Message()
                         << "state " << static_cast<int>(state) << ", " << size.x << "x" << size.y);
            UiRect& page = UiRect::Create("Page");
            page.SetSizeDelta(size);
            page.Object().SetActive(false);
            MakeLeaderboardLobbyPresence().tab->build(page);
            page.Object().SetActive(true);
            // The rows are judged at rest, so the list gets some frames to lay out and settle
            // first.
            RunFor(0.2);
            ExpectNoRowPeeksBesideTheStickyRow(page.Object());
            ExpectTheListFillsItsRoom(page, state == LeaderboardState::ResultPending);
            // Each page goes before the next is built, with some frames in between, so that no two
            // sizes stand in the scene together.
            page.Object().Destroy();
            RunFor(0.1);
        }
    }
}

TEST_F(LeaderboardScreens, TheSeasWavesBehindThePageKeepTheirShapeOnEachScreen)
{
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1440, 1920}, Vec2{1080, 2340}})
    {
        SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
        UiRect& page = UiRect::Create("Page");
        page.SetSizeDelta(size);
        page.Add<UI_LobbyLeaderboardPanel>().BuildLayout(213);
        // The waves are recognised by this very sprite and not by an object's name, so renamed or
        // added images are still found.
        const SpritePtr sea = Sprites::Find("lobby/backdrop/sea");
        int seas = 0;
        // Inactive images are searched too, because parts of the page may be hidden in its present
        // state.
        for (const Ref<Image>& image : page.Object().GetAllInChildren<Image>(Search::IncludeInactive))
        {
            if (image->GetSprite() != sea)
                continue;
            ++seas;
            // Tiles are drawn at the sprite's own size; a single picture is scaled, by the same both ways.
            const Rect drawn = image->GetRect().WorldRect();
            const float scaleUp = drawn.height / sea->size.y;
            // A tiled image repeats across, so its width says nothing about scale and counts as 1.
            // Its height must then match the sprite's: a tile 100 high drawn 150 high gives 1.5
            // against 1 and fails.
            const float scaleAcross = image->Type() == ImageType::Tiled ? 1.0f : drawn.width / sea->size.x;
            EXPECT_NEAR(scaleUp, scaleAcross, 0.01f) << image->Object().Name();
            EXPECT_GT(drawn.width, 0.0f);
        }
        // Without this count, a page with no sea at all would pass the loop untested.
        EXPECT_GT(seas, 0) << "the page stands on the lobby's sea";
        page.Object().Destroy();
    }
}

TEST_F(LeaderboardScreens, TheStickyRowTakesTheSideWhereThePlayerIsHidden)
{
    // The arguments are the player's index and the first and last visible indices. An index of -1
    // means that the player is not in the list, and goes to the bottom; 2 lies before 3..8, 9
    // after it and 4 within it.
    EXPECT_EQ(StickyPlacement(-1, 0, 5), StickySide::Bottom);
    EXPECT_EQ(StickyPlacement(2, 3, 8), StickySide::Top);
    EXPECT_EQ(StickyPlacement(9, 3, 8), StickySide::Bottom);
    EXPECT_EQ(StickyPlacement(4, 3, 8), StickySide::None);
    // By bounds, a row that is only partly cut counts as hidden: 100..250 starts before 136 and
    // gets the top, and 600..750 runs past 700 and gets the bottom. Only a row wholly inside, such
    // as 300..450, needs no sticky copy.
    EXPECT_EQ(StickyPlacementByBounds(100, 250, 136, 700), StickySide::Top);
    EXPECT_EQ(StickyPlacementByBounds(600, 750, 136, 700), StickySide::Bottom);
    EXPECT_EQ(StickyPlacementByBounds(300, 450, 136, 700), StickySide::None);
}

TEST_F(LeaderboardScreens, TheGuideStaysUnseenUntilThePlayerIsInTheRoom)
{
    // Still locked: the join fails, and the guide must open again once it can succeed.
    JoinAndMarkGuideSeen();
    // Marking must depend on the join's success. If the flag were set first, a locked player would
    // lose the guide without ever having joined.
    EXPECT_FALSE(LeaderboardDevActions::Snapshot().GuideSeen);
    EXPECT_EQ(LeaderboardDevActions::Snapshot().State, LeaderboardState::NotJoined);

    ASSERT_TRUE(LeaderboardDevActions::Unlock());
    JoinAndMarkGuideSeen();
    EXPECT_TRUE(LeaderboardDevActions::Snapshot().GuideSeen);
    EXPECT_EQ(LeaderboardDevActions::Snapshot().State, LeaderboardState::Active);

    // Joined already: the guide is marked seen without a word.
    ASSERT_TRUE(LeaderboardDevActions::ResetGuide());
    JoinAndMarkGuideSeen();
    EXPECT_TRUE(LeaderboardDevActions::Snapshot().GuideSeen);
}
TEST_F(LeaderboardScreens, TheListBindsOnlyTheRowsInSightAndLeavesAFarPlayerToTheStickyRow)
{
    UiRect& rect = UiRect::Create("List");
    rect.SetSizeDelta({LeaderboardRowView::Size.x, 900});
    LeaderboardRowList& list = LeaderboardRowList::Create(rect);
    std::vector<LeaderboardRowSnapshot> rows;
    // Scores fall from 1999 to 1000 as the ranks rise, which keeps the rows in board order.
    for (int rank = 1; rank <= 1000; ++rank)
        rows.push_back({.Rank = rank, .UserId = "bot" + std::to_string(rank), .Score = 2000 - rank});
    // The player's row comes last with rank 5000, far past the limit of 1000 given to the list.
    rows.push_back({.Rank = 5000, .UserId = "me", .Score = 40, .IsMe = true});
    list.Bind(rows, LeaderboardBoard::World, 1000, nullptr, true);
    // 1001 rows go in and 1000 are listed. The player's is left out, so its index is -1 and only
    // the sticky row can show it.
    EXPECT_EQ(list.Count(), 1000);
    EXPECT_EQ(list.MyIndex(), -1);
    EXPECT_EQ(list.FirstVisible(), 0);
    EXPECT_EQ(list.LastVisible(), 7);

    // The argument is a distance and not a row number: after 160, row 0 still counts as visible
    // and the last visible index has moved by just one.
    list.JumpTo(160);
    RunFor(0.5);
    EXPECT_EQ(list.FirstVisible(), 0);
    EXPECT_EQ(list.LastVisible(), 8);
    // Far down the board the views of the top rows serve again: no view is made for each row.
    list.ScrollToBottom();
    RunFor(1.0);
    EXPECT_EQ(list.LastVisible(), 999);
    // Fewer than 20 children serve 1000 rows, which holds only while views that leave the sight
    // are bound again to new rows.
    EXPECT_LT(list.Scroll()->Content()->Object().ChildCount(), 20u);

    LeaderboardRowView& top = LeaderboardRowView::Create(rect, "Top");
    LeaderboardRowView& bottom = LeaderboardRowView::Create(rect, "Bottom");
    // Two views are handed over, one for each side, and the sticky row activates the one that its
    // side calls for.
    LeaderboardStickyMyRow& sticky = rect.Add<LeaderboardStickyMyRow>(list, top, bottom);
    sticky.Bind(rows.back(), LeaderboardBoard::World, 1000, nullptr);
    // The list has no index for the player, which is the -1 case of the placement rule, so the
    // bottom is right even with the list scrolled to its end.
    EXPECT_EQ(sticky.Side(), StickySide::Bottom);
    EXPECT_TRUE(bottom.Object().IsActiveSelf());
    EXPECT_FALSE(top.Object().IsActiveSelf());
    EXPECT_EQ(bottom.Object().FindDescendant("RankText")->Get<Label>()->Text(), "1000+");
}

TEST_F(LeaderboardScreens, AWeekWithoutGoldIsClaimedOnceFromItsPopupOrStraightFromThePage)
{
    int claims = 0;
    int completed = 0;
    const Ref<LeaderboardWeekEndPopup> popup = GameServices::UI().OpenPopup<LeaderboardWeekEndPopup>();
    ASSERT_TRUE(popup->Set(7));
    popup->ClaimHook = CountedClaim(claims);
    popup->Completed.Add([&] { ++completed; });
    popup->OnContinue();
    // A second press, as from a quick double tap, must neither claim nor report completion again.
    popup->OnContinue();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(completed, 1);

    // The page's result block claims a week without gold itself, and opens no popup for it.
    LeaderboardResultView& view = LeaderboardResultView::Create(UiRect::Create("Page"), {{}, {980, 240}});
    int opened = 0;
    view.ClaimHook = CountedClaim(claims);
    // The hook answers true whenever it is called, so a wrongly opened popup would show up in the
    // count and not as a failed opening.
    view.OpenRewardPopupHook = [&](int, int) { return ++opened > 0; };
    view.Completed.Add([&] { ++completed; });
    view.OnAction();
    // The counters carry on from the popup's part above: 2 here means exactly one more claim.
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(completed, 2);
}

TEST_F(LeaderboardScreens, TheRewardIsRevealedBeforeATapClaimsItAndARefusedClaimStillCloses)
{
    int claims = 0;
    int completed = 0;
    const Ref<LeaderboardRewardPopup> popup = GameServices::UI().OpenPopup<LeaderboardRewardPopup>();
    ASSERT_TRUE(popup->Set(1, 1000));
    popup->ClaimHook = CountedClaim(claims, false);
    // The flight ends at once, so the test need not wait for coins to land.
    popup->FlyHook = [](int, std::function<void()> onDone) { onDone(); };
    popup->Completed.Add([&] { ++completed; });
    EXPECT_FALSE(popup->IsRevealComplete());
    // The first tap only shows what was still fading in.
    popup->Advance();
    EXPECT_TRUE(popup->IsRevealComplete());
    EXPECT_EQ(claims, 0);
    popup->Advance();
    EXPECT_EQ(claims, 1);
    // The claim was refused, so nothing counts as claimed, yet completion was raised. Otherwise a
    // refusal would keep the player on this popup.
    EXPECT_FALSE(popup->IsClaimed());
    EXPECT_EQ(completed, 1);
    popup->Advance();
    EXPECT_EQ(completed, 1);
}
TEST_F(LeaderboardScreens, ALandingAfterTheScreensWereTakenAwayLeadsNowhere)
{
    // A return to the title takes the screens away while the coins fly; the popup goes back to the pool and may be
    // opened again, and the old landing must neither close that opening nor raise its end.
    int claims = 0;
    std::function<void()> landing;
    const Ref<LeaderboardRewardPopup> popup = GameServices::UI().OpenPopup<LeaderboardRewardPopup>();
    ASSERT_TRUE(popup->Set(1, 1000));
    popup->ClaimHook = CountedClaim(claims);
    // Keeps the landing callback instead of calling it, which holds the coins in the air until the
    // test decides.
    popup->FlyHook = [&](int, std::function<void()> onDone) { landing = std::move(onDone); };
    popup->Advance();
    // The first tap finished the reveal and this one claims, which starts the flight and fills the
    // callback.
    popup->Advance();
    ASSERT_TRUE(popup->IsClaimed());
    ASSERT_TRUE(landing);
    Step(2);
    GameServices::UI().Clear();
    RunFor(1.0);

    // Counts only the second opening, as the handler is added after it.
    int completed = 0;
    const Ref<LeaderboardRewardPopup> again = GameServices::UI().OpenPopup<LeaderboardRewardPopup>();
    ASSERT_TRUE(again->Set(2, 500));
    again->Completed.Add([&] { ++completed; });
    // The landing of the first opening arrives while the second is shown. The four seconds after
    // it give any delayed closing the time to come to light.
    landing();
    RunFor(4.0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(again->IsActiveAndEnabled());
    EXPECT_FALSE(again->IsClosing());
}

TEST_F(LeaderboardScreens, EachTapOfTheGuideShowsTheFadingStepAndTheTapAfterTheLastJoins)
{
    int joins = 0;
    int completed = 0;
    const Ref<LeaderboardInfoPopup> popup = GameServices::UI().OpenPopup<LeaderboardInfoPopup>();
    popup->JoinHook = [&] { ++joins; };
    ASSERT_TRUE(popup->Set());
    popup->Completed.Add([&] { ++completed; });
    const Rect card = popup->Object().Find<UiRect>("Popup/Card")->WorldRect();
    for (int step = 1; step <= 3; ++step)
    {
        // Checks the height only: each step must lie between the card's lower and upper edges,
        // even while it is still transparent.
        const Rect shown = UiRect::Of(*popup->Object().FindDescendant("Step" + std::to_string(step))).WorldRect();
        EXPECT_GE(shown.y, card.y) << step;
        EXPECT_LE(shown.YMax(), card.YMax()) << step;
    }
    const auto alpha = [&](int step) {
        return popup->Object().FindDescendant("Step" + std::to_string(step))->Get<GroupAlpha>()->Alpha();
    };
    EXPECT_LT(alpha(1), 1.0f);
    for (int step = 1; step <= 3; ++step)
    {
        // Tap n completes step n, so three taps show all the steps and none of them joins; only
        // the fourth does.
        popup->OnContinue();
        EXPECT_FLOAT_EQ(alpha(step), 1.0f) << step;
    }
    EXPECT_EQ(joins, 0);
    popup->OnContinue();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(completed, 1);

    // Left alone the steps come in one after another; the close button joins at any step.
    RunFor(0.5);
    const Ref<LeaderboardInfoPopup> again = GameServices::UI().OpenPopup<LeaderboardInfoPopup>();
    again->JoinHook = [&] { ++joins; };
    ASSERT_TRUE(again->Set());
    // Long enough for the first step to fade in fully, yet too short for the third, which puts the
    // close button in the middle of the reveal.
    RunFor(0.3);
    // A reader of its own is needed, because the earlier one looks into the first popup.
    const auto alphaAgain = [&](int step) {
        return again->Object().FindDescendant("Step" + std::to_string(step))->Get<GroupAlpha>()->Alpha();
    };
    EXPECT_FLOAT_EQ(alphaAgain(1), 1.0f);
    EXPECT_LT(alphaAgain(3), 1.0f);
    again->OnCloseClicked();
    EXPECT_EQ(joins, 2);
}
} // namespace
} // namespace Pourwell::Leaderboard

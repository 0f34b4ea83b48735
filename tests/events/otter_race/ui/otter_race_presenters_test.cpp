/*
 * Turns hand-made race snapshots into what the board, the panel and the lobby icon would show, and
 * checks the results without building a widget. Race fills save data and a three-stage
 * configuration and wraps them in a snapshot, which goes straight to the static presenters and
 * routing functions. Tests that need a variant copy a snapshot and change one field, so a
 * differing result comes from that field alone.
 */
#include "events/otter_race/ui/otter_race_presenters.h"
#include "support/engine/engine_test.h"

namespace Pourwell::OtterRace
{
namespace
{
using enum OtterRaceState;

class OtterRacePresentersTest : public EngineTest
{
protected:
    /// The player and four bots with these wins, racing for three.
    static OtterRaceSnapshot Race(OtterRaceState state, std::vector<int> wins, std::vector<int> presented = {},
                                  int carriedMask = 0, bool isActive = true)
    {
        // The save data names no stage, so the races run on the default one, whose target of 3
        // shows up as "3/3" on the board.
        OtterRaceConfig config;
        config.Stages = {{.TargetWins = 3}, {.TargetWins = 5}, {.TargetWins = 7}};
        OtterRaceSaveData data;
        data.state = state;
        // The list needs at least the player's entry: at(0) throws on an empty one. A list of one
        // makes a race without bots.
        data.playerWins = wins.at(0);
        for (std::size_t bot = 1; bot < wins.size(); ++bot)
            data.bots.push_back({.nickname = "Bot" + std::to_string(bot), .wins = wins[bot]});
        data.presentedWins = std::move(presented);
        data.carriedClaimableMask = carriedMask;
        return OtterRaceSnapshot(data, config, true, isActive, isActive ? 3600 : 0);
    }
};

TEST_F(OtterRacePresentersTest, TheBoardCountsFromTheWinsLastShownAndRanksTiesToThePlayer)
{
    EXPECT_FALSE(OtterRaceBoardPresenter::Present(Race(Waiting, {0, 0, 0, 0, 0})).IsVisible);
    EXPECT_FALSE(OtterRaceBoardPresenter::Present(Race(Racing, {0, 0, 0, 0})).IsVisible) << "four racers";
    EXPECT_FALSE(OtterRaceBoardPresenter::Present(std::nullopt).IsVisible);

    // The player led 2 to 1 when the wins were last shown. Since then the first bot has gone from
    // 1 to 3, so the player falls from rank 1 to 2.
    const OtterRaceBoardPresentation board =
        OtterRaceBoardPresenter::Present(Race(Racing, {2, 3, 1, 0, 0}, {2, 1, 1, 0, 0}));
    ASSERT_TRUE(board.IsVisible);
    EXPECT_EQ(board.PreviousWins, (std::vector<int>{2, 1, 1, 0, 0}));
    EXPECT_EQ(board.Cards[0].RankBefore, 1);
    EXPECT_EQ(board.Cards[0].RankAfter, 2);
    EXPECT_EQ(board.Cards[1].RankAfter, 1);
    EXPECT_EQ(board.Cards[1].ProgressLabel(), "3/3");

    // Two presented wins cannot be matched to five racers, so the board has no change to play. The
    // player and the first bot tie on 3, and the tie gives the player rank 1.
    const OtterRaceBoardPresentation unseen = OtterRaceBoardPresenter::Present(Race(Won, {3, 3, 1, 0, 0}, {1, 2}));
    EXPECT_EQ(unseen.PreviousWins, unseen.CurrentWins) << "presented wins of another length count as seen";
    EXPECT_EQ(unseen.Cards[0].RankAfter, 1);
}

TEST_F(OtterRacePresentersTest, TheBoardsPlacesSpreadFromTheRightEdge)
{
    // At width 1080 the first centre is 540 - 100 - 88 = 352 and the last is -540 + 25 + 88 =
    // -427, with 88 being half a card. The five places divide that span into steps of 194.75.
    const std::vector<float> expected = {352.0f, 157.25f, -37.5f, -232.25f, -427.0f};
    for (int rank = 1; rank <= 5; ++rank)
        EXPECT_FLOAT_EQ(OtterRaceBoardLayout::SlotX(rank, 1080, 176, 25, 100), expected[rank - 1]);
    // The middle place depends on the two margins alone, (25 - 100) / 2 = -37.5, so a narrow width
    // leaves it where it was.
    EXPECT_FLOAT_EQ(OtterRaceBoardLayout::SlotX(3, 300, 176, 25, 100), -37.5f);
    EXPECT_FLOAT_EQ(OtterRaceBoardLayout::SlotX(9), -380.0f);
    // The design position 190 lands on the second place of the wide layout.
    EXPECT_FLOAT_EQ(OtterRaceBoardLayout::AdaptDesignX(190, 1080, 176, 25, 100), 157.25f);
}

TEST_F(OtterRacePresentersTest, ThePanelOffersWhatTheRaceAwaitsAndTheIconLeadsThere)
{
    OtterRaceSnapshot waiting = Race(Waiting, {0, 0, 0, 0, 0});
    const OtterRacePanelPresentation start = OtterRacePanelPresenter::Present(waiting);
    EXPECT_EQ(start.Action, OtterRaceActionKind::Start);
    EXPECT_TRUE(start.ShowsGiftBadge);
    EXPECT_EQ(OtterRaceLobbyRouting::TapTarget(waiting), OtterRaceTapTarget::StartPopup);
    EXPECT_TRUE(OtterRaceLobbyRouting::ShouldAutoOpenStart(waiting));
    // Once the red dot has been seen, the start popup no longer opens by itself.
    waiting.RedDotSeen = true;
    EXPECT_FALSE(OtterRaceLobbyRouting::ShouldAutoOpenStart(waiting));

    const OtterRaceSnapshot lost = Race(Lost, {1, 0, 3, 0, 0});
    EXPECT_EQ(OtterRacePanelPresenter::Present(lost).WinnerLane, 2);
    EXPECT_EQ(OtterRacePanelPresenter::Present(lost).Action, OtterRaceActionKind::Continue);
    EXPECT_TRUE(OtterRaceLobbyRouting::ShouldAutoOpenPanel(lost));

    // At the last showing the player and the first bot were level at 1, which ranked the player
    // first. The bot's second win makes that "#2", a drop still to be played.
    const OtterRaceSnapshot racing = Race(Racing, {1, 2, 0, 0, 0}, {1, 1, 0, 0, 0});
    EXPECT_TRUE(OtterRaceLobbyRouting::HasPendingDelta(racing));
    const OtterRaceIconPresentation icon = OtterRaceIconPresenter::Present(racing);
    EXPECT_EQ(icon.RankLabel, "#2");
    EXPECT_TRUE(icon.RankDropped);
    EXPECT_FALSE(icon.ShowsRedDot);

    OtterRaceSnapshot locked = racing;
    locked.IsUnlocked = false;
    EXPECT_TRUE(OtterRaceIconPresenter::Present(locked).IsLocked);
    EXPECT_EQ(OtterRaceLobbyRouting::TapTarget(locked), OtterRaceTapTarget::None);
}

TEST_F(OtterRacePresentersTest, BetweenRaceDaysTheIconShowsOnlyAPrizeLeftToClaim)
{
    // No race is on and no time is left, but one carried prize is still marked in the mask.
    const OtterRaceSnapshot carried = Race(None, {0}, {}, 1, false);
    const OtterRaceIconPresentation claim = OtterRaceIconPresenter::Present(carried);
    EXPECT_TRUE(claim.IsVisible);
    EXPECT_TRUE(claim.ShowsRedDot);
    EXPECT_EQ(claim.RemainingLabel, "Claim!");
    EXPECT_EQ(OtterRaceLobbyRouting::TapTarget(carried), OtterRaceTapTarget::RewardPopup);

    EXPECT_FALSE(OtterRaceIconPresenter::Present(Race(None, {0}, {}, 0, false)).IsVisible) << "nothing to claim";
    OtterRaceSnapshot locked = carried;
    locked.IsUnlocked = false;
    EXPECT_FALSE(OtterRaceIconPresenter::Present(locked).IsVisible) << "locked between race days";
}
} // namespace
} // namespace Pourwell::OtterRace

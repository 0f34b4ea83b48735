/*
 * Checks the animation plans of the race as plain data, then plays one for real. Win counts become
 * a snapshot, the snapshot becomes a plan, and the tests filter the plan's steps by kind to
 * compare lanes, times and positions. The expected times hang together: a lane starts 0.3 s after
 * the one before it and swims for 1.0 s, and passing, the winner's card and the action are timed
 * from those arrivals. The last tests cover the player that runs a plan, the panel's opening, the
 * track's geometry and the water's motion.
 */
#include "events/otter_race/ui/otter_race_choreography.h"
#include "events/otter_race/ui/otter_race_choreography_player.h"
#include "events/otter_race/ui/otter_race_open_choreography.h"
#include "events/otter_race/ui/otter_race_track_layout.h"
#include "events/otter_race/ui/otter_race_water_motion.h"
#include "support/engine/engine_test.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
namespace
{
using enum OtterRaceState;
using Kind = OtterRaceStepKind;

class OtterRaceChoreographyTest : public EngineTest
{
protected:
    /// The player and four bots with these wins, racing for six.
    static OtterRaceSnapshot Race(OtterRaceState state, std::vector<int> wins, std::vector<int> presented = {})
    {
        // Index 0 of the wins is the player and index n is bot n, the same numbering the plan uses
        // for lanes. An empty list throws at wins.at(0). With presented left out, the snapshot
        // carries no earlier wins, so nothing has a place to swim from.
        OtterRaceConfig config;
        config.Stages = {{.TargetWins = 6}, {.TargetWins = 6}, {.TargetWins = 6}};
        OtterRaceSaveData data;
        data.state = state;
        data.playerWins = wins.at(0);
        for (std::size_t bot = 1; bot < wins.size(); ++bot)
            data.bots.push_back({.nickname = "Bot" + std::to_string(bot), .wins = wins[bot]});
        data.presentedWins = presented;
        return OtterRaceSnapshot(data, config, true, true, 3600);
    }

    static OtterRaceChoreography Plan(const OtterRaceSnapshot& snapshot)
    {
        // The snapshot supplies both ends of the animation: its presented wins are where the
        // racers start and its current wins are where they go.
        return OtterRaceChoreographer::Plan(snapshot, snapshot.PresentedWins);
    }

    static std::vector<OtterRaceStep> Of(const OtterRaceChoreography& plan, Kind kind)
    {
        // Copying keeps the plan's order, so in the tests [0] is the first step of a kind and
        // back() the last.
        std::vector<OtterRaceStep> steps;
        std::ranges::copy_if(plan.Steps, std::back_inserter(steps),
                             [kind](const OtterRaceStep& step) { return step.Kind == kind; });
        return steps;
    }
};

TEST_F(OtterRaceChoreographyTest, ALoneChangeSwimsAtItsLanesDelayAndCountsUpTheTrack)
{
    // Only lane 3 differs from what was presented, 0 wins to 3, so it alone may move. It still
    // waits its own turn, 3 × 0.3 = 0.9 s, although no lane before it swims.
    const OtterRaceChoreography plan = Plan(Race(Racing, {4, 0, 0, 3, 0}, {4, 0, 0, 0, 0}));
    ASSERT_EQ(Of(plan, Kind::MoveRacer).size(), 1u);
    const OtterRaceStep move = Of(plan, Kind::MoveRacer)[0];
    EXPECT_EQ(move.Lane, 3);
    EXPECT_FLOAT_EQ(move.At, 0.9f);
    EXPECT_FLOAT_EQ(move.FromY, -620.0f);
    // Zero wins stand at -620 and the finish at 40, so 3 of 6 gives -620 + 660 / 2 = -290.
    EXPECT_FLOAT_EQ(move.ToY, -290.0f) << "three of six wins is halfway up";
    const std::vector<OtterRaceStep> plays = Of(plan, Kind::PlayAnimation);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Animation, "B_swim");
    EXPECT_EQ(plays[1].Animation, "A_idle4");
    // The swim starts at 0.9 s and takes 1.0 s, so the idle animation takes over at 1.9 s, which
    // is also the end of the plan.
    EXPECT_FLOAT_EQ(plays[1].At, 1.9f);
    const std::vector<OtterRaceStep> sounds = Of(plan, Kind::Sfx);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Sfx, OtterRaceSfxKind::Swim);
    EXPECT_FLOAT_EQ(sounds[0].At, 0.9f);
    EXPECT_TRUE(Of(plan, Kind::Shake).empty()) << "the player still leads";
    EXPECT_FLOAT_EQ(plan.TotalDuration, 1.9f);
}

TEST_F(OtterRaceChoreographyTest, DrawingLevelShakesNobodyButPassingThePlayerShakesIt)
{
    // The bot goes from 1 win to 2 and only equals the player's 2, which does not count as
    // passing.
    EXPECT_TRUE(Of(Plan(Race(Racing, {2, 2, 0, 0, 0}, {2, 1, 0, 0, 0})), Kind::Shake).empty());

    // Bots 1 and 3 both go from 1 win to above the player's 2. They arrive at 1.3 s and 1.9 s, yet
    // the player shakes once, at the later arrival.
    const OtterRaceChoreography passed = Plan(Race(Racing, {2, 3, 0, 4, 0}, {2, 1, 0, 1, 0}));
    const std::vector<OtterRaceStep> shakes = Of(passed, Kind::Shake);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].Lane, 0);
    EXPECT_FLOAT_EQ(shakes[0].At, 1.9f) << "when the later of the two bots that passed it arrives";
    EXPECT_EQ(Of(passed, Kind::Sfx).back().Sfx, OtterRaceSfxKind::Overtake);

    // The other direction: the player goes from 1 to 3 past two bots with 2 wins, and each passed
    // bot gets a shake of its own. Lane 0 has no delay, so the moment is 1.0 s.
    const std::vector<OtterRaceStep> overtaken = Of(Plan(Race(Racing, {3, 2, 2, 0, 0}, {1, 2, 2, 0, 0})), Kind::Shake);
    ASSERT_EQ(overtaken.size(), 2u);
    EXPECT_EQ(overtaken[0].Lane, 1);
    EXPECT_EQ(overtaken[1].Lane, 2);
    EXPECT_FLOAT_EQ(overtaken[0].At, 1.0f) << "when the player arrives";
}

TEST_F(OtterRaceChoreographyTest, EachEndingShowsItsCardSoundAndAction)
{
    struct Case
    {
        const char* name;
        OtterRaceSnapshot race;
        // A lane of -1 means that no card is expected; cardAt then still gives the time of the
        // ending's sound.
        int cardLane;
        float cardAt;
        OtterRaceSfxKind sound;
        float actionAt;
        float total;
    };
    // With no swim the card comes at 0.2 s and the action 0.3 s later. With bot 1 arriving at 1.3
    // s the card waits another 0.8 s, to 2.1 s, and the action follows at 2.4 s.
    const std::vector<Case> cases{
        {"won with nothing new", Race(Won, {6, 1, 0, 0, 0}), 0, 0.2f, OtterRaceSfxKind::Win, 0.5f, 0.5f},
        {"lost to a bot that arrives at 1.3 s", Race(Lost, {1, 6, 0, 0, 0}, {1, 5, 0, 0, 0}), 1, 2.1f,
         OtterRaceSfxKind::Lose, 2.4f, 2.4f},
        {"lost with no bot at the target", Race(Lost, {1, 5, 0, 0, 0}), -1, 0.2f, OtterRaceSfxKind::Lose, 0.5f, 0.5f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const OtterRaceChoreography plan = Plan(test.race);
        const std::vector<OtterRaceStep> cards = Of(plan, Kind::ShowWinnerCard);
        if (test.cardLane < 0)
            EXPECT_TRUE(cards.empty());
        else
        {
            ASSERT_EQ(cards.size(), 1u);
            EXPECT_EQ(cards[0].Lane, test.cardLane);
            EXPECT_FLOAT_EQ(cards[0].At, test.cardAt);
        }
        // The ending's sound has to be the last one, after any swim sound, and it shares its time
        // with the card.
        EXPECT_EQ(Of(plan, Kind::Sfx).back().Sfx, test.sound);
        EXPECT_FLOAT_EQ(Of(plan, Kind::Sfx).back().At, test.cardAt);
        ASSERT_EQ(Of(plan, Kind::ShowAction).size(), 1u);
        EXPECT_FLOAT_EQ(Of(plan, Kind::ShowAction)[0].At, test.actionAt);
        EXPECT_FLOAT_EQ(plan.TotalDuration, test.total);
    }
    // Only the second case has a racer reaching the target within the plan, so the overshoot
    // belongs to its arrival at 1.3 s.
    const std::vector<OtterRaceStep> overshoot = Of(Plan(cases[1].race), Kind::FinishOvershoot);
    ASSERT_EQ(overshoot.size(), 1u);
    EXPECT_FLOAT_EQ(overshoot[0].At, 1.3f);
    EXPECT_FLOAT_EQ(overshoot[0].Degrees, 60.0f);
}

TEST_F(OtterRaceChoreographyTest, WithoutWinsToShowOnlyTheEndingRemains)
{
    EXPECT_TRUE(Plan(Race(Racing, {1, 2, 0, 0, 0}, {1, 2})).IsEmpty()) << "presented wins of another length";
    // Nothing was presented and nobody moves, so the action is the whole plan and stands at time
    // 0.
    const OtterRaceChoreography waiting = Plan(Race(Waiting, {0, 0, 0, 0, 0}));
    ASSERT_EQ(waiting.Steps.size(), 1u);
    EXPECT_EQ(waiting.Steps[0].Kind, Kind::ShowAction);
    EXPECT_FLOAT_EQ(waiting.TotalDuration, 0.0f);
    EXPECT_TRUE(OtterRaceChoreographer::Plan(std::nullopt, {}).IsEmpty());
    EXPECT_FLOAT_EQ(OtterRaceChoreographer::PlanClaim().TotalDuration, 0.25f);
}

TEST_F(OtterRaceChoreographyTest, TheBoardCountsThenShufflesTheCardsWhoseRankChanged)
{
    const std::vector<int> previous{2, 1, 1, 0, 0};
    const std::vector<int> current{2, 3, 1, 0, 0};
    // Lane 1 goes from 1 win to 3 and changes places with lane 0. Lane 2 keeps third place in both
    // orders, because its earlier tie with lane 1 is settled by lane number, so only two cards
    // move.
    const OtterRaceChoreography board = OtterRaceChoreographer::PlanBoard(previous, current);
    EXPECT_EQ(Of(board, Kind::CountWins).size(), 5u);
    const std::vector<OtterRaceStep> moves = Of(board, Kind::MoveRacer);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].Axis, OtterRaceAxis::X);
    EXPECT_FLOAT_EQ(moves[0].At, 1.0f);
    EXPECT_FLOAT_EQ(moves[0].FromY, 380.0f) << "lane 0 leaves first place";
    EXPECT_FLOAT_EQ(moves[0].ToY, 190.0f);
    // Counting takes the first 1.0 s and the shuffle another 0.6 s. Without previous wins there is
    // no old order to shuffle from, which leaves the 1.0 s.
    EXPECT_FLOAT_EQ(board.TotalDuration, 1.6f);
    EXPECT_FLOAT_EQ(OtterRaceChoreographer::PlanBoard({}, current).TotalDuration, 1.0f);
    EXPECT_TRUE(OtterRaceChoreographer::PlanBoard(previous, std::vector<int>{1, 2}).IsEmpty());
}
/// Remembers what it was asked to play.
class RecordedSfx final : public IOtterRaceSfx
{
public:
    void Play(OtterRaceSfxKind kind) override { played.push_back(kind); }
    std::vector<OtterRaceSfxKind> played;
};

TEST_F(OtterRaceChoreographyTest, ASkipEndsEverythingOnceAndDropsTheSoundsItPassedBy)
{
    auto& player = SceneObject::Create("Panel").Add<OtterRaceChoreographyPlayer>();
    auto sfx = std::make_shared<RecordedSfx>();
    std::vector<int> cards;
    int actions = 0;
    player.Configure({}, [&](int lane) { cards.push_back(lane); }, [&] { ++actions; }, {}, sfx);
    const OtterRaceChoreography plan = OtterRaceChoreographer::Build(
        {OtterRaceStep::Sound(0.0f, OtterRaceSfxKind::Swim), OtterRaceStep::Sound(0.3f, OtterRaceSfxKind::Overtake),
         OtterRaceStep::Sound(0.9f, OtterRaceSfxKind::Win), OtterRaceStep::WinnerCard(2.0f, 0),
         OtterRaceStep::Action(2.3f)});
    int completions = 0;
    player.Play(plan, [&] { ++completions; });
    RunFor(0.5);
    EXPECT_EQ(sfx->played, (std::vector{OtterRaceSfxKind::Swim, OtterRaceSfxKind::Overtake}));

    // Of what is still due, the card, the action and the completion happen at once, while the
    // sound from 0.9 s is dropped.
    player.Skip();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(sfx->played.size(), 2u) << "the win's sound was due later, and is not heard";
    EXPECT_EQ(cards, (std::vector{0}));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(completions, 1);
    // Runs well past the plan's own end at 2.3 s, so a completion left pending would show up as a
    // second call.
    RunFor(3.0);
    EXPECT_EQ(completions, 1);

    // No time is run after this Play, so both the action and the completion must happen inside the
    // call.
    player.Play(OtterRaceChoreographer::Build({OtterRaceStep::Action(0.0f)}), [&] { ++completions; });
    EXPECT_EQ(actions, 2) << "a plan that takes no time runs at once";
    EXPECT_EQ(completions, 2);
}

TEST(OtterRaceOpenChoreographyTest, TheRacersComeInOneAfterAnotherAndTheLastEndsTheOpening)
{
    const std::vector<OtterRaceOpenStep> steps = OtterRaceOpenChoreography::Plan(5);
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps.front().Part, OtterRaceOpenPart::Header);
    EXPECT_EQ(steps.back().Part, OtterRaceOpenPart::Footer);
    // Racers fill steps 2 to 6, which leaves the footer as the eighth. The opening ends at 0.70 s,
    // 0.32 s after the fifth racer sets off.
    EXPECT_FLOAT_EQ(steps[6].At, 0.38f) << "the fifth racer";
    EXPECT_FLOAT_EQ(OtterRaceOpenChoreography::TotalDuration(steps), 0.70f);
    EXPECT_FLOAT_EQ(OtterRaceOpenChoreography::TotalDuration({}), 0.0f);
}

TEST(OtterRaceTrackTest, RacersClimbTheirLanesAndATallerScreenRaisesOnlyTheFinish)
{
    using namespace OtterRaceTrackLayout;
    EXPECT_FLOAT_EQ(RacerY(3, 6), -290.0f);
    // More wins than the target stop at the finish, and a target of 0 leaves the racer at the
    // start instead of dividing by it.
    EXPECT_FLOAT_EQ(RacerY(9, 6), FinishY);
    EXPECT_FLOAT_EQ(RacerY(4, 0), StartY);
    // Lane numbers outside the track still give a position.
    EXPECT_FLOAT_EQ(LaneX(-1), -443.0f);
    EXPECT_FLOAT_EQ(LaneX(7), 435.0f);
    const float extra = ExtraHeight(2120.0f);
    // The finish goes from 40 to 240 while the start stays put, so the extra height lengthens the
    // track upward.
    EXPECT_FLOAT_EQ(StretchY(FinishY, extra), 240.0f);
    EXPECT_FLOAT_EQ(StretchY(StartY, extra), StartY);
    EXPECT_FLOAT_EQ(ExtraHeight(1800.0f), 0.0f);
}

TEST(OtterRaceTrackTest, StillWaterRestsAtTheDriftsPhaseAndBreathesAQuarterApart)
{
    // With both periods 0 the time of 5 s has no effect. The drift stays at its starting phases,
    // sin(0) across and sin(1.3) upward, and the bob adds nothing. The breathing is at rest in x
    // and at its full 0.008 in y, a quarter turn ahead.
    const OtterRaceWaterMotion::Sample still =
        OtterRaceWaterMotion::Evaluate(5.0f, {3.0f, 3.0f}, 0.0f, 4.0f, 0.0f, 0.008f, 1.03f);
    EXPECT_FLOAT_EQ(still.Offset.x, 0.0f);
    EXPECT_NEAR(still.Offset.y, 3.0f * std::sin(1.3f), 1e-5f);
    EXPECT_FLOAT_EQ(still.Scale.x, 1.03f);
    EXPECT_NEAR(still.Scale.y, 1.008f * 1.03f, 1e-6f);
    // The drift and breathing amounts are 0 here, so only the bob is left: 0.65 s of a 2.6 s
    // period is a quarter turn, where the sine is 1 and the offset is the full 4.
    const OtterRaceWaterMotion::Sample bob =
        OtterRaceWaterMotion::Evaluate(0.65f, {0.0f, 0.0f}, 7.0f, 4.0f, 2.6f, 0.0f, 1.0f);
    EXPECT_NEAR(bob.Offset.y, 4.0f, 1e-4f) << "a quarter of the bob's period is its top";
}
} // namespace
} // namespace Pourwell::OtterRace

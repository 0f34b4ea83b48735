/*
 * Checks tweens and sequences by running the engine's clock and reading the object's transform.
 * Callbacks made by Note() add words to one string, so a single comparison proves both which
 * callbacks ran and in what order. The time scale, destroying the object and ending a sequence
 * from within are tested as outside influences.
 */
#include "base/format.h"
#include "engine/tween/tween.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
class TweenTest : public EngineTest
{
protected:
    // The word is copied into the callback, but the string it adds to belongs to the test, so the
    // callback must not run after the test has ended.
    Tween::Callback Note(std::string word)
    {
        return [this, word] { calls += word + " "; };
    }

    SceneObject& object = SceneObject::Create("Object");
    std::string calls;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>())
    {
        // Measured just inside the ends, where a curve that jumps to its end value would show.
        EXPECT_NEAR(Evaluate(ease, 0.00001f), 0.0f, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.99999f), 1.0f, 0.01f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndFollowsItsClock)
{
    Tween::LocalMoveX(object, 10.0f, 1.0f)
        .Delay(0.5f)
        .Ease(Ease::Linear)
        .OnComplete(Note("done"))
        .OnKill(Note("killed"));
    Tween::Rotate(object, 720.0f, 1.0f).Ease(Ease::Linear).Unscaled();
    Time::SetScale(0.0f);
    RunFor(0.75);
    // The unscaled turn runs although the scale is 0: 0.75 of 720 degrees is 540, and the angle is
    // not wrapped at 360.
    EXPECT_NEAR(object.LocalRotation(), 540.0f, 0.1f);

    Time::SetScale(1.0f);
    object.SetLocalPosition({4.0f, 0.0f});
    RunFor(1.0);
    // Half a second of delay passes, then half of the move. It starts from the 4 set meanwhile: 4
    // + (10 - 4) / 2 = 7.
    EXPECT_NEAR(object.LocalPosition().x, 7.0f, 0.01f);
    RunFor(0.6);
    EXPECT_EQ(calls, "done killed ");
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, CompletingASequenceRunsItsCallbacksInTimeOrderAtTheirOwnTimes)
{
    const Sequence sequence(object);
    sequence.Append(Tween::Scale(object, 2.0f, 1.0f).OnComplete(Note("grown")))
        .Append(Sequence(object).AppendInterval(1.0f).AppendCallback(Note("inner")))
        .InsertCallback(1.5f, [&] { calls += Format("at{0} ", sequence.Elapsed()); })
        .InsertCallback(0.0f, Note("first"))
        .OnComplete([&] { Tween::DelayedCall(object, 0.0f, Note("next")); });

    // Jumps to the end, yet each callback sees its own time: 0, 1, 1.5 and 2 seconds. The call
    // created on completion waits for the next step.
    sequence.Complete();
    EXPECT_EQ(calls, "first grown at1.5 inner ");
    EXPECT_EQ(object.LocalScale().x, 2.0f);
    Step();
    EXPECT_EQ(calls, "first grown at1.5 inner next ");
}

TEST_F(TweenTest, ASequenceSurvivesBeingEndedFromItsOwnCallback)
{
    for (const bool complete : {true, false})
    {
        calls.clear();
        const Sequence sequence(object);
        // The sequence ends itself while it is running its callbacks. With complete, the later
        // callback and OnComplete still run before OnKill; without it, OnKill alone does.
        sequence.InsertCallback(0.1f, [=] { sequence.Kill(complete); }).InsertCallback(1.0f, Note("late"));
        sequence.OnComplete(Note("done")).OnKill(Note("killed"));
        RunFor(2.0);
        EXPECT_EQ(calls, complete ? "late done killed " : "killed ");
    }
}

TEST_F(TweenTest, LoopsRestartOrRunBack)
{
    Sequence(object)
        .AppendCallback(Note("lap"))
        .Append(Tween::LocalMoveX(object, 1.0f, 1.0f).Ease(Ease::Linear))
        .Loops(3);
    Sequence(object).Append(Tween::Scale(object, 3.0f, 1.0f).Ease(Ease::Linear)).Loops(Tween::Forever, LoopType::Yoyo);

    RunFor(1.25);
    EXPECT_NEAR(object.LocalPosition().x, 0.25f, 0.01f);
    // The yoyo is a quarter into its way back: 3 - 2 * 0.25 = 2.5. Three seconds later it is a
    // quarter into the fifth lap, going up again: 1 + 2 * 0.25 = 1.5.
    EXPECT_NEAR(object.LocalScale().x, 2.5f, 0.01f);
    RunFor(3.0);
    EXPECT_EQ(calls, "lap lap lap ");
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.01f);
}

TEST_F(TweenTest, SwingsEndWhereTheyBeganAndTweensDieWithTheirObject)
{
    Tween::PunchScale(object, {0.5f, 0.5f}, 0.5f);
    Tween::ShakePosition(object, {1.0f, 1.0f}, 0.5f);
    Step(2);
    EXPECT_GT(object.LocalScale().x, 1.3f);
    RunFor(0.5);
    // Compared exactly, because a swing must leave no remainder in the transform.
    EXPECT_EQ(object.LocalScale(), (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(object.LocalPosition(), Vec2{});

    const Task<> finished = Tween::Scale(object, 0.0f, 0.5f).OnComplete(Note("done")).Finished();
    object.Destroy();
    Step(2);
    // Destroying the object releases whoever awaits the tween, but its OnComplete does not run.
    EXPECT_TRUE(finished.IsDone());
    RunFor(1.0);
    EXPECT_EQ(calls, "");
}
} // namespace
} // namespace Pourwell

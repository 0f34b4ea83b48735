/*
 * Exercises the chain of warnings a player confirms before leaving a game, and the deck that
 * limits how many warning cards are shown. The fake steps and callbacks all write to one string,
 * so a test can read the order of warnings, losses and the final leave or stay. The show callbacks
 * keep the confirm function, and the test acts as the player by calling it.
 */
#include "game_scene/ui/exit/fail_warning_deck.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "support/engine/engine_test.h"

namespace Pourwell::Game
{
namespace
{
class ExitChainTest : public EngineTest
{
protected:
    /// The named call of the step throws.
    ContentExitStep Event(std::string name, bool warns, std::string failing = {})
    {
        const auto call = [failing](std::string_view what) {
            if (what == failing)
                throw InvalidOperationError("broken");
        };
        return {name, [=] { return call("warn"), warns; },
                [=] { return call("present"), ContentExitWarningPresentation{.Message = name}; },
                [=, this] { call("commit"), _story += "lose " + name + ", "; }};
    }

    void RunList(std::vector<ContentExitStep> steps, bool canShow = true)
    {
        const auto show = [=, this](const auto& warnings, std::function<void()> confirm) {
            for (const ContentExitWarningPresentation& warning : warnings)
                _story += "warn " + warning.Message + ", ";
            _confirm = std::move(confirm);
            // False means the warnings could not be shown, although the confirm function has
            // already been handed out.
            return canShow;
        };
        ContentExitChain(std::move(steps)).RunList(show, [this] { _story += "leave"; }, [this] { _story += "stay"; });
    }

    std::string _story;
    std::function<void()> _confirm;
};

TEST_F(ExitChainTest, EveryStepCommitsOnceAfterTheConfirmationWhateverTheOthersDo)
{
    // The check of b throws, so b is not warned about but is still committed, as is c, which asks
    // for no warning. The commit of a throws without holding up the others.
    RunList({Event("a", true, "commit"), Event("b", true, "warn"), Event("c", false), Event("d", true)});
    EXPECT_EQ(_story, "warn a, warn d, ");
    _confirm();
    _confirm();
    EXPECT_EQ(_story, "warn a, warn d, lose b, lose c, lose d, leave");
    EXPECT_TRUE(TakeError("'a' commit failed"));
    EXPECT_TRUE(TakeError("'b' warning check failed"));
}

TEST_F(ExitChainTest, NothingIsLostWithoutItsWarning)
{
    // One warning that cannot be built stops the whole exit: not even a's is shown.
    RunList({Event("a", true), Event("b", true, "present")});
    EXPECT_EQ(std::exchange(_story, {}), "stay");
    RunList({Event("a", true)}, false);
    // A confirmation arriving after the chain has chosen to stay must not commit anything.
    _confirm();
    EXPECT_EQ(_story, "warn a, stay");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ExitChainTest, OneAtATimeEachWarningWaitsForTheLast)
{
    const auto show = [this](const ContentExitWarningPresentation& warning, std::function<void()> confirm) {
        _story += "warn " + warning.Message + ", ";
        _confirm = std::move(confirm);
        return true;
    };
    ContentExitChain({Event("a", true), Event("b", false), Event("c", true)})
        .Run(show, [this] { _story += "leave"; }, {});
    // Confirming a shows the next warning, which stores a new function in _confirm. The old one is
    // moved out first so that it is not overwritten while it runs. No step commits until the last
    // warning is confirmed.
    std::exchange(_confirm, {})();
    EXPECT_EQ(_story, "warn a, warn c, ");
    _confirm();
    EXPECT_EQ(_story, "warn a, warn c, lose a, lose b, lose c, leave");
}

TEST(FailWarningDeck, TheCapCutsFromTheEnd)
{
    const std::vector<ContentExitWarning> warnings{{"a"}, {"b"}, {"c"}};
    // The heart counts towards the cap of 2, which leaves room for a alone. A name that was never
    // among the warnings does not count as cut.
    const auto midgame = FailWarningDeck::Build(warnings, FailWarningOrder::HeartThenContents, 2);
    EXPECT_EQ(midgame.Cards().front().Kind, FailWarningCardKind::Heart);
    EXPECT_TRUE(midgame.IsShown("a") && midgame.IsCut("b") && !midgame.IsCut("unwarned"));

    const auto timeOut = FailWarningDeck::Build(std::span(warnings).first(1), FailWarningOrder::ContentsThenHeart, 2);
    EXPECT_EQ(timeOut.Cards().back().Kind, FailWarningCardKind::Heart);
    EXPECT_THROW(FailWarningDeck::Build(warnings, FailWarningOrder::ContentsThenHeart, 0), RangeError);
}
} // namespace
} // namespace Pourwell::Game

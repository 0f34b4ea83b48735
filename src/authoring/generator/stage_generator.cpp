#include "authoring/generator/stage_generator.h"

#include "authoring/generator/draft_blocks.h"
#include "authoring/generator/draft_fixtures.h"
#include "authoring/scoring/level_auto_validator.h"
#include "authoring/solutions/pace_sweep.h"
#include "authoring/solutions/person_pace.h"
#include "base/hashes.h"
#include "levels/budgets/diru_budgets.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
constexpr int MaxDrafts = 30000;
constexpr int MaxBoardsPlayed = 1500;
/// The time limit while a draft is tried out.
constexpr int TrialSeconds = 150;
/// The time limit while a person's pace is measured: enough for any board.
constexpr int UntimedSeconds = 3600;
constexpr int TimeLimitStep = 10;
/// A board that is lost at one of these paces is too easily spoilt.
constexpr std::array OtherPaces{0.25f, 0.4f, 0.55f, 0.7f, 1.2f};
/// And so is one that is lost at one of this many uneven paces, as a person plays.
constexpr int UnevenPaces = 30;

/// What a board of some difficulty is like.
struct Grade
{
    /// The share of the floor that blocks cover.
    float density;
    int leastMovesThatMakeWay;
    int mostMovesThatMakeWay;
    int mostMoves;
    /// The time limit, over the time that the stored solution takes, unless a person needs more.
    float timeFactor;
    /// The band of Normal ends below the other two, so a hard level stands out from the levels around it.
    float lowestScore;
    float highestScore;
};

Grade GradeOf(const BoardRecipe& recipe)
{
    if (recipe.IsGentle)
        return {0.42f, 1, 8, 36, 3.6f, 0.0f, 28.0f};
    if (recipe.Difficulty == StageDifficulty::Normal)
        return {0.50f, 3, 12, 46, 3.3f, 12.0f, 32.0f};
    if (recipe.Difficulty == StageDifficulty::Hard)
        return {0.58f, 9, 24, 60, 2.4f, 33.0f, 44.0f};
    return {0.62f, 13, 36, 72, 1.9f, 37.0f, 100.0f};
}

class BoardSearch
{
public:
    /// A board of a deep stage is played at the pace of the stage's difficulty.
    BoardSearch(const LevelCompiler& compiler, StageName name, int boardIndex, const BoardRecipe& recipe,
                StageDifficulty stageDifficulty)
        : _compiler(compiler), _index(name.Index), _recipe(recipe), _grade(GradeOf(recipe)),
          _stageDifficulty(stageDifficulty),
          _random(static_cast<int>(Fnv1a32(AsBytes(Format("{0}/{1}/{2}", name, boardIndex, recipe.Variation))) >> 1))
    {
        ColorCounts grains = GrainsOf(BoardDraft(recipe, compiler.Shapes(), _random));
        for (const auto& [color, count] : grains)
            _colors.push_back(color);
        std::ranges::stable_sort(_colors, std::greater(), [&](ColorType color) { return grains[color]; });
    }

    /// Appends the first fitting board to the stage.
    bool TryAppendTo(GeneratedStage& stage)
    {
        for (int draft = 0, played = 0; draft < MaxDrafts && played < MaxBoardsPlayed; ++draft)
        {
            const auto drafted = TryDraft();
            if (!drafted)
                continue;
            const auto& [text, board] = *drafted;
            ++played;
            ++stage.BoardsPlayed;
            const Playthrough play = Playthrough::Run(board, _compiler.Shapes(), {}, {.MaxMoves = _grade.mostMoves});
            if (!Fits(play) || !ClearsAtEveryPace(board, play.Moves))
                continue;
            const std::optional<int> timeLimit = TimeLimitOf(board, play);
            if (!timeLimit || !ScoresAsGraded(board, *timeLimit))
                continue;
            stage.Source += BoardLine(*timeLimit) + EnterWords(stage) + "\n" + text;
            stage.Solution.Boards.push_back(play.Moves);
            return true;
        }
        return false;
    }

private:
    std::string BoardLine(int timeLimit) const { return Format("board {0} {1}", _recipe.Difficulty, timeLimit); }

    std::string EnterWords(const GeneratedStage& stage)
    {
        const std::vector<DeepBoardDirection> directions = EnumValues<DeepBoardDirection>();
        return stage.Source.empty() ? "" : Format(" from {0}", directions[_random.Next(CountOf(directions))]);
    }

    ColorCounts GrainsOf(const BoardDraft& draft) const
    {
        const std::string source = BoardLine(TrialSeconds) + "\n" + draft.FramesToText();
        return StageDiruBudgetCalculator::Calculate(_compiler.ReadBoards(source).front());
    }

    /// A valid board, and its source without the first line.
    std::optional<std::pair<std::string, LevelData>> TryDraft()
    {
        try
        {
            BoardDraft draft(_recipe, _compiler.Shapes(), _random);
            for (const Ingredient ingredient : _recipe.Ingredients)
                AddFixture(draft, ingredient, _colors);
            AddBlocks(draft, _recipe, _grade.density, GrainsOf(draft));
            const std::string text = draft.ToText();
            return std::pair(text, _compiler.Compile(_index, BoardLine(TrialSeconds) + "\n" + text));
        }
        catch (const DeadEnd&)
        {
            return std::nullopt;
        }
        catch (const InvalidLevelException&)
        {
            return std::nullopt;
        }
    }

    bool Fits(const Playthrough& play) const
    {
        const bool usesPortal = std::ranges::any_of(play.Moves, [](const auto& move) { return move.Push.has_value(); });
        return play.IsCleared && usesPortal == _recipe.Has(Ingredient::Portal) &&
               play.MovesThatMakeWay() >= _grade.leastMovesThatMakeWay &&
               play.MovesThatMakeWay() <= _grade.mostMovesThatMakeWay;
    }

    bool ClearsAtEveryPace(const LevelData& board, const BoardSolution& moves) const
    {
        const bool clearsAtSteadyPaces = std::ranges::all_of(OtherPaces, [&](float pace) {
            return Playthrough::Run(board, _compiler.Shapes(), moves, {.SecondsPerMove = pace}).IsCleared;
        });
        return clearsAtSteadyPaces && PaceSweep::Run(board, _compiler.Shapes(), moves, UnevenPaces).SeedsLost.empty();
    }

    /// The grade's share over the stored solution's time, or more where a person needs it, in whole steps. Nothing
    /// when a person does not clear the board at all.
    std::optional<int> TimeLimitOf(LevelData board, const Playthrough& play) const
    {
        board.TimeLimit = UntimedSeconds;
        const Playthrough person = PersonPace::Play(board, _stageDifficulty, _compiler.Shapes(), play.Moves);
        if (!person.IsCleared)
            return std::nullopt;
        const float seconds = std::max(play.Seconds * _grade.timeFactor,
                                       static_cast<float>(PersonPace::TimeLimitNeeded(board, person.Seconds)));
        return CeilToInt(seconds / TimeLimitStep) * TimeLimitStep;
    }

    bool ScoresAsGraded(LevelData board, int timeLimit) const
    {
        board.TimeLimit = timeLimit;
        // Probing for traps doubles the time, and boards that clear at every pace rarely have any.
        const LevelAutoValidator validator(_compiler.Shapes(), {.TrapAlternativesPerDecision = 0});
        const LevelValidationReport report = validator.Validate(board, true);
        return report.Outcome == ReplayOutcome::Cleared && report.Score >= _grade.lowestScore &&
               report.Score < _grade.highestScore;
    }

    const LevelCompiler& _compiler;
    int _index;
    const BoardRecipe& _recipe;
    Grade _grade;
    StageDifficulty _stageDifficulty;
    SeededRandom _random;
    /// The pictures' colours, the most plentiful first.
    std::vector<ColorType> _colors;
};
/// The difficulty of a stage, as its boards compose into it.
StageDifficulty HardestOf(const std::vector<BoardRecipe>& recipes)
{
    StageDifficulty hardest = StageDifficulty::Normal;
    for (const BoardRecipe& recipe : recipes)
        hardest = std::max(hardest, recipe.Difficulty);
    return hardest;
}
} // namespace

std::optional<GeneratedStage> GenerateStage(const LevelCompiler& compiler, StageName name,
                                            const std::vector<BoardRecipe>& recipes)
{
    const StageDifficulty stageDifficulty = HardestOf(recipes);
    GeneratedStage stage;
    for (int board = 0; board < CountOf(recipes); ++board)
    {
        if (!BoardSearch(compiler, name, board, recipes[board], stageDifficulty).TryAppendTo(stage))
            return std::nullopt;
    }
    return stage;
}
} // namespace Pourwell::Authoring

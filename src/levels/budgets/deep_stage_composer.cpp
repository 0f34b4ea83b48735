/*
 * Builds one multi-board level from several single-board ones, refusing unsuitable lists and
 * boards that are deep already.
 */
#include "levels/budgets/deep_stage_composer.h"

#include "base/format.h"
#include "levels/model/level_required_schema_resolver.h"

namespace Pourwell::Core
{
LevelData DeepStageComposer::Compose(int index, const std::vector<LevelData>& boards,
                                     const std::vector<DeepBoardDirection>& enters)
{
    if (boards.empty())
        throw ArgumentError("boards is empty");
    if (enters.size() != boards.size())
        throw ArgumentError("enters must match boards");

    LevelData stage;
    stage.Index = index;
    for (int i = 0; i < CountOf(boards); ++i)
    {
        const LevelData& board = boards[i];
        if (board.IsDeep())
            throw ArgumentError(Format("boards[{0}] is already a deep stage", i));
        stage.TimeLimit = CheckedAdd(stage.TimeLimit, board.TimeLimit);
        stage.Difficulty = std::max(stage.Difficulty, board.Difficulty);
        // The first entry of enters is not used, yet it must be there because the sizes have to
        // match: three boards need three entries.
        stage.Boards.push_back({BoardContent(board), i == 0 ? DeepBoardDirection::Down : enters[i]});
    }
    // Comes last because the resolver reads the finished stage, boards included.
    stage.SchemaVersion = LevelRequiredSchemaResolver::MinimumFor(stage);
    return stage;
}
} // namespace Pourwell::Core

/*
 * Answers requests for a stage's boards and rows through callbacks held in one engine-state
 * object, and decides whether a stage keeps its progress.
 */
#include "app/feature/stage_participant.h"

#include "app/player/player_data.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Game
{
bool StageContext::KeepsProgress() const
{
    // The policy comes first, so a stage that keeps nothing never asks about the player data.
    return Policy().PersistsProductionProgress && PlayerData::IsInitialized();
}

StageBoards& StageBoards::Current()
{
    return EngineState<StageBoards>();
}

std::vector<ClearSlotBoard> StageBoards::ClearBoards()
{
    const auto& boards = Current().clearBoards;
    // Calling an empty std::function throws, so an unset callback gives an empty list instead.
    return boards ? boards() : std::vector<ClearSlotBoard>{};
}

std::vector<RetryBoard> StageBoards::RetryBoards()
{
    // Held by reference, not copied: the callback must not be replaced while it runs.
    const auto& boards = Current().retryBoards;
    return boards ? boards() : std::vector<RetryBoard>{};
}

std::vector<ContinueBoard> StageBoards::ContinueBoards()
{
    const auto& boards = Current().continueBoards;
    return boards ? boards() : std::vector<ContinueBoard>{};
}

std::vector<ClearRow> StageBoards::ClearRows()
{
    const auto& rows = Current().clearRows;
    return rows ? rows() : std::vector<ClearRow>{};
}
} // namespace Pourwell::Game

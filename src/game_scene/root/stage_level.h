#pragma once

#include "analytics/stage_contexts.h"
#include "app/stage/stage_policies.h"
#include "events/arena/arena_results.h"
#include "levels/sources/level_text_source.h"
#include "levels/sources/stage_availability_service.h"
#include "levels/sources/test_stage_package.h"

namespace Pourwell::Game
{
/// The arena has no stage to play. The message is the reason.
class ArenaRunAborted : public Error
{
public:
    using Error::Error;
};

/// Chooses the level of a stage, loads it, and knows which comes after it.
class StageLevel
{
public:
    /// The next stage plays this level, whatever the player has cleared.
    static void Request(int levelIndex);

    /// Throws when no level can be played.
    StageLevel();

    Core::StageSourceKind Source() const { return _sourceState.Source(); }
    int Index() const { return _index; }
    const std::shared_ptr<const Core::LevelData>& Data() const { return _data; }
    const Core::ShapeCatalog& Shapes() const { return _availability.Levels().Shapes(); }
    /// Which level's content is really played.
    const Analytics::StageContentContext& Content() const { return _content; }
    /// The stage that the arena assigned; it has not succeeded outside an arena run.
    const Arena::ArenaStageResult& ArenaStage() const { return _arenaStage; }
    bool IsLevelAvailable(int index) const { return _availability.IsAvailable(index); }

    /// Moves the test level on, or notes that the last production level has been cleared.
    int SelectAfterClear();

private:
    int ChooseProductionLevel(std::optional<int> requested) const;
    int ChooseTestLevel(std::optional<int> requested);
    Core::LevelData LoadMainLevel(std::optional<int> requested);
    Core::LevelData LoadLevelWithFallback();
    Core::LevelData LoadArenaRunLevel();
    Core::LevelData LoadArenaLevel(const Arena::ArenaStageResult& stage) const;

    Core::StageSourceModeRepository _sourceState;
    Core::LevelTextSource _texts;
    Core::StageAvailabilityService _availability;
    std::optional<Core::TestStageCatalog> _testCatalog;
    int _index = 0;
    Arena::ArenaStageResult _arenaStage;
    Analytics::StageContentContext _content;
    std::shared_ptr<const Core::LevelData> _data;
};
} // namespace Pourwell::Game

#pragma once

#include "analytics/stage_contexts.h"
#include "app/feature/stage_mode.h"
#include "app/stage/stage_policies.h"
#include "levels/sources/level_text_source.h"
#include "levels/sources/stage_availability_service.h"
#include "levels/sources/test_stage_package.h"

namespace Pourwell::Game
{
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
    /// The feature's mode that plays the stage in place of a main level; none for a main level.
    const StageMode* Mode() const { return _mode; }
    bool IsLevelAvailable(int index) const { return _availability.IsAvailable(index); }

    /// Moves the test level on, or notes that the last production level has been cleared.
    int SelectAfterClear();

private:
    int ChooseProductionLevel(std::optional<int> requested) const;
    int ChooseTestLevel(std::optional<int> requested);
    Core::LevelData LoadMainLevel(std::optional<int> requested);
    Core::LevelData LoadLevelWithFallback();
    Core::LevelData LoadModeLevel(const StageMode& mode);
    Core::LevelData ParseModeLevel(int levelIndex, const std::string& name) const;

    Core::StageSourceModeRepository _sourceState;
    Core::LevelTextSource _texts;
    Core::StageAvailabilityService _availability;
    std::optional<Core::TestStageCatalog> _testCatalog;
    int _index = 0;
    const StageMode* _mode = nullptr;
    Analytics::StageContentContext _content;
    std::shared_ptr<const Core::LevelData> _data;
};
} // namespace Pourwell::Game

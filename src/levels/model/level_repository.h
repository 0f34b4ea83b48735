#pragma once

#include "levels/model/level_data.h"
#include "levels/model/stage_difficulty_probe.h"

#include <memory>

namespace Pourwell::Core
{
/// Turns level texts into validated levels. Every fault of a text is an InvalidLevelException; no level is cached.
class LevelRepository
{
public:
    static constexpr std::string_view ShapeCatalogPath = "LevelData/ShapeCatalog";

    /// Reads the shape catalog at once.
    explicit LevelRepository(LevelTextReader readText);

    const ShapeCatalog& Shapes() const { return *_shapes; }
    /// For whoever outlives the repository.
    const std::shared_ptr<const ShapeCatalog>& SharedShapes() const { return _shapes; }

    /// Without validating the level.
    StageDifficulty PeekDifficulty(int index) const { return _difficulties.Read(index); }
    LevelData Load(int index) const;
    LevelData LoadAt(int index, const std::string& resourcePath) const;
    /// Parse, and the level must carry that index.
    LevelData ParseIndexed(int index, std::string_view json, std::string_view sourceName) const;
    /// The source name stands for the text in messages.
    LevelData Parse(std::string_view json, std::string_view sourceName) const;

private:
    LevelTextReader _readText;
    StageDifficultyProbe _difficulties;
    std::shared_ptr<const ShapeCatalog> _shapes;
};
} // namespace Pourwell::Core

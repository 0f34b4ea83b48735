#pragma once

#include "levels/model/stage_difficulty_probe.h"
#include "levels/sources/stage_ab_text_overlay.h"
#include "levels/sources/stage_source_mode_repository.h"

namespace Pourwell::Core
{
/// Decides which store answers for a level: the downloaded pack or the test package, the B variants of either, or
/// the built-in documents. It is cheap to make, and sees the stores as they were listed at that moment.
///
///     const LevelTextSource source;
///     const LevelRepository levels(source.Reader());
class LevelTextSource
{
public:
    static constexpr std::string_view ResourcePrefix = LevelResourcePrefix;
    static constexpr std::string_view ShapeCatalogName = "ShapeCatalog";
    static constexpr int TestLevelStartIndex = 9000;
    static constexpr int ArenaLevelStartIndex = 10001;

    /// Takes a file name without its extension.
    using FileReader = std::function<std::optional<std::string>(const std::string& name)>;

    struct DefaultConfiguration
    {
        StageSourceKind Source = StageSourceKind::Production;
        std::vector<std::string> ProductionFiles;
        FileReader ReadProduction;
        std::vector<std::string> TestFiles;
        FileReader ReadTest;
        LevelTextReader ReadBuiltin;
        /// Levels 9000 to 10000 skip the downloaded files.
        bool PreferBuiltinProductionTestLevels = false;
        StageAbTextOverlay StageAbOverlay;
        /// Gives a B text whatever the player's group. May be empty.
        StageAbTextOverlay::TextReader ReadVariantB;
    };

    /// For the stored stage source.
    LevelTextSource();
    explicit LevelTextSource(StageSourceKind source);
    explicit LevelTextSource(DefaultConfiguration configuration);

    static DefaultConfiguration CreateDefaultConfiguration();
    static DefaultConfiguration CreateDefaultConfiguration(StageSourceKind source);
    /// Throws InvalidLevelException when there is no such document.
    static std::string ReadBuiltin(const std::string& resourcePath);

    StageSourceKind Source() const;
    /// The production stages of the downloaded pack, ascending.
    const std::vector<int>& ProductionStageIndices() const;
    const std::vector<int>& ArenaStageIndices() const;

    std::string Read(const std::string& resourcePath) const;
    /// Read, as a function that may outlive this object.
    LevelTextReader Reader() const;
    /// One level in the variant asked for, whatever the player's group.
    std::string ReadVariant(int levelIndex, bool variantB) const;

private:
    struct Stores;

    std::shared_ptr<Stores> _stores;
};
} // namespace Pourwell::Core

/*
 * Finds the text of a level among the downloaded pack, the test package and the built-in
 * documents. A configuration is put together first, with file lists and readers for the chosen
 * source, and Stores then turns the lists into name sets and stage lists. Read asks the A/B
 * overlay, then the store, and for the production source falls back to the built-in text. Copies
 * of a source share one Stores, so a B level that the overlay gives up on is given up for all of
 * them.
 */
#include "levels/sources/level_text_source.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/system/application.h"
#include "engine/system/resources.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/sources/stage_ab_manifest.h"
#include "levels/sources/test_stage_package_repository.h"
#include "server/resources/server_resource_manager.h"

namespace Pourwell::Core
{
namespace
{
using Configuration = LevelTextSource::DefaultConfiguration;
using Server::ServerResourceManager;

constexpr std::string_view JsonExtension = ".json";

/// The documents of one store, whose names compare ignoring case.
class DocumentStore
{
public:
    DocumentStore(const std::vector<std::string>& files, LevelTextSource::FileReader read) : _read(std::move(read))
    {
        for (const std::string& file : files)
        {
            // Kept without extension and in lower case, so "12.JSON" is held as "12". Files with
            // another extension are left out.
            if (EndsWithIgnoreCase(file, JsonExtension))
                _names.insert(ToLower(file.substr(0, file.size() - JsonExtension.size())));
        }
    }

    bool Holds(const std::string& name) const { return _names.contains(ToLower(name)); }

    /// Nothing for an empty text too.
    std::optional<std::string> Read(const std::string& name) const
    {
        // The reader is asked only for listed names, so a store without files never calls its
        // reader, not even one that throws. The name goes on in the caller's spelling, as only the
        // lookup ignores case.
        std::optional<std::string> text = Holds(name) ? _read(name) : std::nullopt;
        if (text && text->empty())
            text.reset();
        return text;
    }

    std::vector<int> CollectStageIndices(int lowest, int highest) const
    {
        // The names are sorted as text, where "10" comes before "9", so the numbers are sorted
        // anew. Names that are no number, such as that of the manifest, fall out here.
        std::set<int> indices;
        for (const std::string& name : _names)
        {
            if (const auto index = ParseInt(name); index && *index >= lowest && *index <= highest)
                indices.insert(*index);
        }
        return {indices.begin(), indices.end()};
    }

private:
    std::set<std::string> _names;
    LevelTextSource::FileReader _read;
};

void Warn(const std::string& text)
{
    Log::Warning(text);
}

// Fills the reader of the source that is not in use, since LevelTextSource refuses a configuration
// with an empty one.
LevelTextSource::FileReader InactiveReader(std::string message)
{
    return [message](const std::string&) -> std::optional<std::string> { throw InvalidOperationError(message); };
}

std::optional<std::string> ReadPackManifest()
{
    return ServerResourceManager::Get<std::string>(StageAbManifest::FileName);
}

std::optional<std::string> ReadPackVariant(int index)
{
    return ServerResourceManager::Get<std::string>(Format("{0}/{1}", StageAbManifest::VariantFolder, index));
}

std::set<int> ReadManifestIndices()
{
    try
    {
        // A missing manifest is parsed as empty text, which is a fault and so gives a warning and
        // no indices. An IoError gives no indices either, but without a warning.
        std::string error;
        if (const auto manifest = StageAbManifest::TryParse(ReadPackManifest().value_or(""), error))
            return {manifest->Indices.begin(), manifest->Indices.end()};
        Warn("[StageAB] Arena B reads disabled: " + error);
        return {};
    }
    catch (const IoError&)
    {
        return {};
    }
}

void UseDownloadedPack(Configuration& configuration)
{
    configuration.ProductionFiles = ServerResourceManager::ListFiles("*.json");
    configuration.ReadProduction = ServerResourceManager::Get<std::string>;
    configuration.ReadTest = InactiveReader("Test stage source is not active.");

    // Looked up in the list first, so that the pack is not asked for a manifest it does not have.
    // The overlay then gets no manifest, which for a player in group B means a warning and no
    // overlay.
    const bool hasManifest = std::ranges::any_of(configuration.ProductionFiles, [](const std::string& file) {
        return EqualsIgnoreCase(file, StageAbManifest::FileName);
    });
    // The manifest reader may capture by reference because CreateFromReader calls it before
    // returning and does not keep it.
    configuration.StageAbOverlay = StageAbTextOverlay::CreateFromReader(
        StageAbSession::Shared().Snapshot(), [&] { return hasManifest ? ReadPackManifest() : std::nullopt; },
        ReadPackVariant, Warn);
    // ReadVariantB stays empty here, and ReadVariant then goes straight to the production text.
    if (!hasManifest)
        return;

    // The manifest is read on the first request and its indices stay in the function, an empty set
    // after a failure included. This path does not depend on the player's group, unlike the
    // overlay above.
    configuration.ReadVariantB = [listed = std::optional<std::set<int>>()](int index) mutable {
        if (!listed)
            listed = ReadManifestIndices();
        return listed->contains(index) ? ReadPackVariant(index) : std::nullopt;
    };
}

void UseTestPackage(Configuration& configuration)
{
    // Shared, because the readers kept in the configuration need the package after this function
    // has returned.
    const auto package = std::make_shared<TestStagePackageRepository>();
    configuration.ReadProduction = InactiveReader("Production stage source is not active.");
    // The names listed below are all numbers, and DocumentStore lets no other name through, so the
    // 0 is not reached by way of the store.
    configuration.ReadTest = [package](const std::string& name) { return package->Read(ParseInt(name).value_or(0)); };

    std::string error;
    const auto catalog = package->TryOpenCached(error);
    // TestFiles then stays empty, and a numbered level is refused when it is read, not here.
    if (!catalog)
        return;
    for (const int index : catalog->Indices())
        configuration.TestFiles.push_back(Format("{0}{1}", index, JsonExtension));
    configuration.StageAbOverlay = StageAbTextOverlay::CreateFromReader(
        StageAbSession::Shared().Snapshot(), [&] { return package->ReadManifest(); },
        [package](int index) { return package->ReadAlternative(index); }, Warn);
}
} // namespace

struct LevelTextSource::Stores
{
    // Production stages are 1 to 8999 and arena stages start at 10001, so a downloaded level from
    // 9000 to 10000 is in neither list, though it can still be read by name.
    explicit Stores(Configuration settings)
        : configuration(std::move(settings)), production(configuration.ProductionFiles, configuration.ReadProduction),
          test(configuration.TestFiles, configuration.ReadTest),
          productionStages(production.CollectStageIndices(1, TestLevelStartIndex - 1)),
          arenaStages(production.CollectStageIndices(ArenaLevelStartIndex, MaxInt))
    {
    }

    /// The overlay replaces only levels that the store itself holds.
    std::optional<std::string> ReadWithOverlay(const DocumentStore& store, const std::string& name)
    {
        if (const auto index = ParseInt(name); index && store.Holds(name))
        {
            // When the overlay has nothing, the store's own text is the answer. TryRead may drop
            // the index from the overlay, which is why this method is not const.
            if (auto variant = configuration.StageAbOverlay.TryRead(*index))
                return variant;
        }
        return store.Read(name);
    }

    bool PrefersBuiltin(std::optional<int> index) const
    {
        return configuration.PreferBuiltinProductionTestLevels && index && *index >= TestLevelStartIndex &&
               *index < ArenaLevelStartIndex;
    }

    static std::string RequireTestLevel(std::optional<std::string> text, const std::string& name)
    {
        // RefuseLevel must not return, as the text is dereferenced right after it.
        if (!text)
            RefuseLevel("Test level not found: {0}", name);
        return std::move(*text);
    }

    // Members are initialised in this order: both stores take their lists and readers from the
    // configuration, and the stage lists are collected from the production store. Moving one up
    // would read a member before it exists.
    Configuration configuration;
    DocumentStore production;
    DocumentStore test;
    std::vector<int> productionStages;
    std::vector<int> arenaStages;
};

LevelTextSource::LevelTextSource() : LevelTextSource(CreateDefaultConfiguration()) {}

LevelTextSource::LevelTextSource(StageSourceKind source) : LevelTextSource(CreateDefaultConfiguration(source)) {}

LevelTextSource::LevelTextSource(DefaultConfiguration configuration)
{
    // All three readers must be set, even the one for the source not in use, because later calls
    // do not check them.
    if (!configuration.ReadProduction)
        throw ArgumentError("readProduction");
    if (!configuration.ReadTest)
        throw ArgumentError("readTest");
    if (!configuration.ReadBuiltin)
        throw ArgumentError("readBuiltin");
    _stores = std::make_shared<Stores>(std::move(configuration));
}

Configuration LevelTextSource::CreateDefaultConfiguration()
{
    return CreateDefaultConfiguration(StageSourceModeRepository().Source());
}

Configuration LevelTextSource::CreateDefaultConfiguration(StageSourceKind source)
{
    Configuration configuration{.Source = source,
                                .ReadBuiltin = ReadBuiltin,
                                .PreferBuiltinProductionTestLevels = Application::IsDevelopmentBuild};
    // Any source but Test lists the downloaded pack, though Read turns to it only for Production.
    if (source == StageSourceKind::Test)
        UseTestPackage(configuration);
    else
        UseDownloadedPack(configuration);
    return configuration;
}

std::string LevelTextSource::ReadBuiltin(const std::string& resourcePath)
{
    if (auto text = Resources::TryReadText(resourcePath))
        return std::move(*text);
    throw InvalidLevelException("Level resource not found: Resources/" + resourcePath, InvalidLevelReason::Missing);
}

StageSourceKind LevelTextSource::Source() const
{
    return _stores->configuration.Source;
}

const std::vector<int>& LevelTextSource::ProductionStageIndices() const
{
    return _stores->productionStages;
}

const std::vector<int>& LevelTextSource::ArenaStageIndices() const
{
    return _stores->arenaStages;
}

std::string LevelTextSource::Read(const std::string& resourcePath) const
{
    // A path without the prefix is taken as the name itself.
    const std::string name = resourcePath.substr(resourcePath.starts_with(ResourcePrefix) ? ResourcePrefix.size() : 0);
    const std::optional<int> index = ParseInt(name);
    // A numbered level comes from the test package or is refused, with no built-in text in its
    // place. The index is written out again to match the plain numbers that UseTestPackage listed.
    // Names without a number go on to the built-in documents.
    if (Source() == StageSourceKind::Test && index)
        return Stores::RequireTestLevel(_stores->ReadWithOverlay(_stores->test, ToString(*index)), name);

    // The shape catalog is read from the built-in documents even if the pack holds a file of that
    // name.
    if (Source() == StageSourceKind::Production && name != ShapeCatalogName && !_stores->PrefersBuiltin(index))
    {
        if (auto text = _stores->ReadWithOverlay(_stores->production, name))
            return std::move(*text);
    }
    // The built-in reader gets the whole path, prefix included.
    return _stores->configuration.ReadBuiltin(resourcePath);
}

LevelTextReader LevelTextSource::Reader() const
{
    // The captured copy holds a share of Stores and so keeps it alive.
    return [source = *this](const std::string& resourcePath) { return source.Read(resourcePath); };
}

std::string LevelTextSource::ReadVariant(int levelIndex, bool variantB) const
{
    if (levelIndex < 1)
        throw RangeError("levelIndex");
    const std::string name = ToString(levelIndex);
    if (Source() == StageSourceKind::Test)
        return Stores::RequireTestLevel(_stores->test.Read(name), name);
    if (Source() != StageSourceKind::Production)
        throw InvalidOperationError("Explicit A/B level reads require the production or test stage source.");

    const Configuration& configuration = _stores->configuration;
    std::optional<std::string> text;
    // An IoError or an empty text counts as no B text here. The level then falls back to the
    // production text and after that to the built-in one, so the caller cannot tell from the
    // result which of them answered.
    if (variantB && configuration.ReadVariantB)
        text = ReadIfAvailable([&] { return configuration.ReadVariantB(levelIndex); });
    if (!text)
        text = _stores->production.Read(name);
    return text ? std::move(*text) : configuration.ReadBuiltin(LevelResourcePath(levelIndex));
}
} // namespace Pourwell::Core

/*
 * Turns the text of a level into a validated LevelData or throws InvalidLevelException. Load and
 * LoadAt fetch a text through the reader and pass it to ParseIndexed, which calls Parse and then
 * compares the index. Parse reads the document, checks its schema version and validates it against
 * the shape catalog, in that order.
 */
#include "levels/model/level_repository.h"

#include "base/strings.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_json.h"
#include "levels/model/shape_catalog.h"

namespace Pourwell::Core
{
namespace
{
LevelData ReadDocument(std::string_view json, std::string_view sourceName)
{
    try
    {
        // A blank text becomes null, so it meets the same error as a literal null document, and
        // the catch below adds the source name.
        const Json document = IsBlank(json) ? Json() : Json::Parse(json);
        if (document.IsNull())
            throw JsonError("empty document");
        return LevelJson::Read(document);
    }
    catch (const JsonError& error)
    {
        throw InvalidLevelException(Format("{0} failed to parse: {1}", sourceName, error),
                                    InvalidLevelReason::Malformed);
    }
}
} // namespace

// The order of the members matters: the probe gets its copy of _readText and throws on an empty
// reader before the catalog is read with it.
LevelRepository::LevelRepository(LevelTextReader readText)
    : _readText(std::move(readText)), _difficulties(_readText),
      _shapes(std::make_shared<const ShapeCatalog>(_readText(std::string(ShapeCatalogPath))))
{
}

LevelData LevelRepository::Load(int index) const
{
    return ParseIndexed(index, _readText(LevelResourcePath(index)), Format("Level {0}", index));
}

LevelData LevelRepository::LoadAt(int index, const std::string& resourcePath) const
{
    return ParseIndexed(index, _readText(resourcePath), resourcePath);
}

LevelData LevelRepository::ParseIndexed(int index, std::string_view json, std::string_view sourceName) const
{
    LevelData level = Parse(json, sourceName);
    if (level.Index != index)
    {
        throw InvalidLevelException(Format("Level file requested {0} but contains {1}", index, level.Index),
                                    InvalidLevelReason::IndexMismatch);
    }
    return level;
}

LevelData LevelRepository::Parse(std::string_view json, std::string_view sourceName) const
{
    constexpr int Oldest = LevelData::ArtListSchemaVersion;
    constexpr int Newest = LevelData::SupportedSchemaVersion;

    LevelData level = ReadDocument(json, sourceName);
    // Checked before Validate, so a document of another schema is reported as such and not as
    // faulty content.
    if (level.SchemaVersion < Oldest || level.SchemaVersion > Newest)
    {
        throw InvalidLevelException(Format("{0} uses stage schema {1}; runtime requires schema {2}..{3}", sourceName,
                                           level.SchemaVersion, Oldest, Newest),
                                    InvalidLevelReason::UnsupportedSchema);
    }
    level.Validate(*_shapes);
    return level;
}
} // namespace Pourwell::Core

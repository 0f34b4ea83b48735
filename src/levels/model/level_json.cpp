/*
 * Maps level documents to the model and back, with one key list per record serving both
 * directions. FromJson and ToJson reach the JsonConverter specialisations, which open a JsonFields
 * for reading or for writing and hand it to DescribeRecord; that picks the Describe overload of
 * the record. Steps that differ between the directions ask IsReading. Gimmicks take another path,
 * because their keys depend on their type: ContainerGimmickSpecJsonConverter settles the type
 * first and then calls DescribeGimmick.
 */
#include "levels/model/level_json.h"

#include "base/json.h"
#include "base/strings.h"

namespace Pourwell::Core
{
namespace
{
// These apply to the records below whatever options the caller passed, since the converter ignores
// its own options argument. They don't ask for enum names, which is why enums stored as names go
// through ByName.
constexpr JsonOptions DocumentOptions{.ignoreCase = true, .omitNulls = true};
constexpr JsonOptions ByNameOptions{.ignoreCase = true, .enumsAsNames = true};

/// Stands for a cell in a document, where it is an object and not a pair.
struct CellRecord
{
    int x = 0;
    int y = 0;

    POURWELL_JSON_FIELDS(x, y)
};

/// A record whose keys are listed by one of the Describe functions below.
template <typename T>
concept LevelRecord =
    JsonDetail::OneOf<T, LevelData, StageBoardData, BoardSpec, StageArtSpec, PixelArtData, FrameSpec, FrameMaskData,
                      FramePlacementSpec, WallSpec, PipeSpec, FloorPipeSpec, FloorPipeSegment, ContainerSpec, RopeSpec,
                      GarageSpec, BarricadeSpec, GeneratorSpec, ColorPathCellSpec, LiftSpec, RocketDockSpec,
                      PortalEndSpec, PortalPairSpec>;

// Declared ahead because the converters call it, while its body needs the Describe overloads
// further down. The converters in turn must be declared before any code that instantiates
// JsonConverter for these types.
template <LevelRecord T>
void DescribeRecord(JsonFields& fields, T& record);
} // namespace
} // namespace Pourwell::Core

namespace Pourwell
{
template <Core::LevelRecord T>
struct JsonConverter<T>
{
    // True for record types with an IsNull member. Those remember a null and write it again; for
    // the others, reading null leaves the record as it was.
    static constexpr bool KeepsNull = requires(T record) { record.IsNull; };

    static Json Write(const T& record, const JsonOptions&)
    {
        if constexpr (KeepsNull)
        {
            if (record.IsNull)
                return {};
        }
        Json json = Json::Object();
        JsonFields fields(nullptr, &json, Core::DocumentOptions);
        // Describe takes a mutable reference because it serves both directions. The cast relies on
        // the Describe functions keeping their assignments to the record behind an IsReading
        // check.
        Core::DescribeRecord(fields, const_cast<T&>(record));
        return json;
    }

    static void Read(const Json& json, T& record, const JsonOptions&)
    {
        if constexpr (KeepsNull)
            record.IsNull = json.IsNull();
        if (json.IsNull())
            return;
        JsonFields fields(&json, nullptr, Core::DocumentOptions);
        Core::DescribeRecord(fields, record);
    }
};

template <>
struct JsonConverter<Core::ContainerGimmickSpec>
{
    static Json Write(const Core::ContainerGimmickSpec& gimmick, const JsonOptions&)
    {
        return Core::ContainerGimmickSpecJsonConverter::WriteJson(gimmick);
    }

    static void Read(const Json& json, Core::ContainerGimmickSpec& gimmick, const JsonOptions&)
    {
        gimmick = Core::ContainerGimmickSpecJsonConverter::ReadJson(json);
    }
};
} // namespace Pourwell

namespace Pourwell::Core
{
namespace
{
/// An enumerator given by its name in any case, or by its number, also as a text of digits.
template <NamedEnum E>
std::optional<E> FindEnumerator(const Json& json)
{
    std::optional<int> number;
    if (json.IsString())
    {
        // The name is tried before the number, so "hard" finds Hard, while a text such as "1" goes
        // on to ParseInt. A text that is neither leaves the number empty and gives nullopt.
        if (const auto named = ParseEnum<E>(Trim(json.AsString()), /*ignoreCase=*/true))
            return named;
        number = ParseInt(json.AsString());
    }
    else if (json.IsInteger())
    {
        // Clamping keeps a large number from wrapping onto a real enumerator: 4294967297 cut to 32
        // bits would be 1, but clamped it becomes the largest int.
        number = ClampToInt(json.AsLong());
    }
    return number && IsDefined(static_cast<E>(*number)) ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <typename T>
void ByName(JsonFields& fields, std::string_view key, T& field)
{
    // Reading goes straight to the field. Writing first turns the value into Json with
    // enumsAsNames set, because the DocumentOptions behind a record's fields would not ask for
    // names.
    if (fields.IsReading())
    {
        fields(key, field);
        return;
    }
    Json names = ToJson(field, ByNameOptions);
    fields(key, names);
}

/// An empty list is left out of a written document.
template <typename T>
void List(JsonFields& fields, std::string_view key, std::vector<T>& list)
{
    if (fields.IsReading() || !list.empty())
        fields(key, list);
}

void Cell(JsonFields& fields, std::string_view key, CellPos& cell)
{
    CellRecord record{cell.x, cell.y};
    fields(key, record);
    if (fields.IsReading())
        cell = {record.x, record.y};
}

void CellList(JsonFields& fields, std::string_view key, std::vector<CellPos>& cells)
{
    std::vector<CellRecord> records;
    for (const CellPos cell : cells)
        records.push_back({cell.x, cell.y});
    fields(key, records);
    if (!fields.IsReading())
        return;
    for (const CellRecord& record : records)
        cells.push_back({record.x, record.y});
}

void DescribeDifficulty(JsonFields& fields, StageDifficulty& difficulty)
{
    // The difficulty travels as Json so that its converter decides the form. On reading, json
    // starts as the current name, so if the call leaves it untouched the same difficulty comes
    // back.
    Json json = StageDifficultyJsonConverter::Write(difficulty);
    fields("Difficulty", json);
    if (fields.IsReading())
        difficulty = StageDifficultyJsonConverter::Read(json);
}

void DescribeBoardGimmicks(JsonFields& fields, BoardContent& board)
{
    List(fields, "Garages", board.Garages);
    List(fields, "Barricades", board.Barricades);
    List(fields, "Generators", board.Generators);
    List(fields, "ColorPaths", board.ColorPaths);
    List(fields, "Lifts", board.Lifts);
    List(fields, "Rockets", board.Rockets);
    List(fields, "FloorPipes", board.FloorPipes);
    List(fields, "Portals", board.Portals);
}

// Takes the BoardContent part that LevelData and StageBoardData share, as DescribeBoardGimmicks
// does. A key added to either helper therefore appears in both records.
void DescribeBoardAndFrames(JsonFields& fields, BoardContent& board)
{
    DescribeDifficulty(fields, board.Difficulty);
    fields("Board", board.Board);
    List(fields, "Arts", board.Arts);
    List(fields, "Pipes", board.Pipes);
}

void Describe(JsonFields& fields, LevelData& level)
{
    fields.Listed("SchemaVersion, Index, TimeLimit", level.SchemaVersion, level.Index, level.TimeLimit);
    DescribeBoardAndFrames(fields, level);
    DescribeBoardGimmicks(fields, level);
    List(fields, "Boards", level.Boards);
    fields.Listed("Frame, PixelArt", level.Frame, level.PixelArt);
    List(fields, "Containers", level.Containers);
    fields("ContainerCellGrains", level.ContainerCellGrains);
}

void Describe(JsonFields& fields, StageBoardData& board)
{
    ByName(fields, "Enter", board.Enter);
    DescribeBoardAndFrames(fields, board);
    List(fields, "Containers", board.Containers);
    DescribeBoardGimmicks(fields, board);
    fields("ContainerCellGrains", board.ContainerCellGrains);
}

template <JsonDetail::OneOf<BoardSpec, FrameMaskData> Grid>
void Describe(JsonFields& fields, Grid& grid)
{
    fields.Listed("Width, Height, Cells", grid.Width, grid.Height, grid.Cells);
}

void Describe(JsonFields& fields, StageArtSpec& art)
{
    fields.Listed("Id, Name, PixelArt", art.Id, art.Name, art.PixelArt);
    List(fields, "Pages", art.Pages);
    fields.Listed("DisplaySize, Frame, Glass", art.DisplaySize, art.Frame, art.Glass);
    List(fields, "Walls", art.Walls);
}

void Describe(JsonFields& fields, PixelArtData& picture)
{
    fields.Listed("Width, Height, Pixels", picture.Width, picture.Height, picture.Pixels);
}

void Describe(JsonFields& fields, FrameSpec& frame)
{
    fields.Listed("Mask, Placement", frame.Mask, frame.Placement);
}

void Describe(JsonFields& fields, FramePlacementSpec& placement)
{
    Cell(fields, "Position", placement.Position);
}

void Describe(JsonFields& fields, WallSpec& wall)
{
    fields("Id", wall.Id);
    CellList(fields, "Cells", wall.Cells);
    fields("Hammers", wall.Hammers);
}

void Describe(JsonFields& fields, PipeSpec& pipe)
{
    fields.Listed("Id, TargetArtId, Facing", pipe.Id, pipe.TargetArtId, pipe.Facing);
    fields.Listed("AlongCell, LengthCells, Colors", pipe.AlongCell, pipe.LengthCells, pipe.Colors);
}

void Describe(JsonFields& fields, FloorPipeSpec& pipe)
{
    fields.Listed("Id, TargetArtId", pipe.Id, pipe.TargetArtId);
    Cell(fields, "Cell", pipe.Cell);
    ByName(fields, "Inlet", pipe.Inlet);
    fields("Contents", pipe.Contents);
}

void Describe(JsonFields& fields, FloorPipeSegment& segment)
{
    ByName(fields, "Color", segment.Color);
    fields("Cells", segment.Cells);
}

void Describe(JsonFields& fields, ContainerSpec& block)
{
    ByName(fields, "Color", block.Color);
    fields("Shape", block.Shape);
    Cell(fields, "Position", block.Position);
    List(fields, "Gimmicks", block.Gimmicks);
}

void Describe(JsonFields& fields, RopeSpec& rope)
{
    // The enums need ByName even inside a gimmick that is written with ByNameOptions, because a
    // RopeSpec is converted as a record of its own, with DocumentOptions.
    ByName(fields, "Axis", rope.Axis);
    ByName(fields, "Color", rope.Color);
}

void Describe(JsonFields& fields, GarageSpec& garage)
{
    fields.Listed("Id, X, Y, Width, Height", garage.Id, garage.X, garage.Y, garage.Width, garage.Height);
    fields("Requirement", garage.Requirement);
    // Reading has to try the key regardless, since HasColor can't yet tell what the document
    // holds.
    if (fields.IsReading() || garage.HasColor())
        ByName(fields, "Color", garage.Color);
    if (fields.IsReading() || garage.HasSlots())
        ByName(fields, "Slots", garage.Slots);
    // Has to come after Requirement and Slots are read. A garage with three slots whose
    // requirement is still 0 gets 3; a nonzero requirement stands.
    if (fields.IsReading() && garage.HasSlots() && garage.Requirement == 0)
        garage.Requirement = CountOf(*garage.Slots);
}

void Describe(JsonFields& fields, BarricadeSpec& barricade)
{
    fields.Listed("Id, X, Y", barricade.Id, barricade.X, barricade.Y);
    fields.Listed("Direction, Length", barricade.Direction, barricade.Length);
}

void Describe(JsonFields& fields, GeneratorSpec& generator)
{
    fields.Listed("Id, X, Y, Orientation", generator.Id, generator.X, generator.Y, generator.Orientation);
    fields.Listed("Size, Facing, Queue", generator.Size, generator.Facing, generator.Queue);
}

void Describe(JsonFields& fields, ColorPathCellSpec& path)
{
    fields.Listed("X, Y", path.X, path.Y);
    ByName(fields, "Color", path.Color);
}

void Describe(JsonFields& fields, LiftSpec& lift)
{
    fields.Listed("Id, X, Y, Width, Height, Contents", lift.Id, lift.X, lift.Y, lift.Width, lift.Height, lift.Contents);
}

void Describe(JsonFields& fields, RocketDockSpec& rocket)
{
    fields("Id", rocket.Id);
    CellList(fields, "Route", rocket.Route);
    // The count is derived from the rocket itself, so it is written out but not read back; a stale
    // number in a document has no effect on the record.
    if (int pathCells = rocket.PathCellCount(); !fields.IsReading())
        fields("PathCellCount", pathCells);
}

void Describe(JsonFields& fields, PortalEndSpec& end)
{
    ByName(fields, "Wall", end.Wall);
    Cell(fields, "Start", end.Start);
    fields("Width", end.Width);
}

void Describe(JsonFields& fields, PortalPairSpec& pair)
{
    fields.Listed("A, B", pair.A, pair.B);
}

template <LevelRecord T>
void DescribeRecord(JsonFields& fields, T& record)
{
    // This definition must stay below the Describe overloads. They sit in an unnamed namespace,
    // which argument-dependent lookup does not search, so the call finds just those declared
    // above. A new record type needs an overload there and an entry in LevelRecord.
    Describe(fields, record);
}

/// The keys after Type. A written gimmick leaves out what has its initial value.
void DescribeGimmick(JsonFields& fields, ContainerGimmickSpec& gimmick)
{
    using enum ContainerGimmickType;
    // Reading tries each key passed here; writing skips a value equal to initial, so a Count of 0
    // leaves no key while a Count of 3 does. Initial has to match the member's default, or a
    // skipped value would read back differently.
    const auto field = [&]<typename T>(std::string_view key, T& value, const T& initial) {
        if (fields.IsReading() || value != initial)
            fields(key, value);
    };

    // The caller must have set Type already, because it decides which keys are asked for. Count
    // and Axis are tried whatever the type.
    if (gimmick.Is(Layer) || gimmick.Is(Scissors))
        field("Color", gimmick.Color, ColorType::None);
    if (gimmick.Is(Lock) || gimmick.Is(Key))
        field("Grade", gimmick.Grade, LockGrade::None);
    field("Count", gimmick.Count, 0);
    field("Axis", gimmick.Axis, ContainerMoveAxis::None);
    if (gimmick.Is(ConnectedPit))
        field("Group", gimmick.Group, {});
}
} // namespace

LevelData LevelJson::Read(const Json& document)
{
    return FromJson<LevelData>(document);
}

Json LevelJson::Write(const LevelData& level)
{
    return ToJson(level);
}

StageDifficulty StageDifficultyJsonConverter::Read(const Json& json)
{
    return FindEnumerator<StageDifficulty>(json).value_or(StageDifficulty::Normal);
}

Json StageDifficultyJsonConverter::Write(StageDifficulty difficulty)
{
    return EnumName(difficulty);
}

ContainerGimmickSpec ContainerGimmickSpecJsonConverter::ReadJson(const Json& json)
{
    if (json.IsNull())
        return {.IsKnown = false};

    const JsonOptions exactKeys;
    JsonFields fields(&json, nullptr, exactKeys);
    const Json& typeName = json["Type"];
    const auto type = FindEnumerator<ContainerGimmickType>(typeName);
    if (!type)
    {
        // The whole value is kept, so WriteJson can give it back with keys this code doesn't know.
        // UnknownTypeName takes a text as it is and another kind of value as its dumped JSON.
        ContainerGimmickSpec unknown{.IsKnown = false, .UnknownJson = json};
        if (!typeName.IsNull())
            unknown.UnknownTypeName = typeName.StringOr(typeName.Dump());
        return unknown;
    }

    ContainerGimmickSpec gimmick{.Type = *type};
    DescribeGimmick(fields, gimmick);
    // Asked for only when the value is an array, so a null or a text under Colors leaves the list
    // at its default instead of reaching the list reader.
    if (gimmick.Is(ContainerGimmickType::MultiLayer) && json["Colors"].IsArray())
        fields("Colors", gimmick.Colors);
    if (gimmick.Is(ContainerGimmickType::Rope) && json["Ropes"].IsArray())
        fields("Ropes", gimmick.Ropes);
    return gimmick;
}

Json ContainerGimmickSpecJsonConverter::WriteJson(const ContainerGimmickSpec& gimmick)
{
    if (!gimmick.IsKnown)
        return gimmick.UnknownJson;

    Json json = Json::Object({{"Type", EnumName(gimmick.Type)}});
    // ByNameOptions turns the enums of DescribeGimmick into names, so it needs no ByName. The copy
    // supplies the mutable reference that DescribeGimmick asks for.
    JsonFields fields(nullptr, &json, ByNameOptions);
    ContainerGimmickSpec written = gimmick;
    DescribeGimmick(fields, written);
    if (gimmick.Is(ContainerGimmickType::MultiLayer))
        List(fields, "Colors", written.Colors);
    if (gimmick.Is(ContainerGimmickType::Rope))
        List(fields, "Ropes", written.Ropes);
    return json;
}
} // namespace Pourwell::Core

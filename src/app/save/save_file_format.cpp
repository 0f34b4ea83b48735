/*
 * Writes the save as a fixed object graph and reads that same layout back. Small helpers produce
 * the constant stretches between the variable values; Write emits them, and Read builds them again
 * and demands an exact match. A change to a helper therefore changes both sides at once, and files
 * written before it no longer read. The ids tie the graph together: root, library, array, list,
 * then the containers and their texts.
 */
#include "app/save/save_file_format.h"

#include "app/save/object_graph_bytes.h"
#include "base/numbers.h"

namespace Pourwell::SaveFileFormat
{
namespace
{
constexpr int RootId = 1;
constexpr int LibraryId = 2;
constexpr int ArrayId = 3;
constexpr int ListId = 4;
// Ids from here up belong to containers and their texts, so a new fixed id must not reach into
// this range.
constexpr int FirstContainerId = 5;

// One tick is 100 nanoseconds, so anything finer than a millisecond is dropped on reading.
constexpr std::int64_t TicksPerMillisecond = 10000;
constexpr std::int64_t FirstMillisecond = DateTime::MinUnix * MillisecondsPerSecond;
// The low 62 bits of a packed date are ticks, and the top two are its kind.
constexpr int DateKindShift = 62;
constexpr std::uint64_t LocalDateKind = 2;

enum class MemberKind : std::uint8_t
{
    Primitive = 0,
    String = 1,
    ObjectArray = 5
};

enum class Primitive : std::uint8_t
{
    None = 0,
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    DateTime = 13
};

struct Member
{
    std::string_view name;
    MemberKind kind = MemberKind::Primitive;
    Primitive primitive = Primitive::None;
};

// Describes a class column by column: all names, then all kinds, then the extra type bytes, and
// last the library's id. The order of the members is also the order in which their values must
// follow.
std::string ClassRecord(int objectId, std::string_view name, std::initializer_list<Member> members)
{
    GraphWriter writer;
    writer.Record(GraphRecord::ClassWithMembersAndTypes).Int(objectId).String(name).Int(CountOf(members));
    for (const Member& member : members)
        writer.String(member.name);
    for (const Member& member : members)
        writer.Byte(static_cast<std::uint8_t>(member.kind));
    for (const Member& member : members)
    {
        // Strings and object arrays carry no extra type byte; writing one would shift everything
        // after it.
        if (member.kind == MemberKind::Primitive)
            writer.Byte(static_cast<std::uint8_t>(member.primitive));
    }
    return writer.Int(LibraryId).Bytes();
}

/// Everything before the root's first number.
std::string Opening()
{
    constexpr int NoHeaderId = -1;
    constexpr int MajorVersion = 1;
    constexpr int MinorVersion = 0;

    GraphWriter writer;
    writer.Record(GraphRecord::StreamHeader).Int(RootId).Int(NoHeaderId).Int(MajorVersion).Int(MinorVersion);
    writer.Record(GraphRecord::Library).Int(LibraryId).String("Pourwell");
    // Write and Read handle the values in this order: the two references below, then the four
    // numbers.
    writer.Raw(ClassRecord(RootId, "Corvane_Plugin.Data.Scripts.GlobalSave",
                           {{"saveObjects", MemberKind::ObjectArray},
                            {"saveObjectsList", MemberKind::ObjectArray},
                            {"_lastFlushTime", MemberKind::Primitive, Primitive::Single},
                            {"Time", MemberKind::Primitive, Primitive::Single},
                            {"_lastExitTime", MemberKind::Primitive, Primitive::DateTime},
                            {"_gameTime", MemberKind::Primitive, Primitive::Single}}));
    writer.Record(GraphRecord::MemberReference).Int(ArrayId);
    writer.Record(GraphRecord::MemberReference).Int(ListId);
    return writer.Bytes();
}

/// Each container takes two ids: its own and that of its text.
int ContainerId(int index)
{
    // Container 0 has id 5 and its text 6; container 1 has 7 and 8.
    return FirstContainerId + 2 * index;
}

// Stops before the length, so that Read can match this part as constant bytes and then read the
// count.
std::string ArrayOpening(int arrayId)
{
    return GraphWriter().Record(GraphRecord::ObjectArray).Int(arrayId).Bytes();
}

/// What follows the array's length: its elements, and then the whole list.
std::string References(int count)
{
    // The same references serve twice. For a count of 2 the result is references to 5 and 7, the
    // opening of list 4, the length 2, and references to 5 and 7 again.
    GraphWriter elements;
    for (int index = 0; index < count; ++index)
        elements.Record(GraphRecord::MemberReference).Int(ContainerId(index));
    return GraphWriter().Raw(elements.Bytes()).Raw(ArrayOpening(ListId)).Int(count).Raw(elements.Bytes()).Bytes();
}

/// The first container describes the class, and the others refer to it.
std::string ContainerOpening(int index)
{
    // Later containers name the first one's id in place of the class description, so container 0
    // has to come first.
    if (index > 0)
        return GraphWriter().Record(GraphRecord::ClassWithId).Int(ContainerId(index)).Int(FirstContainerId).Bytes();
    return ClassRecord(FirstContainerId, "Corvane_Plugin.Data.Scripts.SavedDataContainer",
                       {{"hash", MemberKind::Primitive, Primitive::Int32},
                        {"json", MemberKind::String},
                        {"Restored", MemberKind::Primitive, Primitive::Boolean}});
}

std::string TextOpening(int index)
{
    return GraphWriter().Record(GraphRecord::ObjectString).Int(ContainerId(index) + 1).Bytes();
}

std::uint64_t PackDate(DateTime date)
{
    // Ticks count from the earliest date, not from the Unix epoch, so they are not negative. One
    // millisecond after that date gives 10000.
    const std::int64_t ticks = (date.UnixMilliseconds() - FirstMillisecond) * TicksPerMillisecond;
    return static_cast<std::uint64_t>(ticks) | LocalDateKind << DateKindShift;
}

DateTime UnpackDate(std::uint64_t packed)
{
    // The remainder strips the two kind bits, so the ticks come out the same whatever kind is
    // stored.
    const auto ticks = static_cast<std::int64_t>(packed % (std::uint64_t{1} << DateKindShift));
    const std::int64_t milliseconds = FirstMillisecond + ticks / TicksPerMillisecond;
    // 62 bits of ticks reach beyond the latest date, so the upper end needs a check. The lower end
    // cannot be passed, as ticks are not negative.
    if (milliseconds / MillisecondsPerSecond > DateTime::MaxUnix)
        throw FormatError("The save's date is out of range.");
    return DateTime::FromUnixMilliseconds(milliseconds);
}
} // namespace

std::string Write(const GlobalSave& root)
{
    const int count = CountOf(root.saveObjects);
    GraphWriter writer;
    writer.Raw(Opening());
    // These values have no names or ids beside them; their place alone tells Read which is which.
    writer.Float(root.lastFlushTime).Float(root.Time).Long(PackDate(root.LastExitTime)).Float(root.gameTime);
    writer.Raw(ArrayOpening(ArrayId)).Int(count).Raw(References(count));
    for (int index = 0; index < count; ++index)
    {
        const SavedDataContainer& container = root.saveObjects[index];
        writer.Raw(ContainerOpening(index)).Int(container.hash);
        writer.Raw(TextOpening(index)).String(container.json).Byte(container.Restored ? 1 : 0);
    }
    return writer.Record(GraphRecord::MessageEnd).Bytes();
}

// The steps mirror those of Write one by one, and any mismatch or early end throws before a root
// is returned.
GlobalSave Read(std::string_view bytes)
{
    GraphReader reader(bytes);
    GlobalSave root;
    reader.Expect(Opening());
    root.lastFlushTime = reader.Float();
    root.Time = reader.Float();
    root.LastExitTime = UnpackDate(reader.Long());
    root.gameTime = reader.Float();

    reader.Expect(ArrayOpening(ArrayId));
    const int count = reader.Int();
    // Checked before References builds a string of that size. Each record needs well over four
    // bytes, so a file from Write passes; with 40 bytes left, a count of 11 is refused.
    if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / sizeof(std::int32_t))
        throw FormatError("The save claims more records than it has room for.");
    reader.Expect(References(count));

    for (int index = 0; index < count; ++index)
    {
        SavedDataContainer& container = root.saveObjects.emplace_back();
        // Depends on the index, since container 0 brings the class description and the others a
        // short reference to it.
        reader.Expect(ContainerOpening(index));
        container.hash = reader.Int();
        reader.Expect(TextOpening(index));
        container.json = reader.String();
        container.Restored = reader.Byte() != 0;
    }
    reader.Expect(GraphWriter().Record(GraphRecord::MessageEnd).Bytes());
    return root;
}
} // namespace Pourwell::SaveFileFormat

/*
 * Keeps small JSON documents and event journals in one folder. A document is read from disk on
 * every call and rewritten whole when something in it changes, so no copy in memory can go stale.
 * Journal lines are composed here and handed to JournalWriter, and reading a journal waits for
 * that writer first.
 */
#include "desktop/stand_ins/stand_in_files.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/resources.h"

namespace Pourwell::Desktop
{
namespace
{
Files::Path PathOf(const std::string& name, std::string_view extension)
{
    return Application::DataFolder() / "platform" / (name + std::string(extension));
}

void WriteGuarded(const Files::Path& path, const std::function<void()>& write)
{
    // Creating the folder belongs inside the guard too, so that a failure there is logged like one
    // of the write itself.
    const auto writeInFolder = [&] {
        Files::CreateFolders(path.parent_path());
        write();
    };
    Guarded("[StandIns] Could not write " + path.filename().string(), writeInFolder, LogLevel::Warning);
}

Json Entry(std::string_view event, std::string_view time, const Json& properties)
{
    return Json::Object({{"event", event}, {"time", time}, {"properties", properties}});
}
} // namespace

Json StandInDocument::Read() const
{
    const Json document = Json::Parse(Files::TryRead(PathOf(_name, ".json")).value_or("{}"));
    if (!document.IsObject())
        throw JsonError(Format("{0}.json is not an object.", _name));
    return document;
}

void StandInDocument::Set(std::string_view key, Json value) const
{
    // An equal value ends the call before the write, so callers may set the same thing again at no
    // cost but the read.
    Json document = Read();
    if (document[key] == value)
        return;
    document.Set(key, std::move(value));
    Write(document);
}

void StandInDocument::Remove(std::string_view key) const
{
    if (Json document = Read(); document.Remove(key))
        Write(document);
}

Json StandInDocument::ReadOverShipped() const
{
    Json document = Json::Parse(Resources::ReadText(Format("Settings/StandIns/{0}", _name)).value_or("{}"));
    const Json own = Read();
    // Merges at the top level only. With {"a": {"x": 1, "y": 2}} shipped and {"a": {"x": 5}} in
    // the file, "a" becomes {"x": 5} and "y" is gone.
    for (const auto& [key, value] : own.Members())
        document.Set(key, value);
    return document;
}

void StandInDocument::Write(const Json& document) const
{
    const Files::Path path = PathOf(_name, ".json");
    WriteGuarded(path, [&] { Files::Replace(path, document.Dump(2) + "\n"); });
}

void EventJournal::Record(std::string_view event, const Json& properties) const
{
    RecordAt(event, properties, WallClock::UnixMilliseconds());
}

void EventJournal::RecordAt(std::string_view event, const Json& properties, std::int64_t unixMilliseconds) const
{
    const std::string time = DateTime::FromUnixMilliseconds(unixMilliseconds).ToString("yyyy-MM-dd HH:mm:ss.fff");
    // The text is finished here on the caller's thread, so the time is that of the event and not
    // that of the later write.
    JournalWriter::Get().Write({.path = PathOf(_name, ".jsonl"),
                                .olderPath = PathOf(_name, ".old.jsonl"),
                                .text = Entry(event, time, properties).Dump() + "\n"});
}

void EventJournal::Flush()
{
    JournalWriter::Get().Flush();
}

std::vector<Json> EventJournal::Read() const
{
    // Without this, lines still in the queue would be missing from the result.
    Flush();
    std::vector<Json> entries;
    const std::string older = Files::TryRead(PathOf(_name, ".old.jsonl")).value_or("");
    // The older file goes first to keep the order by age. As each line is written with its line
    // break, the two texts join without running into each other.
    for (const std::string& line : SplitLines(older + Files::TryRead(PathOf(_name, ".jsonl")).value_or("")))
    {
        const std::optional<Json> entry = Json::TryParse(line);
        // A line that does not parse, such as one cut short, is skipped and the rest still counts.
        if (!entry)
            continue;
        entries.push_back(*entry);
        if (const Json& batch = (*entry)["properties"]["events"]; batch.IsArray())
        {
            // A batch of two events adds three entries: the batch itself and then one for each
            // event, with the whole item as its properties.
            for (const Json& item : batch.Items())
                entries.push_back(Entry(item["event_name"].StringOr(), item["event_time"].StringOr(), item));
        }
    }
    return entries;
}
} // namespace Pourwell::Desktop

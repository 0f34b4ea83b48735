#pragma once

#include "base/json.h"
#include "desktop/stand_ins/journal_writer.h"

#include <filesystem>

// What the stand-ins keep in the folder "platform" of the data folder. A file that cannot be written is only logged.
namespace Pourwell::Desktop
{
/// One JSON object in "<name>.json".
class StandInDocument
{
public:
    explicit constexpr StandInDocument(const char* name) : _name(name) {}

    /// Empty while there is no file. One that is no JSON object throws.
    Json Read() const;
    void Set(std::string_view key, Json value) const;
    void Remove(std::string_view key) const;

    /// The members of the shipped "StandIns/<name>" asset, with those of the file over them.
    Json ReadOverShipped() const;

private:
    void Write(const Json& document) const;

    const char* _name;
};

/// The events that a service was given, one JSON object a line in "<name>.jsonl". A full file becomes
/// "<name>.old.jsonl", in place of the one before it. The lines are written in order, off the frame.
class EventJournal
{
public:
    static constexpr std::uintmax_t MaxBytes = JournalLine::MaxFileBytes;

    explicit EventJournal(std::string name) : _name(std::move(name)) {}

    void Record(std::string_view event, const Json& properties = {}) const;
    void RecordAt(std::string_view event, const Json& properties, std::int64_t unixMilliseconds) const;
    /// Oldest first, each with "event", "time" and "properties". A batch is followed by the events in it. Reads
    /// after every event recorded so far, in every journal, is written.
    std::vector<Json> Read() const;
    /// Returns once every event recorded so far is in its file.
    static void Flush();

private:
    std::string _name;
};

namespace StandInFiles
{
inline constexpr StandInDocument RemoteConfig{"remote_config"};
inline constexpr StandInDocument CampaignDatabase{"campaign_attribution"};
inline constexpr StandInDocument GamesService{"games_service"};
inline constexpr StandInDocument RewardsApp{"rewards_app"};
inline constexpr StandInDocument Notifications{"notifications"};
/// What a phone remembers by itself: its ids and its permissions.
inline constexpr StandInDocument Phone{"phone"};
} // namespace StandInFiles
} // namespace Pourwell::Desktop

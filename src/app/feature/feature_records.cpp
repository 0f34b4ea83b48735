/*
 * Keeps each feature's record in one of two states: the JSON read for it, or the object made from
 * that JSON at the first request. Fields walks the declared kinds to read or write a save, while
 * copying walks the entries. An object that exists is changed in place, because a feature may hold
 * a reference to it.
 */
#include "app/feature/feature_records.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
std::vector<FeatureRecordKinds::Kind>& Kinds()
{
    static std::vector<FeatureRecordKinds::Kind> kinds;
    return kinds;
}
} // namespace

const std::vector<FeatureRecordKinds::Kind>& FeatureRecordKinds::All()
{
    return Kinds();
}

bool FeatureRecordKinds::Declare(Kind kind)
{
    // The first declaration stands. A repeat is normal, since each Get declares its kind again.
    if (std::ranges::find(Kinds(), kind.key, &Kind::key) != Kinds().end())
        return false;
    Kinds().push_back(std::move(kind));
    return true;
}

FeatureRecords::FeatureRecords(const FeatureRecords& other)
{
    for (const Entry& entry : other._entries)
        _entries.push_back({entry.key, entry.stored, entry.record ? entry.record->Clone() : nullptr});
}

FeatureRecords& FeatureRecords::operator=(const FeatureRecords& other)
{
    if (this == &other)
        return *this;
    // An entry that the source lacks is emptied or renewed, not erased: erasing would destroy a
    // record that may be held.
    for (Entry& entry : _entries)
        AssignEntry(entry, other.Find(entry.key));
    for (const Entry& entry : other._entries)
    {
        if (!Find(entry.key))
            _entries.push_back({entry.key, entry.stored, entry.record ? entry.record->Clone() : nullptr});
    }
    return *this;
}

FeatureRecords::~FeatureRecords() = default;

void FeatureRecords::AssignEntry(Entry& target, const Entry* source)
{
    if (!target.record)
    {
        target.stored = source ? source->stored : Json();
        if (source && source->record)
            target.record = source->record->Clone();
        return;
    }
    // The record is made already, and may be held: change it where it is.
    if (!source)
        return target.record->Renew();
    if (source->record)
        return target.record->Assign(*source->record);
    // Read goes over the held values, so without this a field that the stored JSON does not name
    // could keep its old value.
    target.record->Renew();
    if (!source->stored.IsNull())
        target.record->Read(source->stored);
}

FeatureRecords::Entry& FeatureRecords::EntryFor(std::string_view key)
{
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    if (found != _entries.end())
        return *found;
    return _entries.emplace_back(Entry{.key = std::string(key)});
}

const FeatureRecords::Entry* FeatureRecords::Find(std::string_view key) const
{
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found != _entries.end() ? &*found : nullptr;
}

Json FeatureRecords::Write(const FeatureRecordKinds::Kind& kind) const
{
    const Entry* entry = Find(kind.key);
    // A made record goes first: Get emptied its stored JSON, and falling through would write a new
    // player's record.
    if (entry && entry->record)
        return entry->record->Write();
    return entry && !entry->stored.IsNull() ? entry->stored : kind.writeNew();
}

void FeatureRecords::Fields(JsonFields& fields)
{
    for (const FeatureRecordKinds::Kind& kind : FeatureRecordKinds::All())
    {
        if (!fields.IsReading())
        {
            Json written = Write(kind);
            fields(kind.key, written);
        }
        else if (fields.Has(kind.key))
        {
            // A key that the save lacks does not get here, so its entry keeps what it held.
            Entry& entry = EntryFor(kind.key);
            Json read;
            fields(kind.key, read);
            // Over the record where it is, as over a member.
            if (entry.record)
                entry.record->Read(read);
            else
                entry.stored = std::move(read);
        }
    }
}
} // namespace Pourwell

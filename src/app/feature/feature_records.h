#pragma once

#include "base/json.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
/// A feature's record in the player's save: a JSON record that names its key in the save.
template <typename T>
concept FeatureRecordType =
    std::copyable<T> && std::default_initializable<T> && requires(T record, JsonFields& fields) {
        { T::SaveKey } -> std::convertible_to<std::string_view>;
        record.Fields(fields);
    };

class FeatureRecords;

/// A record that raises the cap on the player's hearts while it holds, as a premium pass does.
template <typename T>
concept HeartCapRecord = requires(const T record, std::int64_t nowUnix) {
    { record.HeartCap(nowUnix) } -> std::same_as<std::optional<int>>;
};

/// A record that keeps a journal of purchases of its own, any of which makes the player a paying one.
template <typename T>
concept PurchaseJournalRecord = requires(const T record) {
    { record.HoldsPurchases() } -> std::same_as<bool>;
};

/// The keys of the feature records that the save knows, in the order in which they stand in the file. The game
/// declares them all at start, in its registration order; a record that is only asked for (as in a test) is declared
/// then. A key read from a file that nobody declared is not kept.
namespace FeatureRecordKinds
{
struct Kind
{
    std::string key;
    Json (*writeNew)() = nullptr;
    /// Of a record that may raise the hearts' cap: the cap that it puts at that time, if any.
    std::optional<int> (*heartCap)(FeatureRecords& records, std::int64_t nowUnix) = nullptr;
    /// Of a record with a purchase journal: whether it holds any.
    bool (*holdsPurchases)(const FeatureRecords& records) = nullptr;
};

const std::vector<Kind>& All();
/// Returns false when the key was declared already.
bool Declare(Kind kind);

template <FeatureRecordType T>
bool Declare();
} // namespace FeatureRecordKinds

/// The records that the features keep inside the player's record, each under its own key. A record is made when its
/// feature first asks for it; until then what was read under its key is kept as it stood, so that a save passes
/// through a program unchanged whatever that program has asked for. A record stays at its address for as long as the
/// player's record lives, across copies into it, as a member would.
class FeatureRecords
{
public:
    FeatureRecords() = default;
    FeatureRecords(const FeatureRecords& other);
    FeatureRecords& operator=(const FeatureRecords& other);
    FeatureRecords(FeatureRecords&&) noexcept = default;
    FeatureRecords& operator=(FeatureRecords&&) noexcept = default;
    ~FeatureRecords();

    /// The record, made from what was read when it is asked for the first time.
    template <FeatureRecordType T>
    T& Get()
    {
        Entry& entry = EntryFor<T>();
        if (!entry.record)
        {
            entry.record = std::make_unique<Typed<T>>();
            if (!entry.stored.IsNull())
                entry.record->Read(entry.stored);
            entry.stored = Json();
        }
        return static_cast<Typed<T>&>(*entry.record).value;
    }

    /// A copy of the record as it stands, for a reader of a save that it may not change.
    template <FeatureRecordType T>
    T Copy() const
    {
        const Entry* entry = Find(T::SaveKey);
        if (entry && entry->record)
            return static_cast<const Typed<T>&>(*entry->record).value;
        T record;
        if (entry && !entry->stored.IsNull())
            ReadJson(entry->stored, record, {.lenient = true});
        return record;
    }

    template <FeatureRecordType T>
    void Set(const T& record)
    {
        Get<T>() = record;
    }

    /// Each declared kind under its key, in the declared order; a kind that was neither read nor asked for is written
    /// as a new player's.
    void Fields(JsonFields& fields);

private:
    struct Record
    {
        virtual ~Record() = default;
        virtual std::unique_ptr<Record> Clone() const = 0;
        /// Of the same type.
        virtual void Assign(const Record& other) = 0;
        virtual void Renew() = 0;
        /// Over what it holds, as a record read from a save is.
        virtual void Read(const Json& json) = 0;
        virtual Json Write() const = 0;
    };

    template <FeatureRecordType T>
    struct Typed final : Record
    {
        T value;

        std::unique_ptr<Record> Clone() const override { return std::make_unique<Typed>(*this); }
        void Assign(const Record& other) override { value = static_cast<const Typed&>(other).value; }
        void Renew() override { value = T{}; }
        void Read(const Json& json) override { ReadJson(json, value, {.lenient = true}); }
        Json Write() const override { return ToJson(value); }
    };

    struct Entry
    {
        std::string key;
        /// What the save held, until the record is made from it.
        Json stored;
        std::unique_ptr<Record> record;
    };

    template <FeatureRecordType T>
    Entry& EntryFor()
    {
        FeatureRecordKinds::Declare<T>();
        return EntryFor(T::SaveKey);
    }

    Entry& EntryFor(std::string_view key);
    const Entry* Find(std::string_view key) const;
    Json Write(const FeatureRecordKinds::Kind& kind) const;
    void AssignEntry(Entry& target, const Entry* source);

    /// A deque, so that a record made later moves none made before.
    std::deque<Entry> _entries;
};

template <FeatureRecordType T>
bool FeatureRecordKinds::Declare()
{
    Kind kind{.key = std::string(T::SaveKey), .writeNew = [] { return ToJson(T{}); }};
    if constexpr (HeartCapRecord<T>)
    {
        kind.heartCap = [](FeatureRecords& records, std::int64_t nowUnix) {
            return records.Get<T>().HeartCap(nowUnix);
        };
    }
    if constexpr (PurchaseJournalRecord<T>)
        kind.holdsPurchases = [](const FeatureRecords& records) { return records.Copy<T>().HoldsPurchases(); };
    return Declare(std::move(kind));
}
} // namespace Pourwell

/*
 * Stores key-value pairs in a vector in the order in which their keys were first added, and finds
 * them by comparing keys from the front. Reads, writes and the duplicate check all go through
 * Find: Set and operator[] append only when it returns null, so a key gets one entry. Pointers,
 * references and iterators that callers receive point into the vector, so an append or a removal
 * can invalidate them.
 */
#pragma once

#include "base/errors.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace Pourwell
{
/// A small map that keeps insertion order, for maps whose order shows. Lookup is linear, and an insertion may move
/// the entries.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;

    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3}
    // becomes a = 3, b = 2.
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    // Order counts: the same pairs added in another order make an unequal map.
    bool operator==(const OrderedMap&) const = default;

    /// Null when the key is absent.
    template <typename Lookup = Key>
    const Value* Find(const Lookup& key) const
    {
        for (const value_type& entry : _entries)
        {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    template <typename Lookup = Key>
    Value* Find(const Lookup& key)
    {
        // This overload runs only on a non-const map, so the entry found is not const itself and
        // the cast may drop the const.
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <typename Lookup = Key>
    bool Contains(const Lookup& key) const
    {
        return Find(key) != nullptr;
    }

    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw RangeError("The given key was not present in the map.");
    }

    Value GetOr(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// A key that is there already keeps its place.
    Value& Set(Key key, Value value)
    {
        if (Value* existing = Find(key))
            return *existing = std::move(value);
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        // Reading an absent key through [] also adds it, with a value-initialized value such as 0
        // for an int.
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key)
    {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

private:
    std::vector<value_type> _entries;
};
} // namespace Pourwell

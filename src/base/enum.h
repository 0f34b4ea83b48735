#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares, at namespace scope, an enum class whose enumerators' names are known at run time, for logs, JSON and
/// analytics. Explicit values must be integer literals. POURWELL_SIZED_ENUM also takes the underlying type.
#define POURWELL_ENUM(Name, ...) POURWELL_SIZED_ENUM(Name, int, __VA_ARGS__)

#define POURWELL_SIZED_ENUM(Name, Underlying, ...)                                                                     \
    enum class Name : Underlying                                                                                       \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] constexpr const char* EnumeratorList(Name)                                                        \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Pourwell
{
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumeratorList(value); };

/// The names and values of one enum, in declaration order.
class EnumTable
{
public:
    struct Entry
    {
        std::string name;
        std::int64_t value = 0;
    };

    explicit EnumTable(std::string_view enumeratorList);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(EnumeratorList(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::int64_t value) const;
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name, bool ignoreCase) const;

private:
    std::vector<Entry> _entries;
};

/// The enumerator's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTable::Of<E>().NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value)
{
    return EnumTable::Of<E>().Contains(static_cast<std::int64_t>(value));
}

/// The enumerator of that name. Numbers are not accepted.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false)
{
    if (const auto value = EnumTable::Of<E>().ValueOf(name, ignoreCase))
        return static_cast<E>(*value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}
} // namespace Pourwell

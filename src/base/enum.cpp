#include "base/enum.h"

#include "base/strings.h"

#include <algorithm>

namespace Pourwell
{
EnumTable::EnumTable(std::string_view enumeratorList)
{
    std::int64_t next = 0;
    for (const std::string& enumerator : Split(enumeratorList, ','))
    {
        if (IsBlank(enumerator))
            continue;
        const std::vector<std::string> sides = Split(enumerator, '=');
        if (sides.size() > 1)
            next = std::stoll(sides[1], nullptr, 0);
        _entries.push_back({Trim(sides[0]), next++});
    }
}

bool EnumTable::Contains(std::int64_t value) const
{
    return std::ranges::find(_entries, value, &Entry::value) != _entries.end();
}

std::string EnumTable::NameOf(std::int64_t value) const
{
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found != _entries.end() ? found->name : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const
{
    for (const Entry& entry : _entries)
    {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}
} // namespace Pourwell

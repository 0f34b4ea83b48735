/*
 * Builds the text table from the files under texts/ and answers lookups by key or by English text.
 * Both maps keep the first entry they are given, so the order in which areas are added decides who
 * wins. Entries are added only during construction, so the pointers that lookups return stay valid
 * as long as the table.
 */
#include "localization/text_table.h"

#include "base/log.h"
#include "engine/system/resources.h"

#include <algorithm>
#include <array>

namespace Pourwell
{
namespace
{
/// These areas come first, in this order, so that their keys win where several share an English text.
constexpr std::array<std::string_view, 6> LeadingAreas{"common", "item", "gimmick", "store", "profile", "mail"};
} // namespace

const TextTable& TextTable::BuiltIn()
{
    static const TextTable table;
    return table;
}

TextTable::TextTable()
{
    std::vector<std::string> areas = Resources::List("texts");
    // The sort key is the position in LeadingAreas: "common" ranks 0 and "mail" 5. Any other area
    // gets the end position, so it comes after them and, the sort being stable, keeps its listed
    // order.
    std::ranges::stable_sort(areas, {}, [](const std::string& area) { return std::ranges::find(LeadingAreas, area); });
    for (const std::string& area : areas)
        Guarded("[Localized] texts/" + area, [&] { AddArea(area); });
}

void TextTable::AddArea(const std::string& area)
{
    const Json file = Json::Parse(Resources::ReadText("texts/" + area).value_or("{}"));
    for (const JsonMember& member : file.Members())
    {
        Entry entry{member.key, FromJson<decltype(Entry::texts)>(member.value)};
        // The index is the list's size before the entry is appended, so every entry that gets past
        // this check must be pushed below.
        if (!_indexByKey.emplace(entry.key, _entries.size()).second)
        {
            Log::Error("[Localized] texts/{0} repeats the key {1}.", area, entry.key);
            continue;
        }
        if (const std::string* english = entry.texts.Find(LocEnglish::LanguageCode))
            _keyByEnglish.emplace(*english, entry.key);
        _entries.push_back(std::move(entry));
    }
}

const std::string* TextTable::Find(std::string_view key, std::string_view languageCode) const
{
    const auto found = _indexByKey.find(key);
    return found == _indexByKey.end() ? nullptr : _entries[found->second].texts.Find(languageCode);
}

const std::string* TextTable::KeyOfEnglish(std::string_view english) const
{
    const auto found = _keyByEnglish.find(english);
    return found == _keyByEnglish.end() ? nullptr : &found->second;
}

const std::string* LocEnglish::Find(std::string_view key)
{
    return TextTable::BuiltIn().Find(key, LanguageCode);
}
} // namespace Pourwell

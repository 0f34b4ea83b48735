#pragma once

#include "base/ordered_map.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
/// The texts of assets/texts/: each key with its text in every language.
class TextTable
{
public:
    struct Entry
    {
        std::string key;
        /// By language code.
        OrderedMap<std::string, std::string> texts;
    };

    /// Read once for the process. A malformed file or a repeated key is logged and skipped.
    static const TextTable& BuiltIn();

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Null when the key has no text in that language.
    const std::string* Find(std::string_view key, std::string_view languageCode) const;
    /// The first key in table order with that English text, or null.
    const std::string* KeyOfEnglish(std::string_view english) const;

private:
    TextTable();
    void AddArea(const std::string& area);

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _indexByKey;
    std::map<std::string, std::string, std::less<>> _keyByEnglish;
};

/// The English texts, which stand in for any that a language lacks.
namespace LocEnglish
{
inline constexpr std::string_view LanguageCode = "en";

/// Null for an unknown key.
const std::string* Find(std::string_view key);
} // namespace LocEnglish
} // namespace Pourwell

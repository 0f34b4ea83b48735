#include "team/ui/team_markup.h"

#include "base/strings.h"

namespace Pourwell::Team
{
namespace
{
constexpr std::string_view NoParseEnd = "</noparse>";
// Ends the verbatim run, shows a "<" (a tag that the markup does not know stays text), and begins a new run in which
// the rest of the closing tag, as it was written, is only text.
constexpr std::string_view ShownBracket = "</noparse><<noparse>";
} // namespace

std::string InsideNoParse(std::string_view text)
{
    std::string result;
    std::size_t offset = 0;
    while (offset < text.size())
    {
        if (StartsWithIgnoreCase(text.substr(offset), NoParseEnd))
        {
            result += ShownBracket;
            result += text.substr(offset + 1, NoParseEnd.size() - 1);
            offset += NoParseEnd.size();
            continue;
        }
        result += text[offset];
        ++offset;
    }
    return result;
}
} // namespace Pourwell::Team

/*
 * Keeps a list of preference keys inside the preferences themselves, so that a later run can
 * delete them. The list is one text in which a separator follows each key, so a key must not
 * contain a line break.
 */
#include "desktop/driver_switches.h"

#include "engine/system/preferences.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace Pourwell::Desktop
{
namespace
{
/// The noted switches' keys, one to a line.
constexpr std::string_view NotedKey = "Pourwell.DriverSwitches";
constexpr char Separator = '\n';

std::vector<std::string> NotedSwitches()
{
    std::vector<std::string> keys;
    for (const auto part : std::views::split(Preferences::GetString(NotedKey), Separator))
    {
        // The separator after the last key leaves an empty part: "a\nb\n" splits into "a", "b" and
        // "".
        if (!part.empty())
            keys.emplace_back(part.begin(), part.end());
    }
    return keys;
}
} // namespace

void NoteDriverSwitch(std::string_view key)
{
    const std::vector<std::string> noted = NotedSwitches();
    if (std::ranges::find(noted, key) != noted.end())
        return;
    std::string note = Preferences::GetString(NotedKey);
    note.append(key).push_back(Separator);
    Preferences::SetString(NotedKey, note);
}

void ForgetDriverSwitches()
{
    if (!Preferences::HasKey(NotedKey))
        return;
    for (const std::string& key : NotedSwitches())
        Preferences::DeleteKey(key);
    // The list goes last, because the loop needs it to find the keys.
    Preferences::DeleteKey(NotedKey);
    Preferences::Save();
}
} // namespace Pourwell::Desktop

/*
 * Answers lookups of built-in files from a table of overrides first and from the disk second.
 * Override, FindOverride and Locate pass paths through Normalize, so the different spellings of a
 * settings folder meet on one key. ReadText is TryReadText plus the record of a miss, and List
 * merges the names on disk with those in the table. Locate looks at the disk alone, so an
 * overridden text does not show there.
 */
#include "engine/system/resources.h"

#include "base/files.h"
#include "engine/system/build_facts.h"
#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"

#include <map>
#include <set>

namespace Pourwell
{
namespace
{
struct Overrides
{
    // Keys are normalized. A key with an empty value makes the path missing, which differs from
    // having no key at all.
    std::map<std::string, std::optional<std::string>> byPath;
};

// "SettingSO/Lamp" becomes "settings/Lamp". The match heeds case, and the extension stays as
// given.
std::string Normalize(std::string_view path)
{
    for (const std::string_view prefix : {"Settings/", "SettingSO/", "ScriptableObjects/"})
    {
        if (path.starts_with(prefix))
            return "settings/" + std::string(path.substr(prefix.size()));
    }
    return std::string(path);
}

// Null means that there is no override; a pointer to an empty optional means that the path is
// overridden as missing.
const std::optional<std::string>* FindOverride(std::string_view path)
{
    const auto& byPath = EngineState<Overrides>().byPath;
    const auto found = byPath.find(Normalize(path));
    return found == byPath.end() ? nullptr : &found->second;
}
} // namespace

std::filesystem::path Resources::SourceFolder()
{
    return BuildFacts::SourceAssets;
}

std::filesystem::path Resources::BakedFolder()
{
    return BuildFacts::BakedAssets;
}

bool Resources::Exists(std::string_view path)
{
    const std::optional<std::string>* overridden = FindOverride(path);
    return overridden ? overridden->has_value() : Locate(path).has_value();
}

std::optional<std::string> Resources::TryReadText(std::string_view path)
{
    // An empty override is returned too, so that a file on disk cannot show through it.
    if (const std::optional<std::string>* overridden = FindOverride(path))
        return *overridden;
    const std::optional<Files::Path> file = Locate(path);
    return file ? Files::TryRead(*file) : std::nullopt;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path)
{
    if (!Files::IsSafeRelativePath(path))
        return std::nullopt;
    // One root is tried with each extension before the next root, so a baked X.csv wins over a
    // source X.json.
    for (const Files::Path& root : {BakedFolder(), SourceFolder()})
    {
        for (const char* extension : {"", ".json", ".txt", ".csv"})
        {
            const Files::Path file = root / (Normalize(path) + extension);
            // A folder may share the name: with a folder "Lamps" beside "Lamps.json", the path
            // "Lamps" gives the file.
            if (Files::Exists(file) && !Files::IsFolder(file))
                return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    std::optional<std::string> text = TryReadText(path);
    if (!text)
        FailedLookups::Record("resource", path);
    return text;
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    // The slash is added before normalizing, because the prefixes there end in one. It also keeps
    // "Lamps" from matching overrides in "LampsOld/".
    const std::string prefix = Normalize(std::string(folder) + (folder.ends_with('/') ? "" : "/"));
    std::set<std::string> names;
    for (const Files::Path& root : {BakedFolder(), SourceFolder()})
    {
        for (const Files::Path& file : Files::List(root / prefix))
            names.insert(file.stem());
    }
    // This must follow the disk, since an override to nothing takes out a name that was found
    // there.
    for (const auto& [path, text] : EngineState<Overrides>().byPath)
    {
        // Overrides in deeper folders are left out: for "settings/", the path "settings/a/b" has
        // another slash after the prefix.
        if (!path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos)
            continue;
        if (text)
            names.insert(Files::Path(path).stem());
        else
            names.erase(Files::Path(path).stem());
    }
    return {names.begin(), names.end()};
}

void Resources::Override(std::string_view path, std::optional<std::string> text)
{
    EngineState<Overrides>().byPath[Normalize(path)] = std::move(text);
}
} // namespace Pourwell

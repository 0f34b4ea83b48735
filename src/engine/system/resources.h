#pragma once

#include "base/json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell
{
/// The game's built-in files by path, looked for among the baked assets and then among the source assets. A path may
/// leave out the extension ".json", ".txt" or ".csv". "Settings/X" and "SettingSO/X" are both settings/X.json.
class Resources
{
public:
    static std::filesystem::path SourceFolder();
    static std::filesystem::path BakedFolder();

    /// Neither of these records a miss.
    static bool Exists(std::string_view path);
    static std::optional<std::string> TryReadText(std::string_view path);
    /// The file on disk, for loaders of pictures and sounds.
    static std::optional<std::filesystem::path> Locate(std::string_view path);

    /// A miss is recorded in FailedLookups.
    static std::optional<std::string> ReadText(std::string_view path);
    /// The names, without extension and sorted, of the files directly in a folder.
    static std::vector<std::string> List(std::string_view folder);

    /// A settings record, read anew from its JSON. A miss is recorded; a malformed file throws.
    template <typename T>
    static std::optional<T> LoadSettings(std::string_view path)
    {
        const std::optional<std::string> text = ReadText(path);
        return text ? std::optional<T>(FromJsonText<T>(*text)) : std::nullopt;
    }

    /// For tests: the text that a path has from now on, or nothing to make it missing.
    static void Override(std::string_view path, std::optional<std::string> text);
};
} // namespace Pourwell

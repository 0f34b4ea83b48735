#pragma once

#include "base/bytes.h"
#include "engine/render/sprite.h"
#include "engine/tasks/task.h"

#include <filesystem>
#include <optional>

namespace Pourwell::Server
{
/// The data server's files.
struct ServerResourceDefine
{
    static constexpr const char* VersionPath = "Kettleby/Version.json";
    static constexpr const char* StagePath = "Kettleby/Stage_v4.zip";
    static constexpr const char* SavePath = "Data/Stage_v4";

    /// Ends in "/". Empty without server settings.
    static std::string BaseUrl();
};

struct ServerResourceVersionStatus
{
    bool RemoteCheckSucceeded = false;
    std::optional<std::string> RemoteVersion;
    /// That of the unpacked copy.
    std::optional<std::string> AppliedVersion;
};

/// Keeps the data server's stage pack unpacked in the data folder, and hands out its files.
class ServerResourceManager
{
public:
    static std::filesystem::path DataDir();
    static ServerResourceVersionStatus VersionStatus();
    static void ResetVersionStatus();

    /// Downloads the pack unless its version is the one at hand. A failed download keeps the copy and only logs; a
    /// pack that cannot be unpacked keeps the copy and fails the task.
    static Task<> Fetch(std::string path, std::string versionPath);
    static Task<> ForceFetch(std::string path, std::string versionPath);
    static void Clear(const std::optional<std::string>& versionPath);

    /// The names of the files directly in the folder that fit a pattern with "*" and "?".
    static std::vector<std::string> ListFiles(const std::string& searchPattern);

    /// T is std::string, for which ".json" is added to the name where it lacks, Bytes, TexturePtr or SpritePtr. A
    /// file that is missing or cannot be decoded is logged.
    template <typename T>
    static std::optional<T> Get(std::string fileName) = delete;
};

template <>
std::optional<std::string> ServerResourceManager::Get(std::string fileName);
template <>
std::optional<Bytes> ServerResourceManager::Get(std::string fileName);
template <>
std::optional<TexturePtr> ServerResourceManager::Get(std::string fileName);
template <>
std::optional<SpritePtr> ServerResourceManager::Get(std::string fileName);
} // namespace Pourwell::Server

/*
 * Keeps one unpacked pack in step with the data server and reads files out of it. Fetch compares
 * the remote version with the one recorded beside the pack, downloads the archive when they differ
 * or cannot be compared, and hands it to InstallPack. The version is recorded after the
 * installation, so a failed one is tried again by the next Fetch. Progress is kept in a status
 * shared through EngineState, and the Get variants all read through ReadPackFile, which checks the
 * name.
 */
#include "server/resources/server_resource_manager.h"

#include "base/compression.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "server/resources/pack_installer.h"
#include "server/server_config.h"

#include <fnmatch.h>

namespace Pourwell::Server
{
namespace
{
constexpr std::size_t MaxVersionFileBytes = 1024 * 1024;

using Version = std::optional<std::string>;

// The shape of both the server's version file and the local record. A missing field leaves the
// version empty.
struct ServerResourceVersion
{
    Version version;

    POURWELL_JSON_FIELDS(version)
};

ServerResourceVersionStatus& Status()
{
    return EngineState<ServerResourceVersionStatus>();
}

// Flattens the server path into one file name: "Kettleby/Version.json" becomes
// "resource_version_Kettleby_Version_json.json".
Files::Path GetVersionPath(std::string_view versionPath)
{
    return Application::DataFolder() /
           ("resource_version_" + ReplaceAll(ReplaceAll(versionPath, "/", "_"), ".", "_") + ".json");
}

// Blank text means no version, while malformed JSON throws, so both callers catch.
Version ParseVersion(std::string_view text)
{
    return IsBlank(text) ? std::nullopt : FromJsonText<ServerResourceVersion>(text, {.lenient = true}).version;
}

// A missing, blank or malformed record counts as no version, which cannot equal a remote one and
// so leads to a download.
Version GetLocalVersion(std::string_view versionPath)
{
    try
    {
        return ParseVersion(Files::TryRead(GetVersionPath(versionPath)).value_or(""));
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

// If the write does not land, the next Fetch finds an older version or none and downloads the pack
// again.
void SaveLocalVersion(std::string_view versionPath, const Version& version)
{
    Guarded("[ServerResource] 버전 저장 실패",
            [&] { Files::Replace(GetVersionPath(versionPath), ToJsonText(ServerResourceVersion{version})); });
}

// The path is taken by value because a coroutine can outlive its caller's argument; a reference
// could dangle after the first suspension.
Task<std::optional<std::string>> DownloadRaw(std::string path)
{
    HttpResponse response = co_await Http::Get(ServerResourceDefine::BaseUrl() + path);
    if (response.IsSuccess())
        co_return std::move(response.body);
    Log::Warning("[ServerResource] 다운로드 실패: {0}", response.error);
    co_return std::nullopt;
}

/// Nothing when it cannot be learnt, which forces a download of the pack.
Task<Version> FetchRemoteVersion(std::string versionPath)
{
    std::optional<std::string> text = co_await DownloadRaw(versionPath);
    if (!text)
    {
        Log::Warning("[ServerResource] Version.json 다운로드 실패 — 강제 다운로드");
        co_return std::nullopt;
    }
    try
    {
        // The unpacked size is capped at 1 MiB. The result is copied into a string of its own
        // before it replaces the text that it was read from.
        if (versionPath.ends_with(".gz"))
            text = std::string(AsText(Gunzip(AsBytes(*text), MaxVersionFileBytes)));
        const Version version = ParseVersion(*text);
        // An empty version string is treated like a missing one and forces a download.
        if (version && !version->empty())
            co_return version;
        Log::Warning("[ServerResource] Version.json 파싱 실패 — 강제 다운로드");
    }
    catch (const std::exception& error)
    {
        Log::Warning("[ServerResource] Version.json 파싱 실패 — 강제 다운로드: {0}", error);
    }
    co_return std::nullopt;
}

std::optional<std::string> ReadPackFile(const std::string& fileName)
{
    const Files::Path full = ServerResourceManager::DataDir() / fileName;
    // The name is checked before the disk is touched, so a path that would leave the data folder
    // is reported as a missing file, and so is a folder.
    if (Files::IsSafeRelativePath(fileName) && Files::Exists(full) && !Files::IsFolder(full))
        return Files::Read(full);
    Log::Error("[ServerResource] 파일 없음: {0}", full.string());
    return std::nullopt;
}

// The kind only names the asset in the log, so that texture and sprite failures can be told apart.
std::optional<TexturePtr> ReadTexture(const std::string& fileName, std::string_view kind)
{
    const std::optional<std::string> content = ReadPackFile(fileName);
    if (!content)
        return std::nullopt;
    if (std::optional<Bitmap> pixels = Bitmap::Decode(*content))
        return Texture::Create(std::move(*pixels));
    Log::Error("[ServerResource] {0} 로드 실패: {1}", kind, fileName);
    return std::nullopt;
}
} // namespace

std::string ServerResourceDefine::BaseUrl()
{
    const ServerConfig* config = ServerConfig::Load();
    return config ? config->DataBaseUrl() : std::string();
}

std::filesystem::path ServerResourceManager::DataDir()
{
    return Application::DataFolder() / ServerResourceDefine::SavePath;
}

// Returns a copy, so a caller has to ask again to see how a running Fetch has moved on.
ServerResourceVersionStatus ServerResourceManager::VersionStatus()
{
    return Status();
}

void ServerResourceManager::ResetVersionStatus()
{
    Status() = {};
}

Task<> ServerResourceManager::Fetch(std::string path, std::string versionPath)
{
    const Files::Path folder = DataDir();
    // Must come before the folder is listed or installed into, since an interrupted installation
    // may have left the pack under its ".old" name.
    RecoverPack(folder);
    const Version local = GetLocalVersion(versionPath);
    // Clears the result of an earlier check before the first wait. A full run goes from {false,
    // none, "12"} to {true, "13", "12"} and ends at {true, "13", "13"}.
    Status() = {false, std::nullopt, local};

    const Version remote = co_await FetchRemoteVersion(versionPath);
    if (remote)
    {
        Status() = {true, remote, local};
        Log::Info("[ServerResource] 로컬 {0} / 원격 {1}", local.value_or("없음"), *remote);
    }
    // The version record lies outside the pack folder and can outlive it, so equal versions count
    // only while the folder has files. The first test keeps two missing versions from passing as
    // equal.
    if (remote && remote == local && !Files::List(folder).empty())
    {
        Log::Info("[ServerResource] 버전 동일 — 캐시 사용: {0}", folder.string());
        co_return;
    }

    const std::optional<std::string> archive = co_await DownloadRaw(path);
    if (!archive)
    {
        if (Files::List(folder).empty())
            Log::Error("[ServerResource] zip 다운로드 실패: {0}", path);
        else
            Log::Warning("[ServerResource] 다운로드 실패 — 캐시 사용: {0}", folder.string());
        co_return;
    }

    // A throw here skips the lines below, so the old version stays recorded beside the old pack.
    InstallPack(ToBytes(*archive), folder);
    if (remote)
    {
        SaveLocalVersion(versionPath, remote);
        Status() = {true, remote, remote};
    }
    Log::Info("[ServerResource] {0}개 파일 추출: {1}", Files::List(folder).size(), folder.string());
}

Task<> ServerResourceManager::ForceFetch(std::string path, std::string versionPath)
{
    // With folder and record gone, the versions cannot match. It also means that a failed download
    // has no earlier copy to fall back on.
    Clear(versionPath);
    co_await Fetch(path, versionPath);
}

void ServerResourceManager::Clear(const std::optional<std::string>& versionPath)
{
    // Settles ".old" and ".new" first; a leftover ".old" would otherwise be brought back as the
    // live pack by the next RecoverPack.
    RecoverPack(DataDir());
    if (Files::Exists(DataDir()))
    {
        Files::Remove(DataDir());
        Log::Info("[ServerResource] 데이터 폴더 삭제: {0}", DataDir().string());
    }
    if (versionPath && Files::Exists(GetVersionPath(*versionPath)))
    {
        Files::Remove(GetVersionPath(*versionPath));
        Log::Info("[ServerResource] 버전 파일 삭제: {0}", GetVersionPath(*versionPath).string());
    }
}

std::vector<std::string> ServerResourceManager::ListFiles(const std::string& searchPattern)
{
    // Makes "[" literal, as fnmatch would read it as the start of a character set: "stage[1]*"
    // becomes "stage[[]1]*" and matches "stage[1]a.json". FNM_NOESCAPE does the same for
    // backslashes.
    const std::string pattern = ReplaceAll(searchPattern, "[", "[[]");
    std::vector<std::string> names;
    for (const Files::Path& file : Files::List(DataDir()))
    {
        if (fnmatch(pattern.c_str(), file.filename().c_str(), FNM_NOESCAPE) == 0)
            names.push_back(file.filename().string());
    }
    return names;
}

template <>
std::optional<std::string> ServerResourceManager::Get(std::string fileName)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = ReadPackFile(fileName.ends_with(".json") ? fileName : fileName + ".json");
    // Drops the three-byte UTF-8 mark, which JSON parsers may reject in front of the text.
    if (text && text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return text;
}

template <>
std::optional<Bytes> ServerResourceManager::Get(std::string fileName)
{
    const std::optional<std::string> content = ReadPackFile(fileName);
    return content ? std::optional(ToBytes(*content)) : std::nullopt;
}

template <>
std::optional<TexturePtr> ServerResourceManager::Get(std::string fileName)
{
    return ReadTexture(fileName, "텍스처");
}

template <>
std::optional<SpritePtr> ServerResourceManager::Get(std::string fileName)
{
    const std::optional<TexturePtr> texture = ReadTexture(fileName, "스프라이트");
    return texture ? std::optional(Sprites::Create(*texture)) : std::nullopt;
}
} // namespace Pourwell::Server

/*
 * Downloads the package of test stages, installs it and reads files from the installed copy. A
 * refresh unpacks into a staging folder, validates it there and only then swaps it with the active
 * folder, so a bad download does not touch the package in use. The catalogs of validated folders
 * are shared through the engine state; Install replaces the entry for its folder, and
 * TryOpenCached fills it when there is none. Expected failures of a refresh come back as a result,
 * but a cancellation is thrown.
 */
#include "levels/sources/test_stage_package_repository.h"

#include "base/files.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/uuid.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "levels/sources/level_text_source.h"
#include "levels/sources/stage_ab_manifest.h"
#include "server/resources/server_resource_manager.h"

namespace Pourwell::Core
{
namespace
{
using Files::Path;

// Keyed by the active folder, so repositories with different roots do not see each other's
// catalogs.
struct CatalogCache
{
    std::map<Path, TestStageCatalog> byActivePath;
};

Task<Bytes> DownloadAsync(std::stop_token cancel)
{
    const std::string url = Server::ServerResourceDefine::BaseUrl() + TestStagePackageRepository::RemotePath;
    const HttpResponse response = co_await Http::Get(url, /*timeoutSeconds=*/0, cancel);
    if (!response.IsSuccess())
        throw InvalidOperationError("Test-stage download failed: " + response.error);
    co_return ToBytes(response.body);
}

void DeleteDirectoryBestEffort(const Path& folder)
{
    if (!Files::Exists(folder))
        return;
    Guarded(
        Format("[TestStagePackageRepository] 디렉터리 정리 실패 ({0})", folder.string()),
        [&] { Files::Remove(folder); }, LogLevel::Warning);
}

void InstallAtomically(const Path& staging, const Path& active)
{
    // The backup is a sibling of the active folder with a fresh id, so it does not collide with
    // one left by an earlier install.
    const Path backup = active.string() + ".backup-" + NewCompactUuid();
    try
    {
        // The old package has to move away before the new one can take its name. Until the end it
        // stays in the backup, from which the handler can bring it back.
        if (Files::Exists(active))
            Files::Rename(active, backup);
        Files::Rename(staging, active);
    }
    catch (const IoError&)
    {
        // A rename can fail after it has moved the folder, in the sync that follows.
        if (!Files::Exists(staging))
            Files::Rename(active, staging);
        // When the first rename failed without moving anything, there is no backup and the active
        // folder is still in its place, so nothing is done.
        if (Files::Exists(backup) && !Files::Exists(active))
            Files::Rename(backup, active);
        throw;
    }
    // The new package is already in place here, so the old one is no longer needed for going back.
    DeleteDirectoryBestEffort(backup);
}

std::string ReadLevelFile(const Path& folder, int index)
{
    if (index < 1)
        throw RangeError("index");
    return Files::Read(folder / Format("{0}.json", index));
}

std::optional<std::string> ReadIfPresent(const Path& file)
{
    return Files::Exists(file) ? std::optional(Files::Read(file)) : std::nullopt;
}
} // namespace

TestStagePackageRepository::TestStagePackageRepository()
    : TestStagePackageRepository(LevelRepository(LevelTextSource::ReadBuiltin))
{
}

TestStagePackageRepository::TestStagePackageRepository(LevelRepository validator)
    : TestStagePackageRepository(Application::DataFolder(), DownloadAsync, std::move(validator))
{
}

TestStagePackageRepository::TestStagePackageRepository(const Path& persistentRoot, Download download,
                                                       LevelRepository validator, TestStagePackageLimits limits)
    : _activePath(persistentRoot / SavePath), _download(std::move(download)), _validator(std::move(validator)),
      _limits(limits)
{
    // This runs after the members are set; a blank root would otherwise leave the active path
    // relative.
    if (IsBlank(persistentRoot.string()))
        throw ArgumentError("A persistent root is required.");
    if (!_download)
        throw ArgumentError("download");
}

std::optional<std::string> TestStagePackageRepository::ReadInstalledRootFile(std::string_view fileName)
{
    // Being static, this looks in the data folder of the application, while ReadRootFile uses the
    // root that the repository was made with.
    return ReadIfPresent(Application::DataFolder() / SavePath / fileName);
}

std::optional<std::string> TestStagePackageRepository::ReadRootFile(std::string_view fileName) const
{
    return ReadIfPresent(_activePath / fileName);
}

Task<TestStageRefreshResult> TestStagePackageRepository::RefreshAsync(std::stop_token cancellationToken)
{
    // Refresh takes the repository by value, so the coroutine owns its copy and this object may be
    // destroyed while the download runs.
    return Refresh(*this, std::move(cancellationToken));
}

Task<TestStageRefreshResult> TestStagePackageRepository::Refresh(TestStagePackageRepository repository,
                                                                 std::stop_token cancel)
{
    try
    {
        ThrowIfCancelled(cancel);
        Bytes archive = co_await repository._download(cancel);
        // Checked again because the stop can be requested during the download.
        ThrowIfCancelled(cancel);
        if (archive.empty())
            co_return TestStageRefreshResult::Fail("Test-stage package is empty.");
        co_return TestStageRefreshResult::Done(repository.Install(std::move(archive), cancel));
    }
    catch (const CancelledError&)
    {
        // This handler stands first so that the general one below cannot turn a cancellation into
        // a failed result.
        throw;
    }
    catch (const std::exception& failure)
    {
        co_return TestStageRefreshResult::Fail(failure.what());
    }
}

TestStageCatalog TestStagePackageRepository::Install(Bytes archive, const std::stop_token& cancel) const
{
    // Beside the active folder, so that the last step is a rename within one folder.
    const Path staging = _activePath.parent_path() / (".TestStage-staging-" + NewCompactUuid());
    // Runs on every way out, including a throw from the steps below. After a successful install
    // the staging folder has been renamed, and there is nothing left to delete.
    const ScopeExit cleanUp([&] { DeleteDirectoryBestEffort(staging); });
    TestStagePackage::Extract(std::move(archive), staging, _limits, cancel);
    const TestStageCatalog catalog = TestStagePackage::ValidateDirectory(staging, _validator, cancel);

    // The last point at which a stop is heeded; the swap that follows takes no token and is not
    // interrupted halfway.
    ThrowIfCancelled(cancel);
    InstallAtomically(staging, _activePath);
    // An older catalog for the same folder may be there, and a plain emplace would keep it.
    EngineState<CatalogCache>().byActivePath.insert_or_assign(_activePath, catalog);
    return catalog;
}

std::optional<TestStageCatalog> TestStagePackageRepository::TryOpenCached(std::string& error) const
{
    auto& cache = EngineState<CatalogCache>().byActivePath;
    error.clear();
    try
    {
        // A failed validation throws before anything is stored, so the next call tries again. Once
        // stored, the catalog is returned without another look at the files.
        if (!cache.contains(_activePath))
            cache.emplace(_activePath, TestStagePackage::ValidateDirectory(_activePath, _validator));
        return cache.at(_activePath);
    }
    catch (const std::exception& failure)
    {
        error = failure.what();
        return std::nullopt;
    }
}

std::string TestStagePackageRepository::Read(int index) const
{
    return ReadLevelFile(_activePath, index);
}

std::string TestStagePackageRepository::ReadAlternative(int index) const
{
    return ReadLevelFile(_activePath / StageAbManifest::VariantFolder, index);
}

std::optional<std::string> TestStagePackageRepository::ReadManifest() const
{
    return ReadRootFile(StageAbManifest::FileName);
}

std::optional<std::string> TestStagePackageRepository::ReadArenaTable() const
{
    return ReadRootFile(ArenaTableCacheName);
}
} // namespace Pourwell::Core

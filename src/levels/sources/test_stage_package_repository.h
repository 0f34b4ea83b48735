#pragma once

#include "engine/tasks/task.h"
#include "levels/model/level_repository.h"
#include "levels/sources/test_stage_package.h"

namespace Pourwell::Core
{
struct TestStageRefreshResult
{
    bool Succeeded = false;
    std::string Message;
    std::optional<TestStageCatalog> Catalog;

    static TestStageRefreshResult Done(TestStageCatalog catalog) { return {true, {}, std::move(catalog)}; }
    static TestStageRefreshResult Fail(std::string message) { return {false, std::move(message)}; }
};

/// The package of unreleased levels that testers download.
class ITestStagePackageRepository
{
public:
    virtual ~ITestStagePackageRepository() = default;

    /// Downloads, checks and installs. A failure is a result and leaves the installed package as it was; only a
    /// cancellation throws.
    virtual Task<TestStageRefreshResult> RefreshAsync(std::stop_token cancellationToken) = 0;
    /// The catalog of the installed package, which is validated once in a run. Without one, error says why.
    virtual std::optional<TestStageCatalog> TryOpenCached(std::string& error) const = 0;

    // These throw IoError for a missing file.
    virtual std::string Read(int index) const = 0;
    virtual std::string ReadAlternative(int index) const = 0;

    virtual std::optional<std::string> ReadManifest() const = 0;
    virtual std::optional<std::string> ReadArenaTable() const = 0;
};

/// All repositories over one data folder share the installed package and its catalog. A refresh may outlive the
/// object that started it.
class TestStagePackageRepository final : public ITestStagePackageRepository
{
public:
    using Path = std::filesystem::path;
    using Download = std::function<Task<Bytes>(std::stop_token cancel)>;

    static constexpr const char* RemotePath = "Kettleby/TestStage.zip";
    static constexpr const char* SavePath = "Data/TestStage";
    static constexpr const char* ArenaTableCacheName = "Arena.csv";

    /// Validates against the built-in shape catalog.
    TestStagePackageRepository();
    explicit TestStagePackageRepository(LevelRepository validator);
    TestStagePackageRepository(const Path& persistentRoot, Download download, LevelRepository validator,
                               TestStagePackageLimits limits = TestStagePackageLimits::Conservative());

    /// From the app's own data folder; nothing when the file is not there.
    static std::optional<std::string> ReadInstalledRootFile(std::string_view fileName);
    std::optional<std::string> ReadRootFile(std::string_view fileName) const;

    Task<TestStageRefreshResult> RefreshAsync(std::stop_token cancellationToken) override;
    std::optional<TestStageCatalog> TryOpenCached(std::string& error) const override;
    std::string Read(int index) const override;
    std::string ReadAlternative(int index) const override;
    std::optional<std::string> ReadManifest() const override;
    std::optional<std::string> ReadArenaTable() const override;

private:
    static Task<TestStageRefreshResult> Refresh(TestStagePackageRepository repository, std::stop_token cancel);
    TestStageCatalog Install(Bytes archive, const std::stop_token& cancel) const;

    Path _activePath;
    Download _download;
    LevelRepository _validator;
    TestStagePackageLimits _limits;
};
} // namespace Pourwell::Core

// Any archive, installed as the stage pack or extracted as a test-stage package, is refused or written inside its
// folder: nothing lands beside it, and a refused pack leaves the one before it whole.

#include "base/errors.h"
#include "base/files.h"
#include "events/arena/arena_test_stage_table.h"
#include "events/ded_ozava/ded_ozava_test_stage_table.h"
#include "levels/sources/test_stage_package.h"
#include "server/resources/pack_installer.h"

#include <unistd.h>

#include <cstdlib>
#include <set>

using namespace Pourwell;

namespace
{
constexpr const char* KeptFileName = "kept.txt";
constexpr const char* KeptText = "the pack before";

const std::filesystem::path& Root()
{
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fuzz_stage_pack_" + std::to_string(getpid()));
    return root;
}

std::set<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void InstallAsStagePack(Bytes archive)
{
    const std::filesystem::path pack = Root() / "pack";
    Files::CreateFolders(pack);
    Files::Write(pack / KeptFileName, KeptText);
    bool installed = false;
    try
    {
        Server::InstallPack(std::move(archive), pack);
        installed = true;
    }
    catch (const Error&)
    {
    }
    if (NamesIn(Root()) != std::set<std::string>{"pack"})
        std::abort();
    if (!installed && Files::Read(pack / KeptFileName) != KeptText)
        std::abort();
}

/// The tables that the features hand the test-stage package when they are registered, as in the game.
void AddFeatureTables()
{
    [[maybe_unused]] static const bool added = [] {
        Core::TestStageTables::Add(DedOzava::DedOzavaTestStageTable());
        Core::TestStageTables::Add(Arena::ArenaTestStageTable());
        return true;
    }();
}

void ExtractAsTestStages(Bytes archive)
{
    AddFeatureTables();
    const std::filesystem::path folder = Root() / "test_stages";
    try
    {
        Core::TestStagePackage::Extract(std::move(archive), folder, Core::TestStagePackageLimits::Conservative(), {});
    }
    catch (const Error&)
    {
    }
    const std::set<std::string> names = NamesIn(Root());
    if (names.size() > 1 || (names.size() == 1 && !names.contains("test_stages")))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Files::Remove(Root());
    Files::CreateFolders(Root());
    Bytes archive(data + 1, data + size);
    if (data[0] % 2 == 0)
        InstallAsStagePack(std::move(archive));
    else
        ExtractAsTestStages(std::move(archive));
    Files::Remove(Root());
    return 0;
}

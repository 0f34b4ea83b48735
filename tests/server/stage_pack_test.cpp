/*
 * Feeds the resource manager scripted version and pack answers, then checks which files can be
 * read afterwards. Install sets both answers before it fetches, since the fetch asks for the
 * version and may then ask for the pack. The tests cover unpacking, the choice to download, and a
 * file error at one step after another.
 */
#include "base/files.h"
#include "base/zip.h"
#include "server/resources/server_resource_manager.h"
#include "support/services/scripted_server_test.h"

namespace Pourwell::Server
{
namespace
{
constexpr const char* PackCall = "GET /data/Kettleby/Stage_v4.zip";
constexpr const char* VersionCall = "GET /data/Kettleby/Version.json";

class StagePackTest : public ScriptedServerTest
{
protected:
    void Fetch()
    {
        Await(ServerResourceManager::Fetch(ServerResourceDefine::StagePath, ServerResourceDefine::VersionPath));
    }

    void Install(const std::string& version, const std::vector<ZipFile>& files)
    {
        Answer(VersionCall, Json::Object({{"version", version}}).Dump());
        Answer(PackCall, std::string(AsText(WriteZip(files))));
        Fetch();
    }

    static std::string Text(const std::string& name)
    {
        // The fallback word lets an absent file show up in a comparison instead of ending the
        // test.
        return ServerResourceManager::Get<std::string>(name).value_or("missing");
    }
};

TEST_F(StagePackTest, UnpacksWithoutRootFolderJunkOrEscapes)
{
    Install("1", {{"pack/1.json", "one"},
                  {"pack/AB/3.json", "variant"},
                  {"pack/._1.json", ""},
                  {"__MACOSX/x", ""},
                  {"pack/../out.json", ""},
                  {"pack/Arena.csv", "table"}});
    // AB/3.json is missing from this list although it can be read by name, so the pattern matches
    // only files at the top of the pack.
    EXPECT_EQ(ServerResourceManager::ListFiles("*.json"), std::vector<std::string>{"1.json"});
    EXPECT_EQ(Text("AB/3"), "variant");
    EXPECT_EQ(ServerResourceManager::Get<Bytes>("Arena.csv"), ToBytes("table"));
    EXPECT_FALSE(Files::Exists(DataFolder() / "Data/out.json"));
}

TEST_F(StagePackTest, DownloadsOnlyForAnotherVersionAndKeepsItsCopyOffline)
{
    Install("1.10", {{"1.json", "old"}, {"2.json", "kept"}});
    // 1.9 replaces 1.10, so a version counts when it differs, not when it is higher.
    Install("1.9", {{"1.json", "new"}});
    Answer(VersionCall, R"({"version":"1.9"})");
    Fetch();
    EXPECT_EQ(Sent(PackCall).size(), 2u);

    Answer(VersionCall, HttpResponse::Timeout());
    Answer(PackCall, HttpResponse::Answer(404));
    Fetch();
    // 2.json is not in the 1.9 pack, yet it stays readable from the earlier one.
    EXPECT_EQ(Text("1") + Text("2"), "newkept");
    EXPECT_FALSE(ServerResourceManager::VersionStatus().RemoteCheckSucceeded);
    EXPECT_EQ(ServerResourceManager::VersionStatus().AppliedVersion, "1.9");
}

TEST_F(StagePackTest, NoFailedFileStepLeavesAMixedPack)
{
    AllowErrors();
    // Each pass fails one file step later than the last. A failed install adds one to steps, which
    // keeps the loop going; once no step is left to fail, steps no longer exceeds failing and the
    // loop ends.
    for (int failing = 0, steps = 1; failing < steps; ++failing)
    {
        ServerResourceManager::Clear(ServerResourceDefine::VersionPath);
        Install("1", {{"1.json", "old"}, {"2.json", "old"}});
        steps = 0;
        Files::SetFaultHook([&](std::string_view, const Files::Path& path) {
            if (path.string().find("Stage_v4") != std::string::npos && ++steps == failing + 1)
                throw IoError("disk full");
        });
        const bool installed = Guarded("install", [&] { Install("2", {{"1.json", "new"}, {"2.json", "new"}}); });
        // The hook goes before the files are read back, so that it can't fail the reads below.
        Files::SetFaultHook({});
        steps += installed ? 0 : 1;
        EXPECT_EQ(Text("1"), Text("2")) << "step " << failing;
        EXPECT_TRUE(!installed || Text("1") == "new") << "step " << failing;
    }
}
} // namespace
} // namespace Pourwell::Server

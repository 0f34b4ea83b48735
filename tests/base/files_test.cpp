#include "base/files.h"
#include "base/uuid.h"
#include "base/zip.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
class FilesTest : public testing::Test
{
protected:
    FilesTest() { Files::CreateFolders(folder); }

    ~FilesTest() override
    {
        Files::SetFaultHook({});
        Files::Remove(folder);
    }

    const Files::Path folder = Files::Path(testing::TempDir()) / NewUuid();
};

TEST_F(FilesTest, AFailedReplacementKeepsTheOldContent)
{
    const Files::Path path = folder / "file";
    Files::Replace(path, "old");
    for (const std::string_view failing : {"write", "sync", "rename"})
    {
        Files::SetFaultHook([failing](std::string_view step, const Files::Path&) {
            if (step == failing)
                throw IoError("Disk full.");
        });
        EXPECT_THROW(Files::Replace(path, "new"), IoError);
        EXPECT_EQ(Files::Read(path), "old");
    }
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(FilesTest, AnArchiveUnpacksOnlyWithinItsLimitAndFolder)
{
    const ZipReader archive(WriteZip({{"a/1.json", std::string(1000, 'x')}, {"2.json", "{}"}}));
    archive.ExtractTo(folder / "good", 1002);
    EXPECT_EQ(Files::Read(folder / "good/2.json"), "{}");
    EXPECT_THROW(archive.ExtractTo(folder / "large", 1001), ZipLimitError);

    for (const char* name : {"../1.json", "a/../../1.json", "/1.json", "..\\1.json"})
    {
        const ZipReader climbing(WriteZip({{"0.json", "{}"}, {name, "{}"}}));
        EXPECT_THROW(climbing.ExtractTo(folder / "bad", 100), ZipError) << name;
    }
    EXPECT_FALSE(Files::Exists(folder / "bad"));
    EXPECT_THROW(ZipReader(ToBytes("not an archive")), ZipError);
}
} // namespace
} // namespace Pourwell

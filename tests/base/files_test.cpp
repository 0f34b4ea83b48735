/*
 * Checks that replacing a file is all or nothing and that archives are read only up to a given
 * size. Each test gets a folder of its own, which is removed afterwards.
 */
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
        // The hook is static and would outlast the test, so it is cleared first, before the folder
        // is removed.
        Files::SetFaultHook({});
        Files::Remove(folder);
    }

    // Members are initialised before the constructor body runs, so the path is ready when the
    // folder is created.
    const Files::Path folder = Files::Path(testing::TempDir()) / NewUuid();
};

TEST_F(FilesTest, AFailedReplacementKeepsTheOldContent)
{
    const Files::Path path = folder / "file";
    Files::Replace(path, "old");
    for (const std::string_view failing : {"write", "sync", "rename"})
    {
        // One step fails in each round, and at whichever step that is, the old content must still
        // be readable.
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

TEST_F(FilesTest, AnArchiveReadsOnlyWithinItsLimit)
{
    const ZipReader archive(WriteZip({{"a/1.json", std::string(1000, 'x')}, {"2.json", "{}"}}));
    ASSERT_EQ(archive.Entries().size(), 2u);
    EXPECT_EQ(archive.Entries()[0].name, "a/1.json");
    EXPECT_EQ(archive.Read(archive.Entries()[0], 1000), std::string(1000, 'x'));
    EXPECT_EQ(archive.Read(archive.Entries()[1], 2), "{}");
    // The entry holds 1000 bytes, so a limit of 999 is just too small.
    EXPECT_THROW(archive.Read(archive.Entries()[0], 999), ZipLimitError);
    EXPECT_THROW(ZipReader(ToBytes("not an archive")), ZipError);
}
} // namespace
} // namespace Pourwell

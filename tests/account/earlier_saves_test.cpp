/*
 * Loads an older player record from two fixtures, a local save file and a JSON object of five
 * uploaded fields, and checks that today's code reproduces both. The local text is parsed into a
 * PlayerDataSave and serialised again. The cloud fields go through PlayerCloudSaveCodec, where
 * Capture builds a snapshot from a record and TryApply fills a record from a snapshot.
 */
#include "account/cloud/player_cloud_save_codec.h"
#include "app/player/player_data_save.h"
#include "app/save/save_file_format.h"
#include "base/files.h"
#include "events/achievements/achievement_save_data.h"
#include "support/base/test_files.h"

#include <gtest/gtest.h>

namespace Pourwell::Account
{
namespace
{
/// A player of many stages, live events and a season, as the build before the feature registry saved it: the local
/// file, and the five fields that it uploaded.
Files::Path Fixture(std::string_view name)
{
    return TestFiles::Folder("account/fixtures") / name;
}

std::string PlayerRecordText(const GlobalSave& root)
{
    // Containers are matched by the hash of the record's name. The throw after the loop makes a
    // wrong fixture fail here and not later as a JSON parse error.
    for (const SavedDataContainer& container : root.saveObjects)
    {
        if (container.hash == SaveNameHash(PlayerDataSave::Name))
            return container.json;
    }
    throw InvalidOperationError("The fixture holds no player record");
}

TEST(EarlierSaves, TheLocalRecordLoadsWithEveryFieldAndIsWrittenAsItStood)
{
    const std::string stored = PlayerRecordText(SaveFileFormat::Read(Files::Read(Fixture("veteran.save"))));
    PlayerDataSave save;
    ReadJson(Json::Parse(stored), save, {.lenient = true});

    // The comparison is of text, so field order and number format must survive along with the
    // values.
    EXPECT_EQ(ToJsonText(save), stored);
    EXPECT_EQ(save.clearLevel, 188);
}

PlayerDataSave LocalRecord()
{
    PlayerDataSave save;
    ReadJson(Json::Parse(PlayerRecordText(SaveFileFormat::Read(Files::Read(Fixture("veteran.save"))))), save,
             {.lenient = true});
    return save;
}

CloudSaveSnapshot Uploaded()
{
    const Json fields = Json::Parse(Files::Read(Fixture("veteran_cloud.json")));
    return CloudSaveSnapshot::FromServerFields(fields["save_meta"].AsString(), fields["save_progress"].AsString(),
                                               fields["save_economy"].AsString(), fields["save_profile"].AsString(),
                                               fields["save_events"].AsString());
}

TEST(EarlierSaves, TheSameRecordIsUploadedAsItWas)
{
    const CloudSaveSnapshot uploaded = Uploaded();
    // Capture takes the save time as an argument, so the fixture's own time is passed in to let
    // the metadata match.
    const std::optional<std::int64_t> savedAt = PlayerCloudSaveCodec::TryReadSavedAt(uploaded.Meta);
    ASSERT_TRUE(savedAt);
    EXPECT_EQ(PlayerCloudSaveCodec::Capture(LocalRecord(), *savedAt), uploaded);
}

TEST(EarlierSaves, TheCloudCopyLoadsWithEveryFieldThatTravels)
{
    PlayerDataSave restored;
    std::string error;
    ASSERT_TRUE(PlayerCloudSaveCodec::TryApply(Uploaded(), restored, error)) << error;
    // The showcase's counts stay with the device's own achievements.
    restored.features.Set(LocalRecord().features.Copy<Achievements::AchievementSaveData>());

    const std::optional<std::int64_t> savedAt = PlayerCloudSaveCodec::TryReadSavedAt(Uploaded().Meta);
    // Capturing the restored record again shows as a difference what TryApply failed to carry
    // over.
    EXPECT_EQ(PlayerCloudSaveCodec::Capture(restored, *savedAt), Uploaded());
}
} // namespace
} // namespace Pourwell::Account

/*
 * Checks how a player record is packed into the text fields of a cloud snapshot and read back.
 * Several tests capture a well-filled record, apply the snapshot to another record and compare the
 * two as JSON text, so that a value lost on the way shows up without being named. Others write or
 * seal fields by hand, to pin exact bytes, sizes and the error texts for bad input.
 */
#include "account/cloud/cloud_field_layouts.h"
#include "account/cloud/player_cloud_save_codec.h"
#include "account/profile/profile_runtime.h"
#include "app/player/player_data_save.h"
#include "base/encoding.h"
#include "events/achievements/achievement_save_data.h"
#include "events/arena/arena_save_data.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"
#include "events/season_pass/season_pass_cloud_record.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "freecash/free_cash_save_data.h"
#include "support/services/services_test.h"

#include <random>
#include <ranges>

namespace Pourwell::Account
{
namespace
{
namespace Codec = PlayerCloudSaveCodec;
using testing::HasSubstr;

class CloudCodecTest : public ServicesTest
{
protected:
    /// Far into the game, with every profile item and a premium pass on the shipped table.
    static PlayerDataSave Veteran()
    {
        PlayerDataSave save;
        save.clearLevel = 188;
        save.gold = 123456;
        save.diruItemCleaner = 7;
        save.lastHeartUsedTime = save.heartUnlimitedTime = Now();
        // Sets bits 0 to 25, 26 flags in all.
        save.diruGimmickTutorialCompletedMask = (1 << 26) - 1;
        save.firstTryWins = 150;
        save.longestWinStreak = 41;
        save.noAdsBundleOwned = save.christmasPackOwned = true;
        save.blackFridayPackTier = 3;
        save.teamHeartBankCount = 4;
        save.seasonGiftSeasonKey = 2612;
        // A negative number, like attemptSeed below, makes the round trip cover signed values too.
        save.seasonGiftPurchases = -5;
        save.seasonGiftClaimedMask = 9;
        save.selectedProfileAvatarId = "avatar_christmas_2026";
        save.selectedProfileFrameId = "frame_03";
        // Taken from the catalog and not from a fixed list, so a growing catalog also makes this
        // record larger, and the size check in the first test takes notice.
        for (const auto& item : Profile::ProfileRuntime::Profile().Catalog().Items())
        {
            if (Profile::ProfileService::IsGrantable(item.UnlockKind))
                save.grantedProfileItemIds.push_back(item.Id);
        }
        save.features.Get<StreakCompetition::StreakCompetitionSaveData>().attemptSeed = -77;
        save.features.Get<StreakCompetition::StreakCompetitionSaveData>().guideCompleted = true;
        // Records are compared by their exact JSON text, so this section is put into its normal
        // form before it is captured.
        save.features.Get<StreakCompetition::StreakCompetitionSaveData>().Normalize();
        save.features.Get<Daily::DailyDeliverySaveData>() = {3, 20500, 20501};
        save.features.Get<Daily::DailyRewardSaveData>() = {20500, true, 2};
        save.features.Get<Arena::ArenaSaveData>().medals = 300;
        save.features.Get<Arena::ArenaSaveData>().Normalize();
        save.features.Get<FreeCash::FreeCashSaveData>().linkRewardClaimed = true;
        save.features.Get<FreeCash::FreeCashSaveData>().pendingEarnGrants = 5;
        auto& records = save.features.Get<Achievements::AchievementSaveData>();
        records.blocksFilled = 48210;
        records.vadiruVidizWins = 12;
        records.otterChampions = 3;
        records.weeklyFirsts = 2;

        auto& season = save.features.Get<SeasonPass::SeasonPassSaveData>().current.emplace();
        season = {"2026-03", Now(), Now() + 100, true, true, 400, 3, 397};
        // Keeps the number of flags and sets each of them.
        season.freeClaimed.assign(season.freeClaimed.size(), true);
        season.config = SeasonPass::SeasonPassConfig::Default();
        season.config->TableVersion = 4;
        save.features.Get<SeasonPass::SeasonPassSaveData>().processedTransactionIds = {"GPA.3312-8841-2290-57731"};
        return save;
    }

    // Applies a snapshot that must be refused and returns the reason. The target starts as a new
    // record and must still equal one afterwards, so a decoder that wrote some values before it
    // met the bad one would fail here.
    static std::string ErrorOf(const CloudSaveSnapshot& snapshot)
    {
        PlayerDataSave target;
        std::string error;
        EXPECT_FALSE(Codec::TryApply(snapshot, target, error));
        EXPECT_EQ(ToJsonText(target), ToJsonText(PlayerDataSave()));
        return error;
    }
};

TEST_F(CloudCodecTest, AVeteranFitsWithRoomToSpareAndComesBackWhole)
{
    const PlayerDataSave veteran = Veteran();
    const CloudSaveSnapshot snapshot = Codec::Capture(veteran, 99);
    const std::size_t used = (snapshot.Progress + snapshot.Economy + snapshot.Profile + snapshot.Events).size();
    // The limit is the length of four full fields less 15 percent. The multiplication has to come
    // first, since 85 / 100 alone is 0 in integers.
    EXPECT_LT(used, 4 * Codec::MaxFieldLength * 85 / 100);

    PlayerDataSave restored;
    std::string error;
    ASSERT_TRUE(Codec::TryApply(snapshot, restored, error)) << error;
    EXPECT_EQ(ToJsonText(restored), ToJsonText(veteran));
    EXPECT_EQ(Codec::TryReadSavedAt(snapshot.Meta), 99);
    // The capture time differs, 99 against 100, but the fingerprint must not: it stands for the
    // data, and comparing it is how a copy is recognized as the same.
    EXPECT_EQ(Codec::Capture(veteran, 100).Fingerprint, snapshot.Fingerprint);
}

TEST_F(CloudCodecTest, TheFullestRecordFillsTheFieldsAndComesBackWhole)
{
    PlayerDataSave save = Veteran();
    // These Korean and Japanese letters take three bytes each in UTF-8, so the ids need more room
    // than their count of characters suggests.
    save.selectedProfileAvatarId = "avatar_겨울_축제_2026";
    save.selectedProfileFrameId = "frame_お正月_限定";
    save.features.Get<StreakCompetition::StreakCompetitionSaveData>().stageStartRecordedAttemptId = INT64_MAX;
    auto& arena = save.features.Get<Arena::ArenaSaveData>();
    // Goes up to the layout's own limit. Entry 0 gives {1, 1000} and entry 4 gives {1, 1004}: the
    // first number runs through 1 to 4, while the second is different for each item.
    for (int entry = 0; entry < CloudFieldLayouts::MaxArenaPendingItems; ++entry)
        arena.pendingItems.push_back({1 + entry % 4, 1000 + entry});
    auto& pass = save.features.Get<SeasonPass::SeasonPassSaveData>();
    pass.pendingPurchaseSeasonId = "2026-02";
    // The archive is a copy of the whole current season under another id, so the record carries
    // two full seasons.
    pass.pendingPurchaseArchive = pass.current;
    pass.pendingPurchaseArchive->seasonId = pass.pendingPurchaseSeasonId;
    // Month 0 gives an id that ends in 57730 and month 11 one that ends in 577311. Month 1 repeats
    // the id that Veteran put in, and the round trip must keep both entries.
    for (int month = 0; month < 12; ++month)
        pass.processedTransactionIds.push_back("GPA.3312-8841-2290-5773" + std::to_string(month));
    for (int clear = 0; clear < 6; ++clear)
        pass.pendingClears.push_back({150 + clear, 3, "2026-03", Now() + clear, std::nullopt});

    const CloudSaveSnapshot snapshot = Codec::Capture(save, 99);
    // What does not fit its own field spills into the spare room of the fields in order, so the
    // first three are full to the last character. Events takes what is left, and its length is not
    // fixed here.
    for (const std::string& field : {snapshot.Progress, snapshot.Economy, snapshot.Profile})
        EXPECT_EQ(field.size(), Codec::MaxFieldLength);

    PlayerDataSave restored;
    std::string error;
    ASSERT_TRUE(Codec::TryApply(snapshot, restored, error)) << error;
    EXPECT_EQ(ToJsonText(restored), ToJsonText(save));
    // The public reader gets the meta, progress and profile fields alone, and must find the avatar
    // even when spilled data fills the profile field to its end.
    EXPECT_EQ(Codec::TryReadPublicProfile(snapshot.Meta, snapshot.Progress, snapshot.Profile)->AvatarId,
              save.selectedProfileAvatarId);
}

TEST_F(CloudCodecTest, APassThatOutgrowsTheRoomGoesUpWithoutWhatACopyCanBestDoWithout)
{
    PlayerDataSave save = Veteran();
    auto& pass = save.features.Get<SeasonPass::SeasonPassSaveData>();
    pass.highestRecordedClear = 150;
    // The fixed seed gives the same ids on each run. Sixteen bytes become 32 hex digits, so an id
    // has 37 characters with its prefix, and the 40 of them come to 1480.
    std::mt19937 random(7);
    for (int purchase = 0; purchase < 40; ++purchase)
    {
        Bytes id(16);
        std::ranges::generate(id, [&] { return static_cast<std::uint8_t>(random()); });
        pass.processedTransactionIds.push_back("test-" + ToHex(id));
    }
    // Level 140 lies below the 150 recorded above, and this clear is the oldest in the queue, so
    // it must be among those left out.
    pass.pendingClears.push_back({140, 3, "2026-03", Now(), std::nullopt});
    // Each of these clears brings its own copy of the table and a time forty days ahead, 40 *
    // 86400 seconds.
    for (int clear = 0; clear < 30; ++clear)
        pass.pendingClears.push_back({160 + clear, 3, "", Now() + 40 * 86400 + clear, pass.current->config});

    PlayerDataSave restored;
    std::string error;
    ASSERT_TRUE(Codec::TryApply(Codec::Capture(save, 99), restored, error)) << error;
    const auto kept = restored.features.Copy<SeasonPass::SeasonPassSaveData>();
    EXPECT_EQ(kept.current, pass.current);
    // Of the 41 ids, Veteran's one and the 40 added here, the last one alone is kept.
    EXPECT_EQ(kept.processedTransactionIds, std::vector{pass.processedTransactionIds.back()});
    ASSERT_FALSE(kept.pendingClears.empty());
    // Takes as many clears from the end of the queue as came back. If 10 of the 31 were kept, the
    // first 21 are skipped and the last 10 compared.
    const auto newest = pass.pendingClears | std::views::drop(pass.pendingClears.size() - kept.pendingClears.size());
    EXPECT_TRUE(std::ranges::equal(kept.pendingClears, newest)) << "The oldest clears go first.";
    EXPECT_GT(kept.pendingClears.front().completedLevel, pass.highestRecordedClear);

    // Puts the full pass back, which removes the one difference that is allowed, so the text
    // comparison covers the rest of the record.
    restored.features.Set(pass);
    EXPECT_EQ(ToJsonText(restored), ToJsonText(save)) << "Everything else comes back whole, the showcase too.";
}

// Pins the stored bytes. Records already on the server are read by this layout, so a change in
// these strings means that old copies would be read differently.
TEST_F(CloudCodecTest, TheBytesAreThoseOfTheFormat)
{
    PlayerDataSave save;
    save.clearLevel = 128;
    save.bestScore = -1;
    save.profileTutorialCompleted = true;
    save.blackFridayPackTier = 4;
    save.adsRemove = true;
    save.selectedProfileAvatarId = "avatar_07";
    save.grantedProfileItemIds = {"frame_1"};
    save.features.Get<Achievements::AchievementSaveData>().weeklyFirsts = 2;
    // The level 128 is written as 80 01: seven bits to a byte, the lowest first, with the high bit
    // set while more follow.
    EXPECT_EQ(ToHex(CloudFieldLayouts::WriteProgress(save)), "8001000000000000000001");
    // 90 03 is the gold of a new record: 0x10 + (3 << 7) = 400.
    EXPECT_EQ(ToHex(CloudFieldLayouts::WriteEconomy(save)), "9003050000000000310000");
    // avatar_07 shrinks to 01 07, a tag and its number, while frame_1 is spelled out: tag 03,
    // length 07, then its seven characters. The 02 at the end is weeklyFirsts, from the showcase
    // that the second argument asks for.
    EXPECT_EQ(ToHex(CloudFieldLayouts::WriteProfile(save, true)), "0107000103076672616d655f3100000002");

    Codec::DataFields fields{Bytes(100), Bytes(50), Bytes(30), Bytes(20)};
    Codec::PackSpareRoom(fields, Bytes(300));
    // 192 bytes make 256 characters of Base64. Each field gains one byte besides its share of the
    // 300: 100 + 1 + 91, 50 + 1 + 141 and 30 + 1 + 68 use them up, so the last field goes from 20
    // to 21.
    EXPECT_THAT(fields, testing::ElementsAre(testing::SizeIs(192), testing::SizeIs(192), testing::SizeIs(99),
                                             testing::SizeIs(21)));
}

TEST_F(CloudCodecTest, AnyAlteredByteIsRefused)
{
    const CloudSaveSnapshot good = Codec::Capture(Veteran(), 99);
    for (const auto field : {&CloudSaveSnapshot::Progress, &CloudSaveSnapshot::Economy, &CloudSaveSnapshot::Profile,
                             &CloudSaveSnapshot::Events})
    {
        const Bytes bytes = *FromBase64(good.*field);
        // Samples every seventh byte, beginning with the first one of each field.
        for (std::size_t index = 0; index < bytes.size(); index += 7)
        {
            Bytes altered = bytes;
            // A byte of 255 wraps to 0, so this changes the byte whatever it was.
            ++altered[index];
            CloudSaveSnapshot bad = good;
            bad.*field = ToBase64(altered);
            // The reason is the checksum each time, though many of these bytes would also upset
            // the parser: the checksum has to be compared before the contents are read.
            EXPECT_THAT(ErrorOf(bad), HasSubstr("checksum mismatch"));
        }
    }
}

TEST_F(CloudCodecTest, MalformedFieldsSayWhatIsWrong)
{
    const PlayerDataSave save;
    const Bytes progress = CloudFieldLayouts::WriteProgress(save);
    const Bytes economy = CloudFieldLayouts::WriteEconomy(save);
    const Bytes events = CloudFieldLayouts::WriteEvents(save);
    // Seal gives the hand-made profile a matching checksum; otherwise the tests below would stop
    // there and not reach the parser.
    const auto withProfile = [&](Bytes profile) { return Codec::Seal({progress, economy, profile, events}, 4, 0); };

    EXPECT_EQ(ErrorOf({}), "empty payload");
    // The profile slot holds economy bytes here, so this also shows that the version is judged
    // before the contents.
    EXPECT_EQ(ErrorOf(Codec::Seal({progress, economy, economy, events}, 11, 0)), "unknown format version 11");
    EXPECT_EQ(ErrorOf(withProfile({4})), "unknown id token tag 4");
    // Two empty ids come first, then the count: 0x81 0x08 is 1 + (8 << 7) = 1025.
    EXPECT_EQ(ErrorOf(withProfile({0, 0, 0x81, 0x08})), "granted count 1025 too large");
    // Tag 3 announces five characters, but one follows.
    EXPECT_EQ(ErrorOf(withProfile({3, 5, 'a'})), "payload truncated");
    // After four bytes of seven bits each, the fifth adds 0x10 << 28, which is 2^32 and no longer
    // fits 32 bits.
    EXPECT_EQ(ErrorOf(withProfile({1, 0xFF, 0xFF, 0xFF, 0xFF, 0x10})), "varuint overflow");

    // After the version byte come eleven bytes that each say another one follows, so the time has
    // no end. The reader must answer with no value here.
    Bytes overLongTime(12, 0xFF);
    overLongTime[0] = Codec::FormatVersion;
    EXPECT_FALSE(Codec::TryReadSavedAt(ToBase64(overLongTime)));

    SeasonPass::SeasonPassSaveData pass = Veteran().features.Copy<SeasonPass::SeasonPassSaveData>();
    EXPECT_THROW(SeasonPass::SeasonPassCloudCodec::Decode(SeasonPass::SeasonPassCloudCodec::Encode(pass), false),
                 FormatError);
    // A negative reward must not get through encoding and decoding, even with the flag that
    // differs from the call above.
    pass.settlementReward.Vacuum = -1;
    EXPECT_THROW(SeasonPass::SeasonPassCloudCodec::Decode(SeasonPass::SeasonPassCloudCodec::Encode(pass), true),
                 FormatError);
}

TEST_F(CloudCodecTest, AnOldRecordLeavesWhatItDoesNotCarry)
{
    using namespace CloudFieldLayouts;
    const PlayerDataSave old;
    // Version 4 and a profile written without its showcase make this a record of the older kind.
    const CloudSaveSnapshot snapshot =
        Codec::Seal({WriteProgress(old), WriteEconomy(old), WriteProfile(old, false), WriteEvents(old)}, 4, 0);
    PlayerDataSave target = Veteran();
    std::string error;
    ASSERT_TRUE(Codec::TryApply(snapshot, target, error)) << error;

    // What the old record carries replaces the target's values, even where the new value is just
    // the starting one.
    EXPECT_EQ(target.gold, old.gold);
    EXPECT_EQ(target.diruItemCleaner, 0);
    EXPECT_EQ(target.features.Copy<Daily::DailyRewardSaveData>(), old.features.Copy<Daily::DailyRewardSaveData>());
    EXPECT_FALSE(target.features.Copy<FreeCash::FreeCashSaveData>().linkRewardClaimed);
    // The pass, the arena and the numbers below are not in the old record. They must keep the
    // target's values and not fall back to those of a new player.
    EXPECT_EQ(target.features.Copy<SeasonPass::SeasonPassSaveData>(),
              Veteran().features.Copy<SeasonPass::SeasonPassSaveData>());
    EXPECT_EQ(target.features.Copy<Arena::ArenaSaveData>(), Veteran().features.Copy<Arena::ArenaSaveData>());
    EXPECT_EQ(target.teamHeartBankCount, 4);
    EXPECT_EQ(target.seasonGiftSeasonKey, 2612);
}

TEST_F(CloudCodecTest, TheShowcaseIsPublicAndTheFirstToGo)
{
    PlayerDataSave save;
    save.clearLevel = 41;
    save.features.Get<Achievements::AchievementSaveData>().blocksFilled = 900;
    // Builds the card that other players see from the progress and profile fields alone; the meta
    // stays empty. It captures anew on each call, so it follows the changes made to the record in
    // between.
    const auto cardOf = [&] {
        const CloudSaveSnapshot snapshot = Codec::Capture(save, 0);
        return Profile::PublicProfileCard::From("Ann",
                                                Codec::TryReadPublicProfile({}, snapshot.Progress, snapshot.Profile));
    };
    EXPECT_EQ(cardOf().BlocksFilled, "900");

    // An id of 184 characters still fits the record but leaves no room for the showcase, which is
    // dropped. The card then shows a dash for the counter, while the level, one above the clear
    // level of 41, is still there.
    save.grantedProfileItemIds = {std::string(184, 'x')};
    EXPECT_EQ(cardOf().Level, "42");
    EXPECT_EQ(cardOf().BlocksFilled, "-");
    PlayerDataSave device;
    device.features.Get<Achievements::AchievementSaveData>().blocksFilled = 77;
    std::string error;
    ASSERT_TRUE(Codec::TryApply(Codec::Capture(save, 0), device, error)) << error;
    EXPECT_EQ(device.features.Copy<Achievements::AchievementSaveData>().blocksFilled, 77)
        << "A copy without its showcase leaves the device's counters.";

    // Six characters more, and the record does not fit even without its showcase. Capture throws
    // then, as a shortened id would be a different item.
    save.grantedProfileItemIds = {std::string(190, 'x')};
    EXPECT_THROW(Codec::Capture(save, 0), InvalidOperationError);
}
} // namespace
} // namespace Pourwell::Account

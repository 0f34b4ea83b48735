/*
 * Packs the progress, economy and profile parts of a save into byte fields for the cloud record,
 * and unpacks them again. The values carry no names, so a reader must take them in exactly the
 * order in which the writer put them down. Progress and economy begin with tables of member
 * pointers that both directions walk. Values that came with later versions stand further back in
 * the economy field, where its reader checks the version or the end of the field. Profile ids pass
 * through tagged tokens, which shorten the common forms and keep other ids as text.
 */
#include "account/cloud/cloud_field_layouts.h"
#include "events/achievements/achievement_save_data.h"

#include "app/player/player_data_save.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell::Account::CloudFieldLayouts
{
namespace
{
using Save = PlayerDataSave;

// Each in its field's order.
constexpr std::array ProgressCounts{&Save::clearLevel,
                                    &Save::bestScore,
                                    &Save::diruItemTutorialCompletedMask,
                                    &Save::diruItemTutorialGrantedMask,
                                    &Save::diruGimmickTutorialCompletedMask,
                                    &Save::firstTryWins,
                                    &Save::currentWinStreak,
                                    &Save::longestWinStreak,
                                    &Save::firstTryBlockedLevel};
// Adding, removing or moving an entry shifts the values behind it in records already stored. A
// count that came later, such as diruItemCleaner, is therefore written further back and read under
// a version check.
constexpr std::array EconomyCounts{&Save::gold, &Save::heart, &Save::diruItemFreezeTimer, &Save::diruItemSplit,
                                   &Save::diruItemFocusedFill};

// Tiers 2 to 4 travel as codes 1 to 3, which fit in two flags; code 0 stands for no tier.
constexpr int FirstBlackFridayTier = 2;
constexpr int LastBlackFridayTier = 4;
constexpr int SeasonKeyMask = 0xFFFF;

// These tags are stored in records, so their numbers must stay. ReadIdToken also relies on
// TokenRaw being the highest.
constexpr int TokenEmpty = 0;
constexpr int TokenAvatar = 1;
constexpr int TokenFrame = 2;
constexpr int TokenRaw = 3;
constexpr std::string_view AvatarPrefix = "avatar_";
constexpr std::string_view FramePrefix = "frame_";
// Must agree with the two-digit format in ReadIdToken, or a shortened id would come back changed.
constexpr std::size_t PatternDigits = 2;
constexpr std::uint32_t MaxRawIdBytes = 4096;
constexpr std::uint32_t MaxGrantedIds = 1024;

// Accepts only ids that the reader can rebuild exactly. "avatar_07" gives 7, while "avatar_7" and
// "avatar_123" fail on their length and are later written as raw text.
std::optional<int> TryParsePattern(std::string_view id, std::string_view prefix)
{
    if (!id.starts_with(prefix) || id.size() != prefix.size() + PatternDigits)
        return std::nullopt;
    const std::string_view digits = id.substr(prefix.size());
    // The length alone would let "avatar_-7" through, so each character has to be a digit.
    const bool isNumber = std::ranges::all_of(digits, [](char each) { return each >= '0' && each <= '9'; });
    return isNumber ? ParseInt(digits) : std::nullopt;
}

// "avatar_07" becomes the avatar tag and the number 7, an empty id the tag alone, and any other id
// the raw tag and its text.
void WriteIdToken(FieldWriter& writer, std::string_view id)
{
    for (const auto& [tag, prefix] : {std::pair(TokenAvatar, AvatarPrefix), std::pair(TokenFrame, FramePrefix)})
    {
        if (const std::optional<int> number = TryParsePattern(id, prefix))
        {
            writer.WriteByte(tag);
            writer.WriteVar(*number);
            return;
        }
    }
    writer.WriteByte(id.empty() ? TokenEmpty : TokenRaw);
    if (!id.empty())
        writer.WriteText(id);
}

std::string ReadIdToken(FieldReader& reader)
{
    const int tag = reader.ReadByte();
    if (tag == TokenEmpty)
        return {};
    if (tag > TokenRaw)
        throw FormatError(Format("unknown id token tag {0}", tag));
    // For an avatar or frame this is the item's number, for a raw id the length in bytes of the
    // text that follows.
    const std::uint32_t number = reader.ReadVarUInt();
    if (tag != TokenRaw)
        return Format("{0}{1:00}", tag == TokenAvatar ? AvatarPrefix : FramePrefix, number);
    // Checked before the bytes are read, so a damaged length is refused and not used as a size.
    if (number > MaxRawIdBytes)
        throw FormatError(Format("raw id length {0} too large", number));
    return std::string(AsText(reader.ReadBytes(number)));
}

// The stored number is unsigned and may exceed an int; a plain cast would turn 3,000,000,000
// negative.
int ReadCount(FieldReader& reader)
{
    return ClampToInt(reader.ReadVarUInt());
}
} // namespace

Bytes WriteProgress(const Save& save)
{
    FieldWriter writer;
    for (const auto count : ProgressCounts)
        writer.WriteVar(save.*count);
    writer.WriteFlags({save.profileTutorialCompleted});
    return writer.Written();
}

// Values are assigned as they are read, so a throw midway leaves the earlier ones changed in the
// save.
void ReadProgress(FieldReader reader, Save& save)
{
    for (const auto count : ProgressCounts)
        save.*count = reader.ReadVarInt();
    reader.ReadFlags({&save.profileTutorialCompleted});
}

Bytes WriteEconomy(const Save& save)
{
    FieldWriter writer;
    for (const auto count : EconomyCounts)
        writer.WriteVar(save.*count);
    writer.WriteVar(save.lastHeartUsedTime);
    writer.WriteVar(save.heartUnlimitedTime);

    const int tier = save.blackFridayPackTier;
    // Tier 3 gives code 2, so the low flag is off and the high one on. A tier outside 2 to 4 is
    // stored as none.
    const int tierCode = tier >= FirstBlackFridayTier && tier <= LastBlackFridayTier ? tier - 1 : 0;
    writer.WriteFlags({save.adsRemove, save.starterBundleOwned, save.noAdsBundleOwned, save.halloweenPackOwned,
                       (tierCode & 1) != 0, (tierCode & 2) != 0, save.blackFridayFreeClaimed, save.christmasPackOwned});
    writer.WriteVar(save.diruItemCleaner);
    writer.WriteVar(save.teamHeartBankCount);
    // Without a season key the whole group is left out, and ReadEconomy knows this by reaching the
    // end of the field. The group must therefore stay last.
    if (save.seasonGiftSeasonKey != 0)
    {
        writer.WriteVar(save.seasonGiftSeasonKey & SeasonKeyMask);
        writer.WriteVar(static_cast<std::uint32_t>(save.seasonGiftPurchases));
        writer.WriteByte(save.seasonGiftClaimedMask);
    }
    return writer.Written();
}

// What an older record does not hold is left as it was in the save, not set to zero.
void ReadEconomy(FieldReader reader, int version, Save& save)
{
    for (const auto count : EconomyCounts)
        save.*count = reader.ReadVarInt();
    save.lastHeartUsedTime = reader.ReadVarLong();
    save.heartUnlimitedTime = reader.ReadVarLong();

    bool tierLowBit = false;
    bool tierHighBit = false;
    reader.ReadFlags({&save.adsRemove, &save.starterBundleOwned, &save.noAdsBundleOwned, &save.halloweenPackOwned,
                      &tierLowBit, &tierHighBit, &save.blackFridayFreeClaimed, &save.christmasPackOwned});
    const int tierCode = (tierLowBit ? 1 : 0) + (tierHighBit ? 2 : 0);
    // Code 2 becomes tier 3 again; tier 1 never results.
    save.blackFridayPackTier = tierCode == 0 ? 0 : tierCode + 1;

    if (version >= CloudVersion::Vacuum)
        save.diruItemCleaner = reader.ReadVarInt();
    if (version < CloudVersion::HeartBankAndSeasonGift)
        return;
    save.teamHeartBankCount = reader.ReadVarInt();
    if (reader.AtEnd())
        return;
    save.seasonGiftSeasonKey = reader.ReadVarInt();
    save.seasonGiftPurchases = reader.ReadVarInt();
    save.seasonGiftClaimedMask = reader.ReadByte();
}

// Nothing in the bytes says whether a showcase follows, so whoever reads the field must know it
// from elsewhere.
Bytes WriteProfile(const Save& save, bool withShowcase)
{
    FieldWriter writer;
    WriteIdToken(writer, save.selectedProfileAvatarId);
    WriteIdToken(writer, save.selectedProfileFrameId);
    writer.WriteVar(CountOf(save.grantedProfileItemIds));
    for (const std::string& id : save.grantedProfileItemIds)
        WriteIdToken(writer, id);
    if (withShowcase)
    {
        const Profile::ProfileShowcase showcase =
            Profile::ShowcaseOf(save.features.Copy<Achievements::AchievementSaveData>());
        for (const int count : showcase.Counts())
            writer.WriteVar(count);
    }
    return writer.Written();
}

void ReadProfile(FieldReader& reader, Save& save)
{
    save.selectedProfileAvatarId = ReadIdToken(reader);
    save.selectedProfileFrameId = ReadIdToken(reader);
    const std::uint32_t count = reader.ReadVarUInt();
    // Tested before the resize, which would otherwise create as many strings as a damaged count
    // asks for.
    if (count > MaxGrantedIds)
        throw FormatError(Format("granted count {0} too large", count));
    save.grantedProfileItemIds.resize(count);
    for (std::string& id : save.grantedProfileItemIds)
        id = ReadIdToken(reader);
}

Profile::ProfileShowcase ReadShowcase(FieldReader& reader)
{
    // Braces guarantee that the four reads run from left to right; the arguments of an ordinary
    // call could be read in another order. They must match the order of Counts() in WriteProfile.
    return {ReadCount(reader), ReadCount(reader), ReadCount(reader), ReadCount(reader)};
}

// Kept apart from ReadShowcase, so that a showcase can be read without changing any save.
void RestoreShowcase(const Profile::ProfileShowcase& showcase, Save& save)
{
    Profile::RestoreShowcase(showcase, save.features.Get<Achievements::AchievementSaveData>());
}
} // namespace Pourwell::Account::CloudFieldLayouts

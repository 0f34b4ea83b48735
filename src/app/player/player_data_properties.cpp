/*
 * Reads and writes single fields of the record that Record() hands out. Getters return copies, so
 * a value already taken does not follow later changes. Setters store first and then mark the save
 * as required. Those for the level, hearts, unlimited hearts, gold and the three profile strings
 * raise an event last, so that a listener that reads back finds the new value. Numbers are stored
 * as given: sums, limits and merged masks are for the caller to work out.
 */
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"

namespace Pourwell
{
namespace
{
// T is deduced from both arguments, so the value must have exactly the field's type: an int passed
// for a std::int64_t field does not compile. The setters' parameter types therefore have to follow
// the record's.
template <typename T>
void SetAndSave(T& field, const T& value)
{
    field = value;
    // Marks the save even when the value is unchanged.
    SaveController::MarkAsSaveIsRequired();
}

// Shared by the name, avatar and frame setters. They raise the same event, which carries no hint
// of which string changed, so a listener has to read again whichever ones it shows.
void SetProfileString(std::string& field, const std::string& value)
{
    // An equal value ends here, with no save mark and no event. A listener that writes back the
    // string it has just read therefore does not set off another round.
    if (field == value)
        return;
    SetAndSave(field, value);
    PlayerDataEvent::InvokeProfile();
}
} // namespace

bool PlayerData::AdsRemove()
{
    return Record().adsRemove;
}

void PlayerData::SetAdsRemove(bool value)
{
    SetAndSave(Record().adsRemove, value);
}

int PlayerData::ClearLevel()
{
    return Record().clearLevel;
}

// Stores a lower level as readily as a higher one; nothing here keeps the maximum.
void PlayerData::SetClearLevel(int value)
{
    SetAndSave(Record().clearLevel, value);
    PlayerDataEvent::InvokeLevel();
}

int PlayerData::Heart()
{
    return Record().heart;
}

// Changes the count alone. The time of the last used heart has its own setter, which raises no
// event, so set that first if a heart listener is to read both.
void PlayerData::SetHeart(int value)
{
    SetAndSave(Record().heart, value);
    PlayerDataEvent::InvokeHeart();
}

std::int64_t PlayerData::LastHeartUsedTime()
{
    return Record().lastHeartUsedTime;
}

void PlayerData::SetLastHeartUsedTime(std::int64_t value)
{
    SetAndSave(Record().lastHeartUsedTime, value);
}

std::int64_t PlayerData::HeartUnlimitedTime()
{
    return Record().heartUnlimitedTime;
}

// Raises its own event, not the one for the heart count, so a display that depends on both has to
// listen to both.
void PlayerData::SetHeartUnlimitedTime(std::int64_t value)
{
    SetAndSave(Record().heartUnlimitedTime, value);
    PlayerDataEvent::InvokeUnlimitedHeart();
}

int PlayerData::Gold()
{
    return Record().gold;
}

// Takes the new total, not a difference. A new player has 400, so spending 150 means passing
// Gold() - 150, which stores 250.
void PlayerData::SetGold(int value)
{
    SetAndSave(Record().gold, value);
    PlayerDataEvent::InvokeGold();
}

int PlayerData::DiruItemFreezeTimer()
{
    return Record().diruItemFreezeTimer;
}

void PlayerData::SetDiruItemFreezeTimer(int value)
{
    SetAndSave(Record().diruItemFreezeTimer, value);
}

int PlayerData::DiruItemSplit()
{
    return Record().diruItemSplit;
}

void PlayerData::SetDiruItemSplit(int value)
{
    SetAndSave(Record().diruItemSplit, value);
}

int PlayerData::DiruItemFocusedFill()
{
    return Record().diruItemFocusedFill;
}

void PlayerData::SetDiruItemFocusedFill(int value)
{
    SetAndSave(Record().diruItemFocusedFill, value);
}

// This count lives in the record's diruItemCleaner field, which is also its key in the save. A
// search for one name does not find the other.
int PlayerData::DiruItemVacuum()
{
    return Record().diruItemCleaner;
}

void PlayerData::SetDiruItemVacuum(int value)
{
    SetAndSave(Record().diruItemCleaner, value);
}

int PlayerData::DiruItemTutorialCompletedMask()
{
    return Record().diruItemTutorialCompletedMask;
}

// Replaces the whole mask. To add bit 1 to a mask of 5, pass 5 | 2, which is 7; passing 2 alone
// would drop bits 0 and 2. The other mask setters work the same way.
void PlayerData::SetDiruItemTutorialCompletedMask(int value)
{
    SetAndSave(Record().diruItemTutorialCompletedMask, value);
}

int PlayerData::DiruItemTutorialGrantedMask()
{
    return Record().diruItemTutorialGrantedMask;
}

void PlayerData::SetDiruItemTutorialGrantedMask(int value)
{
    SetAndSave(Record().diruItemTutorialGrantedMask, value);
}

int PlayerData::DiruGimmickTutorialCompletedMask()
{
    return Record().diruGimmickTutorialCompletedMask;
}

void PlayerData::SetDiruGimmickTutorialCompletedMask(int value)
{
    SetAndSave(Record().diruGimmickTutorialCompletedMask, value);
}

bool PlayerData::ProfileTutorialCompleted()
{
    return Record().profileTutorialCompleted;
}

void PlayerData::SetProfileTutorialCompleted(bool value)
{
    SetAndSave(Record().profileTutorialCompleted, value);
}

bool PlayerData::StarterBundleOwned()
{
    return Record().starterBundleOwned;
}

void PlayerData::SetStarterBundleOwned(bool value)
{
    SetAndSave(Record().starterBundleOwned, value);
}

bool PlayerData::NoAdsBundleOwned()
{
    return Record().noAdsBundleOwned;
}

// Separate from adsRemove: setting either leaves the other as it was.
void PlayerData::SetNoAdsBundleOwned(bool value)
{
    SetAndSave(Record().noAdsBundleOwned, value);
}

bool PlayerData::HalloweenPackOwned()
{
    return Record().halloweenPackOwned;
}

void PlayerData::SetHalloweenPackOwned(bool value)
{
    SetAndSave(Record().halloweenPackOwned, value);
}

bool PlayerData::ChristmasPackOwned()
{
    return Record().christmasPackOwned;
}

void PlayerData::SetChristmasPackOwned(bool value)
{
    SetAndSave(Record().christmasPackOwned, value);
}

int PlayerData::BlackFridayPackTier()
{
    return Record().blackFridayPackTier;
}

void PlayerData::SetBlackFridayPackTier(int value)
{
    SetAndSave(Record().blackFridayPackTier, value);
}

bool PlayerData::BlackFridayFreeClaimed()
{
    return Record().blackFridayFreeClaimed;
}

void PlayerData::SetBlackFridayFreeClaimed(bool value)
{
    SetAndSave(Record().blackFridayFreeClaimed, value);
}

int PlayerData::SeasonGiftSeasonKey()
{
    return Record().seasonGiftSeasonKey;
}

// Changes the key alone. The purchases and the claimed mask keep their values until their own
// setters are called, so moving to another key does not clear them.
void PlayerData::SetSeasonGiftSeasonKey(int value)
{
    SetAndSave(Record().seasonGiftSeasonKey, value);
}

int PlayerData::SeasonGiftPurchases()
{
    return Record().seasonGiftPurchases;
}

void PlayerData::SetSeasonGiftPurchases(int value)
{
    SetAndSave(Record().seasonGiftPurchases, value);
}

int PlayerData::SeasonGiftClaimedMask()
{
    return Record().seasonGiftClaimedMask;
}

void PlayerData::SetSeasonGiftClaimedMask(int value)
{
    SetAndSave(Record().seasonGiftClaimedMask, value);
}

int PlayerData::TeamHeartBankCount()
{
    return Record().teamHeartBankCount;
}

void PlayerData::SetTeamHeartBankCount(int value)
{
    SetAndSave(Record().teamHeartBankCount, value);
}

std::int64_t PlayerData::MessageBottlePurchasedAt()
{
    return Record().messageBottlePurchasedAt;
}

void PlayerData::SetMessageBottlePurchasedAt(std::int64_t value)
{
    SetAndSave(Record().messageBottlePurchasedAt, value);
}

std::int64_t PlayerData::SupplyDropPurchasedAt()
{
    return Record().supplyDropPurchasedAt;
}

void PlayerData::SetSupplyDropPurchasedAt(std::int64_t value)
{
    SetAndSave(Record().supplyDropPurchasedAt, value);
}

// Returned by value, so the string stays valid after the record's own string is replaced.
std::string PlayerData::CachedProfileName()
{
    return Record().cachedProfileName;
}

void PlayerData::SetCachedProfileName(const std::string& value)
{
    SetProfileString(Record().cachedProfileName, value);
}

std::string PlayerData::SelectedProfileAvatarId()
{
    return Record().selectedProfileAvatarId;
}

void PlayerData::SetSelectedProfileAvatarId(const std::string& value)
{
    SetProfileString(Record().selectedProfileAvatarId, value);
}

std::string PlayerData::SelectedProfileFrameId()
{
    return Record().selectedProfileFrameId;
}

void PlayerData::SetSelectedProfileFrameId(const std::string& value)
{
    SetProfileString(Record().selectedProfileFrameId, value);
}

// This getter and the next three have no setter beside them, unlike the other fields here.
int PlayerData::FirstTryWins()
{
    return Record().firstTryWins;
}

int PlayerData::CurrentWinStreak()
{
    return Record().currentWinStreak;
}

int PlayerData::LongestWinStreak()
{
    return Record().longestWinStreak;
}

int PlayerData::FirstTryBlockedLevel()
{
    return Record().firstTryBlockedLevel;
}

std::string PlayerData::GuestId()
{
    return Record().guestId;
}

// Uses SetAndSave and not SetProfileString, as the server strings do: no profile event is raised,
// and setting an equal string still marks the save.
void PlayerData::SetGuestId(const std::string& value)
{
    SetAndSave(Record().guestId, value);
}

std::string PlayerData::ServerToken()
{
    return Record().serverToken;
}

void PlayerData::SetServerToken(const std::string& value)
{
    SetAndSave(Record().serverToken, value);
}

std::string PlayerData::ServerUserId()
{
    return Record().serverUserId;
}

void PlayerData::SetServerUserId(const std::string& value)
{
    SetAndSave(Record().serverUserId, value);
}

std::int64_t PlayerData::ServerTimeOffset()
{
    return Record().serverTimeOffset;
}

void PlayerData::SetServerTimeOffset(std::int64_t value)
{
    SetAndSave(Record().serverTimeOffset, value);
}
} // namespace Pourwell

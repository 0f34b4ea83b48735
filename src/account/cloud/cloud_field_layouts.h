#pragma once

#include "account/cloud/field_bytes.h"
#include "account/profile/public_profile.h"

namespace Pourwell
{
struct PlayerDataSave;
}

/// The format version that brought each part of the record.
namespace Pourwell::Account::CloudVersion
{
inline constexpr int StreakCounters = 2;
inline constexpr int StreakAttemptId = 3;
inline constexpr int Vacuum = 4;
/// The fields came framed, with the room that they leave at their ends given to one record.
inline constexpr int SpareRoom = 5;
inline constexpr int DailyReward = 6;
inline constexpr int Arena = 7;
inline constexpr int FreeCash = 8;
inline constexpr int PassTableVersions = 9;
inline constexpr int HeartBankAndSeasonGift = 10;
} // namespace Pourwell::Account::CloudVersion

/// The contents of the four data fields. A reader changes only what its field stands for, and throws FormatError.
namespace Pourwell::Account::CloudFieldLayouts
{
inline constexpr int MaxArenaPendingItems = 16;

Bytes WriteProgress(const PlayerDataSave& save);
Bytes WriteEconomy(const PlayerDataSave& save);
Bytes WriteProfile(const PlayerDataSave& save, bool withShowcase);
Bytes WriteEvents(const PlayerDataSave& save);

void ReadProgress(FieldReader reader, PlayerDataSave& save);
void ReadEconomy(FieldReader reader, int version, PlayerDataSave& save);
/// Leaves the reader at the showcase.
void ReadProfile(FieldReader& reader, PlayerDataSave& save);
Profile::ProfileShowcase ReadShowcase(FieldReader& reader);
/// The counters that the showcase shows are the player's own, and come back with the rest of a restored copy.
void RestoreShowcase(const Profile::ProfileShowcase& showcase, PlayerDataSave& save);
void ReadEvents(FieldReader reader, int version, PlayerDataSave& save);
} // namespace Pourwell::Account::CloudFieldLayouts

#pragma once

#include <functional>

namespace Pourwell
{
struct PlayerDataSave;
}

namespace Pourwell::Account
{
class FieldReader;
class FieldWriter;
} // namespace Pourwell::Account

namespace Pourwell
{
/// What of a feature's record travels in the cloud save's events field. The parts of all features stand in the field
/// one after the other, each at the place that the format gave it when it came; a place is never reused.
struct CloudRecordPart
{
    /// Its place in the field.
    int place = 0;
    /// Stands, in place of the events field, in the room that the four fields leave at their ends: for the one record
    /// that is too large for any field. The format gave that room to one record, so at most one part takes it.
    bool spareRoom = false;
    std::function<void(Account::FieldWriter& writer, const PlayerDataSave& save)> write;
    /// version is the format version of the save that is read: a part reads nothing from a save older than itself.
    std::function<void(Account::FieldReader& reader, int version, PlayerDataSave& save)> read;
    /// For the spare room's part, whose record can outgrow the room: takes from its record in a copy of the save the
    /// one entry that a restored copy can best do without, and answers false when nothing is left to take. A record
    /// that does not fit then goes up without some of its entries rather than not at all.
    std::function<bool(PlayerDataSave& save)> trim;
};
} // namespace Pourwell

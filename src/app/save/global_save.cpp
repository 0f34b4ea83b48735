/*
 * Holds the save in memory as records that are text until fetched and live objects afterwards.
 * Init prepares a loaded root, Restore or Create makes a record live, and Flush turns live records
 * back into text before a write.
 */
#include "app/save/global_save.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <array>

namespace Pourwell
{
// Even and odd UTF-16 units feed two separate hashes, which wrap at 32 bits. For "a" the first
// half becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. A change here would leave
// stored records unfindable under their names.
int SaveNameHash(std::string_view uniqueName)
{
    constexpr std::uint32_t Basis = 5381;
    constexpr std::uint32_t Multiplier = 33;
    constexpr std::uint32_t OddUnitWeight = 1566083941;

    const std::u16string units = ToUtf16(uniqueName);
    std::array halves{Basis, Basis};
    for (std::size_t index = 0; index < units.size() && units[index] != 0; ++index)
        halves[index % 2] = (halves[index % 2] * Multiplier) ^ units[index];
    return static_cast<int>(halves[0] + halves[1] * OddUnitWeight);
}

void SavedDataContainer::Restore(const SaveObjectType& type)
{
    const Json parsed = Json::Parse(json);
    if (!parsed.IsObject())
        throw FormatError("The record's text is not a JSON object.");
    // Filled as a local first, so a throw from read leaves the container as it was.
    std::shared_ptr<ISaveObject> record = type.create();
    type.read(parsed, *record);
    _saveObject = std::move(record);
    _type = type;
    Restored = true;
}

void SavedDataContainer::Create(const SaveObjectType& type)
{
    _saveObject = type.create();
    _type = type;
    Restored = true;
}

void SavedDataContainer::Flush()
{
    if (!_saveObject)
        return;
    _saveObject->Flush();
    json = _type.write(*_saveObject);
}

void GlobalSave::Init(float time)
{
    // The flags in the file come from the run that wrote it; no live object exists yet.
    for (SavedDataContainer& container : saveObjects)
        container.Restored = false;
    lastFlushTime = time;
    Time = time;
}

void GlobalSave::Flush(bool updateLastExitTime)
{
    for (SavedDataContainer& container : saveObjects)
        container.Flush();
    // Must come before lastFlushTime moves, because GameTime() measures from it.
    gameTime = GameTime();
    lastFlushTime = Time;
    if (updateLastExitTime)
        LastExitTime = WallClock::LocalNow();
}

// The pointer goes into the vector, so it holds until a record is added.
SavedDataContainer* GlobalSave::Find(int hash)
{
    const auto found = std::ranges::find(saveObjects, hash, &SavedDataContainer::hash);
    return found == saveObjects.end() ? nullptr : &*found;
}

void GlobalSave::Info() const
{
    for (const SavedDataContainer& container : saveObjects)
    {
        Log::Info("Hash: {0}", container.hash);
        Log::Info("Save Object: {0}", container.json);
    }
}
} // namespace Pourwell

#pragma once

#include "app/save/save_object.h"
#include "base/date_time.h"

#include <vector>

namespace Pourwell
{
/// The key under which the save file holds the record of that name.
int SaveNameHash(std::string_view uniqueName);

/// One record in the save: its text, and once it has been fetched, the live object.
struct SavedDataContainer
{
    int hash = 0;
    std::string json;
    bool Restored = false;

    /// Rebuilds the live record from the text. Throws FormatError, with nothing changed, when the text is no such
    /// record.
    void Restore(const SaveObjectType& type);
    /// Starts the live record from its defaults.
    void Create(const SaveObjectType& type);
    /// Produces the text again if the record is live. Otherwise the text stays, byte for byte.
    void Flush();
    ISaveObject* SaveObject() const { return _saveObject.get(); }

private:
    std::shared_ptr<ISaveObject> _saveObject;
    SaveObjectType _type;
};

/// The root of the save file: the records and the play-time fields.
struct GlobalSave
{
    std::vector<SavedDataContainer> saveObjects;
    float lastFlushTime = 0.0f;
    /// The frame clock when the root was opened.
    float Time = 0.0f;
    /// On the device's local clock.
    DateTime LastExitTime;
    float gameTime = 0.0f;

    void Init(float time);
    void Flush(bool updateLastExitTime);
    float GameTime() const { return gameTime + (Time - lastFlushTime); }
    /// Null when there is no such record.
    SavedDataContainer* Find(int hash);
    /// Logs each container.
    void Info() const;
};
} // namespace Pourwell

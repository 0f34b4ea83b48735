#pragma once

#include "app/save/save_object.h"
#include "app/static_event.h"

#include <mutex>

namespace Pourwell
{
struct GlobalSave;

/// The front of the local save: named records that live in memory for the whole process and are written together.
/// Nothing is saved on a timer, only on focus loss and on quit while dirty, and when someone asks.
class SaveController
{
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save";

    /// Raised after each write that reached the disk.
    static inline StaticEvent<> SaveCompleted;

    /// Loads the save, once. With a delay above 0 it also saves, when dirty, every so many seconds of game time.
    static void Init(float autoSaveDelay = 0.0f);
    static void Load(float time);
    /// Starts from an empty save instead of the file, unless one is loaded already.
    static void InitClear(float time);
    /// Null before loading.
    static GlobalSave* Root();

    /// The same object for every call with that name. Before loading it logs an error and gives null.
    template <typename T>
    static T* GetSaveObject(std::string_view uniqueName)
    {
        return static_cast<T*>(Fetch(uniqueName, SaveObjectType::Of<T>()));
    }

    /// Writes if forced or dirty. A failure is logged and leaves the save dirty.
    static void Save(bool forceSave);
    /// Always writes, and throws when that fails.
    static void SaveDurably();
    static void MarkAsSaveIsRequired();
    static bool IsSaveRequired();
    static void DeleteSaveFile();

    /// Runs the operation under the re-entrant lock that every save takes. It saves nothing and undoes nothing.
    template <typename Operation>
    static auto ExecuteWithSaveGate(Operation&& operation)
    {
        const std::scoped_lock lock(SaveGate());
        return operation();
    }

private:
    static std::recursive_mutex& SaveGate();
    static ISaveObject* Fetch(std::string_view uniqueName, const SaveObjectType& type);
};
} // namespace Pourwell

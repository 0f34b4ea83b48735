/*
 * Keeps the process's one save in EngineState and decides when it is written. Load or InitClear
 * sets the root, Fetch makes records live on demand, and Save or SaveDurably flushes them to text
 * and hands the root to the Serializer. A dirty flag tells Save whether there is work, and both
 * writing paths feed the failure count that SaveHealth reports.
 */
#include "app/save/save_controller.h"

#include "app/save/save_health.h"
#include "app/save/serializer.h"
#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"

namespace Pourwell
{
namespace
{
struct SaveState
{
    // Empty until Load or InitClear; from then on both of them, and Init, return without effect.
    std::optional<GlobalSave> root;
    Serializer file{Application::DataFolder() / SaveController::SAVE_FILE_NAME};
    bool isSaveRequired = false;
    int failuresInARow = 0;
};

SaveState& State()
{
    return EngineState<SaveState>();
}

class EngineCallbackReceiver : public Component
{
public:
    // Waits before its first save, and passes false so that a clean save costs no write.
    Routine AutoSave(float saveDelay)
    {
        while (true)
        {
            co_await Wait::Seconds(saveDelay);
            SaveController::Save(false);
        }
    }

protected:
    void OnApplicationFocus(bool focused) override
    {
        if (!focused)
            SaveController::Save(false);
    }

    /// A desktop game runs on while another window has the focus, so a quit need not follow a focus loss that
    /// wrote the latest changes: those of the time without focus are written here.
    void OnApplicationQuit() override { SaveController::Save(false); }
};

/// Counts a write, and tells once when they keep failing.
void CountWrite(bool succeeded)
{
    SaveState& state = State();
    state.failuresInARow = succeeded ? 0 : state.failuresInARow + 1;
    // Equality makes the event fire on the third failure and not on the fourth. A success sets the
    // count to 0, so a later run of three fires again.
    if (state.failuresInARow == SaveHealth::FailuresBeforeWarning)
        SaveHealth::KeepsFailing.RaiseGuardedAs("[Save Controller] KeepsFailing listener failed");
}

/// From its text; else from the backup's text; else from its defaults.
void RestoreRecord(SavedDataContainer& container, std::string_view name, const SaveObjectType& type)
{
    const auto restore = [&] { container.Restore(type); };
    if (Guarded(Format("[Save Controller] {0} could not be read", name), restore))
        return;

    // What follows puts older text or defaults in place of the record's text, so the file no
    // longer matches memory and has to be written.
    State().isSaveRequired = true;
    if (std::optional<std::string> older = State().file.RecoverRecord(container.hash))
    {
        // Restore parses the container's own text, so the backup's text has to be moved in before
        // the second try.
        container.json = std::move(*older);
        if (Guarded(Format("[Save Controller] {0} could not be read from the backup", name), restore))
            return;
    }
    container.Create(type);
}
} // namespace

void SaveController::Init(float autoSaveDelay)
{
    // Call Init before Load or InitClear: once a root exists, it returns without making the
    // receiver, and so without saves on focus loss, on quit or on the timer.
    if (State().root)
        return;
    SceneObject& object = SceneObject::Create("[SAVE CALLBACK RECEIVER]");
    object.KeepAcrossScenes();
    auto& receiver = object.Add<EngineCallbackReceiver>();
    Load(Time::Now());
    if (autoSaveDelay > 0.0f)
        receiver.StartRoutine(receiver.AutoSave(autoSaveDelay));
}

void SaveController::Load(float time)
{
    SaveState& state = State();
    if (state.root)
        return;
    state.root = state.file.Deserialize();
    // Must follow Deserialize, since the root still carries the clock values and Restored flags of
    // the run that wrote it.
    state.root->Init(time);
    Log::Info("[Save Controller]: Save is loaded!");
}

void SaveController::InitClear(float time)
{
    if (State().root)
        return;
    State().root.emplace().Init(time);
    Log::Info("[Save Controller]: Created clear save!");
}

GlobalSave* SaveController::Root()
{
    return State().root ? &*State().root : nullptr;
}

void SaveController::Save(bool forceSave)
{
    const std::scoped_lock lock(SaveGate());
    SaveState& state = State();
    // Leaving here neither raises SaveCompleted nor touches the failure count.
    if (!state.root || !(forceSave || state.isSaveRequired))
        return;

    // Live objects have to be turned into text first, because the file is built from the
    // containers' text.
    state.root->Flush(true);
    state.isSaveRequired = !state.file.Serialize(*state.root);
    CountWrite(!state.isSaveRequired);
    if (state.isSaveRequired)
        return;
    Log::Info("[Save Controller]: Game is saved!");
    // Raised with the gate held and the dirty flag already cleared. A listener on this thread may
    // call Save(false) again, which returns at once unless something was marked meanwhile.
    SaveCompleted.Raise();
}

void SaveController::SaveDurably()
{
    const std::scoped_lock lock(SaveGate());
    SaveState& state = State();
    if (!state.root)
        throw InvalidOperationError("Save controller has not been initialized.");

    state.root->Flush(true);
    try
    {
        state.file.SerializeOrThrow(*state.root);
    }
    catch (const std::exception&)
    {
        // Counted before the rethrow, so failures here and in Save add up to one run.
        CountWrite(false);
        throw;
    }
    CountWrite(true);
    Log::Info("[Save Controller]: Game is durably saved!");
    state.isSaveRequired = false;
    // The write has succeeded by now; an exception from a listener would look to the caller like a
    // failed write.
    SaveCompleted.RaiseGuardedAs("[Save Controller] SaveCompleted listener failed");
}

void SaveController::MarkAsSaveIsRequired()
{
    const std::scoped_lock lock(SaveGate());
    State().isSaveRequired = true;
}

bool SaveController::IsSaveRequired()
{
    const std::scoped_lock lock(SaveGate());
    return State().isSaveRequired;
}

void SaveController::DeleteSaveFile()
{
    State().file.Delete();
}

// Recursive, because an operation inside ExecuteWithSaveGate may itself save or mark the save
// dirty on the same thread.
std::recursive_mutex& SaveController::SaveGate()
{
    static std::recursive_mutex gate;
    return gate;
}

bool SaveHealth::WasLostAtLoad()
{
    return State().file.WasLost();
}

bool SaveHealth::StartedWithoutSave()
{
    return State().file.WasMissing();
}

int SaveHealth::FailuresInARow()
{
    return State().failuresInARow;
}

// An unknown name gets a new record with defaults, a known one is parsed on its first fetch, and
// later fetches return the same object. Use one type per name: a live record ignores the type
// passed in, and GetSaveObject casts without a check.
ISaveObject* SaveController::Fetch(std::string_view uniqueName, const SaveObjectType& type)
{
    GlobalSave* root = Root();
    if (!root)
    {
        Log::Error("Save controller has not been initialized");
        return nullptr;
    }

    const int hash = SaveNameHash(uniqueName);
    SavedDataContainer* container = root->Find(hash);
    if (!container)
    {
        // Adding may move the containers, but not the objects handed out earlier, which the
        // containers hold by pointer. It also leaves the dirty flag alone.
        container = &root->saveObjects.emplace_back();
        container->hash = hash;
        container->Create(type);
    }
    else if (!container->Restored)
    {
        RestoreRecord(*container, uniqueName, type);
    }
    return container->SaveObject();
}
} // namespace Pourwell

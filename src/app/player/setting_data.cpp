/*
 * Keeps a pointer to the settings record in the engine's state and opens the record on first use.
 * Setters write through that pointer and then mark the save as required.
 */
#include "app/player/setting_data.h"

#include "app/save/save_controller.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct OpenSettings
{
    // Not owned here; null until Init has run.
    SettingDataSave* record = nullptr;
};

void SetSwitch(bool& field, bool value)
{
    field = value;
    SaveController::MarkAsSaveIsRequired();
}
} // namespace

void SettingData::Init()
{
    // The controller has to be started before a record is requested from it.
    SaveController::Init();
    EngineState<OpenSettings>().record = SaveController::GetSaveObject<SettingDataSave>(SettingDataSave::Name);
}

bool SettingData::IsInitialized()
{
    return EngineState<OpenSettings>().record != nullptr;
}

SettingDataSave& SettingData::Record()
{
    if (!IsInitialized())
        Init();
    return *EngineState<OpenSettings>().record;
}

void SettingData::SetHaptic(bool value)
{
    SetSwitch(Record().haptic, value);
}

void SettingData::SetBGM(bool value)
{
    SetSwitch(Record().bgm, value);
}

void SettingData::SetSFX(bool value)
{
    SetSwitch(Record().sfx, value);
}
} // namespace Pourwell

#pragma once

#include "app/save/save_object.h"
#include "app/static_event.h"

namespace Pourwell
{
/// The stored switches of this device.
struct SettingDataSave : ISaveObject
{
    static constexpr std::string_view Name = "SettingDataSave";

    bool haptic = true;
    bool bgm = true;
    bool sfx = true;

    POURWELL_JSON_FIELDS(haptic, bgm, sfx)
};

/// The front of the settings record. A setter marks the save dirty and raises nothing; any use opens the record.
class SettingData
{
public:
    static void Init();
    static bool IsInitialized();
    static SettingDataSave& Record();

    static bool Haptic() { return Record().haptic; }
    static bool BGM() { return Record().bgm; }
    static bool SFX() { return Record().sfx; }
    static void SetHaptic(bool value);
    static void SetBGM(bool value);
    static void SetSFX(bool value);
};

/// Notifications about the switches, for whoever changes one to raise.
class SettingDataEvent
{
public:
    static inline StaticEvent<> VibeValueChange;
    static inline StaticEvent<> BGMValueChange;
    static inline StaticEvent<> SFXValueChange;

    static void InvokeVibe() { VibeValueChange.Raise(); }
    static void InvokeBGM() { BGMValueChange.Raise(); }
    static void InvokeSFX() { SFXValueChange.Raise(); }
};
} // namespace Pourwell

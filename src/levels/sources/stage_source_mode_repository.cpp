/*
 * Keeps the active stage source and one level for each source in memory, and writes changes
 * through to the preferences. The stored values are read once in the constructor and brought into
 * range there, so the getters can return the fields directly. Entering and leaving test mode write
 * all three values, while a new test level writes only its own.
 */
#include "levels/sources/stage_source_mode_repository.h"

#include "engine/system/preferences.h"

#include <algorithm>

namespace Pourwell::Core
{
EnginePrefsStageSourcePreferences& EnginePrefsStageSourcePreferences::Shared()
{
    static EnginePrefsStageSourcePreferences preferences;
    return preferences;
}

int EnginePrefsStageSourcePreferences::GetInt(std::string_view key, int defaultValue) const
{
    return Preferences::GetInt(key, defaultValue);
}

void EnginePrefsStageSourcePreferences::SetInt(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
}

void EnginePrefsStageSourcePreferences::Save()
{
    Preferences::Save();
}

StageSourceModeRepository::StageSourceModeRepository(IStageSourcePreferences& preferences)
    : _preferences(preferences), _source(ReadSource(preferences.GetInt(SourceKey, 0))),
      _productionLevel(AtLeastOne(preferences.GetInt(LevelKey, 1))),
      _testLevel(AtLeastOne(preferences.GetInt(TestLevelKey, 1)))
{
}

StageSourceKind StageSourceModeRepository::ReadSource(int value)
{
    // Any stored number other than that of Test, including an unknown one, means Production.
    return value == static_cast<int>(StageSourceKind::Test) ? StageSourceKind::Test : StageSourceKind::Production;
}

int StageSourceModeRepository::AtLeastOne(int value)
{
    return std::max(value, 1);
}

void StageSourceModeRepository::EnterTest(int productionLevel)
{
    // Entering again while in test mode must not overwrite the level to come back to: after
    // EnterTest(12) and then EnterTest(3), ExitTest returns 12.
    if (_source == StageSourceKind::Production)
        _productionLevel = AtLeastOne(productionLevel);
    _source = StageSourceKind::Test;
    _testLevel = 1;
    Persist();
}

void StageSourceModeRepository::SetTestLevel(int level)
{
    _testLevel = AtLeastOne(level);
    _preferences.SetInt(TestLevelKey, _testLevel);
    _preferences.Save();
}

int StageSourceModeRepository::ExitTest()
{
    // The test level stays stored, but the next EnterTest sets it back to 1.
    _source = StageSourceKind::Production;
    Persist();
    return _productionLevel;
}

void StageSourceModeRepository::Persist()
{
    _preferences.SetInt(SourceKey, static_cast<int>(_source));
    _preferences.SetInt(LevelKey, _productionLevel);
    _preferences.SetInt(TestLevelKey, _testLevel);
    _preferences.Save();
}
} // namespace Pourwell::Core

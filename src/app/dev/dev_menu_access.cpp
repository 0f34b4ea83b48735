/*
 * Gates the developer menu behind a device check and a stored unlock, and keeps the menu's state
 * between openings. Taps reach the controller, which unlocks through the access state. The device
 * check is repeated on each query, so a stored unlock alone does not open the menu.
 */
#include "app/dev/dev_menu_access.h"

#include "base/numbers.h"
#include "engine/system/engine_state.h"
#include "platform/ads/sdk_manager.h"

namespace Pourwell
{
bool DevMenuAccessState::IsUnlocked() const
{
    return IsDeviceAllowed() && (_isUnlocked || _preferences.GetInt(UnlockedKey, 0) == 1);
}

void DevMenuAccessState::SetUnlocked(bool unlocked)
{
    _isUnlocked = unlocked;
    _preferences.SetInt(UnlockedKey, unlocked ? 1 : 0);
    _preferences.Save();
}

void DevMenuAccessController::RegisterAccess()
{
    if (!_state.IsDeviceAllowed())
        return;
    // With the threshold of 20, the first 19 taps only count, the 20th unlocks and toggles, and
    // each later one toggles at once.
    if (_state.IsUnlocked())
    {
        _toggleMenu();
    }
    else if (++_tapCount == TapThreshold)
    {
        _tapCount = 0;
        UnlockAndToggle();
    }
}

void DevMenuAccessController::UnlockAndToggle()
{
    if (!_state.IsDeviceAllowed())
        return;
    _state.SetUnlocked(true);
    _toggleMenu();
}

bool DevMenuRuntimeState::TrySetTimeAdjustment(int seconds)
{
    if (seconds <= 0)
        return false;
    _timeAdjustmentSeconds = seconds;
    return true;
}

float DevMenuRuntimeState::GetScroll(int tab) const
{
    // A tab with no stored position starts at the top.
    const auto found = _scrollByTab.find(tab);
    return found == _scrollByTab.end() ? 1.0f : found->second;
}

void DevMenuRuntimeState::SetScroll(int tab, float position)
{
    _scrollByTab[tab] = Clamp01(position);
}

DevMenuSharedRuntime& DevMenuSharedRuntime::Current()
{
    return EngineState<DevMenuSharedRuntime>();
}

bool DevMenuSharedRuntime::IsDevDevice()
{
    return Platform::SDKManager::IsTestDevice();
}
} // namespace Pourwell

#pragma once

#include "levels/sources/stage_source_mode_repository.h"

#include <functional>
#include <map>

namespace Pourwell
{
/// Whether the developer menu may open: only on an allowed device, and only once it has been unlocked.
class DevMenuAccessState
{
public:
    static constexpr std::string_view UnlockedKey = "Pourwell.DevMenuUnlocked";

    DevMenuAccessState(Core::IStageSourcePreferences& preferences, std::function<bool()> isDeviceAllowed)
        : _preferences(preferences), _isDeviceAllowed(std::move(isDeviceAllowed))
    {
    }

    bool IsDeviceAllowed() const { return _isDeviceAllowed && _isDeviceAllowed(); }
    bool IsUnlocked() const;
    /// Stored at once.
    void SetUnlocked(bool unlocked);

private:
    Core::IStageSourcePreferences& _preferences;
    std::function<bool()> _isDeviceAllowed;
    /// Outlasts a wipe of the preferences.
    bool _isUnlocked = false;
};

/// Counts the taps on a scene's hidden control.
class DevMenuAccessController
{
public:
    static constexpr int TapThreshold = 20;

    DevMenuAccessController(std::function<void()> toggleMenu, DevMenuAccessState& state)
        : _toggleMenu(std::move(toggleMenu)), _state(state)
    {
    }

    bool IsUnlocked() const { return _state.IsUnlocked(); }
    /// One tap: it counts towards the unlock, or after that toggles the menu.
    void RegisterAccess();
    void UnlockAndToggle();

private:
    std::function<void()> _toggleMenu;
    DevMenuAccessState& _state;
    int _tapCount = 0;
};

/// What the menu remembers from one opening to the next.
class DevMenuRuntimeState
{
public:
    int SelectedTab = 0;
    /// Empty while none has been chosen.
    std::string SelectedContent;

    /// The step of the buttons that change the stage's timer.
    int TimeAdjustmentSeconds() const { return _timeAdjustmentSeconds; }
    bool TrySetTimeAdjustment(int seconds);

    /// 1 is the top and 0 the bottom.
    float GetScroll(int tab) const;
    void SetScroll(int tab, float position);

private:
    int _timeAdjustmentSeconds = 15;
    std::map<int, float> _scrollByTab;
};

/// The gate and the menu's state, which all scenes share.
struct DevMenuSharedRuntime
{
    static DevMenuSharedRuntime& Current();
    /// The ads mediation has started, in test mode.
    static bool IsDevDevice();

    DevMenuAccessState AccessState{Core::EnginePrefsStageSourcePreferences::Shared(), IsDevDevice};
    DevMenuRuntimeState MenuState;
};
} // namespace Pourwell

#pragma once

#include "app/managers/input_manager.h"
#include "app/managers/pool_manager.h"
#include "app/managers/resource_manager.h"
#include "app/managers/screen_manager.h"
#include "app/managers/sound_manager.h"
#include "app/managers/time_manager.h"
#include "ui/ui_manager.h"

namespace Pourwell
{
/// Owns the managers that GameServices hands out. There is one, made on first use, and it outlives every scene.
class GameCompositionRoot final : public Component
{
public:
    static constexpr const char* RootName = "@GameCompositionRoot";

    static GameCompositionRoot& EnsureInitialized();
    /// Empty until something has asked for it.
    static Ref<GameCompositionRoot> Instance();

    /// Has each manager drop what belongs to the scene that is being left.
    void ClearServices();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    friend class GameServices;

    void InitializeIfNeeded();
    /// In the order in which they are initialised and cleared.
    std::vector<Manager*> Managers();

    PoolManager _pool{*this};
    ResourceManager _resource;
    ScreenManager _screen;
    UIManager _ui;
    SoundManager _sound;
    InputManager _input;
    TimeManager _time;
    bool _initialized = false;
};
} // namespace Pourwell

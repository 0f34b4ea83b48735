/*
 * Gives static access to the managers of the composition root. The getters and StartCoroutine go
 * through Root(), which builds the root on demand, while Clear looks at Instance() and does
 * nothing when that is empty.
 */
#include "app/root/game_services.h"

#include "app/root/game_composition_root.h"

namespace Pourwell
{
void GameServices::EnsureInitialized()
{
    GameCompositionRoot::EnsureInitialized();
}

GameCompositionRoot& GameServices::Root()
{
    return GameCompositionRoot::EnsureInitialized();
}

PoolManager& GameServices::Pool()
{
    return Root()._pool;
}

ResourceManager& GameServices::Resource()
{
    return Root()._resource;
}

ScreenManager& GameServices::Screen()
{
    return Root()._screen;
}

UIManager& GameServices::UI()
{
    return Root()._ui;
}

SoundManager& GameServices::Sound()
{
    return Root()._sound;
}

InputManager& GameServices::Input()
{
    return Root()._input;
}

TimeManager& GameServices::Time()
{
    return Root()._time;
}

Routine GameServices::StartCoroutine(Routine routine)
{
    // The routine belongs to the root component, whose object is kept across scenes, so a scene
    // change does not end it.
    return Root().StartRoutine(std::move(routine));
}

void GameServices::StopCoroutine(const Routine& routine)
{
    routine.Stop();
}

void GameServices::Clear()
{
    if (const Ref<GameCompositionRoot> root = GameCompositionRoot::Instance())
        root->ClearServices();
}
} // namespace Pourwell

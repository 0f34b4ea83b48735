/*
 * Keeps one component alive across scenes and drives its managers. A reference held in EngineState
 * marks the live root. Both EnsureInitialized and OnCreate lead to InitializeIfNeeded, whose flag
 * lets whichever comes first do the work.
 */
#include "app/root/game_composition_root.h"

#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
Ref<GameCompositionRoot>& LiveRoot()
{
    return EngineState<Ref<GameCompositionRoot>>();
}
} // namespace

GameCompositionRoot& GameCompositionRoot::EnsureInitialized()
{
    if (!LiveRoot())
    {
        SceneObject& object = SceneObject::Create(RootName);
        object.KeepAcrossScenes();
        // If adding the component has already run OnCreate, this second call finds the flag set
        // and returns.
        object.Add<GameCompositionRoot>().InitializeIfNeeded();
    }
    return *LiveRoot();
}

Ref<GameCompositionRoot> GameCompositionRoot::Instance()
{
    return LiveRoot();
}

void GameCompositionRoot::ClearServices()
{
    for (Manager* manager : Managers())
        manager->Clear();
}

void GameCompositionRoot::OnCreate()
{
    // A second copy destroys its object, so the managers of the live root stay in use.
    if (LiveRoot() && LiveRoot().Get() != this)
        Object().Destroy();
    else
        InitializeIfNeeded();
}

void GameCompositionRoot::OnUpdate()
{
    _time.Tick(Time::Delta());
}

void GameCompositionRoot::InitializeIfNeeded()
{
    // The flag is set before the managers start, so a manager that asks for the root meanwhile
    // cannot start them twice.
    if (std::exchange(_initialized, true))
        return;
    // Registered first, so that each manager can reach the others while it initialises.
    LiveRoot() = this;
    Object().KeepAcrossScenes();
    for (Manager* manager : Managers())
        manager->Initialize();
}

std::vector<Manager*> GameCompositionRoot::Managers()
{
    return {&_pool, &_resource, &_screen, &_ui, &_sound, &_input, &_time};
}
} // namespace Pourwell

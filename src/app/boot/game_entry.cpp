#include "app/boot/game_entry.h"

#include "engine/scene/scenes.h"

namespace Pourwell
{
void StartGame()
{
    Scenes::Register("FirstScene", [](Scene&) {});
    Scenes::Load("FirstScene");
}
} // namespace Pourwell

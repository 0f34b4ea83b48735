#include "lobby/ui_lobby_scene.h"
#include "ui/reward_fly/reward_fly_layer.h"

namespace Pourwell::Lobby
{
/// One entry for each popup, gain and animation of a feature. Their order here does not matter.
LobbyPresentations UI_LobbyScene::Presentations()
{
    LobbyPresentations presentations;
    presentations.flights.emplace_back(RewardFlyLayer::IsFlying);
    return presentations;
}
} // namespace Pourwell::Lobby

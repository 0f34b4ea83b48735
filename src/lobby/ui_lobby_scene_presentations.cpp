#include "account/ui/review_prompt_popup.h"
#include "app/root/game_services.h"
#include "app/stage/last_stage_notice_repository.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "lobby/ui_lobby_scene.h"
#include "ui/reward_fly/reward_fly_layer.h"

namespace Pourwell::Lobby
{
namespace
{
bool TryOpenLastStageNotice(LobbyStageSelection& stages)
{
    const std::optional<int> clearedLevel = Game::LastStageNoticeRepository::TryGetPendingLevel();
    Game::LastStageNoticeRepository::Clear();
    if (!clearedLevel || !stages.IsLastStage(*clearedLevel))
        return false;

    const auto popup = GameServices::UI().OpenPopup<Game::LastStageNoticePopup>();
    if (popup)
        popup->Set();
    return static_cast<bool>(popup);
}
} // namespace

/// One entry for each popup, gain and animation of a feature. Their order here does not matter.
LobbyPresentations UI_LobbyScene::Presentations()
{
    LobbyPresentations presentations;
    presentations.sync = SyncLiveEvents;
    presentations.flights.emplace_back(RewardFlyLayer::IsFlying);
    presentations.popups[LobbyEntryPopup::LastStageNotice] = [this] { return TryOpenLastStageNotice(_stages); };
    presentations.popups[LobbyEntryPopup::ReviewPrompt] = Account::ReviewPromptPopup::TryAutoOpen;
    return presentations;
}
} // namespace Pourwell::Lobby

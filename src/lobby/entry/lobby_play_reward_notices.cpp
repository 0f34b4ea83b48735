/*
 * Runs one check whenever a play reward is granted or the game resumes, both hooked up on
 * creation, and asks the presenter for the next notice if it passes.
 */
#include "lobby/entry/lobby_play_reward_notices.h"

#include "app/game_events.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "lobby/entry/lobby_entry_router.h"
#include "store/play_rewards/play_reward_runtime.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"

namespace Pourwell::Lobby
{
LobbyPlayRewardNotices::LobbyPlayRewardNotices(LobbyEntryRouter& router) : _router(router) {}

void LobbyPlayRewardNotices::OnCreate()
{
    constexpr auto Show = &LobbyPlayRewardNotices::TryShowPlayRewardNotice;
    Guarded(
        "[UI_LobbyScene] Play reward subscription failed",
        [&] { Store::PlayRewardRuntime::Service().Granted.Add(this, Show); }, LogLevel::Warning);
    GameEvents::OnGameResume.Add(this, Show);
}

void LobbyPlayRewardNotices::TryShowPlayRewardNotice() const
{
    // A failed condition drops the attempt without queueing anything here, so the next grant or
    // resume is what tries again.
    if (IsActiveAndEnabled() && !_router->IsPresentingEntry() && LobbyEntryRouter::HasEnteredLobby() &&
        !GameServices::UI().UIOpened())
        Store::PlayRewardNoticePresenter::TryShowNext();
}
} // namespace Pourwell::Lobby

#pragma once

#include "app/dev_action_result.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// What the developer menu, and the journeys, can do to the running stage.
class StageDevActions final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// With whether the UI is hidden now.
    Event<bool> UiHiddenChanged;

    float RemainingSeconds() const;
    /// "2/3" on a stage of several boards.
    std::optional<std::string> DeepBoardProgress() const;
    /// 0 and -1 on a stage of one board.
    int DeepBoardCount() const;
    int DeepBoardIndex() const;
    bool CanSkipDeepBoard() const;
    bool CanJumpToDeepBoard() const { return CanSkipDeepBoard(); }

    DevActionResult RequestForceClear();
    /// While an item's grains are in the air, once they have landed.
    DevActionResult RequestForceFail();
    DevActionResult SkipDeepBoard();
    DevActionResult JumpToDeepBoard(int boardIndex);
    DevActionResult ChangeTime(float deltaSeconds);
    DevActionResult ChangeUiHidden(bool hidden);
    void RefreshAdsRemoved(bool removed);

private:
    void OnUpdate() override;
    /// A shovel or a vacuum holds the timer while its grains fly: an end then would send them back to their frame.
    bool IsItemAtWork() const;
    bool IsDeep() const { return _stage.DeepRun.Level().IsDeep(); }
    /// A refusal, unless there is a session that has not ended.
    std::optional<DevActionResult> RefuseUnlessLive(const char* endedMessage) const;
    void ShowBanner(bool show);

    /// The session that is to fail once its item's grains have landed.
    const Core::GameSession* _failAfterItem = nullptr;
};
} // namespace Pourwell::Game

#pragma once

#include "app/dev_action_result.h"
#include "base/enum.h"
#include "engine/tasks/task.h"
#include "levels/sources/stage_ab_session.h"
#include "simulation/items/diru_item_type.h"

#include <optional>
#include <string>

namespace Pourwell
{
/// Whether the current level has a B variant of the stage A/B test.
POURWELL_ENUM(StageAbTargetStatus, Listed, Unlisted, ManifestUnavailable, ManifestMalformed);

/// What the stage tab can do to the stage source of the scene: the test stages, their package and the A/B override.
class IStageSourceDevActions
{
public:
    virtual ~IStageSourceDevActions() = default;

    virtual bool IsTestStageMode() const = 0;
    virtual std::string ProductionStageVersion() const = 0;
    virtual const Core::StageAbSnapshot& StageAb() const = 0;
    virtual bool CanOverrideStageAb() const = 0;
    virtual StageAbTargetStatus CurrentStageAbTarget() const = 0;

    virtual Task<DevActionResult> RefreshAndStartTestAsync() = 0;
    virtual DevActionResult ReturnToProduction() = 0;
    virtual DevActionResult ChangeStageAbOverride(Core::StageAbOverrideMode mode) = 0;
};

/// Everything that the developer menu reads and changes in the scene that opened it: the lobby answers the stage's
/// questions with refusals, the game scene from its running stage.
class IDevMenuActions
{
public:
    virtual ~IDevMenuActions() = default;

    virtual IStageSourceDevActions& StageSource() = 0;
    virtual int CurrentLevel() const = 0;
    virtual float RemainingSeconds() const = 0;
    virtual int Gold() const = 0;
    virtual int Heart() const = 0;
    virtual int MaxHeart() const = 0;
    virtual bool AdsRemoved() const = 0;
    virtual bool UiHidden() const = 0;
    virtual bool HasActiveGameSession() const = 0;
    virtual bool CanHideUi() const = 0;
    virtual int GetItemCount(Core::DiruItemType item) const = 0;
    virtual DevActionResult MoveToLevel(int level) = 0;
    virtual DevActionResult RestartLevel() = 0;
    virtual DevActionResult RequestForceClear() = 0;
    virtual DevActionResult RequestForceFail() = 0;
    virtual std::optional<std::string> DeepBoardProgress() const = 0;
    virtual int DeepBoardCount() const = 0;
    virtual int DeepBoardIndex() const = 0;
    virtual bool CanSkipDeepBoard() const = 0;
    virtual DevActionResult SkipDeepBoard() = 0;
    virtual bool CanJumpToDeepBoard() const = 0;
    virtual DevActionResult JumpToDeepBoard(int boardIndex) = 0;
    virtual DevActionResult ChangeTime(int deltaSeconds) = 0;
    virtual DevActionResult SetGold(int value) = 0;
    virtual DevActionResult SetHeart(int value) = 0;
    virtual DevActionResult SetItemCount(Core::DiruItemType item, int value) = 0;
    virtual DevActionResult ChangeAdsRemoved(bool removed) = 0;
    virtual DevActionResult ChangeUiHidden(bool hidden) = 0;
};
} // namespace Pourwell

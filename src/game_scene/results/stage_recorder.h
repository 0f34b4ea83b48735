#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Tells everything that keeps progress how the stage went: the player record, the profile and the live events. Each
/// record has its own guard, so that none of them can stop the stage or another record.
class StageRecorder final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// Returns whether the streak competition took it as a win.
    bool RecordClear();
    /// The live events lose nothing yet, as the player may still continue.
    void RecordFail();
    void RecordContinue();
    /// The stage is being left in the middle of play.
    void RecordAbandonment();
    /// The stage is being left without a clear.
    void ReportStageEnd();

private:
    bool KeepsProgress() const;
    void RecordProfileWin() const;
    void RecordProfileLoss() const;
    void RecordClearLevel() const;
    void RecordClearAchievements() const;
    void RecordClearStats(int firstTryWinsBefore, int clearLevelBefore) const;
};
} // namespace Pourwell::Game

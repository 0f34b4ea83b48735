#pragma once

#include "app/stage/stage_policies.h"
#include "app/stage/stage_stakes.h"
#include "engine/scene/component.h"

namespace Pourwell::Game
{
/// The stage that is being played, as screens see and drive it. PourwellCompositionRoot is its one implementation;
/// without a root the questions have fixed answers.
class RunningStage : public Component
{
public:
    static bool IsGameStarted();
    /// True without a root.
    static bool ConsumesHeart();
    /// Whether leaving the run now loses a heart: its first touch took one. Not so for a run begun while hearts were
    /// unlimited, even once they are no longer. True without a root.
    static bool HeartAtStake();
    static int CurrentLevelIndex();
    static const StageStakes& Stakes() { return StageStakes::Current(); }

    /// Restarts the game scene with a level of the current source.
    static void ReloadForLevel(int levelIndex);
    static void ReloadForLevel(StageReloadTarget target);
    static void ExitToMenu();
    static void RecordAbandonmentIfNeeded();
    static void ReportStageEndIfNeeded();

    /// Stops the board for good, when the player gives up, and counts the stage as lost.
    static void FreezeForAbandon();
    /// Gives a failed stage more time. False if it cannot go on.
    static bool ResumeAfterContinue();

protected:
    struct Facts
    {
        int levelIndex = 0;
        bool isStarted = false;
        bool consumesHeart = true;
        bool heartSpent = true;
        Core::StageSourceKind source = Core::StageSourceKind::Production;
    };

    static Ref<RunningStage>& Live();

    virtual Facts ReadFacts() const = 0;
    virtual void RecordAbandonment() = 0;
    virtual void ReportStageEnd() = 0;
    virtual void Freeze() = 0;
    virtual bool Resume() = 0;

private:
    static Facts CurrentFacts();
};
} // namespace Pourwell::Game

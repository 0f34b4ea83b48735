#pragma once

#include "game_scene/ui/running_stage.h"

namespace Pourwell::Game
{
class StageScope;

/// Runs one stage in the game scene. It builds the stage scope and its collaborators, and steps the session once a
/// frame. Every retry and every next level has a new scene and a new root.
class PourwellCompositionRoot final : public RunningStage
{
public:
    static constexpr const char* RootName = "@PourwellRoot";

    /// The scene's root; the first call builds the stage.
    static PourwellCompositionRoot& EnsureView(Scene& scene);
    /// Empty without a root, and when its stage could not be built.
    static Ref<StageScope> Stage();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Facts ReadFacts() const override;
    void RecordAbandonment() override;
    void ReportStageEnd() override;
    void Freeze() override;
    bool Resume() override;

    void Build();
    void DiscardStage();
    void RefreshOnlineBlock();
    void MarkInterruptedRun() const;
    Task<> ExitToMenuAfterIncomingTransitionAsync(std::stop_token cancel);

    Ref<StageScope> _stage;
    bool _lastTimerFrozen = false;
};
} // namespace Pourwell::Game

#pragma once

#include "app/dev/dev_menu_access.h"
#include "app/dev/dev_menu_actions.h"
#include "ui/dev/dev_tab_builder.h"

#include <memory>

namespace Pourwell
{
/// The first tab: the level, the jump, the stage source and its A/B group, and the running stage's board, result and
/// timer.
class StageDevTab final : public IDevTabPresenter
{
public:
    StageDevTab(IDevMenuActions& actions, DevMenuRuntimeState& state, DevStatus status,
                std::function<void()> closePopup);

    ~StageDevTab() override { *_self = nullptr; }

    void Build(IDevTabBuilder& builder) override;

private:
    void BuildCurrentState(IDevTabBuilder& builder);
    void BuildLevelJump(IDevTabBuilder& builder);
    void BuildRemoteStages(IDevTabBuilder& builder);
    void BuildStageAb(IDevTabBuilder& builder);
    void BuildRunningStage(IDevTabBuilder& builder);

    /// Closes the popup when the command succeeds, and tells why when it does not.
    void Navigate(const DevActionResult& result);
    void Report(const DevActionResult& result) const;
    DevButtonItem CloseThen(std::string label, std::function<DevActionResult()> command);
    void ApplyTimeStep(int seconds);
    void StartRefresh();
    /// The tab may be gone when the download ends: the popup was closed or bound again.
    static Task<> RefreshAndStart(std::shared_ptr<StageDevTab*> self);

    IDevMenuActions& _actions;
    DevMenuRuntimeState& _state;
    DevStatus _status;
    std::function<void()> _closePopup;
    bool _sourceSwitchBusy = false;
    std::shared_ptr<StageDevTab*> _self = std::make_shared<StageDevTab*>(this);
};
} // namespace Pourwell

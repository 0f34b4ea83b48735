#pragma once

#include "events/arena/arena_dev_actions.h"
#include "events/arena/arena_runtime.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::Arena
{
/// The arena's rows in the developer menu: the unlock and stage switches, joining and playing, medals, rounds, its
/// own clock, the bots, the claim and the save. Every report begins with the arena's name.
class ArenaDevSection final : public FeatureDevSection<ArenaDevActions>
{
public:
    ArenaDevSection(DevStatus status, std::function<void()> closePopup);

    void Build(IDevTabBuilder& builder) override;

private:
    void Report(const std::string& message, bool ok);
    void YesOrNo(const std::function<bool(const ArenaDevActions&)>& command, const std::string& label);
    void Told(const ArenaCommandResult& result, const std::string& label);
    void Toggle(bool ArenaDevSwitches::* flag, const char* name, bool on);
    void StartStage();
    std::string StateText();
    std::string ScheduleText();
};
} // namespace Pourwell::Arena

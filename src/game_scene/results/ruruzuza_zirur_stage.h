#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Plays the stage for the experience ladder, if that was open when the stage was built.
class RuruzuzaZirurStage final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    void RecordClear() const;
    /// The streak is lost later, unless RecordContinue follows.
    void RecordFail() const;
    void RecordContinue() const;

private:
    void OnCreate() override;
    void Record(std::string_view failure, const std::function<void(std::int64_t runToken)>& record) const;
};
} // namespace Pourwell::Game

#pragma once

#include "game_scene/root/stage_scope.h"
#include "game_scene/tutorials/diru_gimmick_tutorial_service.h"

namespace Pourwell::Game
{
class GimmickTutorialPopup;

/// Explains the new gimmicks of a board, one after the other in one popup. What goes wrong is logged and ends the walk.
class GimmickTutorial final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// A walk that had begun is over.
    Event<> Ended;

    /// False when there is nothing to explain.
    bool TryBegin(const Core::LevelData& level);
    bool IsActive() const { return _coordinator && _coordinator->Step() != DiruGimmickTutorialStep::Inactive; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Reads the pictures of the tutorials that the board will show, so that opening them does not.
    void ReadPicturesAhead(const BoardScope& board) const;

    bool TryOpenPopup();
    bool TryShowCurrentRule(std::string_view missingContentError);
    void OnConfirmed();
    void CloseAndAbort();

    Store::PlayerDataDiruGimmickTutorialProgressRepository _progress;
    std::optional<DiruGimmickTutorialCoordinator> _coordinator;
    Ref<GimmickTutorialPopup> _popup;
};
} // namespace Pourwell::Game

/*
 * Shows a board's pending gimmick rules in one popup, where a confirmation records the current
 * rule and brings up the next. Pictures are requested when the board is built, ahead of the popup.
 * CloseAndAbort is the common way out, but Ended is raised just from OnConfirmed: a walk that
 * fails to open is reported by TryBegin's false instead.
 */
#include "game_scene/tutorials/gimmick_tutorial.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/system/resources.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/ui/popups/notice_popups.h"

namespace Pourwell::Game
{
void GimmickTutorial::OnCreate()
{
    Guarded("[PourwellCompositionRoot] 기믹 튜토리얼 설정이 올바르지 않다", [this] {
        using Config = DiruGimmickTutorialConfigSO;
        // The service's constructor throws on bad rules before the coordinator is created. The
        // coordinator then stays empty, and TryBegin answers false.
        if (const std::optional<Config> config = Resources::LoadSettings<Config>(Config::ResourcePath))
            _coordinator.emplace(DiruGimmickTutorialService(config->rules), _progress);
        else
            Log::Error("[PourwellCompositionRoot] 기믹 튜토리얼 설정을 찾을 수 없다: Resources/{0}.",
                       Config::ResourcePath);
    });
    _stage.BoardBuilt.Add(this, &GimmickTutorial::ReadPicturesAhead);
}

void GimmickTutorial::OnDestroy()
{
    // The popup is not closed here, so it must not keep a handler that points to this object.
    if (_popup)
        _popup->Confirmed.Remove(this);
}

void GimmickTutorial::ReadPicturesAhead(const BoardScope& board) const
{
    if (!_coordinator || !board.Level)
        return;
    for (const DiruGimmickTutorialRule& rule : _coordinator->FindPending(*board.Level))
    {
        if (const SpritePtr picture = rule.TutorialImage())
            picture->texture->LoadAhead();
    }
}

bool GimmickTutorial::TryBegin(const Core::LevelData& level)
{
    // Starts as false and is set by the last step, so an exception on the way counts as not shown.
    bool isShown = false;
    Guarded("[PourwellCompositionRoot] 기믹 튜토리얼을 시작할 수 없다",
            [&] { isShown = _coordinator && _coordinator->TryBegin(level) && TryOpenPopup(); });
    // The coordinator may already hold pending rules and the popup may be open when a later step
    // fails. Without this, IsActive would stay true.
    if (!isShown)
        CloseAndAbort();
    return isShown;
}

bool GimmickTutorial::TryOpenPopup()
{
    bool isShown = false;
    Guarded("[PourwellCompositionRoot] 기믹 튜토리얼 팝업 표시 실패", [&] {
        _popup = GameServices::UI().OpenPopup<GimmickTutorialPopup>();
        if (!_popup)
            return Log::Error("[PourwellCompositionRoot] 기믹 튜토리얼 팝업을 열 수 없다.");
        _popup->Confirmed.Add(this, &GimmickTutorial::OnConfirmed);
        isShown = TryShowCurrentRule("[PourwellCompositionRoot] 기믹 튜토리얼 콘텐츠가 없다.");
    });
    return isShown;
}

bool GimmickTutorial::TryShowCurrentRule(std::string_view missingContentError)
{
    const DiruGimmickTutorialRule& rule = *_coordinator->CurrentRule();
    if (!rule.TutorialImage())
    {
        Log::Error(missingContentError);
        return false;
    }
    _popup->Set(rule);
    return true;
}

void GimmickTutorial::OnConfirmed()
{
    bool showsNext = false;
    Guarded("[PourwellCompositionRoot] 기믹 튜토리얼 진행 실패", [&] {
        // The order matters: TryShowCurrentRule dereferences the current rule, which is null once
        // the last one is confirmed.
        showsNext = _coordinator->ConfirmCurrent() &&
                    TryShowCurrentRule("[PourwellCompositionRoot] 다음 기믹 튜토리얼 콘텐츠가 없다.");
    });
    if (showsNext)
        return;
    // Comes before Ended, so that handlers already find this tutorial inactive and can begin
    // another.
    CloseAndAbort();
    Ended.Raise();
}

void GimmickTutorial::CloseAndAbort()
{
    // The member is emptied first, so a call that comes back here while the popup closes finds
    // nothing left to close.
    if (const Ref<GimmickTutorialPopup> popup = std::exchange(_popup, nullptr))
    {
        popup->Confirmed.Remove(this);
        Guarded("[PourwellCompositionRoot] 기믹 튜토리얼 팝업 종료 실패", [&] { popup->Close(); });
    }
    if (_coordinator)
        _coordinator->Abort();
}
} // namespace Pourwell::Game

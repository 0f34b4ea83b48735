/*
 * Builds the stage tab from top to bottom: current level, level jump, stage source, A/B group and,
 * only while a game session is active, the running stage's controls. A command's result takes one
 * of three paths: Navigate closes the popup on success and reports a failure, CloseThen closes
 * first and drops the answer, and Report leaves the popup open. The test stage download is a
 * coroutine that holds a shared cell with the tab's address, which the destructor sets to null, so
 * after its wait it can tell whether the tab still exists.
 */
#include "dev_menu/tabs/stage_dev_tab.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"

#include <cmath>

namespace Pourwell
{
namespace
{
/// The name of the remote-configuration service that feeds the A/B value.
constexpr const char* RemoteServiceName = "Remote Config";

std::string RemainingText(float seconds)
{
    // Rounding up keeps a started second on show: 59.2 becomes 60 and reads 01:00, and 00:00
    // appears only when no time is left. A negative time is held at zero. Minutes are not carried
    // into hours, so 3725 seconds reads 62:05.
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

std::string RemoteValueText(const Core::StageAbSnapshot& snapshot)
{
    return Format("{0} ({1}, {2})", snapshot.RemoteValue ? "true" : "false", snapshot.RemoteSource,
                  snapshot.FetchStatus);
}

std::string OverrideText(Core::StageAbOverrideMode mode)
{
    switch (mode)
    {
    case Core::StageAbOverrideMode::ForceA:
        return "A 강제";
    case Core::StageAbOverrideMode::ForceB:
        return "B 강제";
    case Core::StageAbOverrideMode::Remote:
        break;
    }
    // Remote leaves the switch and lands here, so whatever is not forced reads as following the
    // service.
    return RemoteServiceName;
}

std::string TargetText(StageAbTargetStatus status)
{
    switch (status)
    {
    case StageAbTargetStatus::Listed:
        return "대상 (B overlay)";
    case StageAbTargetStatus::Unlisted:
        return "비대상 (A fallback)";
    case StageAbTargetStatus::ManifestUnavailable:
        return "manifest 없음/읽기 실패 (A fallback)";
    case StageAbTargetStatus::ManifestMalformed:
        return "manifest 손상 (A fallback)";
    }
    return "적용 상태 없음";
}
} // namespace

StageDevTab::StageDevTab(IDevMenuActions& actions, DevMenuRuntimeState& state, DevStatus status,
                         std::function<void()> closePopup)
    : _actions(actions), _state(state), _status(std::move(status)), _closePopup(std::move(closePopup))
{
    // Tests the member, since the parameter has already been moved from. Navigate and CloseThen
    // call it without a check, so an empty function is refused here.
    if (!_closePopup)
        throw ArgumentError("closePopup");
}

void StageDevTab::Build(IDevTabBuilder& builder)
{
    BuildCurrentState(builder);
    BuildLevelJump(builder);
    BuildRemoteStages(builder);
    BuildStageAb(builder);
    // The session is tested only while building, so a session that starts or ends later adds or
    // removes these rows at the next build, not at a live refresh.
    if (_actions.HasActiveGameSession())
        BuildRunningStage(builder);
}

void StageDevTab::BuildCurrentState(IDevTabBuilder& builder)
{
    builder.Section("현재 상태");
    builder.Label("현재 레벨", Format("{0}", _actions.CurrentLevel()),
                  [this] { return Format("{0}", _actions.CurrentLevel()); });
    if (_actions.HasActiveGameSession())
        builder.Label("남은 시간", RemainingText(_actions.RemainingSeconds()),
                      [this] { return RemainingText(_actions.RemainingSeconds()); });
}

void StageDevTab::BuildLevelJump(IDevTabBuilder& builder)
{
    builder.Section("레벨 이동");
    // The level is read when a button is pressed, not when the row is built, so the step starts
    // from the level of that moment.
    builder.Buttons({{"이전 레벨", [this] { Navigate(_actions.MoveToLevel(_actions.CurrentLevel() - 1)); }},
                     {"다음 레벨", [this] { Navigate(_actions.MoveToLevel(_actions.CurrentLevel() + 1)); }}});
    // The start value is raised to at least 1 so that it lies within the field's own range.
    builder.IntField("레벨", "이동할 레벨 번호", std::max(1, _actions.CurrentLevel()), 1, MaxInt, 1,
                     [this](int level) { Navigate(_actions.MoveToLevel(level)); });
}

void StageDevTab::BuildRemoteStages(IDevTabBuilder& builder)
{
    IStageSourceDevActions& source = _actions.StageSource();
    builder.Section("원격 스테이지");
    // These two labels get no callback, so they keep the text they had when the page was built.
    builder.Label("현재 소스", source.IsTestStageMode() ? "테스트 스테이지" : "일반 스테이지");
    builder.Label("운영 S3 버전", source.ProductionStageVersion());
}

void StageDevTab::BuildStageAb(IDevTabBuilder& builder)
{
    IStageSourceDevActions& source = _actions.StageSource();
    builder.Section("스테이지 A/B");
    // The callbacks refer to the stage source itself, not to the local reference, so they stay
    // valid after this method returns for as long as that object lives.
    builder.Label("Remote Config", RemoteValueText(source.StageAb()),
                  [&source] { return RemoteValueText(source.StageAb()); });
    builder.Label("실제 적용군", std::string(EnumName(source.StageAb().EffectiveVariant)),
                  [&source] { return std::string(EnumName(source.StageAb().EffectiveVariant)); });
    builder.Label("Override", OverrideText(source.StageAb().OverrideMode),
                  [&source] { return OverrideText(source.StageAb().OverrideMode); });
    builder.Label("현재 레벨 B 대상", TargetText(source.CurrentStageAbTarget()),
                  [&source] { return TargetText(source.CurrentStageAbTarget()); });
    if (!source.CanOverrideStageAb())
        builder.Label("Override 변경", "릴리즈 빌드에서는 변경 불가");
    else
    {
        using Core::StageAbOverrideMode;
        // Makes a separate callback for each mode. The mode is copied into it, because the
        // parameter is gone when the button is pressed.
        const auto change = [this, &source](StageAbOverrideMode mode) {
            return [this, &source, mode] { Navigate(source.ChangeStageAbOverride(mode)); };
        };
        builder.Buttons({{Format("{0} 따라가기", RemoteServiceName), change(StageAbOverrideMode::Remote)},
                         {"A 강제", change(StageAbOverrideMode::ForceA)},
                         {"B 강제", change(StageAbOverrideMode::ForceB)}});
    }
    if (source.IsTestStageMode())
        builder.Buttons({{"최신 테스트 다시 받기", [this] { StartRefresh(); }},
                         {"일반 스테이지로 복귀", [this, &source] { Navigate(source.ReturnToProduction()); }}});
    else
        builder.Buttons({{"테스트 스테이지 시작", [this] { StartRefresh(); }}});
}

void StageDevTab::BuildRunningStage(IDevTabBuilder& builder)
{
    builder.Buttons({{"현재 레벨 재시작", [this] { Navigate(_actions.RestartLevel()); }}});
    builder.Section("심층 스테이지");
    builder.Label("보드 진행", _actions.DeepBoardProgress().value_or("해당 없음"),
                  [this] { return _actions.DeepBoardProgress().value_or("해당 없음"); });
    // Whether a skip is possible is read once, at build time, while the progress label above asks
    // again at each refresh.
    builder.Buttons(_actions.CanSkipDeepBoard(), "마지막 보드면 스테이지 클리어",
                    {CloseThen("다음 보드로", [this] { return _actions.SkipDeepBoard(); })});
    builder.Section("강제 종료");
    builder.Buttons({CloseThen("즉시 클리어", [this] { return _actions.RequestForceClear(); }),
                     CloseThen("즉시 실패", [this] { return _actions.RequestForceFail(); })});
    builder.Section("시간");
    // The field changes only the step; the clock moves when one of the two buttons below is
    // pressed. With a step of 30 they send -30 and +30. The step belongs to the menu state, so a
    // new tab built over the same state keeps it.
    builder.IntField("증감량(초)", "감소·추가할 시간", _state.TimeAdjustmentSeconds(), 1, 86400, 5,
                     [this](int seconds) { ApplyTimeStep(seconds); });
    builder.Buttons({{"시간 -", [this] { Report(_actions.ChangeTime(-_state.TimeAdjustmentSeconds())); }},
                     {"시간 +", [this] { Report(_actions.ChangeTime(_state.TimeAdjustmentSeconds())); }}});
}

void StageDevTab::Navigate(const DevActionResult& result)
{
    if (result.Succeeded)
        _closePopup();
    else
        Report(result);
}

void StageDevTab::Report(const DevActionResult& result) const
{
    ReportDevResult(_status, result.Succeeded, result.Message);
}

DevButtonItem StageDevTab::CloseThen(std::string label, std::function<DevActionResult()> command)
{
    return {std::move(label), [this, command = std::move(command)] {
                // The popup is gone when the command answers, so the answer is not shown.
                _closePopup();
                command();
            }};
}

void StageDevTab::ApplyTimeStep(int seconds)
{
    if (!_status)
        return;
    if (_state.TrySetTimeAdjustment(seconds))
        _status(DevStatusKind::Done, Format("시간 증감량을 {0}초로 변경했습니다", seconds));
    else
        _status(DevStatusKind::Warn, "증감량은 1초 이상이어야 합니다");
}

void StageDevTab::StartRefresh()
{
    // A press while a download is running is dropped. The flag belongs to this tab object, so a
    // newly made tab starts with it cleared.
    if (_sourceSwitchBusy)
        return;
    RefreshAndStart(_self);
}

// Static, and given the cell by value, so that the coroutine's frame keeps the cell alive itself
// and does not depend on a tab that may be destroyed during the wait.
Task<> StageDevTab::RefreshAndStart(std::shared_ptr<StageDevTab*> self)
{
    StageDevTab* tab = *self;
    tab->_sourceSwitchBusy = true;
    if (tab->_status)
        tab->_status(DevStatusKind::Warn, "TestStage.zip 다운로드 중");
    DevActionResult result;
    try
    {
        result = co_await tab->_actions.StageSource().RefreshAndStartTestAsync();
    }
    catch (const std::exception& error)
    {
        // An exception becomes a failed result, so that both outcomes go on to the same steps
        // below and the busy flag is cleared either way. An error without a text gets a general
        // message.
        const std::string message = error.what();
        result = DevActionResult::Fail(message.empty() ? "테스트 스테이지를 시작하지 못했습니다" : message);
    }
    // The pointer taken before the wait may be stale, so the cell is read again. Null means that
    // the tab's destructor has run: the result is dropped and no member is touched.
    tab = *self;
    if (!tab)
        co_return;
    // Cleared before Navigate, because a success closes the popup there and the tab is not touched
    // afterwards.
    tab->_sourceSwitchBusy = false;
    tab->Navigate(result);
}
} // namespace Pourwell

/*
 * Fills the leaderboard's section of the developer menu with buttons and two status lines. A
 * button runs one of the LeaderboardDevActions, mostly through Guard, and reports the outcome in
 * the menu. Messages that show state call StateText or ScheduleText after the action, and both
 * take a fresh snapshot, so they show its effect.
 */
#include "events/leaderboard/ui/leaderboard_dev_section.h"

#include "base/format.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"

namespace Pourwell::Leaderboard
{
// The base gets the prefix and the log function for failures; openTab stays here and may be empty.
LeaderboardDevSection::LeaderboardDevSection(DevStatus status, std::function<void()> closePopup,
                                             std::function<bool()> openTab)
    : DevSectionBase(std::move(status), std::move(closePopup),
                     {.failurePrefix = "실패: ",
                      .log = [](const std::exception& error) { Log::Error("[LeaderboardDev] {0}", error); }}),
      _openTab(std::move(openTab))
{
}

void LeaderboardDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("리더보드");
    builder.Buttons("해금·참가",
                    {{"해금 (ClearLevel 맞춤)",
                      [this] {
                          // An empty result from Guard ends the handler with no message of
                          // success; the other guarded buttons follow the same pattern. The level
                          // needed is read from a snapshot taken after the unlock.
                          if (const auto raised = Guard(LeaderboardDevActions::Unlock))
                              ToldUnlock(*raised, LeaderboardDevActions::Snapshot().UnlockClearLevel);
                      }},
                     {"Join (인포 닫은 상태로)", [this] { Cmd(LeaderboardDevActions::Join, "Join"); }},
                     {"가이드 플래그 리셋",
                      [this] {
                          // Two answers in one: the optional tells whether the call went through,
                          // and the bool inside it whether the flag had been set. Testing wasSet
                          // alone would not tell a reset from a flag that was already clear.
                          if (const auto wasSet = Guard(LeaderboardDevActions::ResetGuide))
                              Done(*wasSet ? "다음 로비 진입에서 인포 팝업이 다시 뜹니다" : "이미 리셋 상태");
                      }},
                     {"세이브 초기화", [this] {
                          if (Guard(LeaderboardDevActions::ResetSave))
                              Done("NotJoined로 초기화");
                      }}});
    std::vector<DevButtonItem> scores;
    // Each button captures its own copy of points, so the label "+5" and the 5 that is added
    // belong together.
    for (const int points : {1, 5, 20})
        scores.emplace_back(Format("+{0}", points), [this, points] {
            if (Guard([points] { return LeaderboardDevActions::AddScore(points); }))
                Done(Format("점수 +{0} → {1}", points, StateText()));
        });
    builder.Buttons("점수", std::move(scores));
    // The buttons below capture this helper by copy, since it is a local of Build and they are
    // pressed after Build has returned. The message reads the offset back from the runtime instead
    // of repeating the step, so it shows the total: 86400 seconds appear as 24h.
    const auto shift = [this](std::int64_t seconds) {
        if (Run([seconds] { LeaderboardDevActions::ShiftClock(seconds); }))
            Done(Format("오프셋 {0}h → {1}", LeaderboardRuntime::DevClockOffsetSeconds() / 3600, ScheduleText()));
    };
    builder.Buttons("시각 (Leaderboard 전용 오프셋)", {{"+1일", [shift] { shift(86400); }},
                                                       {"+7일", [shift] { shift(604800); }},
                                                       {"강제 결산",
                                                        [this] {
                                                            if (Guard(LeaderboardDevActions::ForceSettle))
                                                                Done("결산 → " + StateText());
                                                        }},
                                                       {"오프셋 초기화", [this] {
                                                            LeaderboardDevActions::ResetClock();
                                                            Done("오프셋 0");
                                                        }}});
    builder.Buttons("봇·보상", {{"봇 재생성",
                                 [this] {
                                     if (Guard(LeaderboardDevActions::RegenerateBots))
                                         Done("봇 9명 재생성");
                                 }},
                                {"Claim", [this] { Cmd(LeaderboardDevActions::Claim, "Claim"); }}});
    // The button exists only when there is an opener, which is why OpenTab calls it without a
    // check.
    if (_openTab)
        builder.Buttons("패널", {{"리더보드 탭 열기", [this] { OpenTab(); }}});
    // Each label gets its text as of now and also the function that makes it. Both functions are
    // static, so they need no live section.
    builder.Label("상태", StateText(), StateText);
    builder.Label("남은시간·오프셋", ScheduleText(), ScheduleText);
}

void LeaderboardDevSection::Cmd(const std::function<LeaderboardCommandResult()>& command, const std::string& label)
{
    // Three endings: Guard gives nothing and the method stops, the command declines and its
    // failure is shown, or it succeeds. The success line is built from the snapshot that came with
    // the result, not from a new one.
    const auto result = Guard(command);
    if (!result)
        return;
    if (!result->Succeeded)
        return Refused(result->Failure);
    Done(Format("{0} → {1} · 점수 {2} · #{3}", label, result->Snapshot.State, result->Snapshot.MyWeeklyScore,
                result->Snapshot.MyWeeklyRank));
}

void LeaderboardDevSection::OpenTab()
{
    // The popup closes before the tab is asked for, so it is gone even when there turns out to be
    // no lobby and the failure is reported.
    ClosePopup();
    if (!_openTab())
        Fail("로비 씬이 아닙니다");
}

std::string LeaderboardDevSection::StateText()
{
    const auto snapshot = TryGet(LeaderboardDevActions::Snapshot);
    if (!snapshot)
        return DevMissingValue;
    // Rank, gold and carried score of a settlement appear only while a result is pending, and the
    // lock note only while the feature is locked. Otherwise both are empty strings, so the format
    // below takes the same seven values in every state.
    const std::string settlement =
        snapshot->State == LeaderboardState::ResultPending
            ? Format(" · 결산 #{0} {1}G · 이월 {2}", snapshot->LastRank, snapshot->PendingGold, snapshot->CarriedScore)
            : std::string();
    const std::string lock =
        snapshot->IsUnlocked ? std::string() : Format(" · 잠김(ClearLevel<{0})", snapshot->UnlockClearLevel);
    return Format("{0} · 점수 {1} · #{2} · World Lv{3} #{4}{5}{6}", snapshot->State, snapshot->MyWeeklyScore,
                  snapshot->MyWeeklyRank, snapshot->MyWorldLevel, snapshot->MyWorldRank, settlement, lock);
}

std::string LeaderboardDevSection::ScheduleText()
{
    const auto snapshot = TryGet(LeaderboardDevActions::Snapshot);
    if (!snapshot)
        return DevMissingValue;
    // Uses the panel presenter's formatting, so the remaining time reads the same way as wherever
    // else that function is used.
    return Format("{0} · 오프셋 {1}h", LeaderboardPanelPresenter::FormatRemain(snapshot->RemainingSeconds),
                  LeaderboardRuntime::DevClockOffsetSeconds() / 3600);
}
} // namespace Pourwell::Leaderboard

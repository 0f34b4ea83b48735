/*
 * Fills a developer tab with buttons that drive the race's dev actions and with labels that show
 * its state, schedule and clock offset. Buttons go through the base section's helpers, which run
 * an action and report its outcome; Cmd does the same for commands that return a snapshot. The
 * text methods read the state afresh at each call, so they serve both as live labels and as the
 * messages after a change of the clock.
 */
#include "events/otter_race/ui/otter_race_dev_section.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_lobby_icon.h"

namespace Pourwell::OtterRace
{
// The base gets the factory of the dev actions, not an instance, along with what refreshes the
// lobby icon. Only the panel opener is kept here.
OtterRaceDevSection::OtterRaceDevSection(DevStatus status, std::function<void()> closePopup,
                                         std::function<void()> openPanel)
    : FeatureDevSection(std::move(status), std::move(closePopup),
                        IconRefreshing(OtterRaceLobbyIcon::RefreshActive, "OtterRaceDev"),
                        OtterRaceRuntime::CreateDevActions),
      _openPanel(std::move(openPanel))
{
}

void OtterRaceDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("수달 레이스");
    builder.Buttons(
        "해금·진행",
        {UnlockButton(),
         {"이번 사이클 초기화",
          [this] {
              RunReported([](auto& dev) { dev.ResetCycle(); }, "다음 동기화에서 새 사이클로 리셋 (미수령 보상은 이월)");
          }},
         {"튜토리얼 다시 보기",
          [this] { RunReported([](auto& dev) { dev.ResetGuide(); }, "다음 아이콘 탭에서 튜토리얼이 다시 뜹니다"); }}});
    builder.Buttons("레이스", {{"Start", [this] { Cmd([](auto& dev) { return dev.Start(); }, "Start"); }},
                               {"+1 클리어", [this] { Cmd([](auto& dev) { return dev.Win(); }, "클리어"); }},
                               {"실패", [this] { Cmd([](auto& dev) { return dev.Fail(); }, "실패"); }},
                               {"다시하기", [this] { Cmd([](auto& dev) { return dev.Retry(); }, "재도전"); }},
                               {"Claim", [this] { Cmd([](auto& dev) { return dev.Claim(); }, "수령"); }}});
    builder.Buttons("강제", {{"우승", [this] { RunReported([](auto& dev) { dev.ForceWon(); }, "우승 상태"); }},
                             {"패배", [this] { RunReported([](auto& dev) { dev.ForceLost(); }, "패배 상태"); }},
                             {"연출 기준 초기화", [this] {
                                  RunReported([](auto& dev) { dev.ClearPresented(); }, "다음 패널에서 0부터 이동");
                              }}});
    builder.Buttons("시각 (Otter 전용 오프셋)",
                    {{"+1일",
                      [this] {
                          // The report is built after the shift has succeeded, so it shows the new
                          // offset. RunReported wouldn't do here: its text is fixed before the
                          // action runs.
                          if (Run([this] { Dev().ShiftDays(1); }))
                              Done("오프셋 " + OffsetText());
                      }},
                     {"\u22121일",
                      [this] {
                          if (Run([this] { Dev().ShiftDays(-1); }))
                              Done("오프셋 " + OffsetText());
                      }},
                     {"다음 금요일",
                      [this] {
                          if (Run([this] { Dev().JumpToNextFriday(); }))
                              Done("다음 금요일 12:00 → " + ScheduleText());
                      }},
                     {"오프셋 초기화", [this] { RunReported([](auto& dev) { dev.ResetClock(); }, "오프셋 0"); }}});
    builder.IntField("승수 지정", "Racing에서만. 목표-1로 clamp", _targetWins, 0, 6, 1, [this](int wins) {
        _targetWins = Clamp(wins, 0, 6);
        // The report reads the wins back from the snapshot instead of echoing the request, so it
        // shows what was really stored if the action limits the number further.
        if (Run([this] { Dev().SetPlayerWins(_targetWins); }))
            Done(Format("승수 {0}", Dev().Snapshot().PlayerWins));
    });
    // Without an opener the button isn't offered, and this is what lets OpenPanel call _openPanel
    // without a test.
    if (_openPanel)
        builder.Buttons("패널", {{"패널 열기", [this] { OpenPanel(); }}});
    // Each of these labels gets its text for now and a function that produces it again, so the
    // getters have to cope with being called at any time, even when the race can't be read.
    builder.Label("상태", StateText(), [this] { return StateText(); });
    builder.Label("요일·남은시간", ScheduleText(), [this] { return ScheduleText(); });
    builder.Label("시각 오프셋", OffsetText(), [this] { return OffsetText(); });
}

// Reports the state after the command from the result's own snapshot, with no second read. The
// formatter captures label by reference, so it has to run before RunResult returns. Stages count
// from 0 and are shown from 1: stage 0 with 3 wins of 6 ends in "Stage 1 · 3/6".
void OtterRaceDevSection::Cmd(const std::function<OtterRaceCommandResult(OtterRaceDevActions&)>& command,
                              const std::string& label)
{
    RunResult(command, [&](const OtterRaceCommandResult& result) {
        const OtterRaceSnapshot& snapshot = result.Snapshot;
        return Format("{0} → {1} · Stage {2} · {3}/{4}", label, snapshot.State, snapshot.Stage + 1, snapshot.PlayerWins,
                      snapshot.TargetWins);
    });
}

// A locked race gets the message that asks to unlock it first, and the panel stays closed.
void OtterRaceDevSection::OpenPanel()
{
    OpenScreenOnceOpen([](auto& dev) { return dev.Snapshot(); },
                       [](const auto& snapshot) { return snapshot.IsUnlocked; },
                       "잠겨 있습니다 — 먼저 '해금'을 누르세요", [this](const auto&) { _openPanel(); });
}

std::string OtterRaceDevSection::StateText()
{
    // A failed read gives the placeholder text instead of an error, as the label may ask before
    // the service is ready.
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    std::vector<std::string> stages;
    for (const int stage : snapshot->ClaimableStages)
        stages.push_back(Format("{0}", stage));
    // The claim and lock parts carry their own leading separator, so when they are empty the line
    // ends cleanly after the rank.
    const std::string claim = snapshot->HasClaimableReward() ? " · 미수령 " + Join(stages, ",") : std::string();
    const std::string lock =
        snapshot->IsUnlocked ? std::string() : Format(" · 잠김(ClearLevel<{0})", Dev().UnlockClearLevel());
    return Format("{0} · Stage {1} · {2}/{3} · #{4}{5}{6}", snapshot->State, snapshot->Stage + 1, snapshot->PlayerWins,
                  snapshot->TargetWins, snapshot->PlayerRank(), claim, lock);
}

std::string OtterRaceDevSection::ScheduleText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    if (!snapshot->IsActive)
        return "비활성(월~목)";
    // A race already past its end counts as 0 seconds left. Hours are not split into days and odd
    // seconds are dropped: 93784 seconds read as 26h 03m.
    const std::int64_t seconds = std::max<std::int64_t>(0, snapshot->RemainingSeconds);
    return Format("활성 · 남은 {0}h {1:00}m", seconds / 3600, (seconds % 3600) / 60);
}

std::string OtterRaceDevSection::OffsetText()
{
    const auto offset = TryGet([this] { return Dev().ClockOffsetSeconds(); });
    if (!offset)
        return DevMissingValue;
    if (*offset == 0)
        return "0";
    // Only the plus has to be added, since a negative number brings its own sign. The offset is
    // shown in days with up to two decimals: 129600 seconds give +1.5 and -86400 give -1.
    return Format("{0}{1:0.##}일", *offset > 0 ? "+" : "", static_cast<double>(*offset) / 86400.0);
}
} // namespace Pourwell::OtterRace

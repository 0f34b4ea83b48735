/*
 * Fills the race's section of the developer menu with buttons, number fields and status rows.
 * Buttons go through the base section's helpers, which run an action on the dev actions and report
 * a text; commands that return a result are reported with the state they led to. The status rows
 * each take a fresh reading when asked for their text, so they hold nothing that could go stale.
 * The only state kept here is the two field values and the optional screen opener.
 */
#include "events/ded_ozava/ui/ded_ozava_dev_section.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"

namespace Pourwell::DedOzava
{
// The base gets the shared wiring: the status output, the popup closer, a wrapper that refreshes
// the lobby icon, and the factory of the dev actions. Only the screen opener is kept by this
// class.
DedOzavaDevSection::DedOzavaDevSection(DevStatus status, std::function<void()> closePopup,
                                       std::function<bool()> openScreen)
    : FeatureDevSection(std::move(status), std::move(closePopup),
                        IconRefreshing(DedOzavaLobbyIcon::RefreshActive, "DedOzavaDev"),
                        DedOzavaRuntime::CreateDevActions),
      _openScreen(std::move(openScreen))
{
}

void DedOzavaDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("빅 캐치");
    builder.Buttons(
        "해금·진행",
        {UnlockButton(),
         {"이번 사이클 초기화",
          [this] { RunReported([](auto& dev) { dev.ResetCycle(); }, "다음 동기화에서 새 사이클"); }},
         {"인트로·가이드 다시 보기",
          [this] { RunReported([](auto& dev) { dev.ResetIntroAndGuide(); }, "다음 로비 진입에서 인트로가 뜹니다"); }}});
    builder.Buttons(
        "시각 (Ded Ozava 전용 오프셋)",
        {{"활성으로 이동 (화 01:00)",
          [this] {
              // Two answers are folded together: an empty one ends the handler, while a value
              // tells whether the clock was moved. True reports the new schedule, false says that
              // the window was already active.
              const auto moved = Guard([this] { return Dev().JumpToActive(); });
              if (!moved)
                  return;
              Done(*moved ? "활성 구간으로 이동 · " + ScheduleText() : "이미 활성 구간입니다");
          }},
         {"활성 종료 1분 전", [this] { RunReported([](auto& dev) { dev.JumpToActiveEnd(); }, "목 00:00 1분 전"); }},
         {"+1시간", [this] { RunReported([](auto& dev) { dev.ShiftHours(1); }, "+1시간"); }},
         {"+1일", [this] { RunReported([](auto& dev) { dev.ShiftHours(24); }, "+1일"); }},
         {"오프셋 초기화", [this] { RunReported([](auto& dev) { dev.ResetClock(); }, "오프셋 0"); }}});
    // The clear button reads the fish field when it is pressed, both for the command and for its
    // label, so a number edited after the tab was built counts.
    builder.Buttons("라운드",
                    {{"Start", [this] { Result([](auto& dev) { return dev.StartRound(); }, "Start"); }},
                     {"클리어 (물고기 지정 수)",
                      [this] { Result([this](auto& dev) { return dev.AddFish(_fish); }, Format("+{0}마리", _fish)); }},
                     {"포기", [this] { Result([](auto& dev) { return dev.GiveUp(); }, "포기"); }}});
    // A forced win is a command with a result to show. A forced loss only prepares the opponent,
    // which reaches its target at the next synchronisation, so a fixed text is reported instead of
    // a state.
    builder.Buttons("강제", {{"승리", [this] { Result([](auto& dev) { return dev.ForceWin(); }, "승리"); }},
                             {"패배 (1초 뒤)", [this] {
                                  RunReported([](auto& dev) { dev.ForceLose(); }, "봇이 다음 동기화에서 목표 도달");
                              }}});
    // The value is clamped again on arrival, so _fish stays within 0 to 3 whatever the field
    // passes on.
    builder.IntField("클리어 물고기 수", "Dev 클리어 버튼이 넣을 마리 수", _fish, 0, 3, 1,
                     [this](int fish) { _fish = Clamp(fish, 0, 3); });
    // Each change refills the history at once. The percentage is handed over as a factor: 80
    // becomes 0.8, and 250 would first be clamped to 200 and become 2.0.
    builder.IntField("배속 이력 (%)", "판 주기 ÷ p50 50개를 이 값으로 채움. 사이클 첫 Start 전에만 반영", _pacePercent,
                     50, 200, 10, [this](int percent) {
                         _pacePercent = Clamp(percent, 50, 200);
                         RunReported([this](auto& dev) { dev.FillPace(static_cast<float>(_pacePercent) / 100.0f); },
                                     Format("배속 이력 {0}%로 채움", _pacePercent));
                     });
    // OpenScreen calls the opener without testing it, so the button exists only when one was
    // given.
    if (_openScreen)
        builder.Buttons("화면", {{"아이콘 탭과 같은 화면 열기", [this] { OpenScreen(); }}});
    // Each row gets its text now and a function that reads it again later.
    builder.Label("상태", StateText(), [this] { return StateText(); });
    builder.Label("물고기", FishText(), [this] { return FishText(); });
    builder.Label("남은 시간", ScheduleText(), [this] { return ScheduleText(); });
    builder.Label("시각 오프셋", OffsetText(), [this] { return OffsetText(); });
    builder.Label("배속", PaceText(), [this] { return PaceText(); });
}

// The text is put together in the callback, after the command has run, so StateText reads the
// state that the command left behind.
void DedOzavaDevSection::Result(const std::function<DedOzavaCommandResult(DedOzavaDevActions&)>& command,
                                const std::string& label)
{
    RunResult(command, [&](const auto&) { return label + " → " + StateText(); });
}

void DedOzavaDevSection::OpenScreen()
{
    // Being unlocked is the condition for calling the opener; the message covers the case with no
    // screen to open.
    OpenScreenOnceOpen([](auto& dev) { return dev.Snapshot(); },
                       [](const auto& snapshot) { return snapshot.IsUnlocked; },
                       "열 화면이 없습니다 — 해금·활성 구간을 확인하세요", [this](const auto&) { _openScreen(); });
}

std::string DedOzavaDevSection::StateText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    // The result and the lock are optional tails. An unlocked race in round 3 with two wins and no
    // result ends after "2승"; a locked one also names the clear level it needs.
    const std::string result = snapshot->PendingResult != DedOzavaRoundResult::None
                                   ? Format(" · 결과 {0}", snapshot->PendingResult)
                                   : std::string();
    const std::string lock =
        snapshot->IsUnlocked ? std::string() : Format(" · 잠김(ClearLevel<{0})", Dev().UnlockClearLevel());
    return Format("{0} · R{1} · {2}승{3}{4}", snapshot->State, snapshot->Round, snapshot->TotalWins, result, lock);
}

std::string DedOzavaDevSection::FishText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    return Format("나 {0} / 봇 {1} / 목표 {2} · 봇 {3}", snapshot->UserFish, snapshot->BotFish, snapshot->TargetFish,
                  snapshot->BotNickname);
}

std::string DedOzavaDevSection::ScheduleText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    const std::int64_t seconds = std::max<std::int64_t>(0, snapshot->RemainingSeconds);
    // RemainingSeconds counts to the end of an active window, or to the next start outside one, so
    // the wording follows IsActive. Leftover seconds are dropped: 3959 reads as 1h 05m.
    const char* format = snapshot->IsActive ? "활성 · 종료까지 {0}h {1:00}m" : "비활성 · 다음 시작까지 {0}h {1:00}m";
    return Format(format, seconds / 3600, (seconds % 3600) / 60);
}

std::string DedOzavaDevSection::OffsetText()
{
    const auto offset = TryGet([this] { return Dev().ClockOffsetSeconds(); });
    if (!offset)
        return DevMissingValue;
    if (*offset == 0)
        return "0";
    // Only the plus sign has to be added, as a negative number brings its own: 5400 reads +1.5 and
    // -5400 reads -1.5 hours.
    return Format("{0}{1:0.#}시간", *offset > 0 ? "+" : "", static_cast<double>(*offset) / 3600.0);
}

std::string DedOzavaDevSection::PaceText()
{
    const auto save = TryGet([this] { return Dev().Save(); });
    if (!save)
        return DevMissingValue;
    // A pace of 0 means that none is locked in yet; a locked one shows with two decimals, next to
    // the number of ratios in the history.
    const std::string pace = save->userPace > 0.0f ? Format("잠김 {0:0.00}", save->userPace) : std::string("미잠금");
    return Format("{0} · 이력 {1}개", pace, save->paceRatios.size());
}
} // namespace Pourwell::DedOzava

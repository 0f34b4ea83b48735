/*
 * Fills the arena's developer tab with switches, buttons and state labels that drive the running
 * arena. A button calls the service or the dev actions through Guard or Run, and YesOrNo, Told or
 * the button itself turns the answer into a message for Report. A successful Report also refreshes
 * the arena's lobby views, so changes made here should end in it. StateText and ScheduleText read
 * a new snapshot on each call, so a message built after a change shows its result.
 */
#include "events/arena/ui/arena_dev_section.h"

#include "app/feature/lobby_presence.h"
#include "base/format.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_lobby_presence.h"
#include "events/arena/ui/arena_lobby_scenery.h"
#include "events/arena/ui/arena_play_button_view.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Arena
{
namespace
{
constexpr const char* Prefix = "아레나: ";

std::string PendingItems(const ArenaSnapshot& snapshot)
{
    // Each item brings its own leading space, so the text can follow the gold directly and is
    // empty when there are no items.
    std::string items;
    for (const ItemGrant& grant : snapshot.PendingReward.Items)
        items += Format(" +{0}x{1}", grant.Item, grant.Count);
    return items;
}

/// After each change the lobby, when one is open, shows the arena's new state: its play button, the Arena's icon
/// and night sea, and the home stage under them.
void RefreshArenaUi()
{
    ArenaLobbyIcon::RefreshActive();
    ArenaLobbyBackground::RefreshActive();
    ArenaPlayButtonView::RefreshAll();
    // The lobby's callback may be empty, and calling an empty std::function would throw.
    if (const auto& refresh = Lobby::LobbyControls::Current().refreshPlayButton)
        refresh();
}
} // namespace

// The actions are given as a factory, not as a finished object, because Toggle makes the section
// forget them and new ones are then needed.
ArenaDevSection::ArenaDevSection(DevStatus status, std::function<void()> closePopup)
    : FeatureDevSection(
          std::move(status), std::move(closePopup),
          {.failurePrefix = Prefix, .log = [](const std::exception& error) { Log::Error("[ArenaDev] {0}", error); }},
          ArenaRuntime::CreateDevActions)
{
}

void ArenaDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("아레나");
    builder.Toggle(
        "강제 해금", "메인 완주 없이 해금", [] { return ArenaRuntime::Dev().DevForceUnlocked; },
        [this](bool on) { Toggle(&ArenaDevSwitches::DevForceUnlocked, "강제 해금 ", on); });
    builder.Toggle(
        "메인 스테이지를 루프로", "루프 CSV 없이 시험(메인 1~30, 원래 시간)",
        [] { return ArenaRuntime::Dev().DevUseMainStagesAsPool; },
        [this](bool on) { Toggle(&ArenaDevSwitches::DevUseMainStagesAsPool, "메인 풀 ", on); });
    // Service commands answer with a result and a reason, so they go to Told; dev actions answer
    // true or false, so they go to YesOrNo.
    builder.Buttons(
        "참가·판",
        {{"Join",
          [this] {
              if (const auto result = Guard([this] { return Dev().Service().Join(); }))
                  Told(*result, "Join");
          }},
         {"아레나 판 시작", [this] { StartStage(); }},
         {"루프 처음으로", [this] { YesOrNo([](const auto& dev) { return dev.SetLoopIndex(0); }, "loopIndex = 0"); }},
         {"바퀴 +1", [this] {
              // The lap is read when the button is pressed: from lap 3 it sets 4. If no snapshot
              // can be had, 1 is assumed and 2 is set.
              const int lap = TryGet([this] { return Dev().Service().Snapshot().Lap; }).value_or(1);
              YesOrNo([lap](const auto& dev) { return dev.SetLap(lap + 1); }, "바퀴 +1");
          }}});
    builder.Buttons(
        "메달·라운드",
        {{"+1", [this] { YesOrNo([](const auto& dev) { return dev.AddMedals(1); }, "메달 +1"); }},
         {"+10", [this] { YesOrNo([](const auto& dev) { return dev.AddMedals(10); }, "메달 +10"); }},
         {"+100", [this] { YesOrNo([](const auto& dev) { return dev.AddMedals(100); }, "메달 +100"); }},
         {"라운드 +1", [this] { YesOrNo([](const auto& dev) { return dev.AddRounds(1); }, "라운드 +1"); }}});
    builder.Buttons("시각 (Arena 전용 오프셋)", {{"+1일",
                                                  [this] {
                                                      // The clock and settling commands give no answer to
                                                      // examine, so success is reported once Run says the
                                                      // call went through. ScheduleText runs after the
                                                      // shift and so shows the new remaining time.
                                                      if (Run([this] { Dev().ShiftDays(1); }))
                                                          Report(Format("+{0}일 → {1}", 1, ScheduleText()), true);
                                                  }},
                                                 {"+7일",
                                                  [this] {
                                                      if (Run([this] { Dev().ShiftDays(7); }))
                                                          Report(Format("+{0}일 → {1}", 7, ScheduleText()), true);
                                                  }},
                                                 {"강제 정산",
                                                  [this] {
                                                      if (Run([this] { Dev().ForceSettle(); }))
                                                          Report("정산 → " + StateText(), true);
                                                  }},
                                                 {"오프셋 초기화", [this] {
                                                      if (Run([this] { Dev().ResetClock(); }))
                                                          Report("오프셋 0", true);
                                                  }}});
    builder.Buttons(
        "봇·보상·세이브",
        {{"봇 재생성", [this] { YesOrNo([](const auto& dev) { return dev.RegenerateBots(); }, "봇 재생성"); }},
         {"Claim",
          [this] {
              if (const auto result = Guard([this] { return Dev().Service().Claim(); }))
                  Told(*result, "Claim");
          }},
         {"세이브 초기화",
          [this] { YesOrNo([](const auto& dev) { return dev.ResetSave(); }, "NotJoined로 초기화"); }}});
    builder.IntField("루프 위치", "아레나 loopIndex(0-based)를 직접 놓는다. 목록 길이를 넘으면 나머지로 접힌다", 0, 0,
                     9999, 1, [this](int index) {
                         YesOrNo([index](const auto& dev) { return dev.SetLoopIndex(index); },
                                 Format("loopIndex {0}", index));
                     });
    // Each label gets its first text now and a function that can produce it again later.
    builder.Label("상태", StateText(), [this] { return StateText(); });
    builder.Label("시즌·오프셋", ScheduleText(), [this] { return ScheduleText(); });
}

void ArenaDevSection::Report(const std::string& message, bool ok)
{
    // A refusal returns before the refresh, which only follows a success.
    if (!ok)
        return Fail(Prefix + message);
    Done(Prefix + message);
    RefreshArenaUi();
}

void ArenaDevSection::YesOrNo(const std::function<bool(const ArenaDevActions&)>& command, const std::string& label)
{
    const auto changed = Guard([&] { return command(Dev()); });
    // This tests whether there is an answer at all, not whether it is true. Without one the
    // command did not finish, and no state is reported here.
    if (!changed)
        return;
    if (*changed)
        Report(label + " → " + StateText(), true);
    else
        Report(label + ": 적용 안 됨(상태 확인)", false);
}

void ArenaDevSection::Told(const ArenaCommandResult& result, const std::string& label)
{
    // StateText is built after the command, so it describes the state the command left. A refusal
    // shows the name of its reason instead.
    if (result.Succeeded)
        Report(label + " → " + StateText(), true);
    else
        Report(std::string("거부: ") + std::string(EnumName(result.Reason)), false);
}

// The member pointer lets one function serve both switches. The flag must be set before the
// service is reset, or the next service could be composed with the old value.
void ArenaDevSection::Toggle(bool ArenaDevSwitches::* flag, const char* name, bool on)
{
    ArenaRuntime::Dev().*flag = on;
    // The service and the actions are composed with the switches in force.
    ArenaRuntime::ResetService();
    // Comes before Report, whose StateText reaches the service through Dev() and should find the
    // newly composed one.
    ForgetActions();
    Report(Format("{0}{1} → {2}", name, on ? "ON" : "OFF", StateText()), true);
}

void ArenaDevSection::StartStage()
{
    // The stage is assigned while the popup is still open, so a refusal can be shown in it and the
    // scene stays as it is.
    const auto stage = Guard([this] { return Dev().Service().AssignStage(); });
    if (!stage)
        return;
    if (!stage->Succeeded)
        return Report(std::string("거부: ") + std::string(EnumName(stage->Reason)), false);
    // The scene is about to change, so this path ends without a Report. The run is begun before
    // the game scene is asked for.
    ClosePopup();
    ArenaRun::Begin();
    SceneTransitions::LoadWithDiru(SceneName::GameScene);
}

std::string ArenaDevSection::StateText()
{
    const auto snapshot = TryGet([this] { return Dev().Service().Snapshot(); });
    // The labels call this too, so a snapshot that cannot be had gives a placeholder text instead
    // of an error.
    if (!snapshot)
        return DevMissingValue;
    std::string entry;
    // The count is checked first because the remainder below would divide by zero on an empty
    // loop. The remainder keeps the index inside the list: with 5 entries, index 12 reads entry 2.
    if (const auto& loop = Dev().Service().Loop(); loop.Count() > 0)
    {
        const ArenaLoopEntry& row = loop.Entries()[snapshot->LoopIndex % loop.Count()];
        entry = Format(" {0} 컵 {1} 시간 x{2:0.##}", row.Tier, row.Cups, row.TimeRatio);
    }
    const std::string pending =
        snapshot->HasPendingResult()
            ? Format(" · 정산 #{0} {1}G{2} · 이월 R{3}/M{4}", snapshot->LastRank, snapshot->PendingGold(),
                     PendingItems(*snapshot), snapshot->CarriedRounds, snapshot->CarriedMedals)
            : std::string();
    // The lock is named first: a locked arena shows only that, even when it is unavailable as
    // well.
    const std::string lock = !snapshot->IsUnlocked ? " · 잠김" : !snapshot->IsAvailable ? " · 스테이지 없음" : "";
    // Rounds and LoopIndex count from 0 and are shown from 1, so the first loop entry reads as 1.
    // The last three parts carry their own leading space or separator and leave no gap when empty.
    return Format("{0} · Round {1} · 메달 {2} · #{3} · 루프 {4}/{5} 바퀴 {6} 맵 {7}{8}{9}{10}", snapshot->State,
                  snapshot->Rounds + 1, snapshot->Medals, snapshot->MyRank, snapshot->LoopIndex + 1,
                  snapshot->LoopCount, snapshot->Lap, snapshot->CurrentLevelIndex, entry, pending, lock);
}

std::string ArenaDevSection::ScheduleText()
{
    const auto snapshot = TryGet([this] { return Dev().Service().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    const std::int64_t seconds = snapshot->RemainingSeconds;
    // Whole days, then the whole hours left over: 200000 seconds give 2d 7h, and the minutes are
    // dropped. The offset is in hours only, so a shift of 7 days, 604800 seconds, reads 168h.
    return Format("남은 {0}d {1}h · 오프셋 {2}h", seconds / 86400, (seconds % 86400) / 3600,
                  ArenaRuntime::Dev().DevClockOffsetSeconds / 3600);
}
} // namespace Pourwell::Arena

/*
 * Fills the competition's section of the developer menu and ties each button to an action on
 * Dev(). Most buttons go through Cmd, which reports its label with the state after the command;
 * the others check the result of Guard or Run themselves before they report success. StateText and
 * RemainingText take a new snapshot on each call, so they serve both as report text and as the
 * live labels at the end of the section.
 */
#include "events/streak_competition/ui/streak_competition_dev_section.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/ui_streak_competition_lobby_icon.h"

namespace Pourwell::StreakCompetition
{
// The icon refresh reads the service's snapshot when it is called, not when the section is built.
// CreateDevActions is handed over as a function, not called here.
StreakCompetitionDevSection::StreakCompetitionDevSection(
    DevStatus status, std::function<void()> closePopup,
    std::function<void(const StreakCompetitionSnapshot&)> openScreen)
    : FeatureDevSection(
          std::move(status), std::move(closePopup),
          IconRefreshing(
              [] { UI_StreakCompetitionLobbyIcon::RefreshActive(StreakCompetitionRuntime::Service().Snapshot()); },
              "VadiruVidizDev"),
          StreakCompetitionRuntime::CreateDevActions),
      _openScreen(std::move(openScreen))
{
}

void StreakCompetitionDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("Revizu Dorur");
    builder.Buttons("해금·진행", {{"해금 (ClearLevel 맞춤)",
                                   [this] {
                                       // The message appears only if Guard returns a value; the
                                       // level it names comes from a snapshot taken after the
                                       // unlock.
                                       if (const auto raised = Guard([this] { return Dev().Unlock(); }))
                                           ToldUnlock(*raised, Dev().Snapshot().UnlockClearLevel);
                                   }},
                                  {"새 사이클로 초기화",
                                   [this] {
                                       // Reset and lobby sync run as one step, so the state in the
                                       // message is the one after the sync, not the bare reset
                                       // record.
                                       if (Run([this] {
                                               Dev().ResetCycle();
                                               Dev().SyncForLobby();
                                           }))
                                           Done("새 사이클 → " + StateText() + " (가이드 상태는 유지)");
                                   }},
                                  {"튜토리얼 다시 보기", [this] {
                                       if (Guard([this] { return Dev().ResetGuide(); }))
                                           Done("다음 아이콘 탭에서 시작 팝업·가이드가 다시 뜹니다");
                                   }}});
    builder.Buttons("경기", {{"시작 (무료)", [this] { Cmd([](auto& dev) { return dev.Start(false); }, "시작"); }},
                             {"시작 (2배)", [this] { Cmd([](auto& dev) { return dev.Start(true); }, "2배 시작"); }},
                             {"+1 클리어", [this] { Cmd([](auto& dev) { return dev.Win(); }, "클리어"); }},
                             {"탈락", [this] { Cmd([](auto& dev) { return dev.Fail(); }, "탈락"); }}});
    builder.Buttons("마무리", {{"쿨타임 스킵",
                                [this] {
                                    // Two answers in one: an empty optional means there is no
                                    // result and nothing more is said here, while a contained
                                    // false means there was no cooldown to skip.
                                    const auto ended = Guard([this] { return Dev().SkipCooldown(); });
                                    if (!ended)
                                        return;
                                    if (*ended)
                                        Done("쿨타임 종료 → " + StateText());
                                    else
                                        Fail("Cooldown 상태가 아닙니다");
                                }},
                               {"보상 수령", [this] { Cmd([](auto& dev) { return dev.Claim(); }, "수령"); }}});
    // Editing the field only stores the number, and never one below 1. The forced victory button
    // reads it when pressed, both for the command and for its message.
    builder.IntField("우승 생존자 수", "Running에서만. 남은 단계를 끝까지 클리어하고 Victory 연출을 남깁니다",
                     _victorySurvivors, 1, 99, 1,
                     [this](int survivors) { _victorySurvivors = std::max(1, survivors); });
    builder.Buttons("강제", {{"우승 (위 생존자 수)", [this] {
                                  Cmd([this](auto& dev) { return dev.ForceVictory(_victorySurvivors); },
                                      Format("우승 (생존자 {0}명)", _victorySurvivors));
                              }}});
    // Checked while building, so without a callback the row is left out altogether.
    if (_openScreen)
        builder.Buttons("패널", {{"패널 열기 (아이콘 탭과 같은 경로)", [this] { OpenScreen(); }}});
    // Each label gets its first text and a callback that works it out again.
    builder.Label("상태", StateText(), [this] { return StateText(); });
    builder.Label("남은 시간", RemainingText(), [this] { return RemainingText(); });
}

// The state text sits in a lambda so that it is built when RunResult asks for it. Passed as a
// finished string, it would show the state before the command.
void StreakCompetitionDevSection::Cmd(
    const std::function<StreakCompetitionCommandResult(StreakCompetitionDevActions&)>& command,
    const std::string& label)
{
    RunResult(command, [&](const auto&) { return label + " → " + StateText(); });
}

void StreakCompetitionDevSection::OpenScreen()
{
    // Uninitialized player data counts as unlocked, and a clear level equal to the threshold is
    // enough. StateText adds its lock note under exactly the opposite condition, so the two must
    // change together.
    const auto isUnlocked = [](const StreakCompetitionSnapshot& snapshot) {
        return !PlayerData::IsInitialized() || PlayerData::ClearLevel() >= snapshot.UnlockClearLevel;
    };
    OpenScreenOnceOpen([](auto& dev) { return dev.SyncForLobby(); }, isUnlocked,
                       "잠겨 있습니다 — 먼저 '해금'을 누르세요", _openScreen);
}

// Optional parts are added only when they apply. After the state, 3 of 7 wins with 40 survivors
// and a double reward reads "3/7단계 · 생존 40명 · 2배"; a reward of 0 is not mentioned.
std::string StreakCompetitionDevSection::StateText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    std::string text = Format("{0} · {1}/{2}단계 · 생존 {3}명", snapshot->State, snapshot->WinCount, snapshot->MaxWins,
                              snapshot->SurvivorCount);
    if (snapshot->IsDoubleReward)
        text += " · 2배";
    if (snapshot->RewardAmount >= 1)
        text += Format(" · 보상 {0}", snapshot->RewardAmount);
    if (snapshot->PendingPresentation.kind != StreakCompetitionPresentationKind::None)
        text += Format(" · 연출대기 {0}", snapshot->PendingPresentation.kind);
    if (PlayerData::IsInitialized() && PlayerData::ClearLevel() < snapshot->UnlockClearLevel)
        text += Format(" · 잠김(ClearLevel<{0})", snapshot->UnlockClearLevel);
    return text;
}

std::string StreakCompetitionDevSection::RemainingText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    // A deadline already passed shows as zero. Hours are not wrapped into days: 93784 seconds give
    // 26 hours, 3 minutes and 4 seconds.
    const std::int64_t seconds = std::max<std::int64_t>(0, snapshot->RemainingSeconds);
    return Format("{0}h {1:00}m {2:00}s", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}
} // namespace Pourwell::StreakCompetition

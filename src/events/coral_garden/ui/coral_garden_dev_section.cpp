/*
 * Builds the developer menu rows that change the tower by hand, and reports what came of a press.
 * The callbacks that Build hands over run later, when a row is used, and the commands among them
 * reach the tower through the base's wrappers. Win and fail return a result of their own, which
 * Told turns into a success or a refusal. The three text methods take a new snapshot on each call,
 * so they serve both as a row's first value and as its later refresh.
 */
#include "events/coral_garden/ui/coral_garden_dev_section.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/ui/coral_garden_lobby_icon.h"

namespace Pourwell::CoralGarden
{
// The base receives the lobby icon's refresh and the factory for the dev actions; this class keeps
// just the panel callback, which may be empty.
CoralGardenDevSection::CoralGardenDevSection(DevStatus status, std::function<void()> closePopup,
                                             std::function<void(const CoralGardenSnapshot&)> openPanel)
    : FeatureDevSection(std::move(status), std::move(closePopup),
                        IconRefreshing(CoralGardenLobbyIcon::RefreshActive, "CoralGardenDev"),
                        CoralGardenRuntime::CreateDevActions),
      _openPanel(std::move(openPanel))
{
}

void CoralGardenDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("산호 정원");
    builder.Buttons("해금·진행",
                    {UnlockButton(),
                     {"이번 사이클 초기화",
                      [this] {
                          RunReported([](auto& dev) { dev.Reset(); },
                                      "이번 사이클을 처음 상태로 되돌렸습니다 (튜토리얼 완료 여부는 유지)");
                      }},
                     {"튜토리얼 다시 보기", [this] {
                          // The message is shown only when Run returns true, so a reset that did
                          // not go through is not announced as done.
                          if (Run([this] { Dev().ResetGuide(); }))
                              Done("다음 아이콘 탭에서 튜토리얼이 다시 뜹니다");
                      }}});
    builder.Buttons("연승", {{"+1 클리어",
                              [this] {
                                  // Two outcomes are kept apart: an empty Guard result stops here
                                  // without a message from this row, while a command that ran but
                                  // was refused still goes to Told with its reason.
                                  if (const auto result = Guard([this] { return Dev().Win(); }))
                                      Told(*result, "클리어 → Lv.{0}");
                              }},
                             {"실패 (체크포인트로)",
                              [this] {
                                  if (const auto result = Guard([this] { return Dev().Fail(); }))
                                      Told(*result, "실패 → 체크포인트 Lv.{0}");
                              }},
                             {"다음 사이클로", [this] {
                                  RunReported([](auto& dev) { dev.ForceNextCycle(); },
                                              "다음 동기화에서 새 사이클로 리셋됩니다");
                              }}});
    builder.IntField("레벨 지정", "연승 레벨을 직접 놓는다 (수령 기록은 지움)", _targetLevel, 0, MaxFieldLevel, 1,
                     [this](int level) {
                         // Clamped before it is stored and sent, so 75 becomes 60 and -3 becomes
                         // 0. The message below prints the stored level, not the typed one.
                         _targetLevel = Clamp(level, 0, MaxFieldLevel);
                         RunReported([this](auto& dev) { dev.SetLevel(_targetLevel); },
                                     Format("Lv.{0}로 놓았습니다", _targetLevel));
                     });
    builder.IntField("상승 연출 재생", "이 레벨부터 현재까지 올라오는 연출을 다음 진입에 재생", _replayFrom, 0,
                     MaxFieldLevel, 1, [this](int level) {
                         _replayFrom = Clamp(level, 0, MaxFieldLevel);
                         // This only arms the rise for the next time the panel is entered; nothing
                         // plays at the moment of the press.
                         if (Run([this] { Dev().ReplayRiseFrom(_replayFrom); }))
                             Done(Format("다음 패널 진입에 Lv.{0} → 현재 상승 연출이 재생됩니다", _replayFrom));
                     });
    // Tested while building, so a section made without the callback has no row that could call an
    // empty function.
    if (_openPanel)
        builder.Buttons("패널", {{"패널 열기", [this] { OpenPanel(); }}});
    builder.Label("상태", StateText(), [this] { return StateText(); });
    builder.Label("상자 수령", ChestText(), [this] { return ChestText(); });
    builder.Label("다음 사이클까지", RemainingText(), [this] { return RemainingText(); });
}

// doneFormat must take the level as {0}. It is filled from the snapshot inside the result, so a
// fall to checkpoint 5 reports 5, with no second read of the tower.
void CoralGardenDevSection::Told(const CoralGardenCommandResult& result, const char* doneFormat)
{
    if (result.Succeeded)
        Done(Format(doneFormat, result.Snapshot.Level));
    else
        Refused(result.Failure);
}

void CoralGardenDevSection::OpenPanel()
{
    // Takes a snapshot, tests it for the unlock, and passes on either the refusal text or the
    // panel callback.
    OpenScreenOnceOpen([](auto& dev) { return dev.Snapshot(); },
                       [](const auto& snapshot) { return snapshot.IsUnlocked; },
                       "잠겨 있습니다 — 먼저 '해금'을 누르세요", _openPanel);
}

std::string CoralGardenDevSection::StateText()
{
    // An empty snapshot yields the placeholder, so the row still has a text when the tower cannot
    // be read.
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    // Empty for an unlocked tower. A locked one adds the clear level it needs, so the row also
    // tells why it is locked.
    const std::string lock =
        snapshot->IsUnlocked ? std::string() : Format(" · 잠김(ClearLevel<{0})", Dev().UnlockClearLevel());
    return Format("{0} · Lv.{1} · 연승 {2}{3}", snapshot->State, snapshot->Level, snapshot->WinStreak, lock);
}

std::string CoralGardenDevSection::ChestText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    // Counts claimed chests against all chests in the snapshot: two claimed out of four reads 2/4.
    const auto claimed = std::ranges::count_if(snapshot->Chests, [](const auto& chest) { return chest.IsClaimed; });
    return Format("{0}/{1}", claimed, snapshot->Chests.size());
}

std::string CoralGardenDevSection::RemainingText()
{
    const auto snapshot = TryGet([this] { return Dev().Snapshot(); });
    if (!snapshot)
        return DevMissingValue;
    // A cycle already past its end counts as zero, which keeps a minus sign out of the hours and
    // minutes.
    const std::int64_t seconds = std::max<std::int64_t>(0, snapshot->RemainingSeconds);
    // Whole hours, then the minutes left over, with seconds dropped: 93784 gives 26h 03m. Hours
    // are not folded into days.
    return Format("{0}h {1:00}m", seconds / 3600, (seconds % 3600) / 60);
}
} // namespace Pourwell::CoralGarden

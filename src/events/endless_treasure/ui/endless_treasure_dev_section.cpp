/*
 * Builds the developer menu's rows for the weekly ladder and reports how each action ended. The
 * handlers reach the game through Dev() inside Guard, so an error becomes an empty or false result
 * here and the handler stops without adding a message. A result that did come back is then read
 * for its own meaning and turned into Done or Fail. Build sets the rows up once; the handlers run
 * later, on a press, and capture this, so the section must outlive the menu that holds them.
 */
#include "events/endless_treasure/ui/endless_treasure_dev_section.h"

#include "base/format.h"
#include "events/endless_treasure/endless_treasure_runtime.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
// Limits the jump field alone. The ladder of the week has its own Count(), which JumpToCell names
// when a move is refused.
constexpr int MaxCell = 44;
} // namespace

// The base takes the status, the popup closer and the factory of the actions; openPopup stays here
// because Build decides by it whether to offer the screen row.
EndlessTreasureDevSection::EndlessTreasureDevSection(DevStatus status, std::function<void()> closePopup,
                                                     std::function<void()> openPopup)
    : FeatureDevSection(std::move(status), std::move(closePopup),
                        {.log = [](const std::exception& error) { Log::Warning("[EndlessTreasureDev] {0}", error); }},
                        EndlessTreasureRuntime::CreateDevActions),
      _openPopup(std::move(openPopup))
{
}

void EndlessTreasureDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("Zazezid Azozizur (주간 사다리)");
    builder.Buttons("해금·진행", {{"해금 (ClearLevel 60)",
                                   [this] {
                                       // An empty result skips the message; otherwise the value
                                       // inside tells ToldUnlock what the unlock did.
                                       if (const auto raised = Guard([this] { return Dev().Unlock(); }))
                                           ToldUnlock(*raised, Dev().UnlockLevel());
                                   }},
                                  {"맨 앞 칸 받기", [this] { ClaimFront(); }}});
    builder.Buttons("과금·주간", {{"맨 앞 유료 칸 강제 구매",
                                   [this] {
                                       const auto bought = Guard([this] { return Dev().ForcePurchaseFront(); });
                                       if (!bought)
                                           return;
                                       // Two answers are nested here: bought says whether the call
                                       // came through, *bought whether the front cell was a paid
                                       // one that could be bought.
                                       if (*bought)
                                           Done("유료 칸 굿즈 지급 + 칸 전진");
                                       else
                                           Fail("맨 앞이 구매 가능한 유료 칸이 아닙니다");
                                   }},
                                  {"다음 주로",
                                   [this] {
                                       if (Guard([this] { return Dev().ForceNextWeek(); }))
                                           Done("다음 동기화에서 새 주로 리셋됩니다");
                                   }},
                                  {"이번 주 초기화", [this] {
                                       if (Guard([this] { return Dev().ResetWeek(); }))
                                           Done("이번 주를 처음 상태로 되돌렸습니다 (자동 팝업 기록 포함)");
                                   }}});
    std::vector<DevButtonItem> ladders;
    // The first pair spells out its type, from which the list's element type is deduced; the bare
    // braces after it rely on that.
    for (const auto& [label, kind] : {std::pair{"무결제", EndlessTreasureLadderKind::Basic},
                                      {"소액", EndlessTreasureLadderKind::Low},
                                      {"중간", EndlessTreasureLadderKind::Mid},
                                      {"상위", EndlessTreasureLadderKind::Top},
                                      {"최상위", EndlessTreasureLadderKind::Vip}})
    {
        // The handler runs long after the loop has ended, so it holds its own copy of kind.
        ladders.emplace_back(label, [this, kind = kind] {
            if (Guard([this, kind] { return Dev().ResetWeek(kind); }))
                Done(Format("이번 주를 {0} 사다리로 처음부터 시작합니다", kind));
        });
    }
    builder.Buttons("사다리 셋(이번 주 초기화)", std::move(ladders));
    builder.IntField("칸으로 이동", "보상 테스트: 그 주 사다리의 n번째 칸을 맨 앞으로(무료=받기 가능, 유료=구매 가능)",
                     1, 1, MaxCell, 1, [this](int position) { JumpToCell(position); });
    builder.Buttons("보상 테스트", {{"열린 칸 전부 받기", [this] { ClaimAllOpen(); }}});
    // OpenPopup calls _openPopup without a test, which holds because its button exists only when a
    // function was given.
    if (_openPopup)
        builder.Buttons("화면", {{"사다리 열기", [this] { OpenPopup(); }}});
    // The text is passed once as it is now and once as a function that reads it anew.
    builder.Label("상태", StateText(), [this] { return StateText(); });
}

void EndlessTreasureDevSection::ClaimFront()
{
    const auto result = Guard([this] { return Dev().ClaimFront(); });
    if (!result)
        return;
    // Cells are claimed from the front, so the claimed count is also the position of the last one
    // received: a count of 5 names cell 5.
    if (result->Succeeded)
        Done(Format("{0}번 칸을 받았습니다", result->Snapshot.Claimed));
    else
        Fail("거부: 받을 수 있는 맨 앞 칸이 없습니다");
}

void EndlessTreasureDevSection::JumpToCell(int position)
{
    const auto moved = Guard([this, position] { return Dev().JumpToCell(position); });
    if (!moved)
        return;
    // Read after the move, and needed by both outcomes: success names the cell's number and kind,
    // refusal the highest position.
    const EndlessTreasureLadder& ladder = EndlessTreasureRuntime::Service().Ladder();
    if (*moved)
        Done(Format("{0}번째 칸({1}번, {2})이 맨 앞입니다", position, ladder.NumberAt(position),
                    ladder.IsPaid(position) ? "유료" : "무료"));
    else
        Fail(Format("1~{0} 사이만 됩니다", ladder.Count()));
}

void EndlessTreasureDevSection::ClaimAllOpen()
{
    const auto claimed = Guard([this] { return Dev().ClaimAllOpen(); });
    if (!claimed)
        return;
    // Zero is a call that worked but found nothing to claim, unlike the empty result above.
    if (*claimed == 0)
        return Fail("받을 수 있는 칸이 없습니다");
    // Taken after the claims, so that the total in the message already includes them.
    const EndlessTreasureSnapshot snapshot = Dev().Snapshot();
    Done(Format("{0}칸을 받았습니다 (받음 {1}/{2})", *claimed, snapshot.Claimed, snapshot.CellCount));
}

void EndlessTreasureDevSection::OpenPopup()
{
    // The first function reads the state, the second decides whether the ladder is open, and the
    // last runs for an open one; a locked ladder gets the message instead.
    OpenScreenOnceOpen([](auto& dev) { return dev.Snapshot(); },
                       [](const auto& snapshot) { return snapshot.IsUnlocked; },
                       "잠겨 있습니다 — 먼저 '해금'을 누르세요", [this](const auto&) { _openPopup(); });
}

std::string EndlessTreasureDevSection::StateText()
{
    return Guard([this] { return Dev().Describe(); }).value_or(DevMissingValue);
}
} // namespace Pourwell::EndlessTreasure

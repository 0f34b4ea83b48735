/*
 * Builds the developer menu's rows for the season pass and runs their commands on the real player
 * record. Most buttons go through RunReported, which checks IsReady, runs the command and reports
 * the outcome through the status callback. Unlock works on the player's clear level instead, so it
 * makes the same check and report itself. The state row reads a fresh snapshot through StateText.
 */
#include "events/season_pass/ui/season_pass_dev_section.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/format.h"
#include "events/season_pass/season_pass_dev_actions.h"
#include "events/season_pass/season_pass_runtime.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "server/time/server_time.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr int UnlockLevel = 35;
constexpr const char* NotReady = "서버 시간 확인 후 사용해 주세요";
} // namespace

// The rows' callbacks capture this section, so it must live as long as they can be pressed.
void SeasonPassDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("시즌 패스");
    builder.Label("주의", "실제 저장 변경 · 클라우드 포함 · 테스트 결제는 스토어 호출 없음");
    builder.Buttons("해금·진행",
                    {{"해금 (Lv.35)", [this] { Unlock(); }},
                     {"열쇠 +5", [this] { RunReported([] { return SeasonPassDevActions::AddKeys(5); }); }},
                     {"열쇠 +100", [this] { RunReported([] { return SeasonPassDevActions::AddKeys(100); }); }}});
    builder.IntField("단계 지정", "수령 기록 유지 (저금통 열쇠는 초기화)", _level, 0, MaxFieldLevel, 1,
                     [this](int level) {
                         // The chosen level is kept even when the command is then refused, so the
                         // field and the member stay in step.
                         _level = level;
                         RunReported([level] { return SeasonPassDevActions::SetLevel(level); });
                     });
    builder.Buttons("테스트 구매",
                    {{"유료 ON", [this] { RunReported([] { return SeasonPassDevActions::SetPremium(true); }); }},
                     {"유료 OFF", [this] { RunReported([] { return SeasonPassDevActions::SetPremium(false); }); }}});
    builder.Buttons("시즌 상태", {{"강제 종료·정산", [this] { RunReported(SeasonPassDevActions::EndSeason); }},
                                  {"초기화 (수령 기록 삭제)", [this] { RunReported(SeasonPassDevActions::Reset); }}});
    builder.Buttons("승리·레벨 진행",
                    {{"일반 승리 +1 (열쇠 +1)", [this] { RunReported(SeasonPassDevActions::AddWin); }},
                     {"다음 레벨까지 채우기", [this] { FillNextLevel(); }}});
    // The row gets both a first text and the function that makes it, which is why StateText is
    // static.
    builder.Label("현재 상태", StateText(), StateText);
}

bool SeasonPassDevSection::IsReady()
{
    return PlayerData::IsInitialized() && Server::ServerTime::IsSynced() &&
           !Server::OnlinePlayRuntime::Gate().IsBlocked() && !Server::SessionExpiryRuntime::IsExpired();
}

void SeasonPassDevSection::Tell(DevStatusKind kind, const std::string& message) const
{
    // An empty callback is allowed; the message is then dropped.
    if (_status)
        _status(kind, message);
}

void SeasonPassDevSection::RunReported(const std::function<bool()>& command) const
{
    // The check comes before the command, so nothing is changed while the time is unsynced or the
    // session is blocked or expired.
    if (!IsReady())
        return Tell(DevStatusKind::Fail, NotReady);
    if (!command())
        return Tell(DevStatusKind::Fail, "해금·저장 상태 또는 결제 대기 여부를 확인해 주세요");
    SeasonPassDevActions::Snapshot();
    Tell(DevStatusKind::Done, "시즌 패스 테스트 상태를 저장했습니다");
}

void SeasonPassDevSection::Unlock() const
{
    if (!IsReady())
        return Tell(DevStatusKind::Fail, NotReady);
    // The maximum keeps a player from being set back: clear level 12 becomes 35, while 50 stays
    // 50.
    PlayerData::SetClearLevel(std::max(PlayerData::ClearLevel(), UnlockLevel));
    SaveController::SaveDurably();
    // The outcome is read from the pass and not assumed, because the level it needs comes from its
    // config, while 35 is fixed here.
    const bool unlocked = SeasonPassDevActions::Snapshot().IsUnlocked;
    Tell(unlocked ? DevStatusKind::Done : DevStatusKind::Fail, "시즌 패스 해금 조건을 적용했습니다");
}

void SeasonPassDevSection::FillNextLevel() const
{
    // When not ready, the check for the last level is passed over and RunReported gives the
    // message.
    if (IsReady())
    {
        // Levels count from 0, so 31 tiers make 30 the last one. The cast comes before the
        // subtraction, so an empty table gives -1 and not a huge unsigned number.
        const int lastTier = static_cast<int>(SeasonPassRuntime::Config().Tiers.size()) - 1;
        if (SeasonPassDevActions::Snapshot().Level >= lastTier)
            return Tell(DevStatusKind::Fail, "이미 마지막 레벨입니다");
    }
    RunReported(SeasonPassDevActions::FillNextLevel);
}

std::string SeasonPassDevSection::StateText()
{
    if (!IsReady())
        return "서버 시간 확인 대기";
    const SeasonPassSnapshot snapshot = SeasonPassDevActions::Snapshot();
    if (!snapshot.IsUnlocked)
        return "잠김 — 해금 버튼을 눌러 주세요";
    return Format("{0} · {1} · Lv.{2} · 열쇠 {3} · 저금통 {4}", snapshot.SeasonId, snapshot.IsPremium ? "유료" : "무료",
                  snapshot.Level, snapshot.TotalKeys, snapshot.BonusCoins);
}
} // namespace Pourwell::SeasonPass

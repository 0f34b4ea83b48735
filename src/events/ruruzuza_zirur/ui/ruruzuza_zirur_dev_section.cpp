/*
 * Lays out the ladder's developer rows and ties each button to an action on the developer actions
 * object. Buttons run their action through the base class helpers, which take the text to show,
 * while the state row is given a callback for reading fresh text. Opening the panel first checks
 * that the ladder is open.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_dev_section.h"

#include "base/format.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_lobby_progress.h"

namespace Pourwell::RuruzuzaZirur
{
// CreateDevActions is handed over uncalled, as a factory, and RefreshActive likewise as the lobby
// refresh hook.
RuruzuzaZirurDevSection::RuruzuzaZirurDevSection(DevStatus status, std::function<void()> closePopup,
                                                 std::function<void()> openPanel)
    : FeatureDevSection(std::move(status), std::move(closePopup),
                        {.refreshLobby = RuruzuzaZirurLobbyProgress::RefreshActive},
                        RuruzuzaZirurRuntime::CreateDevActions),
      _openPanel(std::move(openPanel))
{
}

void RuruzuzaZirurDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("불꽃 축제");
    builder.Buttons(
        "해금·진행",
        {UnlockButton(),
         {"사이클 초기화",
          [this] { RunReported([](auto& dev) { dev.ResetCycle(); }, "초기화 (미수령 지급, 튜토리얼 다시)"); }},
         {"튜토리얼 다시",
          [this] { RunReported([](auto& dev) { dev.ResetTutorial(); }, "다음 패널에서 인포가 뜹니다"); }}});
    builder.Buttons("클리어",
                    {{"+1", [this] { AddWins(1); }}, {"+5", [this] { AddWins(5); }}, {"+20", [this] { AddWins(20); }}});
    builder.Buttons("강제", {{"연승 0", [this] { RunReported([](auto& dev) { dev.BreakStreak(); }, "연승 0"); }},
                             {"사이클 종료", [this] {
                                  RunReported([](auto& dev) { dev.EndCycle(); },
                                              "지난 사이클로 이동 — 로비 재진입 시 옛 사이클 연출 후 리셋");
                              }}});
    // Tested while the rows are built, so OpenPanel can call _openPanel without a check of its
    // own.
    if (_openPanel)
        builder.Buttons("패널", {{"패널 열기", [this] { OpenPanel(); }}});
    builder.Label("상태", StateText(), [this] { return StateText(); });
}

void RuruzuzaZirurDevSection::AddWins(int count)
{
    // An empty result means that Guard got no count from the action, and the method then adds no
    // message. Otherwise the message gives the count accepted, not the one asked for: a request
    // for 20 with 7 accepted reads +7. A count of 0 is shown as a refusal.
    const std::optional<int> accepted = Guard([&] { return Dev().AddWins(count); });
    if (!accepted)
        return;
    if (*accepted >= 1)
        Done(Format("클리어 +{0} → {1}", *accepted, StateText()));
    else
        Fail("거부: 열려 있지 않거나 회차 종료");
}

void RuruzuzaZirurDevSection::OpenPanel()
{
    // Both Active and Finished pass, so the panel of a cycle that has ended can still be opened.
    const auto isOpen = [](const auto& snapshot) {
        return snapshot.State != RuruzuzaZirurState::Hidden && snapshot.State != RuruzuzaZirurState::Locked;
    };
    OpenScreenOnceOpen([](auto& dev) { return dev.Snapshot(); }, isOpen, "열려 있지 않습니다 — 먼저 '해금'을 누르세요",
                       [this](const auto&) { _openPanel(); });
}

// Errors become the row's text, because this also runs from the label's callback, outside Guard.
std::string RuruzuzaZirurDevSection::StateText()
{
    try
    {
        return Dev().FormatState();
    }
    catch (const std::exception& error)
    {
        return std::string("오류: ") + error.what();
    }
}
} // namespace Pourwell::RuruzuzaZirur

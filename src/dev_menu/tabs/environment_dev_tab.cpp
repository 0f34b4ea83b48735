/*
 * Builds the tab for the device and account environment: data reset, ads and UI switches, then
 * five sections for language, clock, account ids, server segments and notifications.
 * EnvironmentDevTab runs its own switches through IDevMenuActions, while each section calls its
 * runtime service directly. They all report through copies of the same DevStatus callback. Labels
 * are given a text and a function to read it again, so they can follow changes made by the
 * buttons.
 */
#include "dev_menu/tabs/environment_dev_tab.h"

#include "app/boot/dev_app_reset.h"
#include "base/date_time.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"
#include "base/time_zone.h"
#include "engine/system/device.h"
#include "localization/localize_provider.h"
#include "platform/notifications/push_notification_runtime.h"
#include "platform/segments/ab_experiments.h"
#include "platform/segments/game_segments.h"
#include "server/game_server.h"
#include "server/time/server_time.h"

namespace Pourwell
{
using Server::GameServer;

namespace
{
// The status callback may be empty, in which case the message is dropped.
void Tell(const DevStatus& status, DevStatusKind kind, const std::string& message)
{
    if (status)
        status(kind, message);
}

std::string OnOff(bool on)
{
    return on ? "ON" : "OFF";
}

// A value of spaces alone counts as empty, but any other value is returned untrimmed, so stray
// spaces in an id remain visible.
std::string OrEmpty(const std::string& value, const char* empty)
{
    return Trim(value).empty() ? std::string(empty) : value;
}

// Both forms show the same game instant, taken from ServerTime so that it isn't simply the device
// clock. Only the conversion to a calendar date differs.
std::string GameTime(bool local)
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    const DateTime time = local ? TimeZone::Local().ToLocal(now) : DateTime::FromUnix(now);
    return time.ToString("yyyy-MM-dd HH:mm:ss (ddd)");
}
} // namespace

// The sections are initialised from _status, not from the status parameter, which has been moved
// from by then. This depends on _status being declared before them in the class. Without a reset
// function, DevAppReset::Restart is used.
EnvironmentDevTab::EnvironmentDevTab(IDevMenuActions& actions, DevStatus status, std::function<void()> closePopup,
                                     std::function<DevActionResult()> resetAndRestart)
    : _actions(actions), _status(std::move(status)), _closePopup(std::move(closePopup)),
      _resetAndRestart(resetAndRestart ? std::move(resetAndRestart) : DevAppReset::Restart), _language(_status),
      _time(_status), _accountId(_status), _serverSegment(_status), _notifications(_status)
{
    if (!_closePopup)
        throw ArgumentError("closePopup");
}

void EnvironmentDevTab::Build(IDevTabBuilder& builder)
{
    builder.Section("데이터");
    builder.Buttons("진행도·재화·튜토리얼·이벤트·설정을 초기화합니다 (계정 유지)",
                    {{"데이터 초기화 후 처음부터 시작", [this] { RunAndReport(_resetAndRestart); }}});
    builder.Section("광고");
    builder.Toggle(
        "광고 제거", "배너 광고 노출 상태", [this] { return _actions.AdsRemoved(); },
        [this](bool removed) { RunAndReport([this, removed] { return _actions.ChangeAdsRemoved(removed); }); });
    builder.Section("화면");
    // Read once per build, so the hint and the enabled state of the toggle agree with each other
    // until the tab is built again.
    const bool canHide = _actions.CanHideUi();
    builder.Toggle(
        "UI 전체 숨김", canHide ? "촬영용 HUD·배너 숨김" : "게임씬에서만 사용 가능",
        [this] { return _actions.UiHidden(); }, [this](bool hidden) { ChangeUiHidden(hidden); }, canHide);
    builder.Section("실행 상태");
    builder.Label("광고 제거 상태", OnOff(_actions.AdsRemoved()), [this] { return OnOff(_actions.AdsRemoved()); });
    builder.Label("UI 숨김 상태", OnOff(_actions.UiHidden()), [this] { return OnOff(_actions.UiHidden()); });

    _language.Build(builder);
    _time.Build(builder);
    _accountId.Build(builder);
    _serverSegment.Build(builder);
    _notifications.Build(builder);
}

void EnvironmentDevTab::RunAndReport(std::function<DevActionResult()> action) const
{
    // The action may take this tab with it: the reset releases every screen, the menu among them, and showing the
    // play screen again rebuilds the menu. So the report goes through a copy of the status line, made before.
    const DevStatus status = _status;
    const DevActionResult result = action();
    ReportDevResult(status, result.Succeeded, result.Message);
}

// Showing the UI reports its result like the other switches. Hiding closes the menu first, so that
// it isn't left over the hidden screen, and its result isn't reported since the status line has
// gone with the menu.
void EnvironmentDevTab::ChangeUiHidden(bool hidden)
{
    if (!hidden)
        return RunAndReport([this] { return _actions.ChangeUiHidden(false); });
    _closePopup();
    _actions.ChangeUiHidden(true);
}

const std::vector<std::pair<std::string, std::string>> LanguageDevSection::Languages = {
    {"en", "English"}, {"ko", "한국어"}, {"ja", "日本語"}};

void LanguageDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("언어");
    builder.Label("현재 언어", LocalizeProvider::ResolveLanguageCode(), LocalizeProvider::ResolveLanguageCode);
    std::vector<DevButtonItem> buttons;
    // The code and label are copied into each callback, because the button is pressed long after
    // this loop has ended.
    for (const auto& [code, label] : Languages)
        buttons.emplace_back(label, [this, code, label] { Choose(code, label); });
    builder.Buttons("열려 있는 화면도 바로 바뀝니다", std::move(buttons));
}

// ChangeLocale takes a position in the available locales, not a code, so the code is looked up
// there. The order of Languages plays no part: if "ko" stands second among the available locales,
// index 1 is passed. A missing locale changes nothing and reports a failure.
void LanguageDevSection::Choose(const std::string& code, const std::string& label) const
{
    const std::vector<std::string>& locales = LocalizeProvider::AvailableLocales();
    const auto found = std::ranges::find(locales, code);
    if (found == locales.end())
        return Tell(_status, DevStatusKind::Fail, label + " 로케일이 없습니다.");
    LocalizeProvider::ChangeLocale(static_cast<int>(found - locales.begin()));
    Tell(_status, DevStatusKind::Done, "언어를 " + label + "(으)로 바꿨습니다.");
}

// Shows the shifted clock and the ways to move it. The step buttons add to the present shift, so
// pressing the one-day button twice moves the clock by 172800 seconds, whereas reset and the text
// field set it outright.
void TimeDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("시간 이동");
    builder.Label("게임 시각 (로컬)", GameTime(true), [] { return GameTime(true); });
    builder.Label("게임 시각 (UTC)", GameTime(false), [] { return GameTime(false); });
    builder.Label("이동량", ShiftText(Server::DevTimeShift::Seconds()),
                  [] { return ShiftText(Server::DevTimeShift::Seconds()); });
    builder.Buttons(
        "앞으로 — 적용 후 로비 재진입",
        {{"+1시간", [this] { Add(Hour); }}, {"+1일", [this] { Add(Day); }}, {"+7일", [this] { Add(7 * Day); }}});
    builder.Buttons("뒤로", {{"-1시간", [this] { Add(-Hour); }},
                             {"-1일", [this] { Add(-Day); }},
                             {"실제 시각으로", [this] {
                                  Server::DevTimeShift::Reset();
                                  Tell(_status, DevStatusKind::Done, "실제 시각으로 돌아왔습니다");
                              }}});
    // The field is filled with the present game time in a format that ParseInput accepts, so a
    // tester can edit just the part that should change. It has no seconds, so applying it unedited
    // lands on the start of that minute.
    const std::string now = TimeZone::Local().ToLocal(Server::ServerTime::NowUnix()).ToString(InputFormat);
    builder.TextField("시각 지정", "yyyy-MM-dd HH:mm (기기 로컬) · 끝에 Z를 붙이면 UTC", now,
                      [this](const std::string& text) { SetTo(text); });
}

// Returns Unix seconds, or nothing when the text is blank or fits no pattern. The trailing Z alone
// decides the reading: in a zone nine hours ahead of UTC, "2024-05-01 09:00" and "2024-05-01
// 00:00Z" give the same instant.
std::optional<std::int64_t> TimeDevSection::ParseInput(const std::string& input)
{
    std::string text = Trim(input);
    if (text.empty())
        return std::nullopt;
    if (text.back() == 'Z' || text.back() == 'z')
    {
        // UTC: "yyyy-MM-dd HH:mm'Z'" or "yyyy-MM-dd HH:mm:ss'Z'".
        text.pop_back();
        // The Z has been cut off, so the patterns carry no zone. A date without a time is not
        // accepted in UTC, and a failure here doesn't fall through to the local patterns.
        for (const char* pattern : {"yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss"})
        {
            if (const auto time = DateTime::ParseExact(text, pattern))
                return time->Unix();
        }
        return std::nullopt;
    }
    for (const char* pattern : {"yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"})
    {
        // The parsed fields are a local wall time, so they must go through the time zone rather
        // than straight to Unix().
        if (const auto local = DateTime::ParseExact(text, pattern))
            return TimeZone::Local().ToUnix(*local);
    }
    return std::nullopt;
}

// Splits the shift into days, hours, minutes and seconds: 90061 gives "+1일 01:01:01" and -3600
// gives "-0일 01:00:00".
std::string TimeDevSection::ShiftText(std::int64_t seconds)
{
    if (seconds == 0)
        return "없음 (실제 시각)";
    // Division and remainder work on the magnitude, because in C++ the remainder of a negative
    // number is negative and each field would carry its own minus sign. The sign is written once
    // in front.
    const std::int64_t s = seconds < 0 ? -seconds : seconds;
    return Format("{0}{1}일 {2:00}:{3:00}:{4:00}", seconds > 0 ? "+" : "-", s / Day, (s % Day) / Hour, (s % Hour) / 60,
                  s % 60);
}

void TimeDevSection::Add(std::int64_t seconds) const
{
    Server::DevTimeShift::Add(seconds);
    Tell(_status, DevStatusKind::Done, "게임 시각: " + GameTime(true));
}

// The target is an absolute game time, unlike the seconds passed to Add. Input that can't be
// parsed leaves the clock as it was.
void TimeDevSection::SetTo(const std::string& text) const
{
    const std::optional<std::int64_t> time = ParseInput(text);
    if (!time)
        return Tell(_status, DevStatusKind::Fail, "형식이 맞지 않습니다 — yyyy-MM-dd HH:mm");
    Server::DevTimeShift::SetNow(*time);
    Tell(_status, DevStatusKind::Done, "게임 시각: " + GameTime(true));
}

void AccountIdDevSection::Build(IDevTabBuilder& builder)
{
    // The readers capture nothing and ask GameServer on each call, so a label can follow a login
    // or an account change.
    const auto userId = [] { return OrEmpty(GameServer::UserId(), Empty); };
    const auto guestId = [] { return OrEmpty(GameServer::GuestId(), Empty); };
    const auto currentSocial = [] { return OrEmpty(GameServer::CurrentSocialId(), Empty); };
    const auto lastSocial = [] { return OrEmpty(GameServer::LastSocialId(), Empty); };
    builder.Section("계정 ID");
    builder.Label("User ID", userId(), userId);
    builder.Label("Guest ID", guestId(), guestId);
    builder.Label("Social ID (현재 인증)", currentSocial(), currentSocial);
    builder.Label("Social ID (마지막 로그인)", lastSocial(), lastSocial);
    builder.Buttons("admin 조회용", {{"User ID 복사", [this] { Copy("User ID", GameServer::UserId()); }},
                                     {"Guest ID 복사", [this] { Copy("Guest ID", GameServer::GuestId()); }},
                                     {"Social ID 복사", [this] {
                                          // The id of the current authentication wins. If it is
                                          // blank the last login's id is copied instead, matching
                                          // the two social labels above.
                                          const std::string current = GameServer::CurrentSocialId();
                                          Copy("Social ID",
                                               Trim(current).empty() ? GameServer::LastSocialId() : current);
                                      }}});
}

// Receives the raw id, not the placeholder shown in the label, so a missing id is reported as a
// failure and the clipboard keeps its content.
void AccountIdDevSection::Copy(const std::string& name, const std::string& value) const
{
    if (Trim(value).empty())
        return Tell(_status, DevStatusKind::Fail, name + " 가 없습니다.");
    Device::SetClipboard(value);
    Tell(_status, DevStatusKind::Done, name + " 를 복사했습니다.");
}

// Static, so the amount entered survives a rebuild of the menu and lasts until the process ends.
double ServerSegmentDevSection::_fakeEcpm = 15.0;

void ServerSegmentDevSection::Build(IDevTabBuilder& builder)
{
    // Before login the label shows a placeholder and the segments aren't asked for.
    const auto segments = [] {
        return GameServer::IsLoggedIn() ? Platform::GameSegments::Describe() : std::string("(로그인 전)");
    };
    const auto pendingProps = [] { return OrEmpty(GameServer::DescribePendingProps(), Empty); };
    const auto pendingFirstAds = [] { return OrEmpty(GameServer::DescribePendingFirstAds(), Empty); };
    builder.Section("게임서버 세그먼트");
    builder.Label("받은 세그먼트", segments(), segments);
    builder.Label("실험 번호", Platform::AbExperiments::Describe(), Platform::AbExperiments::Describe);
    builder.Label("전송 대기 속성", pendingProps(), pendingProps);
    builder.Label("전송 대기 첫 광고", pendingFirstAds(), pendingFirstAds);
    // The handlers start a coroutine and return at once. The outcome appears later through the
    // status copy that was passed in.
    builder.Buttons(
        "첫 광고·결제·캠페인 전송 직후 자동으로 다시 받음",
        {{"대기 속성 지금 전송", [this] { Flush(_status); }}, {"세그먼트 다시 받기", [this] { Refresh(_status); }}});
    builder.TextField("가짜 eCPM ($)", "노출 1회 수익 = eCPM ÷ 1000", Format("{0}", _fakeEcpm),
                      [this](const std::string& text) { ApplyEcpm(text); });
    builder.Buttons("가짜 노출 1회", {{"리워드", [this] { FakeImpression(Server::AdFormat::Rewarded); }},
                                      {"전면", [this] { FakeImpression(Server::AdFormat::Interstitial); }},
                                      {"배너", [this] { FakeImpression(Server::AdFormat::Banner); }}});
}

// Static and given the status by value, so that after the await it needs nothing of the section,
// which may have been destroyed with the menu by then.
Task<> ServerSegmentDevSection::Flush(DevStatus status)
{
    if (!GameServer::IsLoggedIn())
        co_return Tell(status, DevStatusKind::Fail, "로그인 전이라 보낼 수 없습니다.");
    co_await GameServer::FlushPropsAsync(false);
    // Success is judged by what is still waiting after the flush, so properties that could not be
    // sent are named in the failure message.
    const std::string pending = GameServer::DescribePendingProps();
    if (Trim(pending).empty())
        Tell(status, DevStatusKind::Done, "대기 속성을 모두 보냈습니다.");
    else
        Tell(status, DevStatusKind::Fail, "못 보낸 속성이 남았습니다: " + pending);
}

// Holds its own status for the same reason as Flush. The message shows the segments as they stand
// once the request has finished.
Task<> ServerSegmentDevSection::Refresh(DevStatus status)
{
    if (!GameServer::IsLoggedIn())
        co_return Tell(status, DevStatusKind::Fail, "로그인 전이라 받을 수 없습니다.");
    co_await GameServer::RefreshSegmentsAsync();
    Tell(status, DevStatusKind::Done, "세그먼트: " + Platform::GameSegments::Describe());
}

void ServerSegmentDevSection::ApplyEcpm(const std::string& text) const
{
    const std::optional<double> value = ParseDouble(Trim(text));
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    // A refused value leaves the previous eCPM in use.
    if (!value || !(*value > 0.0))
        return Tell(_status, DevStatusKind::Fail, "eCPM 은 0 보다 큰 숫자여야 합니다: " + text);
    _fakeEcpm = *value;
    Tell(_status, DevStatusKind::Done, Format("가짜 eCPM = ${0}", _fakeEcpm));
}

void ServerSegmentDevSection::FakeImpression(Server::AdFormat format) const
{
    // eCPM is revenue per thousand impressions, so one impression is worth a thousandth: at 15.0
    // it logs 0.015. The entry goes through GameServer's ad revenue logging with "DevFake" as its
    // label.
    GameServer::LogAdRevenue(format, _fakeEcpm / 1000.0, {}, "DevFake");
    Tell(_status, DevStatusKind::Done,
         Format("{0} 노출 1회 (eCPM ${1}) 를 쌓았습니다.", Server::ServerKeys::ToKey(format), _fakeEcpm));
}

void NotificationDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("로컬 알림 테스트");
    builder.Buttons("하트 알림 문구로 별도 예약. 실제 하트 알림 예약은 건드리지 않습니다.",
                    {{"10초 뒤 테스트 알림", [this] {
                          // The result supplies both the colour of the report and its text, so a
                          // refused schedule shows the runtime's own message.
                          const Platform::NotificationTestResult result =
                              Platform::PushNotificationRuntime::ScheduleTest(10);
                          Tell(_status, result.ok ? DevStatusKind::Done : DevStatusKind::Fail, result.message);
                      }}});
}
} // namespace Pourwell

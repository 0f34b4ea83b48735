/*
 * Shows the player's mates with a button to send each a life, and one button that sends to as many
 * as today's limit allows. Set wires the popup, and Redraw writes all of it from the service's
 * state; it runs again on a change of that state or of the language, and after a send. The
 * presenter decides texts and button states without touching the view. A send shows its toast and
 * floating gold as soon as the service has reserved it, awaits the server, then holds the gold
 * counters until the coins have floated away.
 */
#include "team/ui/team_send_lives_popup.h"

#include "engine/scene/time.h"

#include "ui/reward_fly/reward_display_hold.h"

#include "team/ui/team_gold_gain.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_presenters.h"

#include "engine/tasks/wait.h"

#include "base/scope_exit.h"

#include "base/format.h"
#include "base/numbers.h"
#include "localization/loc.h"
#include "server/server_availability.h"
#include "server/time/server_time.h"
#include "team/team_runtime.h"
#include "team/ui/team_member_row.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"
#include "ui/kit/indicators.h"

namespace Pourwell::Team
{
namespace
{
constexpr std::int64_t SecondMs = 1000;

bool DeviceOnline()
{
    return Server::ServerAvailability::IsConnected();
}

constexpr Vec2 SendButtonSize{250.0f, 100.0f};
constexpr float FaceIconSize = 58.0f;
constexpr float FaceIconX = -82.0f;
/// The words' room on the button, all of it, or beside an icon; they get smaller to fit.
constexpr Vec2 ButtonTextPlace{0.0f, 6.0f};
constexpr Vec2 ButtonTextSize{210.0f, 66.0f};
constexpr float TextBesideIcon = 30.0f;
constexpr float TextWidthBesideIcon = 150.0f;
constexpr float ButtonFont = 40.0f;
constexpr float SmallestButtonFont = 26.0f;

/// A face of another colour over the green slab, under the words and the icons; hidden at first.
void AddFace(UiRect& button, std::string_view name, Tone tone)
{
    Image& face = Kit::Capsule(button, std::string(name), Kit::ToneSprite("button", tone), {{}, SendButtonSize});
    // Presses have to reach the button and not stop at its face.
    face.SetHitTarget(false);
    // Moved before the label, which the button already has, so that the words are drawn over the
    // face.
    face.Object().SetAsFirstSibling();
    face.Object().SetActive(false);
}
} // namespace

// The recipe of the list's rows. The faces and icons made here are the pieces SkinButton switches
// by name, so both have to use the same constants.
void TeamSendLivesPopup::BuildRow(UiRect& row)
{
    TeamMemberRow::Build(row);
    if (const Ref<SceneObject> level = row.Object().TryFind("Level"))
        UiRect::Of(*level).SetAnchoredX(-280);
    const Kit::ButtonParts button = Kit::TextButton(row, "Button", {}, {{-20, 0}, SendButtonSize, Anchor::Right});
    button.label->SetAutoSize(SmallestButtonFont, ButtonFont);
    button.label->GetRect().Place(ButtonTextPlace, ButtonTextSize);
    UiRect& face = button.button.GetRect();
    AddFace(face, ButtonBlue, Tone::Blue);
    AddFace(face, ButtonGray, Tone::Grey);
    Kit::Picture(face, std::string(ButtonHeart), "common/heart", {{FaceIconX, 4}, {FaceIconSize, FaceIconSize}})
        .SetHitTarget(false);
    Kit::Picture(face, std::string(ButtonCheck), "common/check", {{FaceIconX, 4}, {FaceIconSize, FaceIconSize}})
        .SetHitTarget(false);
}

// Keeps the team's own order, and leaves the player out because nobody sends a life to themselves.
// Without a team the list is empty.
std::vector<TeamMember> TeamSendLivesPresenter::Rows(const std::optional<TeamInfo>& team, const std::string& myUserId)
{
    std::vector<TeamMember> rows;
    if (!team)
        return rows;
    std::ranges::copy_if(team->Members, std::back_inserter(rows),
                         [&myUserId](const TeamMember& member) { return member.UserId != myUserId; });
    return rows;
}

std::vector<TeamMember> TeamSendLivesPresenter::SendAllTargets(const std::vector<TeamMember>& rows,
                                                               const std::optional<TeamHearts>& hearts, bool online,
                                                               const TeamConfig& config)
{
    const int remaining = TeamHeartSendPolicy::RemainingToday(hearts, config);
    std::vector<TeamMember> targets;
    for (const TeamMember& member : rows)
    {
        // Only mates who can receive count towards the limit: with three sends left and the second
        // of five rows not sendable, the targets are rows one, three, four and five cut to the
        // first three, so one, three and four.
        if (CountOf(targets) >= remaining)
            break;
        if (TeamHeartSendPolicy::Evaluate(member, hearts, online, config) == HeartButtonState::Sendable)
            targets.push_back(member);
    }
    return targets;
}

// Hidden and offline are settled first and win even over a send under way. Only the last case, a
// mate who can receive now, leaves the button pressable.
SendButtonModel TeamSendLivesPresenter::Button(const TeamMember& member, const std::optional<TeamHearts>& hearts,
                                               bool online, const TeamConfig& config, bool sending)
{
    const HeartButtonState state = TeamHeartSendPolicy::Evaluate(member, hearts, online, config);
    switch (state)
    {
    case HeartButtonState::Hidden:
        return {state, "", false};
    case HeartButtonState::Offline:
        return {state, Loc::Get("Team_Offline"), false};
    default:
        break;
    }
    // A send under way already reads as sent, which also keeps the button from being pressed
    // twice.
    if (sending || state == HeartButtonState::Sent)
        return {HeartButtonState::Sent, Loc::Get("Team_Sent"), false};
    if (state == HeartButtonState::ReceiverFull)
        return {state, Loc::Get("Team_SendFull"), false};
    if (state == HeartButtonState::DailyLimitReached)
        return {state, Loc::Get("Team_Tomorrow"), false};
    return {state, Loc::Get("Team_Send"), true};
}

float TeamSendLivesPresenter::GaugeFill(const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    // Also keeps the division below from a limit of zero.
    if (config.GiftDailyLimit < 1)
        return 0.0f;
    const int sent = hearts ? hearts->SentToday : 0;
    // 3 sent of 5 fills 0.6; 7 sent, as after the limit was lowered to 5, stops at 1.
    return std::min(1.0f, static_cast<float>(sent) / static_cast<float>(config.GiftDailyLimit));
}

std::string TeamSendLivesPresenter::Header(const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    return Loc::Get("Team_SentToday", hearts ? hearts->SentToday : 0, config.GiftDailyLimit);
}

std::string TeamSendLivesPresenter::GaugeText(const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    return Format("{0} / {1}", hearts ? hearts->SentToday : 0, config.GiftDailyLimit);
}

std::string TeamSendLivesPresenter::ResetClock(std::int64_t nowUtcMs)
{
    // Whole seconds, never below zero. 7,559,000 ms before midnight is 7559 s: 2 hours and 125 %
    // 60 = 5 minutes, shown as 02:05 with the 59 seconds dropped.
    const std::int64_t seconds = std::max<std::int64_t>(0, KstDay::NextMidnightUtcMs(nowUtcMs) - nowUtcMs) / SecondMs;
    return Format("{0:00}:{1:00}", seconds / 3600, seconds / 60 % 60);
}

std::string TeamSendLivesPresenter::ResetIn(std::int64_t nowUtcMs)
{
    // The same count with its seconds: 3725 s before midnight gives 01:02:05.
    const std::int64_t seconds = std::max<std::int64_t>(0, KstDay::NextMidnightUtcMs(nowUtcMs) - nowUtcMs) / SecondMs;
    const std::string span = Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return Loc::Get("Time_ResetsIn", span);
}

void TeamSendLivesPopup::Set()
{
    // Has to come first: it begins the session, which drops earlier subscriptions and would drop
    // the ones made below too.
    WireBase(Loc::Get("Team_SendLivesTitle"));
    // Lets the next OnUpdate write the reset clock at once instead of waiting out a tick left from
    // an earlier opening.
    _nextTick = 0.0f;
    TeamViewKit::Active(RootRect(), GoldGain, false);
    // The send tasks get this Ref rather than the bare pointer, because they can outlast the popup
    // and test it after each wait.
    const Ref<TeamSendLivesPopup> self = *this;
    Bind(SendAllButton, [self] { TeamTasks::Forget(SendAllAsync(self), "[TeamSendLivesPopup]"); });
    SubscribeChanged(TeamViewKit::Service(), [this] { Redraw(); });
    FollowLanguage("Team_SendLivesTitle", [this] { Redraw(); });
    Redraw();
}

void TeamSendLivesPopup::Redraw()
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    const TeamConfig& config = TeamRuntime::Config();
    // Sends still under way are taken into account here, so the gauge, the rows and the send-all
    // button agree before the server has answered.
    const std::optional<TeamHearts> hearts = service->HeartsWithInFlight();
    const UiRect& root = RootRect();
    TeamViewKit::Text(root, Header, TeamSendLivesPresenter::GaugeText(hearts, config));
    if (const Ref<Kit::ProgressBar> gauge = TeamViewKit::Find<Kit::ProgressBar>(root, Gauge))
        gauge->SetValue(TeamSendLivesPresenter::GaugeFill(hearts, config));
    TeamViewKit::Text(root, Footer, Loc::Get("Team_SendLivesLimit", config.GiftDailyLimit));
    const std::optional<TeamInfo>& team = service->State().Team;
    // Outside a team, or before the player is listed in it, this is a record with just the id and
    // an empty name.
    const TeamMember me = TeamInfoPresenter::FindMember(team, TeamViewKit::MyUserId(), "");
    TeamViewKit::Text(root, MyName, me.Name);
    if (const Ref<UiRect> card = TeamViewKit::Find<UiRect>(root, MyCard))
        TeamMemberProfile::Fill(*card, me);

    const std::string myId = TeamViewKit::MyUserId();
    const std::vector<TeamMember> rows = TeamSendLivesPresenter::Rows(team, myId);
    const bool online = DeviceOnline();
    // Asks the same question as SendAllAsync, so the button can be pressed just when there is
    // someone to send to.
    TeamViewKit::Interactable(root, SendAllButton,
                              !TeamSendLivesPresenter::SendAllTargets(rows, hearts, online, config).empty());
    const std::vector<Ref<UiRect>> shown = TeamViewKit::SyncRows(root, Rows, rows.size());
    const Ref<TeamSendLivesPopup> self = *this;
    // Runs over the rows that came back, which can be fewer than the members when the template is
    // missing.
    for (std::size_t index = 0; index < shown.size(); ++index)
    {
        const TeamMember& member = rows[index];
        UiRect& row = *shown[index];
        TeamMemberRow::Fill(row, member, myId, false);
        const SendButtonModel button =
            TeamSendLivesPresenter::Button(member, hearts, online, config, service->IsSendingHeart(member.UserId));
        TeamViewKit::Active(row, "Button", button.State != HeartButtonState::Hidden);
        TeamViewKit::Text(row, "Button/Text", button.Text);
        SkinButton(row, button.State);
        TeamViewKit::Interactable(row, "Button", button.Interactable);
        const Ref<UiRect> sendButton = TeamViewKit::Find<UiRect>(row, "Button");
        // Bound again on each redraw, since a kept row may now show another mate. The member is
        // captured by value because `rows` ends with this call.
        TeamViewKit::Bind(row, "Button", [self, member, sendButton] {
            TeamTasks::Forget(SendAsync(self, member, sendButton), "[TeamSendLivesPopup]");
        });
    }
}

// Sets every face and icon on or off, since a kept row still wears the look of its former state.
// With neither grey nor blue on, the green slab shows through.
void TeamSendLivesPopup::SkinButton(UiRect& row, HeartButtonState state)
{
    const Ref<UiRect> face = TeamViewKit::Find<UiRect>(row, RowButton);
    if (!face)
        return;
    // Grey while nothing can be sent, blue for a mate whose lives are full, the green slab itself to send.
    const bool gray = state == HeartButtonState::Offline || state == HeartButtonState::Sent ||
                      state == HeartButtonState::DailyLimitReached;
    const bool blue = state == HeartButtonState::ReceiverFull;
    const bool heart = state == HeartButtonState::Sendable;
    const bool check = state == HeartButtonState::Sent;
    TeamViewKit::Active(*face, ButtonGray, gray);
    TeamViewKit::Active(*face, ButtonBlue, blue);
    TeamViewKit::Active(*face, ButtonHeart, heart);
    TeamViewKit::Active(*face, ButtonCheck, check);
    if (const Ref<Label> label = TeamViewKit::Find<Label>(*face, "Text"))
        label->SetStyle(Kit::ToneOutline(gray ? Tone::Grey : blue ? Tone::Blue : Tone::Green));
    if (const Ref<UiRect> text = TeamViewKit::Find<UiRect>(*face, "Text"))
    {
        // Measured from the centre, words beside an icon run from 30 - 75 = -45 to 105, clear of
        // the icon's right edge at -82 + 29 = -53. Without an icon they run from -105 to 105.
        const bool beside = heart || check;
        text->SetSizeDelta({beside ? TextWidthBesideIcon : ButtonTextSize.x, ButtonTextSize.y});
        text->SetAnchoredX(beside ? TextBesideIcon : ButtonTextPlace.x);
    }
}

void TeamSendLivesPopup::OnUpdate()
{
    // Unscaled time keeps the clock going while the game's time is slowed or stopped; between
    // ticks the method does nothing.
    if (Time::UnscaledNow() < _nextTick)
        return;
    _nextTick = Time::UnscaledNow() + TickSeconds;
    // Comes before the clock is written, so that a popup left open over midnight also gets the new
    // day's counts.
    if (TeamService* service = TeamViewKit::Service())
        service->RefreshIfDayStale(TeamViewKit::NowMs());
    TeamViewKit::Text(RootRect(), Reset, TeamSendLivesPresenter::ResetClock(TeamViewKit::NowMs()));
}

// The parameters are values because the coroutine outlives the button press that started it.
// `self` may turn null at the co_await, so it is tested again from there on.
Task<> TeamSendLivesPopup::SendAsync(Ref<TeamSendLivesPopup> self, TeamMember target, Ref<UiRect> button)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const TeamConfig& config = TeamRuntime::Config();
    // Fixed before the send, so that the toast, the floating amount and the held counter all use
    // one figure.
    const int gold = TeamHeartSendPolicy::GoldFor(target, TeamViewKit::NowMs(), config);
    const int session = self->Session();
    // Measured now, because a redraw during the wait may move the row or give it to another mate.
    const Vec2 goldAt = self->GoldGainPosition(button.Get());
    // Started but not awaited yet, which leaves room to see below whether the service has reserved
    // the send.
    Task<HeartSendOutcome> sending = service->SendHeartAsync(target.UserId, self->Token());
    std::optional<float> feedbackAt;
    // A send that the service reserved at once is as good as sent: say so before the server answers.
    if (service->IsSendingHeart(target.UserId))
        feedbackAt = self->ShowSentFeedback(TeamToastText::HeartSent(gold), goldAt, gold, session);
    const HeartSendOutcome outcome = co_await sending;
    // A life that was sent but not delivered counts as sent here, with the same toast and gold.
    const bool sent = outcome == HeartSendOutcome::Sent || outcome == HeartSendOutcome::SentNotDelivered;
    if (!sent)
    {
        // Read again after the wait, so that the message gives the sends left now and not those
        // before the attempt.
        const int remaining = TeamHeartSendPolicy::RemainingToday(service->State().Hearts, config);
        TeamToast::Show(TeamToastText::ForSendOutcome(outcome, service->LastError(), remaining, gold));
    }
    else if (!feedbackAt && self)
        feedbackAt = self->ShowSentFeedback(TeamToastText::HeartSent(gold), goldAt, gold, session);
    // A popup that was closed or set again meanwhile belongs to another session and is not redrawn
    // from here.
    if (self && self->IsLive(session))
        self->Redraw();
    if (sent && self)
        co_await HoldGoldWhileFloating(gold, feedbackAt, self->Token());
}

Task<> TeamSendLivesPopup::SendAllAsync(Ref<TeamSendLivesPopup> self)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const TeamConfig& config = TeamRuntime::Config();
    const std::vector<TeamMember> rows = TeamSendLivesPresenter::Rows(service->State().Team, TeamViewKit::MyUserId());
    // Worked out again at the press, as the state may have changed since the last redraw.
    const std::vector<TeamMember> targets =
        TeamSendLivesPresenter::SendAllTargets(rows, service->HeartsWithInFlight(), DeviceOnline(), config);
    if (targets.empty())
        co_return;
    const int session = self->Session();
    const Vec2 goldAt = self->GoldGainPosition(TeamViewKit::Find<UiRect>(self->RootRect(), SendAllButton).Get());
    std::vector<std::string> ids;
    for (const TeamMember& member : targets)
        ids.push_back(member.UserId);
    Task<HeartSendBatchResult> sending = service->SendHeartsAsync(ids, self->Token());

    int reserved = 0;
    int reservedGold = 0;
    // Counts what the service really took on: if it reserved three of four targets, the early
    // toast and its gold speak of three.
    for (const TeamMember& member : targets)
    {
        if (!service->IsSendingHeart(member.UserId))
            continue;
        ++reserved;
        reservedGold += TeamHeartSendPolicy::GoldFor(member, TeamViewKit::NowMs(), config);
    }
    std::optional<float> feedbackAt;
    if (reserved > 0)
        feedbackAt =
            self->ShowSentFeedback(TeamToastText::SentAll(reserved, reservedGold), goldAt, reservedGold, session);
    const HeartSendBatchResult result = co_await sending;
    // Without early feedback, a send that went through is announced now, with the server's
    // figures. Otherwise a message follows when nothing was sent or less than announced: three
    // reserved and two sent shows the reason of the last outcome.
    if (!feedbackAt && result.Sent > 0 && self)
        feedbackAt =
            self->ShowSentFeedback(TeamToastText::SentAll(result.Sent, result.Gold), goldAt, result.Gold, session);
    else if (result.Sent == 0 || result.Sent < reserved)
    {
        const int remaining = TeamHeartSendPolicy::RemainingToday(service->State().Hearts, config);
        TeamToast::Show(TeamToastText::ForSendOutcome(result.Last, service->LastError(), remaining, 0));
    }
    if (self && self->IsLive(session))
        self->Redraw();
    // The hold uses the gold of the result and not the reserved sum, so that no more is held back
    // than was paid.
    if (result.Sent > 0 && self)
        co_await HoldGoldWhileFloating(result.Gold, feedbackAt, self->Token());
}

// The toast shows even when the session has ended, while the floating gold needs the open popup.
// The returned time is when the float began; an empty one means that there is none to wait for.
std::optional<float> TeamSendLivesPopup::ShowSentFeedback(const std::optional<std::string>& toast, Vec2 goldAt,
                                                          int gold, int session)
{
    TeamToast::Show(toast);
    if (!IsLive(session))
        return std::nullopt;
    TeamGoldGain::Play(TeamViewKit::Find<UiRect>(RootRect(), GoldGain).Get(), goldAt, gold);
    return Time::UnscaledNow();
}

Vec2 TeamSendLivesPopup::GoldGainPosition(const UiRect* button) const
{
    const Ref<UiRect> gain = TeamViewKit::Find<UiRect>(RootRect(), GoldGain);
    const Ref<SceneObject> parent = gain ? gain->Object().Parent() : nullptr;
    // Without a button or a place to float in, the position falls back to the origin.
    if (!button || !parent)
        return {};
    const Rect rect = button->LocalRect();
    // The button's top right corner goes through screen space, since the button and the gold lie
    // under different parents.
    const Vec2 corner = button->LocalToScreen({rect.XMax(), rect.YMax()});
    const UiRect& space = UiRect::Of(*parent);
    // The anchored position of a centred piece is its offset from the parent's centre.
    const Rect parentRect = space.LocalRect();
    // A parent rect that starts at x 0 and is 1000 wide has its centre at 500, so a corner at 700
    // becomes an offset of 200.
    const Vec2 local = space.ScreenToLocal(corner) -
                       Vec2{parentRect.x + parentRect.width / 2.0f, parentRect.y + parentRect.height / 2.0f};
    return local + GoldGainOffset;
}

Task<> TeamSendLivesPopup::HoldGoldWhileFloating(int gold, std::optional<float> floatingSince, std::stop_token token)
{
    // The gold has just been paid: the counters show it once the coins have floated away.
    if (gold < 1 || !floatingSince)
        co_return;
    // The time spent waiting for the server is taken off: for a float of 1 second begun at 10.0,
    // an answer at 10.4 leaves 0.6 to hold, and one after 11.0 leaves nothing.
    const float left = *floatingSince + TeamGoldGain::Seconds - Time::UnscaledNow();
    if (left <= 0.0f)
        co_return;
    const std::shared_ptr<RewardDisplayHold> hold = RewardDisplayHold::Begin(gold, 1, false);
    // Releases the hold however the coroutine ends, also when the token stops the wait; otherwise
    // the counters would go on leaving out the gold.
    const ScopeExit release([hold] { hold->Release(); });
    co_await Wait::UnscaledSeconds(left, token);
}
} // namespace Pourwell::Team

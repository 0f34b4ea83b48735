/*
 * Shows one line of text at a time on a canvas that outlives scene changes, and turns team results
 * and error codes into such lines. The first text to be shown creates the shared toast from its
 * template, which must be registered by then; later texts reuse it, and the update hides the pill
 * when its time is up. The text functions that may have nothing to say return no value, which Show
 * ignores, so their results can be passed to it unchecked.
 */
#include "team/ui/team_toast.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "localization/loc.h"
#include "team/team_runtime.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr int ToastSortingOrder = 30000;
/// Just above the middle of the screen: below the team header and its member count, and above the chat keyboard.
constexpr Vec2 PillPlace{0.0f, 80.0f};
constexpr Vec2 PillSize{900.0f, 130.0f};
constexpr Vec2 LabelInset{60.0f, 26.0f};
constexpr float LabelFont = 48.0f;
constexpr std::int64_t HourMs = 3'600'000;
/// The game knows the server's time only to the second, through an offset from the device's clock that is itself
/// whole seconds: together up to two seconds behind the server. A time left that passes a whole hour by no more than
/// that is the clock's error, so that a day's wait just begun reads as the day rather than as one hour more.
constexpr std::int64_t ServerClockToleranceMs = 2'000;

Ref<TeamToast>& Instance()
{
    static Ref<TeamToast> instance;
    return instance;
}
} // namespace

void TeamToast::RegisterTemplate()
{
    Templates::Register(ResourcePath, BuildTemplate);
}

void TeamToast::BuildTemplate(SceneObject& root)
{
    UiRect& rect = UiRect::Of(root).Stretch();
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(ToastSortingOrder);
    TeamToast& toast = root.Add<TeamToast>();

    Image& pill = Kit::Capsule(rect, "Pill", Sprites::Find("common/pill"), {PillPlace, PillSize});
    toast._pill = pill.GetRect();
    // The inset is taken off the pill's whole size, not off each side: 900 - 60 = 840 wide and 130
    // - 26 = 104 high.
    toast._label = Kit::Text(pill.GetRect(), "Text", {}, {{}, PillSize - LabelInset}, LabelFont);
    // A text can carry a team's name or a raw error code, which has to appear as written and not
    // be read as markup.
    toast._label->SetMarkup(false);
}

Ref<TeamToast> TeamToast::Create()
{
    const Template* found = Templates::Find(ResourcePath);
    const Ref<TeamToast> toast = found ? found->Instantiate<TeamToast>() : nullptr;
    // Show and Shown use the pill and the label without a check, so a toast that lacks either must
    // not become the shared one. The shared reference then stays empty, and the next Show tries
    // again.
    if (!toast || !toast->_pill || !toast->_label)
    {
        Log::Error("[TeamToast] prefab missing: {0}", ResourcePath);
        return nullptr;
    }
    toast->Object().SetName("[TeamToast]");
    toast->Object().KeepAcrossScenes();
    // Only the pill is switched off, here and in the update; the root that carries this component
    // stays as it is.
    toast->_pill->SetActive(false);
    return toast;
}

void TeamToast::Show(const std::optional<std::string>& text)
{
    if (!text || text->empty())
        return;
    Ref<TeamToast>& instance = Instance();
    if (!instance)
        instance = Create();
    if (!instance)
        return;
    instance->_label->SetText(*text);
    instance->_pill->SetActive(true);
    // Unscaled time keeps the toast's length independent of the game's time scale. A text shown at
    // 10.0 goes at the first update from 12.0 on; another shown at 11.5 moves that to 13.5.
    instance->_hideAt = Time::UnscaledNow() + Duration;
}

std::optional<std::string> TeamToast::Shown()
{
    const Ref<TeamToast>& instance = Instance();
    // The label keeps its last text after the pill is hidden, so the pill decides whether anything
    // counts as shown.
    if (!instance || !instance->_pill->Object().IsActiveSelf())
        return std::nullopt;
    return instance->_label->Text();
}

void TeamToast::OnUpdate()
{
    if (_pill && _pill->Object().IsActiveSelf() && Time::UnscaledNow() >= _hideAt)
        _pill->SetActive(false);
}

std::string TeamToastText::Left()
{
    return Loc::Get("Team_ToastLeft");
}

std::string TeamToastText::Requested()
{
    return Loc::Get("Team_ToastRequested");
}

std::string TeamToastText::Created()
{
    return Loc::Get("Team_ToastCreated");
}

std::string TeamToastText::HeartsFull()
{
    return Loc::Get("Team_ToastHeartsFull");
}

std::string TeamToastText::Unlimited()
{
    return Loc::Get("Team_ToastUnlimited");
}

// The limits are the team settings', so that the toast never names another number than the one that the rules keep.
std::string TeamToastText::DailyLimit()
{
    return Loc::Get("Team_ToastDailyLimit", TeamRuntime::Config().GiftDailyLimit);
}

std::string TeamToastText::NotEnoughCoins()
{
    return Loc::Get("Team_ToastNotEnoughCoins");
}

std::string TeamToastText::MaxVice()
{
    return Loc::Get("Team_ToastMaxVice", TeamRuntime::Config().MaxVice);
}

std::string TeamToastText::NoCandidate()
{
    return Loc::Get("Team_ToastNoCandidate");
}

std::string TeamToastText::HeartSent(int gold)
{
    return gold < 1 ? Loc::Get("Team_ToastLifeSent") : Loc::Get("Team_ToastLifeSentGold", gold);
}

std::string TeamToastText::Joined(const std::string& teamName)
{
    return Loc::Get("Team_ToastJoined", teamName);
}

std::optional<std::string> TeamToastText::SentAll(int count, int gold)
{
    if (count < 1)
        return std::nullopt;
    // A single send reads like one made from a mate's own button: SentAll(1, 5) gives the same
    // line as HeartSent(5).
    if (count == 1)
        return HeartSent(gold);
    return Loc::Get("Team_ToastSentAll", count, gold);
}

std::optional<std::string> TeamToastText::ForSendOutcome(HeartSendOutcome outcome, const std::string& lastError,
                                                         int remainingToday, int gold)
{
    switch (outcome)
    {
    case HeartSendOutcome::Sent:
    // The sender gets the same line whether or not the life was delivered.
    case HeartSendOutcome::SentNotDelivered:
        return HeartSent(gold);
    case HeartSendOutcome::Blocked:
        // A blocked send is explained only when the day's sends are used up; for any other reason
        // nothing is shown.
        return remainingToday < 1 ? std::optional(DailyLimit()) : std::nullopt;
    case HeartSendOutcome::AlreadySent:
        // The two zeros are times that only the rejoin cooldown reads.
        return ForError(TeamService::AlreadySentCode, 0, 0);
    case HeartSendOutcome::Failed:
        break;
    }
    return ForError(lastError.empty() ? std::nullopt : std::optional(lastError), 0, 0);
}

std::optional<std::string> TeamToastText::BankDeposit(const BankDepositResult& result)
{
    if (result.DroppedFull < 1)
        return std::nullopt;
    return Loc::Get("Team_ToastBoxFull", result.DroppedFull);
}

std::optional<std::string> TeamToastText::ForError(const std::optional<std::string>& code, std::int64_t nowMs,
                                                   std::int64_t cooldownEndsAtMs)
{
    if (!code)
        return std::nullopt;
    // Codes whose text takes no number. Those that need one are handled after the table, and a
    // code found in neither place ends in the unknown-error line, which includes the code itself.
    static const std::vector<std::pair<std::string_view, std::string_view>> Plain{
        {"NAME_TAKEN", "Team_ToastNameTaken"},
        {"NAME_NOT_ALLOWED", "Team_ToastNameNotAllowed"},
        {"INVALID_INPUT", "Team_ToastInvalidInput"},
        {"NETWORK_ERROR", "Team_ToastNetworkError"},
        {"TOO_MANY_APPLICATIONS", "Team_ToastTooManyRequests"},
        {"ALREADY_SENT", "Team_ToastAlreadySent"},
        {"GUILD_FULL", "Team_JoinFailedFull"},
        {TeamService::KickedFromTeamCode, "Team_ToastKickedRecently"},
    };
    for (const auto& [known, key] : Plain)
    {
        if (*code == known)
            return Loc::Get(key);
    }
    if (*code == TeamService::MaxViceCode)
        return MaxVice();
    if (*code == "REJOIN_COOLDOWN")
    {
        // With 24 hours and 1.5 seconds to go, 86,401,500 ms less the tolerance is 86,399,500,
        // which rounds up to 24 hours; without the tolerance it would read 25. A cooldown already
        // over is held at 0 here, and the next line makes that 1 hour.
        const std::int64_t left = std::max<std::int64_t>(0, cooldownEndsAtMs - nowMs - ServerClockToleranceMs);
        const std::int64_t hours = std::max<std::int64_t>(1, (left + HourMs - 1) / HourMs);
        return Loc::Get("Team_ToastRejoinCooldown", hours);
    }
    return Loc::Get("Team_ToastUnknownError", *code);
}
} // namespace Pourwell::Team

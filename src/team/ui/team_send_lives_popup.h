#pragma once

#include "team/team_rules.h"
#include "team/ui/team_popup_base.h"

namespace Pourwell::Team
{
struct SendButtonModel
{
    HeartButtonState State = HeartButtonState::Hidden;
    std::string Text;
    bool Interactable = false;
};

/// What the send-lives popup shows of each mate and of the day's sends.
namespace TeamSendLivesPresenter
{
std::vector<TeamMember> Rows(const std::optional<TeamInfo>& team, const std::string& myUserId);
std::vector<TeamMember> SendAllTargets(const std::vector<TeamMember>& rows, const std::optional<TeamHearts>& hearts,
                                       bool online, const TeamConfig& config);
SendButtonModel Button(const TeamMember& member, const std::optional<TeamHearts>& hearts, bool online,
                       const TeamConfig& config, bool sending);
float GaugeFill(const std::optional<TeamHearts>& hearts, const TeamConfig& config);
std::string Header(const std::optional<TeamHearts>& hearts, const TeamConfig& config);
std::string GaugeText(const std::optional<TeamHearts>& hearts, const TeamConfig& config);
/// Hours and minutes to the team day's midnight.
std::string ResetClock(std::int64_t nowUtcMs);
std::string ResetIn(std::int64_t nowUtcMs);
} // namespace TeamSendLivesPresenter

/// A life for each mate once a day, one by one or all at once, with the day's count and the time to its reset.
class TeamSendLivesPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Header = "Popup/Content/Summary/Header";
    static constexpr std::string_view Reset = "Popup/Content/Summary/Reset";
    static constexpr std::string_view Gauge = "Popup/Content/Summary/Gauge";
    static constexpr std::string_view GaugeFill = "Popup/Content/Summary/Gauge/Fill Area/Fill";
    static constexpr std::string_view Rows = "Popup/Content/Scroll/Viewport/Rows";
    static constexpr std::string_view Footer = "Popup/Content/Footer";
    static constexpr std::string_view MyCard = "Popup/Content/Summary";
    static constexpr std::string_view MyName = "Popup/Content/Summary/MyName";
    static constexpr std::string_view SendAllButton = "Popup/Buttons/Button_SendAll";
    static constexpr std::string_view GoldGain = "Popup/GoldGain";
    static constexpr std::string_view RowButton = "Button";
    static constexpr std::string_view ButtonGray = "Gray";
    static constexpr std::string_view ButtonBlue = "Blue";
    static constexpr std::string_view ButtonHeart = "Heart";
    static constexpr std::string_view ButtonCheck = "Check";
    /// From the top-right corner of the button that sent.
    static constexpr Vec2 GoldGainOffset{-20.0f, 20.0f};

    void BuildLayout();
    void Set();
    void Redraw();
    /// The pieces of a mate's row, the recipe of the list's template: a member's row with its send "Button" and the
    /// button's faces.
    static void BuildRow(UiRect& row);
    /// The send button's face for a mate's state: the grey or the blue face over the green one, and the heart or
    /// the check mark.
    static void SkinButton(UiRect& row, HeartButtonState state);

private:
    static Task<> SendAsync(Ref<TeamSendLivesPopup> self, TeamMember target, Ref<UiRect> button);
    static Task<> SendAllAsync(Ref<TeamSendLivesPopup> self);
    /// The toast, and while the popup is live the floating gold; the time that the gold began to float, if it did.
    std::optional<float> ShowSentFeedback(const std::optional<std::string>& toast, Vec2 goldAt, int gold, int session);
    Vec2 GoldGainPosition(const UiRect* button) const;
    static Task<> HoldGoldWhileFloating(int gold, std::optional<float> floatingSince, std::stop_token token);
    void OnUpdate() override;

    static constexpr float TickSeconds = 1.0f;
    float _nextTick = 0.0f;
};
} // namespace Pourwell::Team

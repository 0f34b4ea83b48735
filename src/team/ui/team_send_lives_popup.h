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
std::string ResetIn(std::int64_t nowUtcMs);
} // namespace TeamSendLivesPresenter

/// A life for each mate once a day, one by one or all at once, with the day's count and the time to its reset.
class TeamSendLivesPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Header = "Popup/Card/Summary/Header";
    static constexpr std::string_view Reset = "Popup/Card/Summary/Reset";
    static constexpr std::string_view Gauge = "Popup/Card/Summary/Gauge";
    static constexpr std::string_view Rows = "Popup/Card/Scroll/Viewport/Rows";
    static constexpr std::string_view Footer = "Popup/Card/Footer";
    static constexpr std::string_view SendAllButton = "Popup/Footer/Button_SendAll";

    void BuildLayout();
    void Set();
    void Redraw();

private:
    static Task<> SendAsync(Ref<TeamSendLivesPopup> self, TeamMember target);
    static Task<> SendAllAsync(Ref<TeamSendLivesPopup> self);
    void OnUpdate() override;

    std::int64_t _drawnSecond = -1;
};
} // namespace Pourwell::Team

#pragma once

#include "team/ui/team_popup_base.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tasks.h"

namespace Pourwell::Team
{
/// The player's team: its card, its members, and for each other member a menu of what the player's role allows.
/// It follows the team service, and closes itself once the player has no team.
class TeamInfoPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Emblem = "Popup/Content/Info/Emblem";
    static constexpr std::string_view Name = "Popup/Content/Info/Name";
    static constexpr std::string_view Desc = "Popup/Content/Info/Desc";
    static constexpr std::string_view Members = "Popup/Content/Info/Members";
    static constexpr std::string_view BestLevel = "Popup/Content/Info/Required";
    static constexpr std::string_view Type = "Popup/Content/Info/Type";
    static constexpr std::string_view ProfileAction = "Btn_Profile";
    static constexpr std::string_view EditButton = "Popup/Content/Actions/Button_Edit";
    /// Never shown here: the team panel offers the requests.
    static constexpr std::string_view RequestsButton = "Popup/Content/Actions/Button_Requests";
    static constexpr std::string_view LeaveButton = "Popup/Content/Actions/Button_Leave";
    static constexpr std::string_view MembersHeader = "Popup/Content/MembersHeader";
    static constexpr std::string_view Rows = "Popup/Content/Scroll/Viewport/Rows";

    void BuildLayout();
    void Set();
    void Redraw();
    /// A second tap on the same member closes the menu; a tap on another closes the open one before opening.
    void Toggle(const std::string& userId);
    /// Opens a member's menu at once, without closing an open one first.
    void Expand(const std::string& userId);

    /// Every piece of a row but its "Tap" and its menu lets touches through, so that a tap anywhere opens the menu.
    static void PassTouchesToTap(UiRect& row);
    /// The pieces of a member's row that a tap opens, with its hidden menu: the recipe of the list's template.
    static void BuildRow(UiRect& row);

private:
    static Task<> RoleAsync(Ref<TeamInfoPopup> self, std::string userId, TeamRole role);
    /// Lays the menu out over the rows beneath (or above) the member's row, drawn above them.
    void ShowOpenMenu(UiRect& row, const UiRect& rows, const std::vector<MemberAction>& actions);
    /// A scroll of the list or a press outside the menu and every row closes it.
    void OnLateUpdate() override;

    std::optional<std::string> _expandedUserId;
    /// A member's role changes one request at a time.
    std::map<std::string, TeamRequestGate> _roleRequests;
    Ref<UiRect> _openMenu;
    bool _closing = false;
    bool _animateNext = false;
    Vec2 _menuScrollFrom;
};

/// Asks before a member is removed.
class TeamKickPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Message = "Popup/Content/Message";
    static constexpr std::string_view Notes = "Popup/Content/Notes";
    /// Holds the member's "Avatar".
    static constexpr std::string_view TargetRoot = "Popup/Content";
    static constexpr std::string_view CancelButton = "Popup/Buttons/Button_Cancel";
    static constexpr std::string_view KickButton = "Popup/Buttons/Button_Kick";
    static constexpr std::string_view NameColorHex = "FFE14D";

    void BuildLayout();
    void Set(const TeamMember& target);
    /// The member's name shows as written, whatever it holds.
    static std::string MessageText(const std::string& name);

private:
    static Task<> KickAsync(Ref<TeamKickPopup> self, int session);
    void DrawTexts();

    TeamRequestGate _request;

    TeamMember _target;
};

/// Asks before the player leaves; a leader of others must hand the team over first.
class TeamLeavePopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Message = "Popup/Content/Message";
    static constexpr std::string_view Notes = "Popup/Content/Notes";
    static constexpr std::string_view Emblem = "Popup/Content/Emblem";
    static constexpr std::string_view CancelButton = "Popup/Buttons/Button_Cancel";
    static constexpr std::string_view LeaveButton = "Popup/Buttons/Button_Leave";

    void BuildLayout();
    void Set();

private:
    static Task<> LeaveAsync(Ref<TeamLeavePopup> self, int session);
    void DrawTexts(LeaveMode mode);

    TeamRequestGate _request;
};
} // namespace Pourwell::Team

#pragma once

#include "team/team_rules.h"
#include "team/ui/team_popup_base.h"
#include "team/ui/team_tasks.h"

namespace Pourwell::Team
{
/// A team found in the search: its card, its members, and the join, the request or its withdrawal.
class TeamDetailPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Emblem = "Popup/Content/Info/Emblem";
    static constexpr std::string_view Name = "Popup/Content/Info/Name";
    static constexpr std::string_view Desc = "Popup/Content/Info/Desc";
    static constexpr std::string_view Members = "Popup/Content/Info/Members";
    static constexpr std::string_view Required = "Popup/Content/Info/Required";
    static constexpr std::string_view Type = "Popup/Content/Info/Type";
    static constexpr std::string_view MembersHeader = "Popup/Content/MembersHeader";
    static constexpr std::string_view Rows = "Popup/Content/Scroll/Viewport/Rows";
    static constexpr std::string_view Pending = "Popup/Content/Pending";
    static constexpr std::string_view JoinButton = "Popup/Buttons/Button_Join";
    static constexpr std::string_view CancelButton = "Popup/Buttons/Button_Cancel";

    void BuildLayout();
    void Set(std::string teamId);
    bool Applied() const;
    /// The buttons and the note of a request sent.
    void Redraw();

private:
    /// Everything it shows, loading or loaded.
    void Draw();
    static Task<> LoadAsync(Ref<TeamDetailPopup> self, int session);
    static Task<> JoinAsync(Ref<TeamDetailPopup> self, int session);
    static Task<> CancelAsync(Ref<TeamDetailPopup> self, int session);
    void Start(Task<> (*action)(Ref<TeamDetailPopup>, int));
    /// The join, the request and its withdrawal, one at a time.
    void StartRequest(Task<> (*action)(Ref<TeamDetailPopup>, int));

    std::string _teamId;
    std::optional<TeamInfo> _info;
    TeamRequestGate _request;
};

/// A join that the team's size or level refused, with up to three teams to join instead.
class TeamJoinFailedPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Reason = "Popup/Content/Reason";
    static constexpr std::string_view Sub = "Popup/Content/Sub";
    static constexpr std::string_view Rows = "Popup/Content/Scroll/Viewport/Rows";
    static constexpr std::string_view QuickJoinButton = "Popup/Buttons/Button_QuickJoin";

    void BuildLayout();
    void Set(const TeamSummary& blocked, JoinBlock reason);

private:
    static Task<> LoadAsync(Ref<TeamJoinFailedPopup> self, int session, std::string excludeId);
    void DrawAlternatives();

    /// Those found, to be drawn again in another language.
    std::vector<TeamSummary> _alternatives;
};
} // namespace Pourwell::Team

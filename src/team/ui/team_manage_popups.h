#pragma once

#include "team/ui/team_form_state.h"
#include "team/ui/team_popup_base.h"
#include "team/ui/team_tasks.h"

namespace Pourwell::Team
{
/// The leader's editor of the team's description, type, required level and emblem. The name stays.
class TeamEditPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Emblems = "Popup/Content/Emblems";
    static constexpr std::string_view DescInput = "Popup/Content/Desc";
    static constexpr std::string_view NameValue = "Popup/Content/NameValue";
    static constexpr std::string_view TypePrev = "Popup/Content/Type/Prev";
    static constexpr std::string_view TypeNext = "Popup/Content/Type/Next";
    static constexpr std::string_view TypeValue = "Popup/Content/Type/Value";
    static constexpr std::string_view LevelPrev = "Popup/Content/Level/Prev";
    static constexpr std::string_view LevelNext = "Popup/Content/Level/Next";
    static constexpr std::string_view LevelValue = "Popup/Content/Level/Value";
    static constexpr std::string_view MembersButton = "Popup/Content/Button_Members";
    static constexpr std::string_view RequestsButton = "Popup/Content/Button_Requests";
    static constexpr std::string_view SaveButton = "Popup/Buttons/Button_Save";

    void BuildLayout();
    void Set();
    void Redraw();

private:
    static Task<> SaveAsync(Ref<TeamEditPopup> self, int session);

    TeamFormState _form;
    /// One save at a time: a second tap while the first waits for its answer would send the same edit again.
    TeamRequestGate _save;
};

/// Those who asked to join, each with accept and reject.
class TeamJoinRequestsPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Rows = "Popup/Content/Scroll/Viewport/Rows";
    static constexpr std::string_view Footer = "Popup/Content/Footer";
    static constexpr std::string_view Empty = "Popup/Content/Empty";

    void BuildLayout();
    void Set();
    void Redraw();
    static std::string Ago(std::int64_t ms);
    /// The pieces of a request's row, the recipe of the list's template: the avatar, "Name", "Ago", "Level" and the
    /// buttons "Btn_Reject" and "Btn_Accept".
    static void BuildRow(UiRect& row);

private:
    static Task<> DecideAsync(Ref<TeamJoinRequestsPopup> self, int session, std::string userId, bool accept);
    static Task<> LoadProfileAsync(Ref<TeamJoinRequestsPopup> self, int session, Ref<UiRect> row,
                                   TeamJoinRequest request);
    /// Each request is answered once.
    void StartDecision(const std::string& userId, bool accept);

    std::map<std::string, TeamRequestGate> _decisions;
};
} // namespace Pourwell::Team

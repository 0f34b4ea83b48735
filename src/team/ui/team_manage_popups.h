#pragma once

#include "team/ui/team_form_state.h"
#include "team/ui/team_popup_base.h"

namespace Pourwell::Team
{
/// The leader's editor of the team's description, type, required level and emblem. The name stays.
class TeamEditPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Emblems = "Popup/Card/Emblems";
    static constexpr std::string_view DescInput = "Popup/Card/Desc";
    static constexpr std::string_view NameValue = "Popup/Card/NameValue";
    static constexpr std::string_view TypePrev = "Popup/Card/Type/Prev";
    static constexpr std::string_view TypeNext = "Popup/Card/Type/Next";
    static constexpr std::string_view TypeValue = "Popup/Card/Type/Value";
    static constexpr std::string_view LevelPrev = "Popup/Card/Level/Prev";
    static constexpr std::string_view LevelNext = "Popup/Card/Level/Next";
    static constexpr std::string_view LevelValue = "Popup/Card/Level/Value";
    static constexpr std::string_view SaveButton = "Popup/Footer/Button_Save";

    void BuildLayout();
    void Set();
    void Redraw();

private:
    static Task<> SaveAsync(Ref<TeamEditPopup> self, int session);

    TeamFormState _form;
};

/// Those who asked to join, each with accept and reject.
class TeamJoinRequestsPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Rows = "Popup/Card/Scroll/Viewport/Rows";
    static constexpr std::string_view Footer = "Popup/Card/Footer";
    static constexpr std::string_view Empty = "Popup/Card/Empty";

    void BuildLayout();
    void Set();
    void Redraw();
    static std::string Ago(std::int64_t ms);

private:
    static Task<> DecideAsync(Ref<TeamJoinRequestsPopup> self, int session, std::string userId, bool accept);
    static Task<> LoadProfileAsync(Ref<TeamJoinRequestsPopup> self, int session, Ref<UiRect> row,
                                   TeamJoinRequest request);
};
} // namespace Pourwell::Team

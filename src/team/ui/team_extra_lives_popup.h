#pragma once

#include "team/team_heart_bank.h"
#include "team/ui/team_popup_base.h"

namespace Pourwell::Team
{
struct ExtraLifeRow
{
    int Index = 0;
    std::string Title;
    /// Absent for a life whose sender is not known.
    std::optional<std::string> SenderId;
};

enum class CollectBlock
{
    None,
    HeartsFull,
    Unlimited,
};

/// What the extra-lives box shows and how many of its lives may be taken.
namespace TeamExtraLivesPresenter
{
std::vector<ExtraLifeRow> Rows(const std::vector<BankRow>& rows);
CollectBlock Block(int heart, int maxHeart, bool unlimited);
bool IsEmpty(int bankCount);
int CollectAllCount(int bankCount, int heart, int maxHeart, bool unlimited);
/// With the gifts that still wait on the server.
int RefillButtonCount(int bankCount, const std::optional<TeamHearts>& hearts);
bool ShowRefillButton(bool inTeam, int count);
} // namespace TeamExtraLivesPresenter

/// The lives that teammates sent, waiting in a box until the player takes them, one or all that fit.
class TeamExtraLivesPopup final : public TeamPopupBase
{
public:
    static constexpr std::string_view Count = "Popup/Content/Summary/Count";
    static constexpr std::string_view Rows = "Popup/Content/Scroll/Viewport/Rows";
    static constexpr std::string_view Empty = "Popup/Content/Empty";
    static constexpr std::string_view SendButton = "Popup/Content/Empty/Button_Send";
    static constexpr std::string_view Footer = "Popup/Content/Footer";
    static constexpr std::string_view MyCard = "Popup/Content/Summary";
    static constexpr std::string_view MyName = "Popup/Content/Summary/MyName";
    static constexpr std::string_view CollectAllButton = "Popup/Buttons/Button_CollectAll";

    void BuildLayout();
    /// The pieces of a life's row, the recipe of the list's template: the sender's avatar, the "Title" and the
    /// collect "Button".
    static void BuildRow(UiRect& row);
    void Set();
    void Redraw();
    void CollectAll();
    void Collect(int index);
    void GoToTeam();

private:
    static Task<> ClaimAsync(Ref<TeamExtraLivesPopup> self);
};
} // namespace Pourwell::Team

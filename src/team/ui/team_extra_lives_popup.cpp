/*
 * Shows the lives in the player's bank and moves them into the player's hearts. Set draws what the
 * bank already holds, then ClaimAsync fetches waiting gifts into it and draws again. Redraw
 * rebuilds the rows from the service's bank, and both ways of collecting end in it, so the popup
 * keeps no copy of its own. The presenter functions hold the counting rules and take plain values.
 */
#include "team/ui/team_extra_lives_popup.h"

#include "app/economy/heart_system.h"
#include "app/feature/lobby_presence.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "game_scene/ui/popups/heart_refill_popup.h"
#include "localization/loc.h"
#include "team/team_runtime.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
// Must equal the index under which the team feature registers its lobby page, or GoToTeam would
// select another tab.
constexpr int TeamTabIndex = 3;

} // namespace

// Redraw looks up "Title" and "Button" by these names on each row made from this template.
void TeamExtraLivesPopup::BuildRow(UiRect& row)
{
    row.SetSizeDelta({820, 120});
    Kit::Well(row, "Back", {{0, 0}, {820, 112}});
    TeamMemberProfile::AddAvatar(row, {{16, 0}, {100, 100}, Anchor::Left});
    Kit::Paragraph(row, "Title", {}, {{132, 0}, {420, 90}, Anchor::Left}, 40).SetAlign(TextAlign::Left);
    Kit::IconTextButton(row, "Button", "common/heart", Kit::Key("Team_Collect"), {{-16, 0}, {240, 100}, Anchor::Right});
}

std::vector<ExtraLifeRow> TeamExtraLivesPresenter::Rows(const std::vector<BankRow>& rows)
{
    std::vector<ExtraLifeRow> shown;
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const BankRow& row = rows[index];
        const std::string sender = row.SenderName.empty() ? Loc::Get("Team_ATeammate") : row.SenderName;
        // Index is the life's position in the bank, which Collect later hands to TakeFromBank, so
        // no row may be skipped or reordered without keeping it.
        shown.push_back({.Index = static_cast<int>(index),
                         .Title = Loc::Get("Team_SentYouLife", sender),
                         .SenderId = row.SenderId.empty() ? std::nullopt : std::optional(row.SenderId)});
    }
    return shown;
}

CollectBlock TeamExtraLivesPresenter::Block(int heart, int maxHeart, bool unlimited)
{
    // Tested before the heart count, so unlimited lives win even when the hearts are also full.
    if (unlimited)
        return CollectBlock::Unlimited;
    return heart >= maxHeart ? CollectBlock::HeartsFull : CollectBlock::None;
}

bool TeamExtraLivesPresenter::IsEmpty(int bankCount)
{
    return bankCount < 1;
}

int TeamExtraLivesPresenter::CollectAllCount(int bankCount, int heart, int maxHeart, bool unlimited)
{
    if (unlimited)
        return 0;
    // The smaller of what is banked and what fits: 4 banked with 3 of 5 hearts gives 2. Hearts
    // above the maximum, say 7 of 5, give 0 and not -2.
    return std::min(std::max(0, bankCount), std::max(0, maxHeart - heart));
}

int TeamExtraLivesPresenter::RefillButtonCount(int bankCount, const std::optional<TeamHearts>& hearts)
{
    // With 2 in the bank and 3 pending the button says 5; without heart data only the bank counts.
    return bankCount + (hearts ? hearts->Pending : 0);
}

bool TeamExtraLivesPresenter::ShowRefillButton(bool inTeam, int count)
{
    // A team member sees the button even at 0, while a player without a team sees it only when
    // there are lives to take.
    return count > 0 || inTeam;
}

void TeamExtraLivesPopup::Set()
{
    WireBase(Loc::Get("Team_ExtraLives"));
    const auto draw = [this] {
        TeamViewKit::Text(RootRect(), Footer, Loc::Get("Team_ExtraLivesCap", TeamRuntime::Config().BankCap));
        Redraw();
    };
    FollowLanguage("Team_ExtraLives", draw);
    Bind(SendButton, [this] { GoToTeam(); });
    Bind(CollectAllButton, [this] { CollectAll(); });
    draw();
    // Started after the first draw, so the lives already banked are visible while the claim is
    // under way.
    TeamTasks::Forget(ClaimAsync(*this), "[TeamExtraLivesPopup]");
}

void TeamExtraLivesPopup::Redraw()
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    const UiRect& root = RootRect();
    const int count = service->Bank().Count();
    TeamViewKit::Text(root, Count, std::to_string(count));
    const std::optional<TeamInfo>& team = service->State().Team;
    const TeamMember me = TeamInfoPresenter::FindMember(team, TeamViewKit::MyUserId(), "");
    TeamViewKit::Text(root, MyName, me.Name.empty() ? PlayerData::CachedProfileName() : me.Name);
    if (const Ref<UiRect> card = TeamViewKit::Find<UiRect>(root, MyCard))
        TeamMemberProfile::Fill(*card, me);
    TeamViewKit::Active(root, CollectAllButton, count > 0);
    TeamViewKit::Active(root, Empty, TeamExtraLivesPresenter::IsEmpty(count));
    // This button lies inside Empty, so it can be seen only when the bank is empty and the player
    // has a team.
    TeamViewKit::Active(root, SendButton, team.has_value());

    const std::vector<ExtraLifeRow> lives = TeamExtraLivesPresenter::Rows(service->Bank().Rows());
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(root, Rows, lives.size());
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const ExtraLifeRow& life = lives[index];
        UiRect& row = *rows[index];
        TeamViewKit::Text(row, "Title", life.Title);
        TeamMemberProfile::Fill(row, TeamInfoPresenter::FindMember(team, life.SenderId.value_or(""), ""));
        // The index is valid only for the bank as drawn. Taking a life can shift those after it,
        // so each take must be followed by a Redraw that binds the rows anew.
        TeamViewKit::Bind(row, "Button", [this, index = life.Index] { Collect(index); });
    }
}

void TeamExtraLivesPopup::Collect(int index)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    // A life is taken only when it can be used; otherwise it stays in the bank and a toast says
    // why.
    if (HeartSystem::IsUnlimited())
        TeamToast::Show(TeamToastText::Unlimited());
    else if (PlayerData::Heart() >= PlayerData::MaxHeart())
        TeamToast::Show(TeamToastText::HeartsFull());
    else
    {
        service->TakeFromBank(index);
        Redraw();
    }
}

void TeamExtraLivesPopup::CollectAll()
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    const bool unlimited = HeartSystem::IsUnlimited();
    const int count = TeamExtraLivesPresenter::CollectAllCount(service->Bank().Count(), PlayerData::Heart(),
                                                               PlayerData::MaxHeart(), unlimited);
    if (count < 1)
    {
        TeamToast::Show(unlimited ? TeamToastText::Unlimited() : TeamToastText::HeartsFull());
        return;
    }
    service->TakeAllFromBank(count);
    Redraw();
}

void TeamExtraLivesPopup::GoToTeam()
{
    Close();
    // The heart refill popup that this box was opened from would otherwise stand over the team.
    GameServices::UI().ClosePopups<Game::HeartRefillPopup>();
    // The lobby's callback may be unset, and calling an empty one would fail, so it is tested
    // first.
    if (const auto& select = Lobby::LobbyControls::Current().selectTabFromUser)
        select(TeamTabIndex);
}

Task<> TeamExtraLivesPopup::ClaimAsync(Ref<TeamExtraLivesPopup> self)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const int session = self->Session();
    const BankDepositResult result = co_await service->ClaimToBankAsync(self->Token());
    // Shown even if the popup was closed during the claim; only the redraw needs it to be live.
    TeamToast::Show(TeamToastText::BankDeposit(result));
    if (self && self->IsLive(session))
        self->Redraw();
}
} // namespace Pourwell::Team

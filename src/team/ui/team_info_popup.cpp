/*
 * Runs three popups: the team's member list with a menu per member, and the questions before a
 * kick and before leaving. The list is drawn wholly by Redraw from the service's state, so taps
 * change _expandedUserId and then redraw rather than editing rows. Closing a menu is the
 * exception: it animates out first and redraws when the animation ends. Requests run through gates
 * as coroutines, and after the wait the two questions check that they are still live for the
 * session that asked before closing themselves.
 */
#include "team/ui/team_info_popup.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_layout.h"
#include "engine/input/input.h"
#include "localization/loc.h"
#include "team/team_runtime.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_form_state.h"
#include "team/ui/team_markup.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_member_row.h"
#include "team/ui/team_menu_tween.h"
#include "team/ui/team_popups.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
constexpr float FooterOffset = 205.0f;
constexpr Vec2 MenuButtonSize{396.0f, 104.0f};
constexpr float MenuSpacing = 12.0f;
constexpr int MenuColumns = 2;
constexpr float ScrollCloseDistance = 8.0f;
// Two buttons and three gaps: 2 * 396 + 3 * 12 = 828. The 396 repeats MenuButtonSize.x and has to
// change with it.
constexpr float MenuWidth = MenuColumns * 396.0f + (MenuColumns + 1) * MenuSpacing;
/// Between the row and the menu that lies over its neighbours.
constexpr float MenuGap = 4.0f;

struct MenuEntry
{
    MemberAction action;
    std::string_view name;
    const char* key;
    Tone tone;
};

constexpr std::array<MenuEntry, 4> MenuEntries{{
    {MemberAction::Promote, "Btn_Promote", "Team_MakeCoLeader", Tone::Blue},
    {MemberAction::Demote, "Btn_Demote", "Team_MakeMember", Tone::Blue},
    {MemberAction::MakeLeader, "Btn_MakeLeader", "Team_MakeLeader", Tone::Gold},
    {MemberAction::Kick, "Btn_Kick", "Team_KickOut", Tone::Red},
}};
// Its action is a filler that is not read: ShownEntries adds this entry without looking at the
// allowed actions.
constexpr MenuEntry ProfileEntry{MemberAction::Promote, "Btn_Profile", "Team_ViewProfile", Tone::Green};

// Rounds up to full lines, each with a gap above it, plus one gap at the bottom. One or two
// buttons give 1 * 116 + 12 = 128, and three give 2 * 116 + 12 = 244.
float MenuHeight(std::size_t buttons)
{
    const auto lines = static_cast<float>((buttons + MenuColumns - 1) / MenuColumns);
    return lines * (MenuButtonSize.y + MenuSpacing) + MenuSpacing;
}

// The array's size follows MenuEntries but its contents are listed by hand. A new menu entry must
// be added here too, or a null pointer is left at the end for BuildRow and LayOutMenu to
// dereference.
std::array<const MenuEntry*, MenuEntries.size() + 1> AllEntries()
{
    return {&MenuEntries[0], &MenuEntries[1], &MenuEntries[2], &MenuEntries[3], &ProfileEntry};
}

/// Where a shown rectangle lies on the screen, for the presses that close the menu.
bool Hit(const Ref<SceneObject>& target, Vec2 screenPoint)
{
    return target && target->IsActiveInHierarchy() && UiRect::Of(*target).ContainsScreenPoint(screenPoint);
}

// Climbs the parents until it meets the ancestor; an object also counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor)
{
    for (Ref<SceneObject> at = object.Parent(); at; at = at->Parent())
    {
        if (at.Get() == &ancestor)
            return true;
    }
    return &object == &ancestor;
}

// Tests the "Tap" child rather than the whole row, because that is the piece whose press leads to
// Toggle. Inactive rows are skipped.
bool OverRowTap(const UiRect& rows, Vec2 screenPoint)
{
    for (SceneObject* row : rows.Object().Children())
    {
        if (row->IsActiveInHierarchy() && Hit(row->TryFind("Tap"), screenPoint))
            return true;
    }
    return false;
}

} // namespace

/// Every action and the profile in the menu.
void TeamInfoPopup::BuildRow(UiRect& row)
{
    TeamMemberRow::Build(row);
    UiRect& tap = Kit::Node(row, "Tap", {{0, 0}, {TeamMemberRow::Width, TeamMemberRow::Height}, Anchor::Top});
    // First among the siblings, so the tap area lies beneath the row's visible pieces.
    // PassTouchesToTap later stops those pieces from taking the press.
    tap.Object().SetAsFirstSibling();
    Kit::MakeButton(tap);

    // The height for one line is only a starting size. LayOutMenu resizes the menu for the buttons
    // it shows, and the stretched sheet follows.
    UiRect& menu = Kit::Node(row, "Actions", {{0, 0}, {MenuWidth, MenuHeight(1)}, Anchor::Bottom});
    // The menu's own sheet takes the presses between its buttons, so that they do not reach the rows beneath.
    UiRect& back = Kit::Card(menu, "Back", {{}, {MenuWidth, MenuHeight(1)}}, Tone::Blue).Stretch();
    back.Object().Get<Image>()->SetHitTarget(true);
    for (const MenuEntry* entry : AllEntries())
        Kit::TextButton(menu, std::string(entry->name), Kit::Key(entry->key), {{}, MenuButtonSize, Anchor::Top},
                        entry->tone);
    menu.Object().SetActive(false);
}

namespace
{

/// Lays the shown buttons out in two columns, a last one alone in the middle, and sizes the sheet to them.
void LayOutMenu(UiRect& menu, const std::vector<const MenuEntry*>& shown)
{
    menu.SetSizeDelta({MenuWidth, MenuHeight(shown.size())});
    // Buttons left on by an earlier layout would stay visible, so all are hidden before the chosen
    // ones are placed and shown.
    for (const MenuEntry* entry : AllEntries())
        TeamViewKit::Active(menu, entry->name, false);
    for (std::size_t index = 0; index < shown.size(); ++index)
    {
        const int column = static_cast<int>(index) % MenuColumns;
        const int line = static_cast<int>(index) / MenuColumns;
        // With three buttons, index 2 is the last and falls in column 0, so it is centred at x = 0
        // on the second line, y = -12 - 116 = -128. The first two sit at x = -204 and x = 204, y =
        // -12.
        const bool alone = index + 1 == shown.size() && column == 0;
        const float x = alone ? 0.0f : (column == 0 ? -1.0f : 1.0f) * (MenuButtonSize.x + MenuSpacing) / 2.0f;
        const float y = -MenuSpacing - static_cast<float>(line) * (MenuButtonSize.y + MenuSpacing);
        if (const Ref<UiRect> button = TeamViewKit::Find<UiRect>(menu, shown[index]->name))
        {
            button->Place(Anchor::Top, {x, y}, MenuButtonSize);
            button->SetActive(true);
        }
    }
}

/// Below the row, or above it when the list has no room for it below.
void PlaceMenu(UiRect& menu, const UiRect& row, const UiRect& viewport)
{
    // Redraw has just synced and filled the rows, so pending layout is settled before the row is
    // measured.
    UiLayout::Flush();
    const Rect rowRect = row.RectIn(viewport.Object());
    // The menu's bottom edge must stay inside the viewport. With the row's bottom at -300 and a
    // menu 128 high it would be at -432, so a viewport ending at -400 sends the menu above the
    // row.
    const bool below = rowRect.y - MenuGap - menu.SizeDelta().y >= viewport.LocalRect().y;
    const Vec2 edge = below ? Anchor::Bottom : Anchor::Top;
    // Anchoring to one edge of the row with the opposite pivot makes the menu grow away from the
    // row, whatever its height.
    menu.SetAnchors(edge, edge).SetPivot(below ? Anchor::Top : Anchor::Bottom);
    menu.SetAnchoredPosition({0.0f, below ? -MenuGap : MenuGap});
}

// The order comes from MenuEntries, not from the actions passed in. The profile is always added
// last, so the list is never empty and the menu has at least one line.
std::vector<const MenuEntry*> ShownEntries(const std::vector<MemberAction>& actions)
{
    std::vector<const MenuEntry*> shown;
    for (const MenuEntry& entry : MenuEntries)
    {
        if (std::ranges::find(actions, entry.action) != actions.end())
            shown.push_back(&entry);
    }
    shown.push_back(&ProfileEntry);
    return shown;
}
} // namespace

void TeamInfoPopup::Set()
{
    _roleRequests.clear();
    WireBase(Loc::Get("Team_Info"));
    Bind(EditButton, [this] {
        Close();
        TeamPopups::OpenEdit();
    });
    Bind(RequestsButton, [this] {
        Close();
        TeamPopups::OpenJoinRequests();
    });
    Bind(LeaveButton, [] {
        if (const Ref<TeamLeavePopup> leave = GameServices::UI().OpenPopup<TeamLeavePopup>())
            leave->Set();
    });
    SubscribeChanged(TeamViewKit::Service(), [this] { Redraw(); });
    FollowLanguage("Team_Info", [this] { Redraw(); });
    // Set can run again on the same popup, so the expanded member and the animation flags of an
    // earlier showing are cleared before the first draw.
    _expandedUserId.reset();
    _closing = false;
    _animateNext = false;
    Redraw();
}

void TeamInfoPopup::Redraw()
{
    const TeamService* service = TeamViewKit::Service();
    if (!service || !service->State().Team)
    {
        Close();
        return;
    }
    const TeamInfo& team = *service->State().Team;
    const TeamRole myRole = service->State().Role;
    const int best = TeamInfoPresenter::BestLevel(team, TeamViewKit::MyUserId(), PlayerData::ClearLevel());

    const UiRect& root = RootRect();
    TeamViewKit::Emblem(root, Emblem, team.Data.Emblem);
    TeamViewKit::Text(root, Name, team.Name);
    TeamViewKit::Text(root, Desc, team.Description);
    TeamViewKit::Stat(root, Members, Loc::Get("Team_Member"), Format("{0}/{1}", team.MemberCount, team.MaxMembers));
    TeamViewKit::Stat(root, BestLevel, Loc::Get("Team_BestLv"), std::to_string(best));
    TeamViewKit::Stat(root, Type, Loc::Get("Team_TypeShort"), TeamFormState::TypeText(team.IsPublic));
    const bool canEdit = TeamInfoPresenter::CanEdit(myRole);
    TeamViewKit::Active(root, EditButton, canEdit);
    TeamViewKit::Active(root, RequestsButton, false);
    TeamViewKit::Text(root, std::string(RequestsButton) + "/Text",
                      Loc::Get("Team_RequestsN", CountOf(service->State().Requests)));
    // Alone, the leave button takes the middle of the footer.
    if (const Ref<UI_Button> leave = TeamViewKit::Find<UI_Button>(root, LeaveButton))
        leave->GetRect().SetAnchoredX(canEdit ? FooterOffset : 0.0f);
    TeamViewKit::Text(root, MembersHeader, Loc::Get("Team_MemberN", team.MemberCount));

    // Forgotten before the rows are filled again; only ShowOpenMenu sets it. If the expanded
    // member has left the team, it stays null and OnLateUpdate has nothing to close.
    _openMenu = nullptr;
    _closing = false;
    const std::vector<TeamMember> members = TeamInfoPresenter::Sorted(team);
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(root, Rows, members.size());
    const std::string me = TeamViewKit::MyUserId();
    const Ref<TeamInfoPopup> self = *this;
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const TeamMember& member = members[index];
        UiRect& row = *rows[index];
        const std::vector<MemberAction> actions = TeamInfoPresenter::Actions(myRole, member, me);
        // The player's own row never opens a menu, even when it is the one that was tapped. An
        // empty _expandedUserId equals no id.
        const bool open = _expandedUserId == member.UserId && member.UserId != me;
        TeamMemberRow::Fill(row, member, me, true);
        TeamViewKit::Active(row, "Actions", false);
        if (open)
            ShowOpenMenu(row, UiRect::Of(*row.Object().Parent()), actions);
        PassTouchesToTap(row);
        // The handlers outlive this loop and the local member list, so they capture copies of the
        // id or of the member.
        const std::string id = member.UserId;
        TeamViewKit::Bind(row, "Tap", [this, id] { Toggle(id); });
        // The gate is looked up by member id, so a request running for one member does not hold
        // back a change for another.
        const auto setRole = [this, self, id](TeamRole role) {
            _roleRequests[id].Start([self, id, role] { return RoleAsync(self, id, role); }, "[TeamInfoPopup]");
        };
        TeamViewKit::Bind(row, "Actions/Btn_Promote", [setRole] { setRole(TeamRole::Vice); });
        TeamViewKit::Bind(row, "Actions/Btn_Demote", [setRole] { setRole(TeamRole::Member); });
        TeamViewKit::Bind(row, "Actions/Btn_MakeLeader", [setRole] { setRole(TeamRole::Leader); });
        TeamViewKit::Bind(row, "Actions/Btn_Kick", [member] {
            if (const Ref<TeamKickPopup> kick = GameServices::UI().OpenPopup<TeamKickPopup>())
                kick->Set(member);
        });
        TeamViewKit::Bind(row, "Actions/Btn_Profile", [this, member] {
            // Collapses at once, without the closing animation, so the menu is already gone when
            // the profile opens.
            _expandedUserId.reset();
            Redraw();
            TeamMemberProfile::Open(member);
        });
    }
    // Good for one draw only. A later redraw, caused by a service change or a new language, keeps
    // the open menu without playing its entrance again.
    _animateNext = false;
}

void TeamInfoPopup::ShowOpenMenu(UiRect& row, const UiRect& rows, const std::vector<MemberAction>& actions)
{
    const Ref<UiRect> menu = TeamViewKit::Find<UiRect>(row, "Actions");
    if (!menu)
        return;
    _openMenu = menu;
    LayOutMenu(*menu, ShownEntries(actions));
    menu->SetActive(true);
    if (const Ref<SceneObject> viewport = rows.Object().Parent())
        PlaceMenu(*menu, row, UiRect::Of(*viewport));
    TeamViewKit::Overlay(menu.Get());
    if (_animateNext)
        TeamMenuTween::In(menu.Get());
    // The starting point from which OnLateUpdate measures how far the list has scrolled. Each
    // redraw with an open menu sets it anew.
    _menuScrollFrom = rows.AnchoredPosition();
}

void TeamInfoPopup::PassTouchesToTap(UiRect& row)
{
    const Ref<SceneObject> tap = row.Object().TryFind("Tap");
    const Ref<SceneObject> menu = row.Object().TryFind("Actions");
    // Inactive pieces are included, so one that is shown later does not start to catch touches
    // meant for "Tap".
    for (const Ref<Graphic>& graphic : row.Object().GetAllInChildren<Graphic>(Search::IncludeInactive))
    {
        const SceneObject& owner = graphic->Object();
        const bool keep = (tap && &owner == tap.Get()) || (menu && IsWithin(owner, *menu));
        if (!keep)
            graphic->SetHitTarget(false);
    }
}

void TeamInfoPopup::Toggle(const std::string& userId)
{
    // Taps are ignored while a menu animates out; Redraw clears the flag.
    if (_closing)
        return;
    // With A open, a tap on A gives no next member and just closes, while a tap on B closes A and
    // then opens B.
    const std::optional<std::string> next =
        _expandedUserId == userId ? std::nullopt : std::optional<std::string>(userId);
    if (!_openMenu)
    {
        _expandedUserId = next;
        _animateNext = next.has_value();
        Redraw();
        return;
    }
    _closing = true;
    const int session = Session();
    TeamMenuTween::Out(_openMenu.Get(), [self = Ref<TeamInfoPopup>(*this), session, next] {
        // The popup may have closed, or been opened for another session, while the menu was
        // animating. Such a late callback must not change what is shown now.
        if (!self || !self->IsLive(session))
            return;
        self->_expandedUserId = next;
        self->_animateNext = next.has_value();
        self->Redraw();
    });
}

void TeamInfoPopup::Expand(const std::string& userId)
{
    // An empty id collapses the list instead of looking for a member without an id.
    _expandedUserId = userId.empty() ? std::nullopt : std::optional<std::string>(userId);
    _animateNext = _expandedUserId.has_value();
    Redraw();
}

void TeamInfoPopup::OnLateUpdate()
{
    if (!_openMenu || _closing || !_expandedUserId)
        return;
    const Ref<SceneObject> rows = RootRect().Object().TryFind(Rows);
    // Compares squared lengths, which saves a square root. A scroll of (6, 6) gives 72, more than
    // 64, and closes the menu; (5, 6) gives 61 and leaves it open.
    if (rows && (UiRect::Of(*rows).AnchoredPosition() - _menuScrollFrom).LengthSquared() >
                    ScrollCloseDistance * ScrollCloseDistance)
    {
        // Passing the id that is already expanded makes Toggle close the menu without opening
        // another.
        Toggle(*_expandedUserId);
        return;
    }
    if (!Pointer::WasPressedThisFrame())
        return;
    const Vec2 press = Pointer::Position();
    // A press on a row is left to that row's own handler. Closing here as well would set _closing
    // first, and the tap on another member would then be ignored instead of opening that member's
    // menu.
    if (!Hit(_openMenu->Object(), press) && !(rows && OverRowTap(UiRect::Of(*rows), press)))
        Toggle(*_expandedUserId);
}

// Success does nothing here: new roles are drawn by Redraw, which the popup has subscribed to the
// service's changes.
Task<> TeamInfoPopup::RoleAsync(Ref<TeamInfoPopup> self, std::string userId, TeamRole role)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    if (!co_await service->SetRoleAsync(userId, role, self->Token()))
        TeamViewKit::ShowLastError();
}

std::string TeamKickPopup::MessageText(const std::string& name)
{
    return Loc::Get("Team_KickConfirm", NameColorHex, InsideNoParse(name));
}

void TeamKickPopup::Set(const TeamMember& target)
{
    // Kept because the texts are drawn again on a language change and the request reads the
    // member's id later, both after this call has returned.
    _target = target;
    WireBase(Loc::Get("Team_KickTitle"));
    const UiRect& root = RootRect();
    DrawTexts();
    FollowLanguage("Team_KickTitle", [this] { DrawTexts(); });
    if (const Ref<UiRect> content = TeamViewKit::Find<UiRect>(root, TargetRoot))
        TeamMemberProfile::Fill(*content, target);
    Bind(CancelButton, [this] { Close(); });
    const Ref<TeamKickPopup> self = *this;
    _request = {};
    Bind(KickButton, [self] {
        // The session is read at the press, not in Set, so it belongs to the showing in which the
        // player confirmed.
        self->_request.Start([self, session = self->Session()] { return KickAsync(self, session); }, "[TeamKickPopup]");
    });
}

void TeamKickPopup::DrawTexts()
{
    const UiRect& root = RootRect();
    // The message colours the name through the translation's markup; the name itself stays literal.
    if (const Ref<Label> message = TeamViewKit::Find<Label>(root, Message))
        message->SetMarkup(true).SetText(MessageText(_target.Name));
    TeamViewKit::Text(root, Notes, Loc::Get("Team_KickNotes"));
}

Task<> TeamKickPopup::KickAsync(Ref<TeamKickPopup> self, int session)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    if (!co_await service->KickAsync(self->_target.UserId, self->Token()))
        TeamViewKit::ShowLastError();
    // Reached after success and failure alike, so a refused kick shows its error and closes the
    // question. The popup may have gone during the wait, hence the check first.
    if (self && self->IsLive(session))
        self->Close();
}

void TeamLeavePopup::Set()
{
    WireBase(Loc::Get("Team_LeaveTitle"));
    const TeamService* service = TeamViewKit::Service();
    const std::optional<TeamInfo> team = service ? service->State().Team : std::nullopt;
    const TeamRole role = service ? service->State().Role : TeamRole::None;
    // Without a service the role is None, and without a team the count is 0, so the mode can be
    // worked out in either case.
    const LeaveMode mode = TeamInfoPresenter::Leave(role, team ? team->MemberCount : 0);
    const UiRect& root = RootRect();
    DrawTexts(mode);
    // The mode is captured as it was when the popup opened. A language change translates the same
    // question again and does not look at the team anew.
    FollowLanguage("Team_LeaveTitle", [this, mode] { DrawTexts(mode); });
    TeamViewKit::Emblem(root, Emblem, team ? team->Data.Emblem : std::nullopt);
    Bind(CancelButton, [this] { Close(); });
    const Ref<TeamLeavePopup> self = *this;
    _request = {};
    Bind(LeaveButton, [self] {
        self->_request.Start([self, session = self->Session()] { return LeaveAsync(self, session); },
                             "[TeamLeavePopup]");
    });
    // A leader who must hand the team over first can read how to do it, but cannot press the leave
    // button.
    TeamViewKit::Interactable(root, LeaveButton, mode != LeaveMode::LeaderMustDelegate);
}

void TeamLeavePopup::DrawTexts(LeaveMode mode)
{
    const UiRect& root = RootRect();
    TeamViewKit::Text(root, Message,
                      Loc::Get(mode == LeaveMode::LeaderMustDelegate ? "Team_LeavePassFirst" : "Team_LeaveConfirm"));
    // One note for each case: how to pass the team on, that leaving deletes it, or the ordinary
    // notes for the remaining mode.
    const char* notes = mode == LeaveMode::LeaderMustDelegate   ? "Team_LeaveHowToPass"
                        : mode == LeaveMode::AloneLeaderDeletes ? "Team_LeaveDeletes"
                                                                : "Team_LeaveNotes";
    TeamViewKit::Text(root, Notes, Loc::Get(notes));
}

Task<> TeamLeavePopup::LeaveAsync(Ref<TeamLeavePopup> self, int session)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    if (co_await service->LeaveAsync(self->Token()))
    {
        TeamToast::Show(TeamToastText::Left());
        // The team popup stays open beneath this question, so a successful leave closes it here.
        // After a failure it remains, and only the question closes.
        GameServices::UI().ClosePopups<TeamInfoPopup>();
    }
    else
        TeamViewKit::ShowLastError();
    if (self && self->IsLive(session))
        self->Close();
}
} // namespace Pourwell::Team

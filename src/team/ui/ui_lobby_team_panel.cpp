/*
 * Runs the lobby's team page: it decides which state the page is in, shows that state's root and
 * fills it. Redraw is the centre, called when the page is shown, when the service changes and when
 * the language does; OnUpdate adds what has to be polled, such as chat versions, the keyboard and
 * the scroll position. Server work runs in coroutines that nobody awaits, each holding a Ref to
 * the panel and testing it after a wait. Chat drawing remembers what it drew last, so that a
 * reader who scrolled up keeps their place.
 */
#include "team/ui/ui_lobby_team_panel.h"

#include "app/player/player_data.h"
#include "base/errors.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/ui_layout.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "server/server_availability.h"
#include "team/team_runtime.h"
#include "team/ui/team_chat_keyboard_keeper.h"
#include "team/ui/team_chat_row_culling.h"
#include "team/ui/team_chat_rows.h"
#include "team/ui/team_chat_skin.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_panel_actions.h"
#include "team/ui/team_popups.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_ui_paths.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float DayCheckSeconds = 1.0f;
// In units of the normalized scroll position, where the whole scroll range is 1.
constexpr float GlideTouchTolerance = 0.001f;

struct ShownPanel
{
    Ref<UI_LobbyTeamPanel> panel;
};

// ShowRoots switches on the root whose state matches and the others off, so a state without an
// entry here would show an empty page.
constexpr std::array<std::pair<TeamPanelState, std::string_view>, 5> Roots{{
    {TeamPanelState::Disabled, TeamUiPaths::RootDisabled},
    {TeamPanelState::Locked, TeamUiPaths::RootLocked},
    {TeamPanelState::Offline, TeamUiPaths::RootOffline},
    {TeamPanelState::NoTeam, TeamUiPaths::RootNoTeam},
    {TeamPanelState::InTeam, TeamUiPaths::RootInTeam},
}};

std::string Path(std::string_view root, std::string_view child)
{
    return std::string(root) + "/" + std::string(child);
}

// Starts work that the caller does not wait for, tagged with the panel's name and the step.
void Forget(Task<> task, std::string_view what)
{
    TeamTasks::Forget(std::move(task), Format("[UI_LobbyTeamPanel] {0}", what));
}
} // namespace

UI_LobbyTeamPanel* UI_LobbyTeamPanel::Shown()
{
    return EngineState<ShownPanel>().panel.Get();
}

void UI_LobbyTeamPanel::OnEnable()
{
    EngineState<ShownPanel>().panel = *this;
    if (TeamService* service = TeamViewKit::Service())
        service->Changed.Add(this, &UI_LobbyTeamPanel::Redraw);
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_LobbyTeamPanel::FollowLanguage);
}

void UI_LobbyTeamPanel::OnDisable()
{
    if (TeamService* service = TeamViewKit::Service())
        service->Changed.Remove(this);
    LocalizeProvider::OnLanguageChanged.Remove(this);
    // Only the flag is reset; the bar itself is drawn again by the Redraw that follows when the
    // page is next shown in a team.
    _chatMode = false;
}

void UI_LobbyTeamPanel::OnShown()
{
    // Wiring comes first: it loads the form and finds the chat field that Redraw then draws.
    Wire();
    // Makes the next chat drawing go to the newest line, wherever the list stood before.
    _chatFollowForced = true;
    Redraw();
    // The language may have changed while another tab was shown, and the cards are not drawn by a redraw.
    if (_listHeader && _cardsLanguage != LocalizeProvider::CurrentLanguage())
        FillResults(_listedTeams);
    if (TeamViewKit::Service() && TeamRuntime::Config().Enabled)
        Forget(RefreshAsync(*this, false), "Refresh");
}

void UI_LobbyTeamPanel::Wire()
{
    // OnShown runs on every visit, but the event handlers must be added once, or one submit would
    // call SendChat several times.
    if (std::exchange(_wired, true))
        return;
    const UiRect& root = GetRect();
    const Ref<UI_LobbyTeamPanel> self = *this;
    // The coroutine gets a Ref and not a bare pointer, because the panel may be destroyed while
    // the server is answering.
    TeamViewKit::Bind(root, RetryButton, [self] { Forget(RefreshAsync(self, true), "Refresh"); });
    TeamViewKit::Bind(root, TabJoin, [this] {
        _createTab = false;
        Redraw();
    });
    TeamViewKit::Bind(root, TabCreate, [this] {
        _createTab = true;
        Redraw();
    });
    TeamViewKit::Bind(root, SearchButton, [this] { Search(FieldText(SearchInput)); });
    // The type has two values, public or not, so both arrows do the same.
    const auto toggleType = [this] {
        _form.ToggleType();
        DrawCreate();
    };
    TeamViewKit::Bind(root, CreateTypePrev, toggleType);
    TeamViewKit::Bind(root, CreateTypeNext, toggleType);
    TeamViewKit::Bind(root, CreateLevelPrev, [this] {
        TeamFormState::StepLevelAndToast(_form, -1);
        DrawCreate();
    });
    TeamViewKit::Bind(root, CreateLevelNext, [this] {
        TeamFormState::StepLevelAndToast(_form, +1);
        DrawCreate();
    });
    TeamViewKit::Bind(root, CreateButton, [this, self] {
        _create.Start([self] { return CreateAsync(self); }, "[UI_LobbyTeamPanel] Create");
    });
    TeamViewKit::Bind(root, InfoButton, [] { TeamPopups::OpenInfo(); });
    TeamViewKit::Bind(root, RequestsButton, [] { TeamPopups::OpenJoinRequests(); });
    TeamViewKit::Bind(root, LivesButton, [] { TeamPopups::OpenSendLives(); });
    TeamViewKit::Bind(root, ChatButton, [this] { OpenChatBar(); });
    TeamViewKit::Bind(root, ChatSendButton, [this] { SendChat(); });
    TeamViewKit::Bind(root, ChatBackButton, [this] { CloseChatBar(); });

    const Ref<UiRect> info = TeamViewKit::Find<UiRect>(root, InfoButton);
    const Ref<UiRect> requests = TeamViewKit::Find<UiRect>(root, RequestsButton);
    _chatSkin = Object().Get<TeamChatSkin>();
    // Set only when both buttons exist; DrawInTeam tests for it before applying.
    if (info && requests)
        _headerButtons.emplace(info, requests);
    _chatInput = TeamViewKit::Find<TextField>(root, ChatInput);
    if (_chatInput)
        WireChatInput();

    _form.Load(std::nullopt, true);
    // The grid is given the form, so the form is loaded before it. A pick redraws the form through
    // DrawCreate, which moves the selection mark.
    TeamFormState::BuildEmblemGrid(root, CreateEmblems, TeamFormState::EmblemTemplate, _form, [this] { DrawCreate(); });
    const TeamConfig& config = TeamRuntime::Config();
    if (const Ref<TextField> name = TeamViewKit::Find<TextField>(root, CreateName))
        name->SetCharacterLimit(config.NameMax);
    if (const Ref<TextField> description = TeamViewKit::Find<TextField>(root, CreateDesc))
        description->SetCharacterLimit(config.DescriptionMax);
}

void UI_LobbyTeamPanel::WireChatInput()
{
    const UiRect& root = GetRect();
    // Without a preview _chatKeyboard stays empty, and ChatKeyboardCover goes by the height of the
    // on-screen keyboard instead.
    if (KeyboardInputPreview* preview = KeyboardInputPreview::Attach(_chatInput.Get()))
        _chatKeyboard = *preview;
    if (_chatKeyboard)
    {
        _chatKeyboard->SendRequested.Add(this, &UI_LobbyTeamPanel::SendChat);
        if (_chatSkin)
            _chatKeyboard->SetSendIcon(_chatSkin->SendIcon);
    }
    // The group lets the field be hidden by alpha while its object stays active. One that the
    // prefab already carries is reused.
    Ref<GroupAlpha> group = _chatInput->Object().Get<GroupAlpha>();
    _chatInputGroup = group ? group : Ref<GroupAlpha>(_chatInput->Object().Add<GroupAlpha>());
    if (const Ref<UiRect> scroll = TeamViewKit::Find<UiRect>(root, ChatScroll))
    {
        _chatAvoid.emplace(scroll);
        TeamChatKeyboardKeeper::Attach(*scroll, *_chatInput);
        if (const Ref<ScrollView> view = scroll->Object().Get<ScrollView>())
        {
            TeamChatScrollGrab::Attach(*view);
            TeamChatRowCulling::Attach(*view);
        }
    }
    // The keyboard's send request and the field's own submit both end in SendChat. If both come
    // for one line, the second finds the field emptied and sends nothing.
    _chatInput->Submitted.Add(this, [this](const std::string&) { SendChat(); });
}

void UI_LobbyTeamPanel::Redraw()
{
    const TeamConfig& config = TeamRuntime::Config();
    TeamService* service = TeamViewKit::Service();
    if (service)
    {
        // The old state is kept because two changes need more than a drawing: leaving a team drops
        // the chat draft and searches again, joining one loads its chat. Coming into a team from
        // any other state, such as Offline, does neither; RefreshAsync loads the chat then.
        const TeamPanelState old = _state;
        _state = TeamPanelPresenter::Decide(config, PlayerData::ClearLevel(), service->HasLoaded(), service->State());
        if (old == TeamPanelState::InTeam && _state == TeamPanelState::NoTeam)
        {
            DropChatDraft();
            Search(_query);
        }
        if (old == TeamPanelState::NoTeam && _state == TeamPanelState::InTeam)
            LoadChatOfNewTeam();
    }
    else
        _state = TeamPanelState::Offline;

    ShowRoots();
    const UiRect& root = GetRect();
    TeamViewKit::Text(root, DisabledText, Loc::Get("Team_ComingSoon"));
    TeamViewKit::Text(root, LockedTitle, Loc::Get("LB_UnlocksAt", config.UnlockClearLevel));
    TeamViewKit::Text(root, LockedProgress, TeamPanelPresenter::LockedProgress(PlayerData::ClearLevel(), config));
    // The title label is shared by the states; in a team DrawInTeam writes it.
    if (_state != TeamPanelState::InTeam)
        TeamViewKit::Text(root, Title, Loc::Get("Team_Teams"));
    if (_state == TeamPanelState::NoTeam)
        DrawNoTeam();
    if (_state == TeamPanelState::InTeam && service)
        DrawInTeam(*service);
}

void UI_LobbyTeamPanel::FollowLanguage()
{
    Redraw();
    // The cards are refilled from the teams kept from the last search, so a change of language
    // asks the server for nothing. Without a header no search has filled the list yet.
    if (_listHeader)
        FillResults(_listedTeams);
}

void UI_LobbyTeamPanel::ShowRoots()
{
    for (const auto& [state, path] : Roots)
        TeamViewKit::Active(GetRect(), path, state == _state);
}

void UI_LobbyTeamPanel::DrawNoTeam()
{
    const UiRect& root = GetRect();
    TeamViewKit::Active(root, JoinRoot, !_createTab);
    TeamViewKit::Active(root, Path(TabJoin, TabOn), !_createTab);
    TeamViewKit::Active(root, CreateRoot, _createTab);
    TeamViewKit::Active(root, Path(TabCreate, TabOn), _createTab);
    // Written anew, so that it follows the player's language.
    TeamViewKit::Text(root, ListHeader,
                      _listHeader ? TeamListPresenter::Header(_listHeader->query, _listHeader->count)
                                  : TeamListPresenter::Header(std::nullopt, 0));
    DrawCreate();
}

void UI_LobbyTeamPanel::DrawInTeam(const TeamService& service)
{
    const UiRect& root = GetRect();
    // Team is read without a test, so this may only be called in the InTeam state, as Redraw does.
    const TeamInfo& team = *service.State().Team;
    const std::string me = TeamViewKit::MyUserId();
    TeamViewKit::Text(root, Title, Loc::Get("Team_MyTeam"));
    TeamViewKit::Text(root, HeaderName, team.Name);
    TeamViewKit::Emblem(root, HeaderEmblem, team.Data.Emblem);
    const TeamRole myRole = TeamInfoPresenter::FindMember(team, me, "").Role;
    TeamViewKit::Active(root, RequestsButton, TeamInfoPresenter::CanSeeRequests(myRole));
    TeamViewKit::Active(root, RequestsBadge, !service.State().Requests.empty());
    if (_headerButtons)
        _headerButtons->Apply();
    TeamViewKit::Text(root, Members, Format("{0}/{1}", team.MemberCount, team.MaxMembers));
    const int badge = TeamPanelPresenter::TabBadge(_state, team, me, service.State().Hearts, TeamRuntime::Config());
    TeamViewKit::Active(root, LivesBadge, badge > 0);
    TeamViewKit::Text(root, Path(LivesBadge, "Text"), std::to_string(badge));
    DrawChatBar();
    DrawChat();
}

void UI_LobbyTeamPanel::DrawCreate()
{
    const UiRect& root = GetRect();
    const TeamConfig& config = TeamRuntime::Config();
    TeamViewKit::Text(root, CreateTypeValue, TeamFormState::TypeText(_form.IsPublic));
    TeamViewKit::Text(root, CreateLevelValue, TeamFormState::LevelText(_form.MinLevel(), config.UnlockClearLevel));
    TeamViewKit::Text(root, CreateButtonText, Loc::Get("Team_Create"));
    TeamViewKit::Text(root, CreateCost, std::to_string(config.CreateCostGold));
    TeamFormState::MarkSelected(root, CreateEmblems, _form.EmblemId);
}

void UI_LobbyTeamPanel::Search(std::optional<std::string> query)
{
    // Stored before the search starts, because SearchAsync takes its query from here. No query
    // becomes the empty one.
    _query = query.value_or("");
    Forget(SearchAsync(*this), "Search");
}

void UI_LobbyTeamPanel::SearchIfStale()
{
    // The same query is already on its way, and its answer will fill the list.
    if (_searchingQuery == _query)
        return;
    // Unsigned on purpose of the comparison: if the clock has stepped back, an age of -5000 turns
    // into a huge number and the list counts as stale, instead of staying fresh until the clock
    // catches up.
    const auto age = static_cast<std::uint64_t>(TeamViewKit::NowMs() - _listedAtMs);
    if (age >= static_cast<std::uint64_t>(FreshMs) || _listedQuery != _query)
        Search(_query);
}

Task<> UI_LobbyTeamPanel::RefreshAsync(Ref<UI_LobbyTeamPanel> self, bool force)
{
    if (!Server::ServerAvailability::IsConnected())
    {
        TeamToast::Show(Server::ServerAvailability::UnavailableMessage());
        co_return;
    }
    TeamService* service = TeamViewKit::Service();
    if (!service || !self)
        co_return;
    // Taken while the panel is known to exist, so that the later waits need not reach through self
    // for it.
    const std::stop_token token = self->DestroyToken();
    // A player already known to have no team gets the list without waiting for the refresh below.
    if (service->HasLoaded() && !service->State().Team)
        self->SearchIfStale();
    // The retry button forces a refresh; showing the page accepts a state younger than FreshMs.
    if (force || !service->IsFresh(TeamViewKit::NowMs(), FreshMs))
        co_await service->RefreshAsync(token);
    if (!self)
        co_return;
    if (!service->State().Team)
    {
        // After the refresh the player may turn out to have no team. If the earlier call already
        // started this search, or its answer is fresh, this one returns at once.
        self->SearchIfStale();
        self->Redraw();
        co_return;
    }
    // A sequence of 0 means that no chat line has been received yet; otherwise only a forced
    // refresh loads the log again.
    if (force || TeamRuntime::Chat().LastSeq() == 0)
    {
        co_await TeamRuntime::LoadChatAsync(token);
        if (!self)
            co_return;
    }
    self->Redraw();
}

void UI_LobbyTeamPanel::LoadChatOfNewTeam()
{
    // The change of team emptied the log, and with it the team's first lines, which the socket may have brought
    // just before the answer that made or joined the team: "created the team" among them.
    if (TeamRuntime::Chat().LastSeq() == 0)
        Forget(TeamRuntime::LoadChatAsync(DestroyToken()), "LoadChat");
}

Task<> UI_LobbyTeamPanel::SearchAsync(Ref<UI_LobbyTeamPanel> self)
{
    TeamService* service = TeamViewKit::Service();
    if (!service || !self)
        co_return;
    // A copy, since _query can change while the answer is awaited; the comparisons below depend on
    // the query that was really sent.
    const std::string query = self->_query;
    self->_searchingQuery = query;
    std::vector<TeamSummary> teams;
    try
    {
        teams = co_await service->SearchAsync(query, self->DestroyToken());
    }
    catch (...)
    {
        // The mark is cleared only if it is still this search's own. A newer search may have put
        // its query there, and clearing that would let SearchIfStale start it twice.
        if (self && self->_searchingQuery == query)
            self->_searchingQuery.reset();
        throw;
    }
    if (!self)
        co_return;
    if (self->_searchingQuery == query)
        self->_searchingQuery.reset();
    // The player has searched for something else meanwhile: if "ab" was sent and "abc" is now
    // wanted, the answer for "ab" is dropped and the list waits for the other.
    if (self->_query != query)
        co_return;
    if (!service->LastError().empty())
        TeamViewKit::ShowLastError();
    else
    {
        // Stamped only on success, so a failed search never makes the list count as fresh.
        self->_listedQuery = query;
        self->_listedAtMs = TeamViewKit::NowMs();
    }
    // Kept for redraws, which write the header and the cards again without a new search.
    self->_listHeader = ListedHeader{query, CountOf(teams)};
    self->_listedTeams = teams;
    TeamViewKit::Text(self->GetRect(), ListHeader, TeamListPresenter::Header(query, CountOf(teams)));
    self->FillResults(teams);
}

void UI_LobbyTeamPanel::FillResults(const std::vector<TeamSummary>& teams)
{
    // OnShown compares this with the current language to see whether the cards need writing again.
    _cardsLanguage = LocalizeProvider::CurrentLanguage();
    const Ref<SceneObject> rowsObject = GetRect().Object().TryFind(ListRows);
    if (!rowsObject)
        return;
    // The cards that the template allows, then the footer after them.
    const Ref<TeamRowTemplate> card = TeamRowTemplate::Find(UiRect::Of(*rowsObject), TeamViewKit::RowTemplate);
    // Three teams give three cards and a footer, four kinds in all. Without the card template only
    // the footer remains.
    std::vector<std::string_view> kinds(card ? teams.size() : 0, TeamViewKit::RowTemplate);
    kinds.push_back(FooterTemplate);
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(GetRect(), ListRows, kinds);
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        UiRect& row = *rows[index];
        // Measured against the kinds and not the rows: if fewer rows come back, the last card is
        // not taken for the footer, and teams[index] stays in range.
        if (index == kinds.size() - 1)
        {
            TeamViewKit::Bind(row, FooterButton, [] { TeamPanelActions::StartQuickJoin(); });
            continue;
        }
        const TeamSummary& team = teams[index];
        TeamPanelActions::FillCard(row, team, PlayerData::ClearLevel());
        // The id is copied into the handler, because the list of teams is replaced by the next
        // search while the card's button lives on.
        TeamViewKit::Bind(row, "Button", [id = team.Id] { TeamPopups::OpenDetail(id); });
    }
}

Task<> UI_LobbyTeamPanel::CreateAsync(Ref<UI_LobbyTeamPanel> self)
{
    TeamService* service = TeamViewKit::Service();
    if (!service || !self)
        co_return;
    const TeamConfig& config = TeamRuntime::Config();
    // Checked here to spare a request that the player cannot pay for; exactly the cost is enough.
    if (PlayerData::Gold() < config.CreateCostGold)
    {
        TeamToast::Show(TeamToastText::NotEnoughCoins());
        co_return;
    }
    // Both texts are copied before the wait, so later typing does not change what is sent.
    const std::string name = self->FieldText(CreateName);
    const std::string description = self->FieldText(CreateDesc);
    const bool created = co_await service->CreateAsync(name, description, self->_form.IsPublic, self->_form.ToData(),
                                                       self->DestroyToken());
    if (created)
    {
        // The toast appears even if the panel has gone meanwhile; only the form needs the panel.
        TeamToast::Show(TeamToastText::Created());
        if (self)
            self->ResetCreateForm();
        co_return;
    }
    // The service refuses a new team during the rejoin cooldown without a code of its own: say why.
    if (service->LastError().empty() && TeamViewKit::NowMs() < service->State().CooldownEndsAtMs)
    {
        TeamToast::Show(
            TeamToastText::ForError("REJOIN_COOLDOWN", TeamViewKit::NowMs(), service->State().CooldownEndsAtMs));
        co_return;
    }
    TeamViewKit::ShowLastError();
}

void UI_LobbyTeamPanel::ResetCreateForm()
{
    // The team is made: a later team, after this one is left, starts from a blank form.
    const UiRect& root = GetRect();
    for (const std::string_view path : {CreateName, CreateDesc})
    {
        if (const Ref<TextField> field = TeamViewKit::Find<TextField>(root, path))
            field->SetText("");
    }
    _form.Load(std::nullopt, true);
    DrawCreate();
}

std::string UI_LobbyTeamPanel::FieldText(std::string_view path) const
{
    const Ref<TextField> field = TeamViewKit::Find<TextField>(GetRect(), path);
    return field ? field->Text() : std::string();
}

void UI_LobbyTeamPanel::OnUpdate()
{
    if (Time::UnscaledNow() >= _nextDayCheck)
    {
        // The next check is set from now and not from the missed time, so a long pause leads to
        // one check and not a burst of them.
        _nextDayCheck = Time::UnscaledNow() + DayCheckSeconds;
        if (TeamService* service = TeamViewKit::Service())
            service->RefreshIfDayStale(TeamViewKit::NowMs());
    }
    // New chat lines are noticed by the log's version. DrawChat records the version it drew, so an
    // unchanged log costs no redraw.
    if (_state == TeamPanelState::InTeam && TeamRuntime::Chat().Version() != _drawnChatVersion)
        DrawChat();
    // The keyboard comes first because it can resize the list, and the hint and the jump button
    // below both ask whether the list is near its bottom.
    AvoidKeyboard();
    ShowChatInputWhileFocused();
    UpdateNewMessageHint();
    UpdateJumpButton();
}

void UI_LobbyTeamPanel::DrawChatBar()
{
    const TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    const MyTeamState& state = service->State();
    const ChatBarState bar = TeamChatBar::State(_chatMode, state.ChatEnabled, state.Hearts.has_value());
    const UiRect& root = GetRect();
    TeamViewKit::Active(root, LivesButton, bar.Ask);
    TeamViewKit::Active(root, ChatButton, bar.Chat);
    TeamViewKit::Active(root, ChatSendButton, bar.InputRow);
    TeamViewKit::Active(root, ChatBackButton, bar.InputRow);
    // While the keyboard preview hosts the field, its object is left as it is.
    if (_chatInput && !(_chatKeyboard && _chatKeyboard->IsHosted()))
        _chatInput->Object().SetActive(state.ChatEnabled);
    ShowChatInputWhileFocused();
}

void UI_LobbyTeamPanel::ShowChatInputWhileFocused()
{
    if (!_chatInput || !_chatInputGroup)
        return;
    // Hidden by alpha and not by switching the object off, since OpenChatBar can only focus a
    // field that is active. When hidden it also lets hits through to what lies behind.
    const bool visible = _chatMode || _chatInput->IsFocused();
    _chatInputGroup->SetAlpha(visible ? 1.0f : 0.0f);
    _chatInputGroup->SetBlocksHits(visible);
}

void UI_LobbyTeamPanel::AvoidKeyboard()
{
    if (!_chatAvoid)
        return;
    // Position and overflow are measured before Apply, which may change the height of the viewport
    // and with it the meaning of both.
    const Ref<ScrollView> scroll = ChatScrollView();
    const bool away = scroll && !NearBottom();
    const float position = scroll ? scroll->NormalizedPosition() : 0.0f;
    const float before = Overflow();
    if (!_chatAvoid->Apply(ChatKeyboardCover()) || !scroll)
        return;
    // Lays the list out at its new size, so that Overflow below reads the new heights.
    UiLayout::Flush();
    if (!away)
        ScrollToBottom();
    else
    {
        // Movement left over from a drag would carry the list away from the position set next.
        scroll->StopMovement();
        scroll->SetNormalizedPosition(TeamChatScroll::KeepBottomGap(position, before, Overflow()));
    }
}

std::optional<Vec2> UI_LobbyTeamPanel::ChatKeyboardCover() const
{
    // When there is a preview its answer is final, even if it reports no cover; the keyboard's
    // height is used only without one.
    if (_chatKeyboard)
        return _chatKeyboard->CoverTop();
    if (_chatInput && _chatInput->IsFocused() && Keyboard::IsOnScreenVisible())
        return KeyboardAvoid::ScreenCover(Keyboard::OnScreenHeight());
    return std::nullopt;
}

void UI_LobbyTeamPanel::OpenChatBar()
{
    _chatMode = true;
    // The bar is drawn with the mode already set, which makes the field visible before it is given
    // the focus.
    DrawChatBar();
    if (_chatInput && _chatInput->Object().IsActiveInHierarchy())
        _chatInput->Focus();
}

void UI_LobbyTeamPanel::DropChatDraft()
{
    // What the player was writing was for the team that is gone: the next team's page opens with its chat closed.
    CloseChatBar();
    if (_chatInput)
        _chatInput->SetText("");
}

void UI_LobbyTeamPanel::CloseChatBar()
{
    _chatMode = false;
    // The focus goes before the bar is drawn, because a field that still has it is kept visible.
    if (_chatInput && _chatInput->IsFocused())
        _chatInput->Unfocus();
    DrawChatBar();
}

void UI_LobbyTeamPanel::SendChat()
{
    if (!_chatInput || !TeamViewKit::Service())
        return;
    // Send keeps the field edited: a syllable still being composed goes with the line, as the field shows it.
    _chatInput->CommitComposition();
    // Spaces around the line are cut, so "  hi " goes out as "hi". A line of nothing but spaces is
    // not sent and stays in the field.
    const std::string text = Trim(_chatInput->Text());
    if (text.empty())
        return;
    _chatInput->SetText("");
    // The player's own line is followed even if they had scrolled up to read.
    _chatFollowForced = true;
    Forget(SendChatAsync(text), "Chat send");
}

// The text is taken by value, so the coroutine owns it after SendChat has returned.
Task<> UI_LobbyTeamPanel::SendChatAsync(std::string text)
{
    co_await TeamRuntime::SendChatAsync(std::move(text));
}

// Fills one row per line, the log's messages first and the pending ones after them, then either
// goes to the bottom or holds the reader's place. What was drawn is recorded at the end, because
// the next call measures against it.
void UI_LobbyTeamPanel::DrawChat()
{
    const TeamChatLog& chat = TeamRuntime::Chat();
    _drawnChatVersion = chat.Version();
    // A player who has scrolled up to read stays there; one at the newest line follows the new ones.
    const bool follow = TeamChatScroll::ShouldFollow(std::exchange(_chatFollowForced, false), NearBottom());
    // Measured before the rows are filled anew.
    const float dropped = follow ? 0.0f : HeightOfDroppedLines(chat);
    const std::string me = TeamViewKit::MyUserId();
    const TeamService* service = TeamViewKit::Service();
    // An empty team for the reference below to bind to when there is no service.
    const std::optional<TeamInfo> noTeam;
    const std::optional<TeamInfo>& team = service ? service->State().Team : noTeam;
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(GetRect(), ChatRows, ChatRowKinds(chat));
    std::size_t next = 0;
    for (const TeamChatMessage& message : chat.Messages())
    {
        // Fewer rows than lines come back when a template is missing; the rest are left out.
        if (next >= rows.size())
            break;
        UiRect& row = *rows[next++];
        // A message is the player's own only if it has a user id, so a line without one is not
        // taken for theirs when their own id is empty too.
        if (message.IsSystem)
            TeamChatRow::FillSystem(row, message, _chatSkin.Get());
        else
            TeamChatRow::FillMessage(row, message, !message.UserId.empty() && message.UserId == me,
                                     TeamInfoPresenter::FindMember(team, message.UserId, message.Name),
                                     _chatSkin.Get());
    }
    const TeamMember myself = TeamInfoPresenter::FindMember(team, me, PlayerData::CachedProfileName());
    for (const PendingChatPtr& pending : chat.Pending())
    {
        if (next >= rows.size())
            break;
        DrawPending(*rows[next++], pending, myself);
    }
    // Holds the messages only, in row order, so a position in it is also the row's index. Pending
    // lines come after them and do not shift it.
    _drawnSeqs.clear();
    for (const TeamChatMessage& message : chat.Messages())
        _drawnSeqs.push_back(message.Seq);
    if (follow)
        ScrollToBottom();
    else if (dropped > 0.0f)
        KeepLinesInPlace(dropped);
    const std::optional<TeamChatMessage> newest =
        chat.Messages().empty() ? std::nullopt : std::optional(chat.Messages().back());
    // The hint is worked out against the last sequence drawn before, so _drawnLastSeq is updated
    // only afterwards.
    SetNewMessageHint(TeamChatScroll::Hint(_newMessageHint, newest, _drawnLastSeq, follow, me));
    _drawnLastSeq = chat.LastSeq();
}

float UI_LobbyTeamPanel::HeightOfDroppedLines(const TeamChatLog& chat) const
{
    // A full log lets its oldest lines go as new ones come: the rows that showed them, above the row of the line that
    // now comes first.
    if (chat.Messages().empty())
        return 0.0f;
    const auto first = std::ranges::find(_drawnSeqs, chat.Messages().front().Seq);
    const Ref<ScrollView> scroll = ChatScrollView();
    if (first == _drawnSeqs.begin() || first == _drawnSeqs.end() || !scroll || !scroll->Content())
        return 0.0f;
    const UiRect& content = *scroll->Content();
    const std::vector<Ref<UiRect>> drawn = TeamRows::Current(content);
    const auto index = static_cast<std::size_t>(first - _drawnSeqs.begin());
    if (drawn.empty() || index >= drawn.size())
        return 0.0f;
    // From the top of the first row to the top of the row that stays, gaps included: tops at 0 and
    // -160 make 160.
    return drawn.front()->RectIn(content.Object()).YMax() - drawn[index]->RectIn(content.Object()).YMax();
}

void UI_LobbyTeamPanel::KeepLinesInPlace(float dropped)
{
    // The lines below the ones that went moved up by their height: the list follows them.
    const Ref<ScrollView> scroll = ChatScrollView();
    if (!scroll || !scroll->Content())
        return;
    // The content needs its new height before it is moved, or the position read afterwards would
    // be that of the old rows.
    UiLayout::Flush();
    UiRect& content = *scroll->Content();
    content.SetAnchoredY(content.AnchoredPosition().y - dropped);
    // The shift may overrun an end of the list; the clamp brings it back between 0, the bottom,
    // and 1, the top.
    scroll->SetNormalizedPosition(std::clamp(scroll->NormalizedPosition(), 0.0f, 1.0f));
}

// Must list the lines in the order in which DrawChat fills them: a system line, a player's line
// and one pending line give the system template and then the chat template twice.
std::vector<std::string_view> UI_LobbyTeamPanel::ChatRowKinds(const TeamChatLog& chat)
{
    std::vector<std::string_view> kinds;
    for (const TeamChatMessage& message : chat.Messages())
        kinds.push_back(message.IsSystem ? TeamChatRow::SystemTemplate : TeamChatRow::ChatTemplate);
    kinds.insert(kinds.end(), chat.Pending().size(), TeamChatRow::ChatTemplate);
    return kinds;
}

void UI_LobbyTeamPanel::DrawPending(UiRect& row, const PendingChatPtr& pending, const TeamMember& me)
{
    // A line on its way looks like the player's own; one that failed is sent again from a tap on its bubble.
    TeamChatRow::FillPending(
        row, *pending, me,
        [pending] {
            // The line is passed as a parameter and not captured: a coroutine's parameters are
            // copied into its frame, while the captures belong to the lambda object, which is gone
            // once this statement ends.
            Forget([](PendingChatPtr line) -> Task<> { co_await TeamRuntime::RetryChatAsync(line); }(pending),
                   "Chat retry");
        },
        _chatSkin.Get());
}

Ref<ScrollView> UI_LobbyTeamPanel::ChatScrollView() const
{
    return TeamViewKit::Find<ScrollView>(GetRect(), ChatScroll);
}

bool UI_LobbyTeamPanel::NearBottom() const
{
    const Ref<ScrollView> scroll = ChatScrollView();
    // Without a list there is no place to keep, so it counts as being at the bottom and the hint
    // stays away.
    if (!scroll || !scroll->Content())
        return true;
    return TeamChatScroll::IsNearBottom(scroll->Content()->Height(), scroll->Viewport().Height(),
                                        scroll->NormalizedPosition());
}

float UI_LobbyTeamPanel::Overflow() const
{
    const Ref<ScrollView> scroll = ChatScrollView();
    // Negative when the content is shorter than the viewport: 300 in 500 gives -200.
    return scroll && scroll->Content() ? scroll->Content()->Height() - scroll->Viewport().Height() : 0.0f;
}

void UI_LobbyTeamPanel::SetNewMessageHint(std::optional<TeamChatMessage> message)
{
    // Kept even when no pill can be made, because the jump button also depends on whether there is
    // a hint.
    _newMessageHint = std::move(message);
    if (!_newMessageHint)
    {
        if (_pill)
            _pill->Hide();
        return;
    }
    TeamChatNewMessagePill* pill = Pill();
    if (!pill)
        return;
    std::optional<TeamMember> sender;
    // A system line has no sender, so the pill gets none.
    if (!_newMessageHint->IsSystem)
    {
        const TeamService* service = TeamViewKit::Service();
        sender = TeamInfoPresenter::FindMember(service ? service->State().Team : std::nullopt, _newMessageHint->UserId,
                                               _newMessageHint->Name);
    }
    pill->Show(sender, TeamChatText::NewMessageLine(*_newMessageHint));
}

SpritePtr UI_LobbyTeamPanel::ChatBubbleSprite() const
{
    // The picture comes from the hidden chat row template, so the pill and the jump button match
    // the bubbles. Null if the template lacks it.
    const std::string bubble = std::string(ChatRows) + "/" + std::string(TeamChatRow::ChatTemplate) + "/" +
                               std::string(TeamChatRow::BubbleName);
    const Ref<Image> image = TeamViewKit::Find<Image>(GetRect(), bubble);
    return image ? image->GetSprite() : nullptr;
}

TeamChatNewMessagePill* UI_LobbyTeamPanel::Pill()
{
    // Made at the first hint and kept from then on, so its click handler is added once.
    if (_pill)
        return _pill.Get();
    const Ref<UiRect> list = TeamViewKit::Find<UiRect>(GetRect(), ChatScroll);
    if (!list)
        return nullptr;
    TeamChatNewMessagePill& pill = TeamChatNewMessagePill::Create(*list, ChatBubbleSprite());
    pill.Clicked.Add(this, [this] {
        // The hint is cleared with the tap and not when the glide arrives.
        GlideToBottom();
        SetNewMessageHint(std::nullopt);
    });
    _pill = pill;
    return _pill.Get();
}

void UI_LobbyTeamPanel::UpdateNewMessageHint()
{
    if (_newMessageHint && (_state != TeamPanelState::InTeam || !ChatScrollView() || NearBottom()))
        SetNewMessageHint(std::nullopt);
}

bool UI_LobbyTeamPanel::IsKeyboardUp() const
{
    return _chatAvoid && _chatAvoid->IsRaised();
}

void UI_LobbyTeamPanel::UpdateJumpButton()
{
    const bool visible = _state == TeamPanelState::InTeam && ChatScrollView() &&
                         TeamChatScroll::ShowJumpButton(IsKeyboardUp(), NearBottom(), _newMessageHint.has_value());
    // The button is not made until it is first to be seen; after that it is only shown and hidden.
    if (!visible && !_jump)
        return;
    if (!_jump)
    {
        const Ref<UiRect> list = TeamViewKit::Find<UiRect>(GetRect(), ChatScroll);
        if (!list)
            return;
        TeamChatJumpButton& jump = TeamChatJumpButton::Create(*list, ChatBubbleSprite());
        jump.Clicked.Add(this, [this] { GlideToBottom(); });
        _jump = jump;
    }
    _jump->SetVisible(visible);
}

void UI_LobbyTeamPanel::GlideToBottom()
{
    const Ref<ScrollView> scroll = ChatScrollView();
    if (!scroll)
        return;
    // Two glides at once would each take the other's steps for the player's touch, so the earlier
    // one is stopped. The new one is tied to the panel's destroy token.
    if (_glide)
        _glide->Cancel();
    _glide.emplace(DestroyToken());
    Forget(GlideAsync(scroll, _glide->Token()), "Chat glide");
}

Task<> UI_LobbyTeamPanel::GlideAsync(Ref<ScrollView> scroll, std::stop_token token)
{
    UiLayout::Flush();
    scroll->StopMovement();
    const float start = scroll->NormalizedPosition();
    const float overflow = scroll->Content() ? scroll->Content()->Height() - scroll->Viewport().Height() : 0.0f;
    // The time depends on the distance left: position 0.5 with an overflow of 800 is 400 to go.
    // Content that fits the viewport counts as no distance.
    const float seconds = TeamChatScroll::GlideSeconds(start * std::max(overflow, 0.0f));
    float elapsed = 0.0f;
    float expected = start;
    while (elapsed < seconds)
    {
        co_await Wait::NextFrame();
        // Tested after each frame, since the list may have gone or another glide may have begun
        // meanwhile.
        if (token.stop_requested() || !scroll)
            co_return;
        // The player took the list: the glide gives way.
        if (std::abs(scroll->NormalizedPosition() - expected) > GlideTouchTolerance)
            co_return;
        elapsed += Time::UnscaledDelta();
        // The place set in this frame is remembered, and the next frame compares the list with it
        // to notice a drag.
        expected = TeamChatScroll::Glide(start, elapsed / seconds);
        scroll->SetNormalizedPosition(expected);
    }
}

void UI_LobbyTeamPanel::ScrollToBottom()
{
    // 0 is the bottom end of the normalized position.
    if (const Ref<ScrollView> scroll = TeamViewKit::Find<ScrollView>(GetRect(), ChatScroll))
        scroll->SetNormalizedPosition(0.0f);
}
} // namespace Pourwell::Team

#pragma once

#include "engine/tasks/cancellation.h"
#include "team/team_chat_log.h"
#include "team/team_service.h"
#include "team/ui/keyboard_avoid.h"
#include "team/ui/keyboard_input_preview.h"
#include "team/ui/team_chat_scroll.h"
#include "team/ui/team_chat_skin.h"
#include "team/ui/team_form_state.h"
#include "team/ui/team_header_buttons.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tasks.h"
#include "ui/kit/kit.h"

#include <optional>
#include <string>

namespace Pourwell
{
class ScrollView;
class TextField;
} // namespace Pourwell

namespace Pourwell::Team
{
/// The lobby's team page. It shows one of five roots by its state: teams switched off, locked by level, not loaded,
/// the search and create pages, or the player's team with its chat. It finds its pieces by their paths.
class UI_LobbyTeamPanel final : public UiComponent
{
public:
    static constexpr std::string_view Title = "SafeArea/Title";
    static constexpr std::string_view LockedTitle = "SafeArea/Root_Locked/Title";
    static constexpr std::string_view LockedProgress = "SafeArea/Root_Locked/Progress";
    static constexpr std::string_view DisabledText = "SafeArea/Root_Disabled/Text";
    static constexpr std::string_view RetryButton = "SafeArea/Root_Offline/Button_Retry";
    static constexpr std::string_view TabJoin = "SafeArea/Root_NoTeam/Tabs/Button_Join";
    static constexpr std::string_view TabCreate = "SafeArea/Root_NoTeam/Tabs/Button_Create";
    static constexpr std::string_view JoinRoot = "SafeArea/Root_NoTeam/Join";
    static constexpr std::string_view CreateRoot = "SafeArea/Root_NoTeam/Create";
    static constexpr std::string_view SearchInput = "SafeArea/Root_NoTeam/Join/Search";
    static constexpr std::string_view SearchButton = "SafeArea/Root_NoTeam/Join/Button_Search";
    static constexpr std::string_view ListHeader = "SafeArea/Root_NoTeam/Join/Header";
    static constexpr std::string_view ListRows = "SafeArea/Root_NoTeam/Join/Scroll/Viewport/Rows";
    static constexpr std::string_view FooterTemplate = "FooterTemplate";
    static constexpr std::string_view FooterButton = "Button_QuickJoin";
    static constexpr std::string_view TabOn = "On";
    static constexpr std::string_view CreateCost = "SafeArea/Root_NoTeam/Create/Button_Create/Cost";
    static constexpr std::string_view CreateButtonText = "SafeArea/Root_NoTeam/Create/Button_Create/Text";
    static constexpr std::string_view CreateEmblems = "SafeArea/Root_NoTeam/Create/Emblems";
    static constexpr std::string_view CreateName = "SafeArea/Root_NoTeam/Create/Name";
    static constexpr std::string_view CreateDesc = "SafeArea/Root_NoTeam/Create/Desc";
    static constexpr std::string_view CreateTypePrev = "SafeArea/Root_NoTeam/Create/Type/Prev";
    static constexpr std::string_view CreateTypeNext = "SafeArea/Root_NoTeam/Create/Type/Next";
    static constexpr std::string_view CreateTypeValue = "SafeArea/Root_NoTeam/Create/Type/Value";
    static constexpr std::string_view CreateLevelPrev = "SafeArea/Root_NoTeam/Create/Level/Prev";
    static constexpr std::string_view CreateLevelNext = "SafeArea/Root_NoTeam/Create/Level/Next";
    static constexpr std::string_view CreateLevelValue = "SafeArea/Root_NoTeam/Create/Level/Value";
    static constexpr std::string_view CreateButton = "SafeArea/Root_NoTeam/Create/Button_Create";
    static constexpr std::string_view Members = "SafeArea/Root_InTeam/Members";
    static constexpr std::string_view InfoButton = "SafeArea/Root_InTeam/Button_Info";
    static constexpr std::string_view HeaderEmblem = "SafeArea/Root_InTeam/Header/Emblem";
    static constexpr std::string_view HeaderName = "SafeArea/Root_InTeam/Header/Name";
    static constexpr std::string_view RequestsButton = "SafeArea/Root_InTeam/Button_Requests";
    static constexpr std::string_view RequestsBadge = "SafeArea/Root_InTeam/Button_Requests/Badge";
    static constexpr std::string_view ChatRows = "SafeArea/Root_InTeam/Scroll/Viewport/Rows";
    static constexpr std::string_view ChatScroll = "SafeArea/Root_InTeam/Scroll";
    static constexpr std::string_view ChatInput = "SafeArea/Root_InTeam/Bottom/Input";
    static constexpr std::string_view ChatButton = "SafeArea/Root_InTeam/Bottom/Button_Chat";
    static constexpr std::string_view LivesButton = "SafeArea/Root_InTeam/Bottom/Button_Lives";
    static constexpr std::string_view LivesBadge = "SafeArea/Root_InTeam/Bottom/Button_Lives/Badge";
    static constexpr std::string_view ChatSendButton = "SafeArea/Root_InTeam/Bottom/Button_Send";
    static constexpr std::string_view ChatBackButton = "SafeArea/Root_InTeam/Bottom/Button_Back";
    /// The longest chat line that the server keeps, in UTF-16 units: the field takes no more, so that no line is
    /// written that could never be sent.
    static constexpr int ChatCharacterLimit = 500;
    static constexpr float PendingAlpha = 0.5f;
    static constexpr std::int64_t FreshMs = 60000;

    /// The page that is shown, if any.
    static UI_LobbyTeamPanel* Shown();

    /// bottomInset is what the lobby's tab bar covers.
    void BuildLayout(float bottomInset);

    TeamPanelState State() const { return _state; }
    /// Each time the team tab is selected.
    void OnShown();
    void Redraw();
    void Search(std::optional<std::string> query);
    void SearchIfStale();
    void DrawCreate();

private:
    static Task<> RefreshAsync(Ref<UI_LobbyTeamPanel> self, bool force);
    static Task<> SearchAsync(Ref<UI_LobbyTeamPanel> self);
    /// Reads the chat of a team that the player has just made or joined.
    void LoadChatOfNewTeam();
    static Task<> CreateAsync(Ref<UI_LobbyTeamPanel> self);
    static Task<> SendChatAsync(std::string text);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Wire();
    void FollowLanguage();
    void ShowRoots();
    void DrawNoTeam();
    void DrawInTeam(const TeamService& service);
    void FillResults(const std::vector<TeamSummary>& teams);
    void DrawChat();
    /// The template of each row of the chat: the lines of the log, then those on their way.
    static std::vector<std::string_view> ChatRowKinds(const TeamChatLog& chat);
    void DrawPending(UiRect& row, const PendingChatPtr& pending, const TeamMember& me);
    /// The height of the rows whose lines the log has let go since the chat was last drawn.
    float HeightOfDroppedLines(const TeamChatLog& chat) const;
    /// Moves the list with its lines after the rows above them, of that height, have gone.
    void KeepLinesInPlace(float dropped);
    /// The background of the chat's bubbles, as their template has it, for the pill and the jump button.
    SpritePtr ChatBubbleSprite() const;
    void DrawChatBar();
    void WireChatInput();
    void ShowChatInputWhileFocused();
    void AvoidKeyboard();
    std::optional<Vec2> ChatKeyboardCover() const;
    void OpenChatBar();
    void CloseChatBar();
    /// Closes the chat bar and empties the line being written, when the player's team is gone.
    void DropChatDraft();
    void SendChat();
    void ScrollToBottom();
    Ref<ScrollView> ChatScrollView() const;
    bool NearBottom() const;
    float Overflow() const;
    void SetNewMessageHint(std::optional<TeamChatMessage> message);
    TeamChatNewMessagePill* Pill();
    void UpdateNewMessageHint();
    void UpdateJumpButton();
    bool IsKeyboardUp() const;
    void GlideToBottom();
    static Task<> GlideAsync(Ref<ScrollView> scroll, std::stop_token token);
    std::string FieldText(std::string_view path) const;
    void ResetCreateForm();

    TeamFormState _form;
    TeamRequestGate _create;
    bool _createTab = false;
    int _drawnChatVersion = -1;
    bool _chatFollowForced = true;
    bool _chatMode = false;
    std::string _query;
    std::optional<std::string> _listedQuery;
    std::int64_t _listedAtMs = 0;
    std::optional<std::string> _searchingQuery;
    struct ListedHeader
    {
        std::string query;
        int count = 0;
    };
    /// Of the last search that finished.
    std::optional<ListedHeader> _listHeader;
    std::vector<TeamSummary> _listedTeams;
    /// The language in which the list's cards were last drawn.
    std::string _cardsLanguage;
    bool _wired = false;
    TeamPanelState _state = TeamPanelState::Disabled;
    float _nextDayCheck = 0.0f;
    Ref<TextField> _chatInput;
    std::optional<TeamHeaderButtons> _headerButtons;
    int _drawnLastSeq = 0;
    /// The lines of the log as the chat's rows last showed them, by their numbers.
    std::vector<int> _drawnSeqs;
    std::optional<TeamChatMessage> _newMessageHint;
    Ref<TeamChatNewMessagePill> _pill;
    Ref<TeamChatJumpButton> _jump;
    std::optional<CancellationSource> _glide;
    std::optional<KeyboardAvoid> _chatAvoid;
    Ref<KeyboardInputPreview> _chatKeyboard;
    Ref<GroupAlpha> _chatInputGroup;
    Ref<TeamChatSkin> _chatSkin;
};
} // namespace Pourwell::Team

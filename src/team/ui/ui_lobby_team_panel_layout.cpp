#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "localization/loc.h"
#include "team/ui/team_chat_rows.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_panel_actions.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "team/ui/ui_lobby_team_panel.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float TitleTop = -110.0f;
constexpr float ContentTop = 250.0f;
constexpr float RaisedTab = 50.0f;
/// How far the chosen tab's round top stands over the tab bar: the sea's shore lies along it, as on the other pages.
constexpr float RaisedTabTop = 53.0f;
constexpr Vec2 TitleSize{720.0f, 150.0f};
/// Where a ribbon's face lies, in shares of its height, as the kit's ribbons have it.
constexpr float RibbonFaceShare = 0.62f;
constexpr float RibbonFaceRise = 0.1f;
constexpr float RibbonEndsShare = 1.1f;
constexpr float RibbonFontShare = 0.42f;
constexpr Vec2 BadgeOnCorner{24.0f, 24.0f};
constexpr float CreateCardWidth = 1000.0f;
constexpr float CreateCardHeight = 1180.0f;

UiRect& StateRoot(UiRect& safeArea, std::string name, float bottomInset)
{
    return Kit::Fill(safeArea, std::move(name), {.bottom = bottomInset + 20, .top = ContentTop});
}

/// A tab of two looks: its "On" child, a gold slab with the same words, covers it while it is selected.
void TabButton(UiRect& parent, std::string name, const char* key, const Kit::Box& box)
{
    const Kit::ButtonParts tab = Kit::TextButton(parent, std::move(name), Kit::Key(key), box, Tone::Blue);
    UiRect& on = Kit::Fill(tab.button.GetRect(), "On");
    Kit::Capsule(on, "Slab", Kit::ToneSprite("button", Tone::Gold), {{0, 0}, box.size});
    Kit::Text(on, "Label", Kit::Key(key), {{0, 6}, {box.size.x - 50, box.size.y - 50}}, 56, Tone::Gold);
}

void BuildDisabled(UiRect& safeArea, float bottomInset)
{
    UiRect& root = StateRoot(safeArea, "Root_Disabled", bottomInset);
    UiRect& card = Kit::Card(root, "Card", {{0, 80}, {860, 520}});
    Kit::Picture(card, "Team", "common/team", {{0, 100}, {240, 240}});
    Kit::Paragraph(root, "Text", {}, {{0, -50}, {760, 160}}, 58);
}

void BuildLocked(UiRect& safeArea, float bottomInset)
{
    UiRect& root = StateRoot(safeArea, "Root_Locked", bottomInset);
    Kit::Card(root, "Card", {{0, 80}, {880, 640}});
    Kit::Picture(root, "Lock", "common/lock", {{0, 240}, {220, 220}});
    Kit::Paragraph(root, "Title", {}, {{0, 40}, {780, 110}}, 60);
    Kit::Paragraph(root, "Progress", {}, {{0, -80}, {780, 120}}, 46);
}

void BuildOffline(UiRect& safeArea, float bottomInset)
{
    UiRect& root = StateRoot(safeArea, "Root_Offline", bottomInset);
    Kit::Card(root, "Card", {{0, 80}, {860, 620}});
    Kit::Picture(root, "Offline", "common/offline", {{0, 250}, {220, 220}});
    Kit::Paragraph(root, "Text", Kit::Key("Team_ConnectionLost"), {{0, 40}, {760, 160}}, 50);
    Kit::IconTextButton(root, "Button_Retry", "common/glyph_retry", Kit::Key("Team_Reconnect"),
                        {{0, -140}, Kit::WideButton}, Tone::Blue);
}

void BuildJoin(UiRect& noTeam)
{
    UiRect& join = Kit::Fill(noTeam, "Join", {.top = 170});
    TeamViewLayout::Field(join, "Search", "Team_Search", {{-130, 0}, {760, 120}, Anchor::Top});
    Kit::TextButton(join, "Button_Search", Kit::Key("Team_Search"), {{390, -5}, {250, 130}, Anchor::Top}, Tone::Blue);
    // Over the column of the search row and the cards, which stays centred on a wider screen.
    Kit::Text(join, "Header", {}, {{-150, -150}, {700, 80}, Anchor::Top}, 50).SetAlign(TextAlign::Left);

    UiRect& scroll = Kit::Fill(join, "Scroll", {.left = 20, .right = 20, .top = 240});
    ScrollView& view = Kit::ScrollList(scroll, 18, {.bottom = 20, .top = 10});
    UiRect& rows = *view.Content();
    rows.Object().SetName("Rows");
    TeamRowTemplate::Add(rows, TeamViewKit::RowTemplate, TeamPanelActions::BuildCard);
    TeamRowTemplate::Add(rows, UI_LobbyTeamPanel::FooterTemplate, TeamPanelActions::BuildQuickJoinFooter);
}

/// A caption over one of the create page's fields. It keeps to the card's left edge, which stands in the middle of the
/// page however wide the screen is.
void CreateCaption(UiRect& create, std::string name, const char* key, float y)
{
    constexpr float Width = 600.0f;
    constexpr float InsideCard = 30.0f;
    const float x = -CreateCardWidth / 2.0f + InsideCard + Width / 2.0f;
    Kit::Paragraph(create, std::move(name), Kit::Key(key), {{x, y}, {Width, 70}, Anchor::Top}, 44)
        .SetAlign(TextAlign::Left);
}

/// Shrinks the create page's form, from its top, to the height that the page has: on a short screen under a notch the
/// card is taller than the room above the tab bar, and its button and price would lie under the bar. Where there is
/// room it keeps its size.
class CreateFormFit final : public UiComponent
{
public:
    explicit CreateFormFit(float formHeight) : _formHeight(formHeight) {}

protected:
    void OnAttach() override
    {
        UiComponent::OnAttach();
        // Its top edge stays where it is as it shrinks.
        const Vec2 offsetMin = GetRect().OffsetMin();
        const Vec2 offsetMax = GetRect().OffsetMax();
        GetRect().SetPivot({0.5f, 1.0f}).SetOffsets(offsetMin, offsetMax);
    }
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply()
    {
        const float room = GetRect().Height();
        const float scale = room > 0.0f && room < _formHeight ? room / _formHeight : 1.0f;
        if (Object().LocalScale().y != scale)
            Object().SetLocalScale(scale);
    }

    float _formHeight;
};

void BuildCreate(UiRect& noTeam)
{
    UiRect& create = Kit::Fill(noTeam, "Create", {.top = 170});
    create.Add<CreateFormFit>(CreateCardHeight);
    Kit::Card(create, "Card", {{0, 0}, {CreateCardWidth, CreateCardHeight}, Anchor::Top});
    CreateCaption(create, "NameCaption", "Team_Name", -30);
    TeamViewLayout::Field(create, "Name", "Team_NamePlaceholder", {{0, -100}, {900, 110}, Anchor::Top});
    CreateCaption(create, "DescCaption", "Team_Description", -230);
    TeamViewLayout::Field(create, "Desc", "Team_DescPlaceholder", {{0, -300}, {900, 110}, Anchor::Top});

    CreateCaption(create, "BadgeCaption", "Team_Badge", -430);
    TeamViewLayout::EmblemGrid(create, "Emblems", {{0, -560}, {900, 150}, Anchor::Top}, 148.0f);

    TeamViewLayout::Stepper(create, "Type", "Team_Type", -700, 900);
    TeamViewLayout::Stepper(create, "Level", "Team_RequiredLevel", -840, 900);

    // "Create" on the left, and the price in coins on the right.
    const Kit::ButtonParts button = Kit::TextButton(create, "Button_Create", {}, {{0, -1010}, {620, 160}, Anchor::Top});
    button.label->GetRect().SetAnchoredX(-110).SetSizeDelta({300, 100});
    UiRect& face = button.button.GetRect();
    Kit::Picture(face, "Coin", "common/coin", {{110, 6}, {76, 76}});
    Kit::Text(face, "Cost", {}, {{210, 6}, {130, 90}}, 60, Tone::Green);
}

void BuildNoTeam(UiRect& safeArea, float bottomInset)
{
    UiRect& root = StateRoot(safeArea, "Root_NoTeam", bottomInset);
    UiRect& tabs = Kit::Node(root, "Tabs", {{0, 0}, {1000, 140}, Anchor::Top});
    TabButton(tabs, "Button_Join", "Team_Join", {{-250, 0}, {480, 130}});
    TabButton(tabs, "Button_Create", "Team_Create", {{250, 0}, {480, 130}});
    BuildJoin(root);
    BuildCreate(root);
}

void BuildHeader(UiRect& inTeam)
{
    UiRect& header = Kit::Card(inTeam, "Header", {{0, 0}, {1020, 200}, Anchor::Top});
    Kit::Picture(header, "Emblem", "", {{30, 0}, {150, 150}, Anchor::Left});
    Kit::Paragraph(header, "Name", {}, {{200, 25}, {440, 80}, Anchor::Left}, 54).SetAlign(TextAlign::Left);
    UiRect& members = Kit::Node(header, "MembersPill", {{200, -45}, {220, 64}, Anchor::Left});
    Kit::Picture(members, "Icon", "common/team", {{30, 0}, {60, 60}, Anchor::Left});
    // On the page over the header card, so that the panel finds them beside it.
    Kit::Paragraph(inTeam, "Members", {}, {{-100, -115}, {180, 60}, Anchor::Top}, 42).SetAlign(TextAlign::Left);
    const Kit::ButtonParts requests =
        Kit::SquareButton(inTeam, "Button_Requests", "common/mail", {{385, -35}, {130, 130}, Anchor::Top});
    Kit::Badge(requests.button.GetRect(), "Badge", "!", {{-8, -8}, {56, 56}, Anchor::TopRight});
    Kit::SquareButton(inTeam, "Button_Info", "common/glyph_info", {{255, -35}, {130, 130}, Anchor::Top});
}

void BuildChatBar(UiRect& inTeam)
{
    UiRect& bottom = Kit::Node(inTeam, "Bottom", {{0, 0}, {1020, 150}, Anchor::Bottom});
    Kit::IconTextButton(bottom, "Button_Chat", "common/pencil", Kit::Key("Team_Chat"), {{-255, 0}, {490, 140}},
                        Tone::Blue);
    const Kit::ButtonParts lives = Kit::IconTextButton(bottom, "Button_Lives", "common/heart",
                                                       Kit::Key("Team_SendLives"), {{255, 0}, {490, 140}}, Tone::Red);
    // On the corner, as the tab's own, so that a long label in any language keeps clear of it.
    Kit::Badge(lives.button.GetRect(), "Badge", "!", {BadgeOnCorner, {60, 60}, Anchor::TopRight});

    Kit::RoundButton(bottom, "Button_Back", "common/glyph_back", {{60, 0}, {120, 120}, Anchor::Left});
    TextField& input = TeamViewLayout::Field(bottom, "Input", "Team_SaySomething", {{0, 0}, {620, 120}});
    input.GetRect().SetAnchoredX(-40);
    input.SetCharacterLimit(UI_LobbyTeamPanel::ChatCharacterLimit);
    Kit::TextButton(bottom, "Button_Send", Kit::Key("Team_Send"), {{-110, 0}, {220, 130}, Anchor::Right});
}

/// The page's title: a ribbon, and over its face the label "Title" that the panel writes.
void BuildTitle(UiRect& safeArea)
{
    Kit::Ribbon(safeArea, "TitleRibbon", {}, {{0, TitleTop}, TitleSize, Anchor::Top});
    const float faceHeight = TitleSize.y * RibbonFaceShare;
    const float faceTop = TitleTop - TitleSize.y / 2.0f + TitleSize.y * RibbonFaceRise + faceHeight / 2.0f;
    const Vec2 faceSize{TitleSize.x - TitleSize.y * RibbonEndsShare, faceHeight};
    Kit::Text(safeArea, "Title", {}, {{0, faceTop}, faceSize, Anchor::Top}, TitleSize.y * RibbonFontShare, Tone::Gold);
}

/// The chat's look: the two bubbles, the send button's icon and the pills of team events.
void AddChatSkin(UiRect& panel)
{
    TeamChatSkin& skin = panel.Object().Add<TeamChatSkin>();
    skin.OtherBubble = Kit::ToneSprite("card", Tone::Cream);
    skin.OtherTail = Sprites::Find("common/speech_tail");
    skin.MineBubble = Kit::ToneSprite("card", Tone::Green);
    skin.MineTail = Sprites::Find("team/chat_tail_mine");
    skin.SendIcon = Sprites::Find("team/key_send");
    skin.SystemPill = Sprites::Find("team/chat_pill");
    skin.JoinPill = Sprites::Find("team/chat_pill_join");
    skin.LeavePill = Kit::ToneSprite("tag", Tone::Cream);
}

void BuildInTeam(UiRect& safeArea, float bottomInset)
{
    // The chosen tab stands above the bar.
    UiRect& root = StateRoot(safeArea, "Root_InTeam", bottomInset + RaisedTab);
    BuildHeader(root);
    Kit::Well(root, "ChatWell", {{0, 0}, {10, 10}}, Tone::Blue).Stretch({.bottom = 165, .top = 215});
    UiRect& scroll = Kit::Fill(root, "Scroll", {.left = 40, .bottom = 180, .right = 40, .top = 230});
    ScrollView& view = Kit::ScrollList(scroll, 14, {.bottom = 20, .top = 20});
    UiRect& rows = *view.Content();
    rows.Object().SetName("Rows");
    TeamRowTemplate::Add(rows, TeamChatRow::ChatTemplate, TeamChatRow::BuildChat);
    TeamRowTemplate::Add(rows, TeamChatRow::SystemTemplate, TeamChatRow::BuildSystem);
    BuildChatBar(root);
}
} // namespace

void UI_LobbyTeamPanel::BuildLayout(float bottomInset)
{
    Kit::SeaBackdrop(GetRect(), bottomInset + RaisedTabTop);
    UiRect& safeArea = Kit::SafeArea(GetRect());
    BuildTitle(safeArea);
    BuildDisabled(safeArea, bottomInset);
    BuildLocked(safeArea, bottomInset);
    BuildOffline(safeArea, bottomInset);
    BuildNoTeam(safeArea, bottomInset);
    BuildInTeam(safeArea, bottomInset);
    AddChatSkin(GetRect());
}
} // namespace Pourwell::Team

/*
 * Builds the team popups, toast, tutorial bubble, lobby page and list pieces and measures what
 * then stands on the canvas: words that have to fit in several languages, pieces that keep their
 * places on screens of several shapes, and copies that leave their template as it was. A typical
 * case registers or builds a template, shows it, steps a frame for the layout and then reads
 * rectangles or child names. The locale is shared state, so the cases that change it set it back
 * to English at their end.
 */
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/text_field.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"
#include "support/services/services_test.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_form_state.h"
#include "team/ui/team_gold_gain.h"
#include "team/ui/team_info_popup.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_panel_actions.h"
#include "team/ui/team_send_lives_popup.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_tutorial.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "team/ui/ui_lobby_team_panel.h"
#include "ui/screen_templates.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

#include <array>
#include <cfloat>

namespace Pourwell::Team
{
namespace
{
class TeamTemplates : public ServicesTest
{
protected:
    // The cast cuts off a part frame, so a wait can end a little early; the times used below keep
    // clear of the exact limits.
    void Wait(double seconds) { Step(static_cast<int>(seconds / FrameSeconds)); }

    // The scene owns both objects, so the references hold until the root is destroyed.
    struct ShownPanel
    {
        UiRect& root;
        UI_LobbyTeamPanel& panel;
    };

    /// The lobby's team page, laid out on a screen of that size.
    ShownPanel ShowPanel(Vec2 size)
    {
        // The size is set before the canvas is made and the panel stretched over it, so the layout
        // follows the size asked for.
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        UiRect& root = Canvas::Create("Lobby").GetRect();
        auto& panel = root.CreateChild("TeamPanel").Add<UiRect>().Stretch().Object().Add<UI_LobbyTeamPanel>();
        panel.BuildLayout(0.0f);
        Step(1);
        return {root, panel};
    }

    // Looks at direct children and does not leave out those waiting to be destroyed, so callers
    // let frames pass before they expect fewer.
    static int CountNamed(const SceneObject& parent, std::string_view name)
    {
        int count = 0;
        for (const SceneObject* child : parent.Children())
            count += child->Name() == name ? 1 : 0;
        return count;
    }
};

/// What the letters of a label cover, in the world.
Rect InkOf(const Label& label)
{
    // The bounds are local to the label. Mapped into the world they can be compared with
    // WorldRect, and they follow the letters, while the label's own box may be larger than its
    // text.
    return label.Object().WorldMatrix().MapRect(label.LaidOut().Bounds());
}

/// The question's words stand under its picture, the notes under the question, and all of them clear of the card's
/// rim, in each language and with each note that the question can carry.
void ExpectConfirmationFits(const SceneObject& popup, std::string_view picture, const std::vector<std::string>& notes)
{
    // The card's lip and rim take this much of its edge.
    constexpr float RimRoom = 30.0f;
    // Heights grow upward: y is a rectangle's lower edge and YMax its upper one, so a piece lies
    // under another when its YMax is at most the other's y.
    const Rect card = popup.Find<UiRect>("Popup/Content")->WorldRect();
    const Rect image = popup.Find<UiRect>(std::string("Popup/Content/") + std::string(picture))->WorldRect();
    const Label& message = *popup.Find<Label>("Popup/Content/Message");
    Label& note = *popup.Find<Label>("Popup/Content/Notes");
    for (const std::string& text : notes)
    {
        SCOPED_TRACE(text);
        // One open popup serves for all the notes: the text is swapped, and LaidOut measures the
        // new one without a step.
        note.SetText(text);
        const Rect words = InkOf(message);
        const Rect small = InkOf(note);
        EXPECT_FALSE(note.LaidOut().Overflows());
        EXPECT_LE(words.YMax(), image.y) << "the question stays under its picture";
        EXPECT_LE(small.YMax(), words.y) << "the notes stay under the question";
        // With the card's lower edge at 200, the last line may reach down to 230 and no further.
        EXPECT_GE(small.y, card.y + RimRoom) << "the notes' last line stays clear of the card's lower rim";
        EXPECT_GE(small.x, card.x + RimRoom);
        EXPECT_LE(small.XMax(), card.XMax() - RimRoom);
    }
}

TEST_F(TeamTemplates, TheLeaveAndKickQuestionsKeepTheirNotesInsideTheCardInEachLanguage)
{
    RegisterScreens<TeamKickPopup, TeamLeavePopup>();
    LocalizeInitializer::Initialized();
    for (const char* language : {"en", "ko", "ja"})
    {
        SCOPED_TRACE(language);
        // The locale comes first, because the notes fetched here and the texts of the popup both
        // have to be in that language.
        LocalizeProvider::ApplyLocale(language);
        const std::vector<std::string> leaveNotes{Loc::Get("Team_LeaveNotes"), Loc::Get("Team_LeaveDeletes"),
                                                  Loc::Get("Team_LeaveHowToPass")};
        const Ref<TeamLeavePopup> leave = GameServices::UI().OpenPopup<TeamLeavePopup>();
        ASSERT_TRUE(leave);
        leave->Set();
        // Set fills in the popup; the frame after it lays the pieces out, and the rectangles are
        // read after that.
        Step();
        ExpectConfirmationFits(leave->Object(), "Emblem", leaveNotes);
        leave->Close();

        const Ref<TeamKickPopup> kick = GameServices::UI().OpenPopup<TeamKickPopup>();
        ASSERT_TRUE(kick);
        kick->Set(TeamMember{.UserId = "u2", .Name = "Wavewatcher", .Role = TeamRole::Member});
        Step();
        ExpectConfirmationFits(kick->Object(), TeamMemberProfile::Frame, {Loc::Get("Team_KickNotes")});
        kick->Close();
        // Gives both closed popups time to go before the next language opens them again.
        Wait(0.5);
    }
    // Without this the tests that follow would start in Japanese, the last language of the loop.
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(TeamTemplates, ToastIsCopiedOnceAndKeepsEachTextForTwoSeconds)
{
    TeamToast::RegisterTemplate();
    TeamToast::Show("Team created");
    EXPECT_EQ(TeamToast::Shown(), "Team created");
    Wait(1.0);
    // The second text starts two seconds of its own at 1.0. At 2.5 the first one's time is over
    // and the second still stands; at 3.1 it has had 2.1 seconds and is gone.
    TeamToast::Show("Life sent!");
    Wait(1.5);
    EXPECT_EQ(TeamToast::Shown(), "Life sent!");
    Wait(0.6);
    EXPECT_EQ(TeamToast::Shown(), std::nullopt);

    TeamToast::Show("");
    TeamToast::Show(std::nullopt);
    EXPECT_EQ(TeamToast::Shown(), std::nullopt);
    TeamToast::Show("Welcome to Reef!");
    // Three texts have been shown by now, and one toast object has served them all.
    const std::vector<Ref<TeamToast>> toasts = Scenes::FindAll<TeamToast>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->Object().Name(), "[TeamToast]");
}

TEST_F(TeamTemplates, ToastWithoutItsTemplateSaysSoAndShowsNothing)
{
    // This test registers no template, so Show must log one error and leave nothing shown.
    TeamToast::Show("Team created");
    EXPECT_EQ(TeamToast::Shown(), std::nullopt);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[TeamToast] prefab missing: Prefabs/UI/Team/TeamToast"), std::string::npos);
}

TEST_F(TeamTemplates, BubbleKeepsItsTemplatesXAndRisesByItsYAboveTheTab)
{
    UiRect& root = Canvas::Create("Overlay").GetRect();
    // Tried without the template first: the error is logged, and the overlay gets no half-made
    // bubble.
    TeamTutorialOverlay::ShowBubble(root, {300.0f, -800.0f});
    EXPECT_TRUE(Logged("[TeamTutorialOverlay] prefab missing: Prefabs/UI/Team/TeamTutorialBubble"));
    TakeErrors();
    EXPECT_FALSE(root.Object().TryFind("Bubble"));

    TeamTutorialOverlay::RegisterBubbleTemplate();
    TeamTutorialOverlay::ShowBubble(root, {300.0f, -800.0f});
    const Ref<SceneObject> bubble = root.Object().TryFind("Bubble");
    ASSERT_TRUE(bubble);
    const UiRect& rect = UiRect::Of(*bubble);
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(rect.AnchorMax(), Vec2(0.5f, 0.5f));
    // The target's x of 300 is not used; the bubble keeps the 0 of its template. Its y is the
    // target's plus the template's: -800 + 330 = -470.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.0f, -800.0f + 330.0f));
}

TEST_F(TeamTemplates, BubbleBreaksItsInvitationIntoTwoEvenLinesInEachLanguage)
{
    UiRect& root = Canvas::Create("Overlay").GetRect();
    TeamTutorialOverlay::RegisterBubbleTemplate();
    LocalizeInitializer::Initialized();
    for (const char* language : {"en", "ko", "ja"})
    {
        SCOPED_TRACE(language);
        LocalizeProvider::ApplyLocale(language);
        TeamTutorialOverlay::ShowBubble(root, {0.0f, -800.0f});
        const Label& text = *root.Object().TryFind("Bubble/Back/Text")->Get<Label>();
        const TextLayout& layout = text.LaidOut();
        // Another count ends the test here, since the arrays below have places for two lines and
        // at() throws beyond them.
        ASSERT_EQ(layout.LineCount(), 2);
        EXPECT_FALSE(layout.Overflows());
        std::array<float, 2> lefts{FLT_MAX, FLT_MAX};
        std::array<float, 2> rights{};
        for (const TextGlyph& glyph : layout.Glyphs())
        {
            lefts.at(glyph.line) = std::min(lefts.at(glyph.line), glyph.box.x);
            rights.at(glyph.line) = std::max(rights.at(glyph.line), glyph.box.XMax());
        }
        // When the first line is 500 wide, the second has to be wider than 300.
        EXPECT_GT(rights[1] - lefts[1], (rights[0] - lefts[0]) * 0.6f) << "the last line holds more than a word";
    }
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(TeamTemplates, TheTeamListsHeadingStandsOverItsSearchRowOnAWiderScreen)
{
    // Both screens have the same height, at 9:16 and 3:4. Extra width can move the column, and a
    // heading placed apart from it would then drift away from the search row.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{720, 960}})
    {
        SCOPED_TRACE(size.x);
        const auto [root, panel] = ShowPanel(size);
        const auto leftOf = [&](std::string_view path) {
            return UiRect::Of(*panel.Object().TryFind(path)).WorldRect().x;
        };
        // A little inside the search field's edge, wherever the column stands.
        const float inset = leftOf("SafeArea/Root_NoTeam/Join/Header") - leftOf(UI_LobbyTeamPanel::SearchInput);
        EXPECT_GE(inset, 0.0f);
        EXPECT_LE(inset, 10.0f);
        root.Object().Destroy();
    }
}

TEST_F(TeamTemplates, TheCreatePagesCaptionsStayInsideItsCardOnAWiderScreen)
{
    for (const Vec2 size : {Vec2{540, 960}, Vec2{720, 960}})
    {
        SCOPED_TRACE(size.x);
        const auto [root, panel] = ShowPanel(size);
        const auto rectOf = [&](std::string_view path) {
            return UiRect::Of(*panel.Object().TryFind(path)).WorldRect();
        };
        const Rect card = rectOf("SafeArea/Root_NoTeam/Create/Card");
        for (const std::string_view caption : {"NameCaption", "DescCaption", "BadgeCaption"})
        {
            SCOPED_TRACE(caption);
            const Rect words = rectOf(std::string("SafeArea/Root_NoTeam/Create/") + std::string(caption));
            // The caption's box is measured here, not its letters, and just from side to side.
            EXPECT_GT(words.x, card.x);
            EXPECT_LT(words.XMax(), card.XMax());
        }
        root.Object().Destroy();
    }
}

TEST_F(TeamTemplates, TheCreatePagesButtonAndPriceStandAboveTheTabBarWhateverTheScreensShape)
{
    constexpr float TabBarCover = 160.0f;
    for (const ScreenWithInsets& shape : ScreensWithInsets())
    {
        const std::string where = Format("{0}x{1}", shape.size.x, shape.size.y);
        // ShowPanel would not do here: it sets a bare size and leaves no room for a tab bar, while
        // this case needs the screen's insets and the covered height.
        UseScreen(shape);
        UiRect& root = Canvas::Create("Lobby").GetRect();
        auto& panel = root.CreateChild("TeamPanel").Add<UiRect>().Stretch().Object().Add<UI_LobbyTeamPanel>();
        panel.BuildLayout(TabBarCover);
        Step(1);
        const auto rectOf = [&](std::string_view path) {
            return UiRect::Of(*panel.Object().TryFind(path)).ScreenRect();
        };
        // The page ends where the tab bar begins.
        const float pageBottom = rectOf("SafeArea/Root_NoTeam").y;
        // Half a unit is left for rounding. Card and button are both checked, since either could
        // slide under the bar on a short screen.
        EXPECT_GE(rectOf(UI_LobbyTeamPanel::CreateButton).y, pageBottom - 0.5f) << where;
        EXPECT_GE(rectOf("SafeArea/Root_NoTeam/Create/Card").y, pageBottom - 0.5f) << where;
        const Rect name = rectOf("SafeArea/Root_NoTeam/Create/Name");
        EXPECT_LT(name.YMax(), rectOf("SafeArea/Root_NoTeam/Tabs").y) << where << ": the form keeps under its tabs";
        root.Object().Destroy();
        Step(1);
    }
}

TEST_F(TeamTemplates, TheSeasWavesBehindThePageKeepTheirShapeOnEachScreen)
{
    for (const Vec2 size : {Vec2{480, 800}, Vec2{540, 960}, Vec2{720, 1280}, Vec2{768, 1024}, Vec2{540, 1170}})
    {
        SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
        const ShownPanel shown = ShowPanel(size);
        const SpritePtr sea = Sprites::Find("lobby/backdrop/sea");
        int seas = 0;
        // Inactive objects are searched too, so a sea on a page that is not showing is measured as
        // well.
        for (const Ref<Image>& image : shown.panel.Object().GetAllInChildren<Image>(Search::IncludeInactive))
        {
            if (image->GetSprite() != sea)
                continue;
            ++seas;
            // Tiles are drawn at the sprite's own size; a single picture is scaled, by the same both ways.
            const UiRect& drawn = image->GetRect();
            // A sprite of 100 by 50 drawn at 300 by 150 gives 3 both ways and passes; at 300 by
            // 100 it gives 2 and 3 and fails. A tiled image repeats across, so its width tells
            // nothing of its scale, and its height has to equal the sprite's.
            const float scaleUp = drawn.Height() / sea->size.y;
            const float scaleAcross = image->Type() == ImageType::Tiled ? 1.0f : drawn.Width() / sea->size.x;
            EXPECT_NEAR(scaleUp, scaleAcross, 0.01f) << image->Object().Name();
            EXPECT_GT(drawn.Width(), 0.0f);
        }
        // With no sea found, the loop would have checked nothing and still passed.
        EXPECT_GT(seas, 0) << "the page stands on the lobby's sea";
        shown.root.Object().Destroy();
        Step(1);
    }
}

TEST_F(TeamTemplates, TheChatLineTakesNoMoreThanTheServerKeeps)
{
    UiRect& root = Canvas::Create("Lobby").GetRect();
    auto& panel = root.CreateChild("TeamPanel").Add<UiRect>().Stretch().Object().Add<UI_LobbyTeamPanel>();
    panel.BuildLayout(0.0f);
    TextField& input = *panel.Object().TryFind(UI_LobbyTeamPanel::ChatInput)->Get<TextField>();
    // Each letter takes one byte, so the size in bytes compared below equals the count of
    // characters.
    input.SetText(std::string(UI_LobbyTeamPanel::ChatCharacterLimit + 40, 'a'));
    EXPECT_EQ(input.Text().size(), static_cast<std::size_t>(UI_LobbyTeamPanel::ChatCharacterLimit));
    root.Object().Destroy();
}

TEST_F(TeamTemplates, GoldFloatsFromACopyOfTheHiddenTemplateAndIsGone)
{
    UiRect& popup = Canvas::Create("Popup").GetRect();
    TeamGoldGain::BuildTemplate(popup, "GoldGain");
    UiRect& gainTemplate = UiRect::Of(*popup.Object().TryFind("GoldGain"));

    // A gain of 0 makes no copy; the one child counted is the template.
    TeamGoldGain::Play(&gainTemplate, {100.0f, 40.0f}, 0);
    EXPECT_EQ(CountNamed(popup.Object(), "GoldGain"), 1);

    TeamGoldGain::Play(&gainTemplate, {100.0f, 40.0f}, 5);
    TeamGoldGain::Play(&gainTemplate, {-100.0f, 40.0f}, 5);
    // The template and two copies that run side by side. The last child is therefore the newer
    // copy, which is switched on while the template stays off.
    ASSERT_EQ(CountNamed(popup.Object(), "GoldGain"), 3);
    SceneObject& last = *popup.Object().Children().back();
    EXPECT_TRUE(last.IsActiveSelf());
    EXPECT_EQ(last.TryFind("Text")->Get<Label>()->Text(), "+5");
    EXPECT_FALSE(gainTemplate.Object().IsActiveSelf());

    // Half a second in, the copy is above its start at 40. The reference to it must not be used
    // after the next wait, when both copies are gone.
    Wait(0.5);
    EXPECT_GT(UiRect::Of(last).AnchoredPosition().y, 40.0f);
    Wait(0.7);
    EXPECT_EQ(CountNamed(popup.Object(), "GoldGain"), 1);
}
TEST_F(TeamTemplates, OverlaySortsOneAboveTheCanvasThatItLiesIn)
{
    UiRect& popup = Canvas::Create("Popup", 7).GetRect();
    UiRect& list = popup.CreateChild("List").Add<UiRect>();
    // This canvas lies nearest to the menu but is given no order, so the 8 expected below has to
    // come from the popup further up: 7 + 1.
    list.Object().Add<Canvas>();
    UiRect& menu = list.CreateChild("Menu").Add<UiRect>();
    TeamViewKit::Overlay(&menu);
    const Ref<Canvas> canvas = menu.Object().Get<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->OverridesSorting());
    EXPECT_EQ(canvas->SortingOrder(), 8);
    // A second call must find the canvas that the first one added instead of adding another.
    TeamViewKit::Overlay(&menu);
    EXPECT_EQ(menu.Object().GetAll<Canvas>().size(), 1u);
    TeamViewKit::Overlay(nullptr);
}
TEST_F(TeamTemplates, ClearingAListKeepsItsTemplatesAndLetsItsEmptySpaceTakeDrags)
{
    UiRect& page = Canvas::Create("Page").GetRect();
    TeamViewLayout::RowsScroll(page, {});
    const Ref<SceneObject> rows = page.Object().TryFind("Scroll/Viewport/Rows");
    ASSERT_TRUE(rows);
    // The four children are made alike but for their names, so the ending Template is what keeps
    // two of them from being cleared.
    for (const char* name : {"RowTemplate", "Row", "EmblemTemplate", "Footer"})
        rows->CreateChild(name).Add<UiRect>();
    const Ref<Graphic> viewport = page.Object().TryFind("Scroll/Viewport")->Get<Graphic>();
    ASSERT_TRUE(viewport);
    // Switched off first, so the last check proves that ClearRows switches it on. As a hit target,
    // the viewport can take a drag that starts where no row lies.
    viewport->SetHitTarget(false);

    TeamViewKit::ClearRows(page, "Scroll/Viewport/Rows");
    // Cleared rows can stay in the child list until a frame has passed.
    Step();
    std::vector<std::string> left;
    for (const SceneObject* child : rows->Children())
        left.push_back(child->Name());
    EXPECT_EQ(left, (std::vector<std::string>{"RowTemplate", "EmblemTemplate"}));
    EXPECT_TRUE(viewport->IsHitTarget());
}

TEST_F(TeamTemplates, SendButtonShowsTheFacesOfEachState)
{
    UiRect& rows = Canvas::Create("Rows").GetRect();
    UiRect& row = rows.CreateChild("Row");
    TeamSendLivesPopup::BuildRow(row);
    const SceneObject& button = *row.Object().TryFind("Button");
    // Names the faces that are on, in a fixed order and each with a blank after it, which is why
    // the expected texts end in a blank.
    const auto shown = [&button] {
        std::string faces;
        for (const char* face : {"Gray", "Blue", "Heart", "Check"})
            faces += button.TryFind(face)->IsActiveSelf() ? std::string(face) + " " : "";
        return faces;
    };
    struct Case
    {
        HeartButtonState state;
        std::string faces;
    };
    for (const auto& [state, faces] :
         {Case{HeartButtonState::Sendable, "Heart "}, Case{HeartButtonState::Sent, "Gray Check "},
          Case{HeartButtonState::Offline, "Gray "}, Case{HeartButtonState::DailyLimitReached, "Gray "},
          Case{HeartButtonState::ReceiverFull, "Blue "}})
    {
        // One row goes through the states in turn, so each call must also switch off what the last
        // one switched on: Sent after Sendable has to drop the heart.
        TeamSendLivesPopup::SkinButton(row, state);
        EXPECT_EQ(shown(), faces) << static_cast<int>(state);
    }
    // The other faces lie beneath the words.
    EXPECT_LT(button.TryFind("Gray")->SiblingIndex(), button.TryFind("Text")->SiblingIndex());
    EXPECT_LT(button.TryFind("Blue")->SiblingIndex(), button.TryFind("Text")->SiblingIndex());
}

TEST_F(TeamTemplates, MembersPillFollowsTheNameAndTheNameGivesWayToPillAndButton)
{
    UiRect& rows = Canvas::Create("Rows").GetRect();
    UiRect& card = rows.CreateChild("Row");
    TeamPanelActions::BuildCard(card);
    const auto rect = [&card](std::string_view path) -> UiRect& { return UiRect::Of(*card.Object().TryFind(path)); };
    // The left edge in anchored units: x 100, width 40 and pivot 0.5 give 100 - 20 = 80. Two
    // results compare only for pieces with the same horizontal anchor.
    const auto left = [](const UiRect& r) { return r.AnchoredPosition().x - r.Width() * r.Pivot().x; };
    UiRect& name = rect("Name");
    UiRect& pill = rect("Members");
    const float nameLeft = left(name);

    TeamViewKit::Text(card, "Name", "Reef");
    // Placing goes by the width of the name, so it has to come after the text is set.
    TeamPanelActions::PlaceAfterName(card);
    const float shortName = name.Object().Get<Label>()->PreferredWidth();
    // The pill stands one gap after the letters of a short name, not after the name's box.
    EXPECT_NEAR(left(pill), nameLeft + shortName + TeamPanelActions::PillGap, 0.01f);
    EXPECT_EQ(pill.AnchoredPosition().y, name.AnchoredPosition().y);

    TeamViewKit::Text(card, "Name", "A name far longer than any card is wide");
    TeamPanelActions::PlaceAfterName(card);
    const float buttonLeft = left(rect("Button"));
    // For a long name the pill stops one gap before the button, and the name is narrowed to end
    // one gap before the pill. Its left edge must not move, as nameLeft was read before both
    // placings.
    EXPECT_NEAR(left(pill) + pill.Width() + TeamPanelActions::PillGap, buttonLeft, 0.01f);
    EXPECT_NEAR(left(pill), nameLeft + name.Width() + TeamPanelActions::PillGap, 0.01f);
}
TEST_F(TeamTemplates, EmblemGridHasACopyOfItsTemplateForEachEmblemThatChoosesIt)
{
    UiRect& page = Canvas::Create("Page").GetRect();
    TeamViewLayout::EmblemGrid(page, "Emblems", {{0, 0}, {900, 150}}, 148.0f);
    TeamFormState form;
    int changes = 0;
    TeamFormState::BuildEmblemGrid(page, "Emblems", TeamFormState::EmblemTemplate, form, [&changes] { ++changes; });
    // Built again, as a pooled editor is each time that it opens.
    TeamFormState::BuildEmblemGrid(page, "Emblems", TeamFormState::EmblemTemplate, form, [&changes] { ++changes; });
    // Copies from the first build can stay listed until a frame has passed.
    Step();
    const std::optional<TeamEmblemCatalog> catalog = TeamEmblemCatalog::Load();
    ASSERT_TRUE(catalog);
    std::vector<std::string> names;
    for (const SceneObject* child : page.Object().TryFind("Emblems")->Children())
        names.push_back(child->Name());
    // The template comes first, then one child named after each id, in the catalog's order. Copies
    // left over from the first build would break the match.
    std::vector<std::string> expected{std::string(TeamFormState::EmblemTemplate)};
    std::ranges::copy(catalog->Ids(), std::back_inserter(expected));
    EXPECT_EQ(names, expected);

    // The third emblem cannot be mistaken for a fallback to the first; at() throws if the catalog
    // holds fewer than three.
    const std::string wave = catalog->Ids().at(2);
    UiRect& slot = UiRect::Of(*page.Object().TryFind("Emblems/" + wave));
    EXPECT_EQ(slot.Object().TryFind("Icon")->Get<Image>()->GetSprite(), catalog->Get(wave));
    slot.Object().Get<UI_Button>()->GetButton().Click();
    EXPECT_EQ(form.EmblemId, wave);
    // One click makes one change, although the grid was built twice with a callback each time.
    EXPECT_EQ(changes, 1);
    TeamFormState::MarkSelected(page, "Emblems", form.EmblemId);
    EXPECT_TRUE(slot.Object().TryFind("Selected")->IsActiveSelf());
    EXPECT_FALSE(page.Object().TryFind("Emblems/" + catalog->Ids().at(0) + "/Selected")->IsActiveSelf());
}
} // namespace
} // namespace Pourwell::Team

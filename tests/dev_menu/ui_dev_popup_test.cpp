/*
 * Drives the developer popup through the real UI manager: each test toggles it open with a lobby
 * set of actions, fetches it back with GetPopup and looks up its parts by object name. The first
 * fixture measures laid-out rectangles in screen space, so frames have to run between opening or
 * resizing and measuring. The second runs against a scripted server whose answer can be held back
 * until the popup has gone. Both fixtures register the developer screens in their constructors,
 * before a test opens anything.
 */
#include "app/dev/dev_player_data_actions.h"
#include "app/root/game_services.h"
#include "dev_menu/dev_menu_parts.h"
#include "dev_menu/dev_menu_screens.h"
#include "dev_menu/lobby_dev_menu_actions.h"
#include "dev_menu/ui_dev_popup.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "support/scenes/bottom_banner_host.h"
#include "support/services/scripted_server_test.h"
#include "support/services/services_test.h"
#include "ui/banner_ad_space.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell
{
namespace
{
class UiDevPopupTest : public ServicesTest
{
protected:
    UiDevPopupTest() { RegisterDevMenuScreens(); }

    // The banner host is static state, so a host installed by one test would still be there for
    // the next one if it were not taken away here.
    ~UiDevPopupTest() override { BannerAdSpace::SetHost(nullptr); }

    static Rect RectOf(const UI_DevPopup& popup, std::string_view name)
    {
        // The lookup is dereferenced unchecked, so the name must be that of an object which exists
        // under the popup.
        return UiRect::Of(*popup.Object().FindDescendant(name)).ScreenRect();
    }

    // The token source stands before the actions because members are initialized in the order of
    // declaration, and the initializer of the actions takes a token from it.
    std::stop_source lifetime;
    std::shared_ptr<IDevMenuActions> actions = std::make_shared<LobbyDevMenuActions>(
        std::make_shared<DevPlayerDataActions>(), DevLevelNavigator{},
        DevStageSource::Make([] { return 1; }, lifetime.get_token()), [] { return 1; }, [](bool) {});
};

// The stage shows a banner across the bottom of the screen, over the popups: the menu's status line and its page
// stay above it.
TEST_F(UiDevPopupTest, TheStatusLineAndThePageStayAboveTheBanner)
{
    BannerAdSpace::SetHost(std::make_unique<BottomBannerHost>());
    BannerAdSpace::Show();
    UI_DevPopup::Toggle(actions);
    const Ref<UI_DevPopup> popup = GameServices::UI().GetPopup<UI_DevPopup>();
    ASSERT_TRUE(popup);

    // The shapes differ as well as the sizes: 540x960 is 9:16, 540x1200 is taller and narrower,
    // and 720x960 is 3:4.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}})
    {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::SetSize(width, height);
        // Gives the layout frames in which to take up the new size; the banner and the parts are
        // measured only afterwards.
        RunFor(0.5);
        const std::optional<BannerAdSpace::Placement> banner = BannerAdSpace::TryGetRectInPixels();
        ASSERT_TRUE(banner);
        const Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
        for (const std::string_view part : {"Status", "Page"})
        {
            const Rect rect = RectOf(*popup, part);
            EXPECT_FALSE(rect.Overlaps(banner->rect)) << part;
            // The union with the screen equals the screen only if the part lies wholly inside it.
            // A part reaching to x = 545 on a 540 wide screen would widen the union and fail.
            EXPECT_EQ(screen.Union(rect), screen) << part;
        }
    }
}
// A long tab name is not shrunk to fit a tab as wide as the shortest ones: every tab shows its name at one size.
TEST_F(UiDevPopupTest, EveryTabShowsItsNameAtOneSizeWithinTheBar)
{
    UI_DevPopup::Toggle(actions);
    const Ref<UI_DevPopup> popup = GameServices::UI().GetPopup<UI_DevPopup>();
    ASSERT_TRUE(popup);
    RunFor(0.5);

    const Rect bar = RectOf(*popup, "TabBar");
    std::optional<float> size;
    // Starting from the bar's left edge makes the first tab prove that it does not stick out on
    // that side. From then on this holds the previous tab's right edge, and the check after the
    // loop closes the other side.
    float right = bar.x;
    for (int index = 0; index < UI_DevPopup::TabCount; ++index)
    {
        // The name joins index and title, so it has to match the way the popup names its tab
        // objects.
        const std::string name = Format("Tab_{0}_{1}", index, UI_DevPopup::TabNames[index]);
        SCOPED_TRACE(name);
        const Rect tab = RectOf(*popup, name);
        const Label& label = *popup->Object().FindDescendant(name)->GetInChildren<Label>();
        // The first tab sets the size, and value_or keeps it for the tabs that follow.
        size = size.value_or(label.LaidOut().FontSize());
        EXPECT_FLOAT_EQ(label.LaidOut().FontSize(), *size);
        EXPECT_GE(tab.x, right) << "the tabs stand side by side";
        right = tab.XMax();
    }
    EXPECT_LE(right, bar.XMax());
}

class UiDevPopupServerTest : public ScriptedServerTest
{
protected:
    UiDevPopupServerTest() { RegisterDevMenuScreens(); }

    // Finds a button by the exact text of its first label and clicks the first match. It returns
    // straight after the click, so the loop does not go on over buttons that the click may have
    // changed. Without a match the test is marked as failed but goes on running.
    static void Press(const UI_DevPopup& popup, std::string_view label)
    {
        for (const Ref<UI_Button>& button : popup.Object().GetAllInChildren<UI_Button>())
        {
            const Ref<Label> text = button->Object().GetInChildren<Label>();
            if (text && text->Text() == label)
                return button->Object().Get<Button>()->Click();
        }
        ADD_FAILURE() << "No button " << label;
    }

    std::stop_source lifetime;
    std::shared_ptr<IDevMenuActions> actions = std::make_shared<LobbyDevMenuActions>(
        std::make_shared<DevPlayerDataActions>(), DevLevelNavigator{},
        DevStageSource::Make([] { return 1; }, lifetime.get_token()), [] { return 1; }, [](bool) {});
};

// The menu's commands that wait for the server tell their outcome when it answers, by which time a change of scene
// may have taken the menu away.
TEST_F(UiDevPopupServerTest, AnAnswerThatComesAfterTheMenuIsGoneTellsNothing)
{
    LogIn();
    // The answer is held before the button is pressed, so the request is still pending when the
    // services are cleared.
    const CompletionSource<HttpResponse> segments = Hold("GET /segments");
    UI_DevPopup::Toggle(actions);
    Ref<UI_DevPopup> popup = GameServices::UI().GetPopup<UI_DevPopup>();
    ASSERT_TRUE(popup);
    popup->SelectTab(2);
    Press(*popup, "세그먼트 다시 받기");

    GameServices::Clear();
    RunFor(0.1);
    // The reference turns false once its object is destroyed, which proves that the answer below
    // really comes too late.
    ASSERT_FALSE(popup);
    // No expectation follows: the test passes if the waiting command resumes, in the frames after
    // this, without touching the destroyed menu.
    segments.TrySetResult(HttpResponse::Answer(200, R"({"segments":{}})"));
    RunFor(0.1);
}
} // namespace
} // namespace Pourwell

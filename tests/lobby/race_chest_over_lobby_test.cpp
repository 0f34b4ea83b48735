/*
 * Checks that the words asking the player to tap and claim a race chest lie over no lobby button,
 * on a range of screen sizes. The fixture first arranges a crowded lobby, with many event icons
 * and a level whose play button carries a tag, and only then builds the lobby scene. For each
 * screen the test opens the reward popup over that lobby, advances it until the words show, and
 * compares their rectangle with those of the buttons.
 */
#include "account/shell/review_prompt.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/system/preferences.h"
#include "events/ded_ozava/ui/ded_ozava_feature.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "lobby/lobby_screens.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/ui/lobby_side_icon.h"
#include "lobby/ui_lobby_scene.h"
#include "support/engine/canvas_test.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Lobby
{
namespace
{
/// Level 50 is a Super Hard one, whose play button carries its tag above it.
constexpr int BeforeASuperHardLevel = 49;
/// Enough event icons that the right-hand column shrinks to its least and reaches furthest down.
constexpr int ManyEventIcons = 12;

class RaceChestOverLobbyTest : public CanvasTest
{
protected:
    // The icons, the cleared level and the screens are put in place before the lobby is
    // instantiated and Set, so that it is built with them. Offers and the review prompt are marked
    // as already shown to keep them from coming up over it.
    RaceChestOverLobbyTest()
    {
        FeatureRegistry::Register("FixtureIcons").LobbyPresence([] {
            return LobbyPresence{.name = "FixtureIcons", .buildSideIcon = [](UiRect& column) {
                                     for (int icon = 0; icon < ManyEventIcons; ++icon)
                                         LobbySideIcon::Create(column, Format("FixtureIcon{0}", icon), "common/chest",
                                                               Tone::Blue, {"1d 2h"});
                                 }};
        });
        PlayerData::SetClearLevel(BeforeASuperHardLevel);
        UI_LobbySidePromoIcons::MarkOffersShown();
        Preferences::SetInt(Account::ReviewPromptPolicy::PromptedPrefKey,
                            Account::ReviewPromptPolicy::PromptGeneration);
        RegisterLobbyScreens();
        DedOzava::RegisterDedOzavaScreens();
        lobby = Templates::Instantiate<UI_LobbyScene>("UI_LobbyScene");
        lobby->Set();
        Step(2);
    }

    // The registration is static and would outlive the fixture, so it is taken back here to keep
    // these icons out of other tests.
    ~RaceChestOverLobbyTest() override { FeatureRegistry::Unregister("FixtureIcons"); }

    /// The lobby's buttons that a player sees and may tap.
    std::vector<Ref<UI_Button>> ShownButtons() const
    {
        std::vector<Ref<UI_Button>> shown;
        for (const Ref<UI_Button>& button : lobby->Object().GetAllInChildren<UI_Button>())
        {
            // A button that is active but has no width can't be seen, so it is left out.
            if (button->Object().IsActiveInHierarchy() && button->GetRect().Width() > 0.0f)
                shown.push_back(button);
        }
        return shown;
    }

    Ref<UI_LobbyScene> lobby;
};

TEST_F(RaceChestOverLobbyTest, TheChestsTapToClaimLiesOverNoLobbyButton)
{
    std::vector<ScreenWithInsets> screens{{{480, 800}}, {{540, 960}}, {{720, 1280}}};
    for (const ScreenWithInsets& screen : ScreensWithInsets())
        screens.push_back(screen);

    for (const ScreenWithInsets& screen : screens)
    {
        SCOPED_TRACE(
            Format("{0}x{1}, insets {2} {3}", screen.size.x, screen.size.y, screen.topInset, screen.bottomInset));
        UseScreen(screen);
        const Ref<DedOzava::DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzava::DedOzavaRewardPopup>();
        ASSERT_TRUE(popup->Set(0));
        popup->Advance();
        RunFor(0.5);
        SceneObject& tapToClaim = *popup->Object().FindDescendant("TapToClaim");
        ASSERT_TRUE(tapToClaim.IsActiveInHierarchy());
        const Rect words = UiRect::Of(tapToClaim).ScreenRect();

        // Two opposite corners within the upright safe area mean the whole rectangle is within it.
        EXPECT_TRUE(Screen::SafeArea().Contains(words.Min()) && Screen::SafeArea().Contains(words.Max()));
        // Guards the premise: without the tag there would be less to avoid, and the check below
        // could pass too easily.
        ASSERT_TRUE(lobby->Object().FindDescendant("PlayButtonVeryHard")->IsActiveInHierarchy());
        for (const Ref<UI_Button>& button : ShownButtons())
            EXPECT_FALSE(words.Overlaps(button->GetRect().ScreenRect())) << button->Object().Path();
        GameServices::UI().ClosePopup(popup);
        RunFor(0.5);
    }
}
} // namespace
} // namespace Pourwell::Lobby

#include "account/shell/review_prompt.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/system/preferences.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_feature.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_reward_popup.h"
#include "lobby/lobby_screens.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/ui_lobby_scene.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"
#include "support/services/feature_test.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
/// The phones on which the step's reward is shown over the lobby's home page, with and without a notch and a bar.
std::vector<ScreenWithInsets> Phones()
{
    return {{{480, 800}}, {{540, 960}}, {{720, 1280}}, {{480, 800}, 60, 40}, {{720, 1280}, 90, 60}};
}

/// What a label draws, in screen pixels.
Rect InkOnScreen(const Label& label)
{
    return UiRect::Of(label.Object()).ScreenMatrix().MapRect(label.LaidOut().Bounds());
}

/// What a button draws: its own box and its pictures and texts, a tag above it among them.
Rect DrawnOnScreen(const UI_Button& button)
{
    Rect drawn = UiRect::Of(button.Object()).ScreenRect();
    for (const Ref<UiRect>& part : button.Object().GetAllInChildren<UiRect>())
    {
        const Rect box = part->ScreenRect();
        if (!box.IsEmpty())
            drawn = drawn.Union(box);
    }
    return drawn;
}

std::string Describe(const ScreenWithInsets& phone)
{
    return Format("{0}x{1} insets {2}/{3}", phone.size.x, phone.size.y, phone.topInset, phone.bottomInset);
}

struct RuruzuzaZirurRewardOverLobbyTest : FeatureTest
{
    /// A step that pays gold alone, and one whose box opens into a row of rewards.
    static constexpr int GoldStep = 1;
    static constexpr int BoxStep = 4;

    RuruzuzaZirurRewardOverLobbyTest() { RegisterRuruzuzaZirurScreens(); }

    static void UseLanguage(std::string_view code)
    {
        LocalizeInitializer::Initialized();
        LocalizeProvider::ApplyLocale(std::string(code));
    }

    /// The step's popup over the lobby, skipped to the end of its reveal.
    Ref<RuruzuzaZirurRewardPopup> RevealStep(int step)
    {
        const Ref<RuruzuzaZirurRewardPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
        if (!popup)
            return popup;
        popup->Set(step, nullptr);
        popup->Advance();
        RunFor(0.5);
        return popup;
    }

    Ref<Lobby::UI_LobbyScene> EnterLobby()
    {
        PlayerData::SetClearLevel(140);
        // Nothing of the lobby's own opens over its home page.
        Lobby::UI_LobbySidePromoIcons::MarkOffersShown();
        Preferences::SetInt(Account::ReviewPromptPolicy::PromptedPrefKey,
                            Account::ReviewPromptPolicy::PromptGeneration);
        Lobby::RegisterLobbyScreens();
        const Ref<Lobby::UI_LobbyScene> lobby = Templates::Instantiate<Lobby::UI_LobbyScene>("UI_LobbyScene");
        lobby->Set();
        RunFor(2.0);
        return lobby;
    }

    /// Every button of the home page that the player can see under the popup's dim.
    static std::vector<Ref<UI_Button>> HomeButtons(const Lobby::UI_LobbyScene& lobby)
    {
        std::vector<Ref<UI_Button>> buttons;
        for (const Ref<UI_Button>& button : lobby.Object().GetAllInChildren<UI_Button>())
        {
            if (UiRect::Of(button->Object()).ScreenRect().Overlaps(Rect::FromMinMax({}, Screen::Size())))
                buttons.push_back(button);
        }
        return buttons;
    }
};

/// The lobby shows one of its play buttons, after the next level's difficulty; each must stay clear.
void ShowOnlyPlayButton(const Lobby::UI_LobbyScene& lobby, std::string_view shown)
{
    for (const std::string_view name : {"PlayButton", "PlayButtonHard", "PlayButtonVeryHard"})
        lobby.Object().FindDescendant(name)->SetActive(name == shown);
}

TEST_F(RuruzuzaZirurRewardOverLobbyTest, TheHintToClaimLiesOverNoLobbyButtonOnAnyPhone)
{
    UseLanguage("ja");
    ASSERT_FALSE(RuruzuzaZirurRuntime::Config().IsBoxStep(GoldStep));
    ASSERT_TRUE(RuruzuzaZirurRuntime::Config().IsBoxStep(BoxStep));
    for (const ScreenWithInsets& phone : Phones())
    {
        UseScreen(phone);
        const Ref<Lobby::UI_LobbyScene> lobby = EnterLobby();
        for (const std::string_view playButton : {"PlayButton", "PlayButtonHard", "PlayButtonVeryHard"})
        {
            ShowOnlyPlayButton(*lobby, playButton);
            RunFor(0.1);
            const std::vector<Ref<UI_Button>> buttons = HomeButtons(*lobby);
            ASSERT_FALSE(buttons.empty());
            for (const int step : {GoldStep, BoxStep})
            {
                const Ref<RuruzuzaZirurRewardPopup> popup = RevealStep(step);
                ASSERT_TRUE(popup);
                const Rect hint = InkOnScreen(*popup->Object().Find<Label>("Popup/Content/TapToClaim"));
                for (const Ref<UI_Button>& button : buttons)
                {
                    EXPECT_FALSE(DrawnOnScreen(*button).Overlaps(hint))
                        << Describe(phone) << ", step " << step << ": " << button->Object().Path();
                }
                popup->CloseImmediate();
                RunFor(0.5);
            }
        }
        lobby->Object().Destroy();
        RunFor(0.1);
    }
}

/// The counts that the revealed popup shows: the single reward's under its picture, or each of the row's.
std::vector<Ref<Label>> ShownCounts(const RuruzuzaZirurRewardPopup& popup)
{
    std::vector<Ref<Label>> counts;
    for (const Ref<Label>& label : popup.Object().GetAllInChildren<Label>())
    {
        if (label->Object().Name() == "Count" && label->Object().IsActiveInHierarchy())
            counts.push_back(label);
    }
    return counts;
}

TEST_F(RuruzuzaZirurRewardOverLobbyTest, TheRewardsAndTheirCountsStandOnACardOfTheirOwnOverTheLobby)
{
    // Behind the dim the lobby's level label lay right under a step's count, which read as one with it.
    UseLanguage("en");
    for (const ScreenWithInsets& phone : Phones())
    {
        UseScreen(phone);
        const Ref<Lobby::UI_LobbyScene> lobby = EnterLobby();
        for (const int step : {GoldStep, BoxStep})
        {
            const Ref<RuruzuzaZirurRewardPopup> popup = RevealStep(step);
            ASSERT_TRUE(popup);
            const Ref<SceneObject> shelfObject = popup->Object().FindDescendant("Shelf");
            ASSERT_TRUE(shelfObject) << Describe(phone);
            EXPECT_TRUE(shelfObject->IsActiveInHierarchy()) << Describe(phone) << ", step " << step;
            const Rect shelf = UiRect::Of(*shelfObject).ScreenRect();
            const std::vector<Ref<Label>> counts = ShownCounts(*popup);
            EXPECT_FALSE(counts.empty()) << Describe(phone) << ", step " << step;
            for (const Ref<Label>& count : counts)
            {
                const Rect ink = InkOnScreen(*count);
                EXPECT_EQ(shelf.Intersection(ink), ink)
                    << Describe(phone) << ", step " << step << ": " << count->Object().Path();
            }
            const Rect hint = InkOnScreen(*popup->Object().Find<Label>("Popup/Content/TapToClaim"));
            EXPECT_FALSE(shelf.Overlaps(hint)) << Describe(phone) << ", step " << step;
            popup->CloseImmediate();
            RunFor(0.5);
        }
        lobby->Object().Destroy();
        RunFor(0.1);
    }
}
} // namespace
} // namespace Pourwell::RuruzuzaZirur

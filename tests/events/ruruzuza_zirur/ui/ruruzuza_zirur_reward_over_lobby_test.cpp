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
    RegisterRuruzuzaZirurScreens();
    LocalizeInitializer::Initialized();
    LocalizeProvider::ApplyLocale("ja");
    const int goldStep = 1;
    const int boxStep = 4;
    ASSERT_FALSE(RuruzuzaZirurRuntime::Config().IsBoxStep(goldStep));
    ASSERT_TRUE(RuruzuzaZirurRuntime::Config().IsBoxStep(boxStep));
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
            for (const int step : {goldStep, boxStep})
            {
                const Ref<RuruzuzaZirurRewardPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
                ASSERT_TRUE(popup);
                popup->Set(step, nullptr);
                popup->Advance();
                RunFor(0.5);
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
} // namespace
} // namespace Pourwell::RuruzuzaZirur

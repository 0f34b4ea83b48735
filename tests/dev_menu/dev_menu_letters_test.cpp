/*
 * Collects the texts that the developer menu wants rendered ahead, then opens the real menu and
 * looks up each visible letter among them. Both sides use the same actions object, so texts that
 * depend on its state agree. A label with a new letter fails here until the collected texts
 * contain it.
 */
#include "app/dev/dev_player_data_actions.h"
#include "app/root/game_services.h"
#include "base/strings.h"
#include "dev_menu/dev_menu_letters.h"
#include "dev_menu/dev_menu_parts.h"
#include "dev_menu/dev_menu_screens.h"
#include "dev_menu/lobby_dev_menu_actions.h"
#include "dev_menu/ui_dev_popup.h"
#include "engine/canvas/label.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

namespace Pourwell
{
namespace
{
class DevMenuLettersTest : public ServicesTest
{
protected:
    DevMenuLettersTest() { RegisterDevMenuScreens(); }

    // Must stay above the actions, which take a token from it while the members are initialised.
    std::stop_source lifetime;
    std::shared_ptr<IDevMenuActions> actions = std::make_shared<LobbyDevMenuActions>(
        std::make_shared<DevPlayerDataActions>(), DevLevelNavigator{},
        DevStageSource::Make([] { return 1; }, lifetime.get_token()), [] { return 1; }, [](bool) {});
};

/// The letters rendered ahead are those of every text that the menu's pages show when they open.
TEST_F(DevMenuLettersTest, EveryLetterOfEveryPageIsAmongTheTextsRenderedAhead)
{
    // Compares code points and not bytes, so a letter of several bytes counts as one.
    const std::u32string texts = ToCodePoints(DevMenuLetters::TextsOfEveryPage(*actions));
    UI_DevPopup::Toggle(actions);
    const Ref<UI_DevPopup> popup = GameServices::UI().GetPopup<UI_DevPopup>();
    ASSERT_TRUE(popup);
    for (int tab = 0; tab < UI_DevPopup::TabCount; ++tab)
    {
        popup->SelectTab(tab);
        for (const Ref<Label>& label : popup->Object().GetAllInChildren<Label>())
        {
            for (const char32_t letter : ToCodePoints(label->Text()))
            {
                // White space is left out of the check, so the collected texts need not contain
                // it.
                if (!IsWhiteSpace(letter))
                    EXPECT_NE(texts.find(letter), std::u32string::npos) << "tab " << tab << ": " << label->Text();
            }
        }
    }
}
} // namespace
} // namespace Pourwell

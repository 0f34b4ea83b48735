/*
 * Opens three account popups in turn, for each pairing of screen size and language, and measures
 * the labels of their two buttons. Screen size and locale are set before a popup opens, so its
 * text is laid out under both. Each popup is closed again before the next one opens.
 */
#include "account/ui/account_screens.h"
#include "account/ui/cloud_popups.h"
#include "account/ui/session_popups.h"
#include "app/root/game_services.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "localization/localize_provider.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
namespace
{
/// The two choices of an account popup, side by side in its footer.
class CloudChoiceButtonsTest : public ServicesTest
{
protected:
    /// As large as the popup's own lines, at the least.
    static constexpr float SmallestSize = 40.0f;
    // Longer translations may wrap once, but not further.
    static constexpr int MostLines = 2;

    CloudChoiceButtonsTest()
    {
        // The tests open popups by type, so the screens are registered before any test body runs.
        RegisterAccountScreens();
        LocalizeInitializer::Initialized();
    }

    // The label belongs to the popup, so the reference is for use only while that popup is open.
    static const Label& LabelOf(const UI_Popup& popup, std::string_view button)
    {
        return *popup.Object().FindDescendant(button)->FindDescendant("Text")->Get<Label>();
    }

    /// Both labels read at one size, within their buttons, in two lines at most.
    static void ExpectOneReadableSize(const UI_Popup& popup, std::string_view leftButton = "Button_Cancel",
                                      std::string_view rightButton = "Button_Ok")
    {
        const Label& left = LabelOf(popup, leftButton);
        const Label& right = LabelOf(popup, rightButton);
        for (const Label* label : {&left, &right})
        {
            const TextLayout& layout = label->LaidOut();
            EXPECT_GE(layout.FontSize(), SmallestSize) << label->PlainText();
            EXPECT_LE(layout.LineCount(), MostLines) << label->PlainText();
            EXPECT_FALSE(layout.Overflows()) << label->PlainText();
        }
        // Half a unit of difference is allowed: 40 beside 40.4 passes, 40 beside 41 does not.
        EXPECT_NEAR(left.LaidOut().FontSize(), right.LaidOut().FontSize(), 0.5f)
            << left.PlainText() << " beside " << right.PlainText();
    }
};

TEST_F(CloudChoiceButtonsTest, BothChoicesOfAPopupReadAtOneSizeInEachLanguageAndScreen)
{
    // The first size has a ratio of 0.6 and the other two 0.5625, so both the shape and the scale
    // of the screen vary.
    for (const Vec2Int size : {Vec2Int{480, 800}, Vec2Int{540, 960}, Vec2Int{720, 1280}})
    {
        for (const char* language : {"en", "ko", "ja"})
        {
            SCOPED_TRACE(size.ToString() + " " + language);
            Screen::SetSize(size.x, size.y);
            LocalizeProvider::ApplyLocale(language);

            CloudDataChoicePopup::Open();
            // This popup is opened through its own Open, so the instance is fetched from the UI
            // manager afterwards.
            const Ref<CloudDataChoicePopup> choice = GameServices::UI().GetPopup<CloudDataChoicePopup>();
            ASSERT_TRUE(choice);
            // Time has to pass before measuring, and again after Close, so that opening and
            // closing are not caught halfway.
            RunFor(0.5);
            ExpectOneReadableSize(*choice);
            choice->Close();
            RunFor(0.5);

            const Ref<CloudAccountConflictPopup> conflict = GameServices::UI().OpenPopup<CloudAccountConflictPopup>();
            ASSERT_TRUE(conflict);
            // The conflict is supplied before the labels are measured, so they are read in the
            // state a player would see.
            conflict->SetConflict(
                Server::AccountConflictException("ACCOUNT_CONFLICT", "conflict", 409, "ticket", 60, {}, {}));
            RunFor(0.5);
            ExpectOneReadableSize(*conflict);
            conflict->Close();
            RunFor(0.5);

            const Ref<UpdatePopup> update = GameServices::UI().OpenPopup<UpdatePopup>();
            ASSERT_TRUE(update);
            update->Set(VersionUpdateMode::Optional);
            RunFor(0.5);
            // The buttons of this popup have other names than the defaults, so both are passed.
            ExpectOneReadableSize(*update, "Button_Later", "Button_Update");
            update->Close();
            RunFor(0.5);
        }
    }
}
} // namespace
} // namespace Pourwell::Account

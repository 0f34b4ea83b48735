#include "engine/canvas/canvas.h"
#include "lobby/ui/ui_lobby_settings_panel.h"
#include "localization/localize_provider.h"
#include "support/services/services_test.h"

namespace Pourwell::Lobby
{
namespace
{
class SettingsPanelTest : public ServicesTest
{
protected:
    SettingsPanelTest()
    {
        // Serves restore, link, save and check alike: it counts the start and hands out the task
        // of the one shared answer, which stays open until the test sets it.
        const auto operation = [this](std::stop_token) {
            ++started;
            return answer.GetTask();
        };
        const auto nothing = [] {};
        const SettingsActions actions{.openTerms = nothing,
                                      .openPrivacy = nothing,
                                      .contactSupport = nothing,
                                      .openAccountDeletion = nothing,
                                      .restorePurchases = operation,
                                      .linkAccount = operation,
                                      .saveToCloud = operation,
                                      .checkCloud = operation,
                                      .isSignInSupported = [] { return true; },
                                      .isLinked = [this] { return linked; }};
        panel = SceneObject::Build("Panel", Canvas::Create("Popup").Object(), [&](SceneObject& root) {
            root.Add<UI_LobbySettingsPanel>(actions).BuildLayout(UiRect::Create("Title", root).Add<Label>());
        });
    }

    Button& ButtonNamed(std::string_view name) const { return *panel->FindDescendant(name)->Get<Button>(); }
    const Label& LabelOf(std::string_view button) const
    {
        return *panel->FindDescendant(button)->FindDescendant("Text")->Get<Label>();
    }
    std::string Status() const { return panel->FindDescendant("CloudStatus")->Get<Label>()->Text(); }

    bool linked = false;
    int started = 0;
    CompletionSource<std::string> answer;
    Ref<SceneObject> panel;
};

TEST_F(SettingsPanelTest, LinkingOpensTheCloudButtons)
{
    EXPECT_EQ(Status(), "Link your account to keep your progress safe.");
    EXPECT_FALSE(ButtonNamed("CloudSaveButton").IsInteractable());
    ButtonNamed("LinkAccountButton").Click();
    EXPECT_EQ(Status(), "Signing in...");

    // Set before the answer arrives, because the panel asks isLinked again when the operation
    // ends. The result is a text key, which the status line shows translated.
    linked = true;
    answer.TrySetResult("Cloud_StatusSignedIn");
    EXPECT_EQ(Status(), "Signed in.");
    EXPECT_TRUE(ButtonNamed("CloudSaveButton").IsInteractable());
    EXPECT_FALSE(ButtonNamed("LinkAccountButton").IsInteractable());
}

TEST_F(SettingsPanelTest, OneOperationRunsAtATimeAndAnErrorFreesTheButtons)
{
    linked = true;
    // Changing the flag tells the panel nothing; switching it off and on makes it read the flag
    // again.
    panel->SetActive(false);
    panel->SetActive(true);
    ButtonNamed("CloudSaveButton").Click();
    RunFor(0.5);
    // The save is still waiting for its answer, so this click must start nothing and the count
    // stays at 1.
    ButtonNamed("CloudLoadButton").Click();
    EXPECT_EQ(started, 1);

    answer.TrySetError(IoError("no route"));
    EXPECT_EQ(Status(), "Could not save. Please try again.");
    EXPECT_TRUE(ButtonNamed("CloudLoadButton").IsInteractable());
}
// Compares each label with the first one, within half a unit of font size. The list must not be
// empty, since front() is read without a check.
void ExpectOneSize(const std::vector<const Label*>& labels)
{
    const float size = labels.front()->LaidOut().FontSize();
    for (const Label* label : labels)
    {
        SCOPED_TRACE(label->Object().Parent()->Name());
        EXPECT_NEAR(label->LaidOut().FontSize(), size, 0.5f);
        EXPECT_FALSE(label->LaidOut().Overflows());
    }
}

TEST_F(SettingsPanelTest, TheButtonsUnderTheSwitchesReadAtOneSizeInEachLanguage)
{
    LocalizeInitializer::Initialized();
    std::vector<const Label*> grid;
    for (const char* button : {"CloudSaveButton", "CloudLoadButton", "SupportButton", "RestoreButton", "TermsButton",
                               "PrivacyButton", "DeleteAccountButton"})
        grid.push_back(&LabelOf(button));
    // English comes round again at the end, so the sizes must also recover after other languages
    // have been shown.
    for (const char* language : {"en", "ko", "ja", "en"})
    {
        SCOPED_TRACE(language);
        LocalizeProvider::ApplyLocale(language);
        RunFor(0.1);
        ExpectOneSize(grid);

        // Opening the panel anew lays it out again, and the shared size has to survive that too.
        panel->SetActive(false);
        panel->SetActive(true);
        ExpectOneSize(grid);
    }
}

TEST_F(SettingsPanelTest, ARestoreAnswersOnTheStatusLine)
{
    ButtonNamed("RestoreButton").Click();
    EXPECT_EQ(Status(), "Restoring purchases...");
    EXPECT_FALSE(ButtonNamed("LinkAccountButton").IsInteractable());

    answer.TrySetResult("Store_Restored");
    EXPECT_EQ(Status(), "Purchases restored.");
}
} // namespace
} // namespace Pourwell::Lobby

/*
 * Opens the rules popup and checks that its three rows share one font size in English, Korean and
 * Japanese. For each language the popup is filled again and given time to lay out before the sizes
 * are read from its labels.
 */
#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene_object.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_info_popup.h"
#include "events/streak_competition/ui/streak_competition_screens.h"
#include "localization/localize_provider.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

namespace Pourwell::StreakCompetition
{
namespace
{
class StreakCompetitionInfoPopupTest : public ServicesTest
{
protected:
    StreakCompetitionInfoPopupTest()
    {
        RegisterStreakCompetitionScreens();
        LocalizeInitializer::Initialized();
        StreakCompetitionRuntime::CreateDevActions().Unlock();
    }

    static float RowTextSize(const UI_Popup& popup, int row)
    {
        // Each step tolerates a missing object, so a renamed page or text ends as a reported
        // failure with size 0 instead of a null access. ASSERT_TRUE cannot be used here, because
        // it returns without a value.
        const Ref<SceneObject> page = popup.Object().TryFindDescendant(Format("Page_{0}", row));
        const Ref<SceneObject> text = page ? page->TryFind("Text") : nullptr;
        const Ref<Label> label = text ? text->Get<Label>() : nullptr;
        EXPECT_TRUE(label) << row;
        return label ? label->LaidOut().FontSize() : 0.0f;
    }
};

TEST_F(StreakCompetitionInfoPopupTest, TheRulesReadAtOneSizeInEveryLanguage)
{
    const Ref<StreakCompetitionInfoPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionInfoPopup>();
    ASSERT_TRUE(popup);
    for (const char* language : {"en", "ko", "ja"})
    {
        LocalizeProvider::ApplyLocale(language);
        // The texts are set again after the locale changes, since the popup stays open across all
        // three languages.
        ASSERT_TRUE(popup->Set());
        RunFor(1.0);
        const float first = RowTextSize(*popup, 0);
        // Without this check three missing labels would all read 0 and pass as equal.
        EXPECT_GT(first, 0.0f) << language;
        for (int row = 1; row < 3; ++row)
            EXPECT_FLOAT_EQ(RowTextSize(*popup, row), first) << language << ": row " << row;
    }
}
} // namespace
} // namespace Pourwell::StreakCompetition

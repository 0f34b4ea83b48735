/*
 * Opens the start popup, and in one test the matching and reward popups, and checks that they can
 * be read and that they tell the truth about time and gold. The fixture unlocks the competition
 * without starting it, so the start popup has an attempt to offer. Tests fill a popup from the
 * service's snapshot, let time run and read its labels and rectangles through the fixture's
 * helpers. The clock is set by hand where the remaining time matters, and the lobby is synced
 * afterwards so that the competition follows it.
 */
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scene_object.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"
#include "events/streak_competition/ui/streak_competition_matching_popup.h"
#include "events/streak_competition/ui/streak_competition_reward_popup.h"
#include "events/streak_competition/ui/streak_competition_screens.h"
#include "events/streak_competition/ui/streak_competition_start_popup.h"
#include "localization/localize_provider.h"
#include "support/services/services_test.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Pourwell::StreakCompetition
{
namespace
{
class StreakCompetitionStartPopupTest : public ServicesTest
{
protected:
    StreakCompetitionStartPopupTest()
    {
        RegisterStreakCompetitionScreens();
        LocalizeInitializer::Initialized();
        StreakCompetitionRuntime::CreateDevActions().Unlock();
    }

    // Names are looked up below the popup's "Scene" object, so the same name elsewhere in the
    // popup is not picked up. A missing scene fails like a missing child: a recorded failure and
    // an empty rectangle.
    static Rect RectOf(const UI_Popup& popup, std::string_view name)
    {
        const Ref<SceneObject> scene = popup.Object().FindDescendant("Scene");
        const Ref<UiRect> rect = scene ? scene->Find<UiRect>(name) : Ref<UiRect>();
        EXPECT_TRUE(rect) << name;
        return rect ? rect->ScreenRect() : Rect{};
    }

    // May return an empty reference after recording the failure, so the caller has to test it
    // before reading the label.
    static Ref<Label> LabelOf(const UI_Popup& popup, std::string_view name)
    {
        const Ref<SceneObject> holder = popup.Object().FindDescendant(name);
        const Ref<Label> label = holder ? holder->GetInChildren<Label>() : Ref<Label>();
        EXPECT_TRUE(label) << name;
        return label;
    }

    // Gives an empty string when the label is missing, which matches none of the texts the tests
    // expect.
    static std::string HoursText(const UI_Popup& popup)
    {
        const Ref<SceneObject> hours = popup.Object().FindDescendant("Hours");
        const Ref<Label> label = hours ? hours->GetInChildren<Label>() : Ref<Label>();
        EXPECT_TRUE(label);
        return label ? label->Text() : std::string();
    }
};

TEST_F(StreakCompetitionStartPopupTest, TheHoursOfAnAttemptCoverNoneOfThePictureInEveryLanguage)
{
    const Ref<StreakCompetitionStartPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
    ASSERT_TRUE(popup);
    for (const char* language : {"en", "ko", "ja"})
    {
        LocalizeProvider::ApplyLocale(language);
        // The popup stays open through the three languages, so it is filled again after each
        // change of locale.
        popup->Set(StreakCompetitionRuntime::Service().Snapshot(), StreakCompetitionEntryPoint::Auto);
        // Over a whole swim of the shark, which passes beside the tube and back.
        for (int moment = 0; moment < 8; ++moment)
        {
            // Time runs before the measurement, so moment 0 is one second after the popup was
            // filled and moment 7 is eight seconds after.
            RunFor(1.0);
            const Rect hours = RectOf(*popup, "Hours");
            for (const char* picture : {"Island", "Tube", "Shark_0", "Prize"})
                EXPECT_FALSE(hours.Overlaps(RectOf(*popup, picture)))
                    << language << ": " << picture << " at " << moment;
        }
    }
}

/// The contrast of two colours as the eye weighs their brightness, from 1 (the same) to 21 (black on white).
float ContrastRatio(Color first, Color second)
{
    // Relative luminance, from 0 for black to 1 for white, with channels expected between 0 and 1.
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            // Undoes the sRGB encoding, since brightness can be weighed only on linear light. Near
            // black the curve is a straight line, above that a power.
            return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        // The weights add up to 1, with green counting most and blue least.
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    // Sorting the two makes the order of the arguments irrelevant and keeps the ratio at 1 or
    // above.
    const float lighter = std::max(luminance(first), luminance(second));
    const float darker = std::min(luminance(first), luminance(second));
    // The 0.05 keeps black from dividing by zero and sets the upper end: white on black gives 1.05
    // / 0.05 = 21.
    return (lighter + 0.05f) / (darker + 0.05f);
}

TEST_F(StreakCompetitionStartPopupTest, ThePrizesTheCrowdAndTheShareStandOutFromTheCardsTheyLieOn)
{
    // White letters on a cream card are read by their outline, which must not melt into the cream.
    constexpr Color CardCream = Color::Hex(0xffeccb);
    // The usual accessibility minimum for body text. The cream has a luminance of about 0.86, so
    // an outline passes when its own is at most about 0.91 / 4.5 - 0.05, or 0.15.
    constexpr float ReadableContrast = 4.5f;
    const auto expectReadable = [&](const UI_Popup& popup, std::string_view name) {
        const Ref<Label> label = LabelOf(popup, name);
        // Leaves the lambda and not the test, so the remaining labels are still checked.
        ASSERT_TRUE(label);
        EXPECT_GE(ContrastRatio(label->GetFormat().style.outlineColor, CardCream), ReadableContrast) << name;
    };

    const Ref<StreakCompetitionStartPopup> start = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
    ASSERT_TRUE(start);
    start->Set(StreakCompetitionRuntime::Service().Snapshot(), StreakCompetitionEntryPoint::Auto);
    expectReadable(*start, "FreePrize");
    expectReadable(*start, "DoublePrize");

    const Ref<StreakCompetitionMatchingPopup> matching = GameServices::UI().OpenPopup<StreakCompetitionMatchingPopup>();
    ASSERT_TRUE(matching);
    // This popup and the reward popup are not filled first: the outline's colour is read as the
    // popup was built.
    expectReadable(*matching, "PeopleCaption");
    expectReadable(*matching, "ParticipantCount");

    const Ref<StreakCompetitionRewardPopup> reward = GameServices::UI().OpenPopup<StreakCompetitionRewardPopup>();
    ASSERT_TRUE(reward);
    expectReadable(*reward, "YourShare");
}

TEST_F(StreakCompetitionStartPopupTest, AnAttemptThatTheDaysEndCutsShortShowsWhatIsLeftOfIt)
{
    // The day's cycle ends at midnight in the competition's zone, 08:00 in UTC.
    struct Case
    {
        DateTime now;
        std::string shown;
    };
    // The first case has 23 hours left in the day and the second exactly 12, so a full attempt
    // still fits in both. In the third, 25 minutes remain until 08:00, and the tag changes from a
    // length in hours to a countdown.
    for (const Case& moment :
         {Case{{2026, 3, 3, 9, 0, 0}, "12 hours per attempt"}, Case{{2026, 3, 3, 20, 0, 0}, "12 hours per attempt"},
          Case{{2026, 3, 4, 7, 35, 0}, "00:25:00"}})
    {
        SetNow(moment.now);
        // The competition is synced to the new clock before the popup is opened and takes its
        // snapshot.
        StreakCompetitionRuntime::CreateDevActions().SyncForLobby();
        const Ref<StreakCompetitionStartPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
        ASSERT_TRUE(popup);
        popup->Set(StreakCompetitionRuntime::Service().Snapshot(), StreakCompetitionEntryPoint::Auto);
        EXPECT_EQ(HoursText(*popup), moment.shown);
        GameServices::UI().ClosePopup(popup);
        RunFor(0.5);
    }

    // Open, it counts down; the attempt started then ends when the tag said.
    const Ref<StreakCompetitionStartPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
    popup->Set(StreakCompetitionRuntime::Service().Snapshot(), StreakCompetitionEntryPoint::Auto);
    Advance(60);
    RunFor(1.5);
    const std::string shown = HoursText(*popup);
    // Durations are padded to a fixed width, so comparing them as text compares them as times. A
    // minute after 00:25:00 at most 00:24:00 can be left. The "12 hours" text would sort higher
    // and fail too.
    EXPECT_LT(shown, "00:24:01");
    popup->OnFreeClicked();
    // The tag is written once a second.
    const std::int64_t remaining = StreakCompetitionRuntime::Service().Snapshot().RemainingSeconds;
    // With 1438 seconds left, for example, both 00:23:58 and 00:23:59 pass, the second being a tag
    // written just before the second turned.
    EXPECT_TRUE(shown == StreakCompetitionIconPresenter::FormatDuration(remaining) ||
                shown == StreakCompetitionIconPresenter::FormatDuration(remaining + 1))
        << shown << " for " << remaining;
}

TEST_F(StreakCompetitionStartPopupTest, ASpendStillFlyingWhenTheScreensAreTakenAwayDoesNotCloseTheNextOpening)
{
    // A return to the title takes the screens away while the doubled start's coins fly; the popup goes back to the
    // pool, and the old landing must not close it once it has been opened again.
    PlayerData::SetGold(100000);
    StreakCompetitionRuntime::CreateDevActions().SyncForLobby();
    // Guards the set-up: if the doubled start were not on offer, the click below would send no
    // coins.
    ASSERT_TRUE(StreakCompetitionRuntime::Service().Snapshot().CanStartDoubleReward);
    UiRect& counter = Canvas::Create("Screen").GetRect().CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
    FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
    const Ref<StreakCompetitionStartPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
    ASSERT_TRUE(popup);
    popup->Set(StreakCompetitionRuntime::Service().Snapshot(), StreakCompetitionEntryPoint::Auto);
    RunFor(1.0);
    // Compared right after the click, with no time run between, so the gold has to be taken when
    // the start is bought and not when the coins land.
    const int gold = PlayerData::Gold();
    popup->OnDoubleRewardClicked();
    ASSERT_LT(PlayerData::Gold(), gold) << "the doubled start was paid";
    Step(2);
    // Clears the screens two steps into the flight, before the coins can have landed.
    GameServices::UI().Clear();
    RunFor(0.5);

    const Ref<StreakCompetitionStartPopup> again = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
    ASSERT_TRUE(again);
    again->Set(StreakCompetitionRuntime::Service().Snapshot(), StreakCompetitionEntryPoint::Auto);
    // Long enough for the old flight to have landed, had it outlived the clearing.
    RunFor(4.0);
    EXPECT_TRUE(again->IsActiveAndEnabled());
    EXPECT_FALSE(again->IsClosing());
}
} // namespace
} // namespace Pourwell::StreakCompetition

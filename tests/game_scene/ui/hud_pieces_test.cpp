/*
 * Drives the timer, the item bar and the fail offer carousel on a test canvas and checks what a
 * player would see or reach. The fixture builds the carousels under one root, and the tests
 * advance frames and send pointer input to them. Several tests run a table of cases on a single
 * widget, so each row starts from the state the row before left behind.
 */
#include "engine/canvas/controls.h"
#include "engine/canvas/ui_input.h"
#include "game_scene/ui/fail/ui_fail_offer_carousel.h"
#include "game_scene/ui/hud/hud_item_bar.h"
#include "game_scene/ui/hud/hud_timer.h"
#include "game_scene/ui/hud/ui_item_slot.h"
#include "support/engine/canvas_test.h"
#include "ui/widgets/rolling_digits_label.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Game
{
namespace
{
class HudPiecesTest : public CanvasTest
{
protected:
    UI_FailOfferCarousel& Carousel()
    {
        auto& carousel = _root.CreateChild("Carousel").Stretch().Add<UI_FailOfferCarousel>();
        carousel.GetRect().Add<HitArea>();
        for (int page = 0; page < 3; ++page)
            carousel.AddPage(carousel.GetRect().CreateChild("Page"),
                             carousel.GetRect().CreateChild("Dot").Add<Image>());
        return carousel;
    }

    /// Pages like the offer cards: each a button that counts its clicks.
    UI_FailOfferCarousel& CarouselOfButtons()
    {
        auto& carousel = _root.CreateChild("Carousel").Stretch().Add<UI_FailOfferCarousel>();
        carousel.GetRect().Add<HitArea>();
        for (int page = 0; page < 3; ++page)
        {
            UiRect& rect = carousel.GetRect().CreateChild("Page " + std::to_string(page)).SetSize({600.0f, 600.0f});
            rect.Add<HitArea>();
            rect.Add<Button>().Clicked.Add([this, page] { _clickedPages.push_back(page); });
            carousel.AddPage(rect, carousel.GetRect().CreateChild("Dot").SetSize({}).Add<Image>());
        }
        return carousel;
    }

    /// The page whose button a press at the point would reach, or -1.
    int PageUnder(Vec2 point) const
    {
        // The page number is the last character of the object's name, "Page 2" giving 2, so this
        // works only for names that end in a single digit.
        const Ref<SceneObject> target = UiInput::ClickTargetOf(UiInput::HitTest(point));
        return target ? target->Name().back() - '0' : -1;
    }

    UiRect& _root = Canvas::Create("Screen").GetRect();
    std::vector<int> _clickedPages;
};

TEST_F(HudPiecesTest, TheTimerRoundsUpAndWarnsOnlyAtItsCues)
{
    Image& vignette = _root.CreateChild("Vignette").Add<Image>();
    HudTimer& timer = HudTimer::Create(_root, _root, _root.CreateChild("LevelRow"), vignette);
    // Each row holds the seconds, the text and the highest vignette alpha. 75.2 rounds up to 76
    // and reads 01:16. 29.5 reaches the cue at 30 and flashes, while 29.1 still reads 00:30 and
    // must not flash again. Negative and infinite times read 00:00.
    const std::vector<std::tuple<float, std::string, float>> cases{
        {75.2f, "01:16", 0.0f}, {6000.0f, "100:00", 0.0f}, {40.0f, "00:40", 0.0f},
        {29.5f, "00:30", 0.6f}, {29.1f, "00:30", 0.0f},    {25.0f, "00:25", 0.0f},
        {0.4f, "00:01", 0.8f},  {-3.0f, "00:00", 0.0f},    {INFINITY, "00:00", 0.0f}};
    for (const auto& [seconds, text, alpha] : cases)
    {
        timer.SetRemainingSeconds(seconds);
        float peak = 0.0f;
        // The condition notes the alpha and then yields false through the comma, so the full
        // second runs and a short flash between its start and end is caught.
        RunUntil([&] { return peak = std::max(peak, vignette.Alpha()), false; }, 1.0);
        EXPECT_EQ(timer.Object().Get<RollingDigitsLabel>()->Text(), text);
        EXPECT_NEAR(peak, alpha, 0.01f) << seconds;
    }

    // Above one second the text is whole seconds rounded up, 3.2 giving 4. From 1.0 down it has
    // one decimal, also rounded up, so 0.04 still shows 0.1 and only zero shows 0.0.
    for (const auto& [seconds, text] : {std::pair(3.2f, "4"), {1.0f, "1.0"}, {0.04f, "0.1"}, {0.0f, "0.0"}})
        EXPECT_EQ(HudTimer::FormatFreezeRemainingSeconds(seconds), text);
}

TEST_F(HudPiecesTest, TheTimersRollingDigitsStayInsideItsWell)
{
    Image& vignette = _root.CreateChild("Vignette").Add<Image>();
    UiRect& well = _root.CreateChild("TimerWell").Place({0, 300}, {256, 80});
    HudTimer& timer = HudTimer::Create(_root, well, _root.CreateChild("LevelRow"), vignette);
    timer.SetRemainingSeconds(100.0f);
    timer.SetRemainingSeconds(99.0f);
    // Going from 01:40 to 01:39 rolls the last two digits. Stopping halfway through the slide
    // catches them away from their resting place, where they could stick out of the well.
    RunFor(RollingDigitsLabel::DefaultSlideDuration / 2.0f);

    // The pill's rim takes some 6 of its 80 at the top and at the bottom.
    constexpr float Rim = 6.0f;
    const Rect wellRect = well.ScreenRect().Expanded(-Rim);
    const std::vector<Ref<Label>> digits = timer.Object().GetAllInChildren<Label>();
    ASSERT_FALSE(digits.empty());
    for (const Ref<Label>& digit : digits)
    {
        Rect shown = digit->GetRect().ScreenRect();
        // A label's own rectangle may reach beyond what is drawn, so it is cut down by every
        // clipping ancestor. A digit with nothing left after that is invisible and is skipped.
        for (Ref<SceneObject> object = digit->Object().Parent(); object; object = object->Parent())
        {
            if (object->Get<RectClip>())
                shown = shown.Intersection(object->Get<UiRect>()->ScreenRect());
        }
        if (shown.width <= 0.0f || shown.height <= 0.0f)
            continue;
        EXPECT_GE(shown.y, wellRect.y) << digit->Text() << " shows on the rim below the well's dark";
        EXPECT_LE(shown.YMax(), wellRect.YMax()) << digit->Text() << " shows on the rim above the well's dark";
    }
}

TEST_F(HudPiecesTest, TheAimingGuidesWordsStayBetweenItsPictureAndItsCancelButton)
{
    HudItemBar& bar = HudItemBar::Create(_root);
    const auto rectOf = [&](std::string_view path) { return UiRect::Of(*bar.Object().Find(path)).ScreenRect(); };
    bar.SetTargetGuide(Core::DiruItemType::Split);
    for (const char* words : {"TargetGuide/Title", "TargetGuide/Prompt"})
    {
        EXPECT_FALSE(rectOf(words).Overlaps(rectOf("TargetGuide/Icon"))) << words;
        EXPECT_FALSE(rectOf(words).Overlaps(rectOf("TargetGuide/CancelButton"))) << words;
    }
}

TEST_F(HudPiecesTest, AnItemButtonThatTakesNoPressIsDrawnFaded)
{
    // The buttons take no press before the first touch, while a wand, a shovel or a vacuum plays, while a freeze runs,
    // and while their item has nothing to act on: a player must see that a press would do nothing.
    HudItemBar& bar = HudItemBar::Create(_root);
    for (const Core::DiruItemType item : {Core::DiruItemType::FreezeTimer, Core::DiruItemType::Split,
                                          Core::DiruItemType::FocusedFill, Core::DiruItemType::Vacuum})
    {
        UI_ItemSlot& slot = *bar.SlotOf(item);
        const Ref<SceneObject> icon = slot.Object().Find("Icon");
        ASSERT_TRUE(icon);
        slot.GetButton().SetInteractable(false);
        // The alpha is read at the icon rather than at the button, so the fade has to reach what
        // is drawn inside the slot, and has to go away again once the button is enabled.
        EXPECT_FLOAT_EQ(GroupAlpha::AlphaAt(icon), UI_Button::DisabledCanvasGroupAlpha) << slot.Object().Name();
        slot.GetButton().SetInteractable(true);
        EXPECT_FLOAT_EQ(GroupAlpha::AlphaAt(icon), 1.0f) << slot.Object().Name();
    }
}

TEST_F(HudPiecesTest, TheCarouselSlidesBackThenGoesToAndFroWhileTheGameIsPaused)
{
    // With the time scale at zero, the carousel can only turn if its waiting and sliding do not
    // depend on scaled time.
    Time::SetScale(0.0f);
    UI_FailOfferCarousel& carousel = Carousel();
    carousel.Set(5, 1);
    std::vector<int> pages{carousel.CurrentPage()};
    // The loop ends after six pages or when no turn comes within 3.5 seconds, so a stuck carousel
    // fails the comparison below instead of hanging the test.
    while (pages.size() < 6 && RunUntil([&] { return carousel.CurrentPage() != pages.back(); }, 3.5))
        pages.push_back(carousel.CurrentPage());
    // From page 1 it first goes back to 0, then turns round at either end instead of jumping from
    // page 2 to page 0.
    EXPECT_EQ(pages, (std::vector{1, 0, 1, 2, 1, 0}));
}

TEST_F(HudPiecesTest, OnlyALongEnoughSwipeTurnsThePage)
{
    UI_FailOfferCarousel& carousel = Carousel();
    carousel.Set(3, 0);
    // The swipes follow one another on the same carousel. 49 to the left is too short and 51 is
    // enough. 300 to the right finds no page before 0. A swipe of 500 turns a single page, and the
    // last one stays at page 2, the end.
    for (const auto& [distance, page] : {std::pair(-49.0f, 0), {300.0f, 0}, {-51.0f, 1}, {-500.0f, 2}, {-500.0f, 2}})
    {
        Drag({540.0f, 900.0f}, {540.0f + distance, 900.0f});
        EXPECT_EQ(carousel.CurrentPage(), page) << distance;
        EXPECT_FALSE(carousel.IsSwiping());
    }
}

TEST_F(HudPiecesTest, AFingerOnTheCarouselHoldsItStillAndItsTapReachesThePageUnderIt)
{
    Time::SetScale(0.0f);
    UI_FailOfferCarousel& carousel = CarouselOfButtons();
    const Vec2 centre = _root.ScreenRect().Center();
    // A long press on a page at rest, then one on the first page as it starts to slide out by itself.
    for (const bool asItTurns : {false, true})
    {
        carousel.Set(3, 0);
        _clickedPages.clear();
        if (asItTurns)
        {
            // CurrentPage becomes 1 as soon as the slide begins, while page 0 still lies under the
            // centre. In this round the page pressed and the current page therefore differ.
            ASSERT_TRUE(RunUntil([&] { return carousel.CurrentPage() == 1; }, 3.5));
            Step();
        }
        else
            RunFor(0.5);
        const int pressedPage = PageUnder(centre);
        const int page = carousel.CurrentPage();
        ASSERT_EQ(pressedPage, 0) << asItTurns;

        Send(PointerPressed{centre});
        // Six seconds is well beyond the 3.5 in which a free carousel turns, so the finger must
        // hold both the current page and a slide already under way.
        RunFor(6.0);
        EXPECT_EQ(carousel.CurrentPage(), page) << asItTurns;
        EXPECT_EQ(PageUnder(centre), pressedPage) << asItTurns;
        Send(PointerReleased{centre});
        // The click belongs to the page under the finger, page 0 in both rounds, even when
        // CurrentPage already says 1.
        EXPECT_EQ(_clickedPages, std::vector{pressedPage}) << asItTurns;
        EXPECT_TRUE(RunUntil([&] { return carousel.CurrentPage() != page; }, 3.5)) << "it turns once the finger lifts";
    }
}
} // namespace
} // namespace Pourwell::Game

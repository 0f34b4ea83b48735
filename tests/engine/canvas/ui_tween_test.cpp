/*
 * Runs several tweens on one card at once and kills those of its object halfway.
 */
#include "canvas_fixture.h"
#include "engine/canvas/ui_tween.h"

namespace Pourwell
{
using UiTweenTest = CanvasFixture;

TEST_F(UiTweenTest, AxesMoveApartAndKillingTheObjectsTweensSparesAFade)
{
    UiRect& rect = root.CreateChild("Card").Place(Anchor::Top, {10, 20}, {100, 100});
    Image& image = rect.Add<Image>();
    UiTween::MoveX(rect, 110, 0.25f);
    UiTween::MoveY(rect, 220, 1).Ease(Ease::Linear);
    UiTween::Fade(image, 0, 1);
    RunFor(0.5);
    // At 0.5 s the x move of 0.25 s is done and y is halfway, 20 + 200 / 2 = 120. The fade on the
    // image is not among those killed and runs on to 0.
    Tween::KillAll(rect.Object());
    RunFor(1);

    EXPECT_EQ(rect.AnchoredPosition().x, 110);
    EXPECT_NEAR(rect.AnchoredPosition().y, 120, 5);
    EXPECT_EQ(image.Alpha(), 0);
}
} // namespace Pourwell

/*
 * Converts the screen's safe area from pixels into canvas offsets, and lays a rectangle out by
 * them. UiSafeArea compares fresh offsets with the applied ones on each update and writes when
 * they differ. UiReachScreenTop instead works from its parent's place on the screen.
 */
#include "ui/ui_safe_area.h"

#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "ui/banner_ad_space.h"

namespace Pourwell
{
std::optional<UiSafeArea::Offsets> UiSafeArea::TryCalculateOffsets(const Rect& safeArea, Vec2 screenSize,
                                                                   float scaleFactor, float extraBottomPixels)
{
    if (scaleFactor <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return std::nullopt;
    // With a safe area from (0, 60) to (1080, 2300) on a 1080 by 2400 screen, a banner of 100
    // pixels and a scale of 2, min is (0, 80) and max is (0, -50).
    const Vec2 lowerLeft = safeArea.Min() + Vec2{0.0f, std::max(0.0f, extraBottomPixels)};
    return Offsets{lowerLeft / scaleFactor, (safeArea.Max() - screenSize) / scaleFactor};
}

void UiSafeArea::Apply()
{
    // Without a canvas or a valid size this stays empty and the rectangle keeps its layout, until
    // OnUpdate finds offsets.
    _applied = CurrentOffsets();
    if (_applied)
        GetRect().SetAnchors(Anchor::BottomLeft, Anchor::TopRight).SetOffsets(_applied->min, _applied->max);
}

void UiSafeArea::OnUpdate()
{
    if (CurrentOffsets() != _applied)
        Apply();
}

std::optional<UiSafeArea::Offsets> UiSafeArea::CurrentOffsets() const
{
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    if (!canvas)
        return std::nullopt;
    std::optional<Offsets> offsets =
        TryCalculateOffsets(Screen::SafeArea(), Screen::Size(), canvas->ScaleFactor(), BannerAdSpace::HeightInPixels());
    if (offsets && _ignoreBottomInset)
        offsets->min.y = 0.0f;
    return offsets;
}
void UiReachScreenTop::Apply()
{
    // Less than this, in the parent's units, is the same edge: the reference screen keeps its layout to the bit.
    constexpr float Tolerance = 0.01f;
    UiRect& rect = GetRect();
    const UiRect* parent = rect.Parent();
    if (!parent || parent->Height() <= 0.0f)
        return;
    const Rect parentOnScreen = parent->ScreenRect();
    const float pixelsPerUnit = parentOnScreen.height / parent->Height();
    if (pixelsPerUnit <= 0.0f)
        return;
    // A parent top at 2300 of 2400 pixels, at 2 pixels per unit, leaves a gap of 50; a margin of
    // 10 puts the top at 60. A parent reaching past the screen gives a negative gap, which becomes
    // 0.
    float gap = (static_cast<float>(Screen::Height()) - parentOnScreen.YMax()) / pixelsPerUnit;
    if (gap < Tolerance)
        gap = 0.0f;
    const float top = gap + _margin;
    if (std::abs(rect.OffsetMax().y - top) > Tolerance)
        rect.SetOffsetMax({rect.OffsetMax().x, top});
}
} // namespace Pourwell

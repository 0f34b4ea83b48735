#pragma once

#include "base/vectors.h"

#include <optional>

namespace Pourwell
{
/// What the screens need of the ads layer's banner.
class IBannerHost
{
public:
    virtual ~IBannerHost() = default;

    /// Shows it only if the ads policy allows.
    virtual void ApplyBanner(bool show) = 0;
    virtual float HeightInPixels() const = 0;
    /// In density-independent units, from the upper left corner.
    virtual Rect Layout() const = 0;
    virtual float Density() const = 0;
};

/// Decides whether the bottom banner is on screen, and tells layout how much room it takes. It is asked for exactly
/// while a screen wants it and none suppresses it.
class BannerAdSpace
{
public:
    static constexpr float MaxReserveRatio = 0.4f;

    struct Placement
    {
        /// In screen pixels.
        Rect rect;
        float density = 1.0f;
    };

    /// Without a host there is no banner.
    static void SetHost(std::unique_ptr<IBannerHost> host);

    static void Show();
    static void Hide();
    /// Suppressions nest: each needs its Release.
    static void Suppress();
    static void Release();
    /// For when the ads have started after a screen asked for the banner.
    static void Reapply();

    static std::optional<Placement> TryGetRectInPixels();
    static float HeightInPixels();
    static float ScreenHeightRatio();

    static Rect NativeLayoutToScreenRect(const Rect& layout, float density, float screenHeight);
    /// The camera half-height that shows the content above a banner of that share of the screen.
    static float SolveOrthographicSize(float contentHalfHeight, float widthHalfHeight, float bannerRatio);
};
} // namespace Pourwell

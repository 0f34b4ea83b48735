/*
 * Turns what the screens ask for into show and hide calls on the host, and the host's layout into
 * screen space. Show and Hide set a wish, Suppress and Release move a count, and both live in one
 * shared state. Each request reaches the host through Apply, which does nothing without one.
 */
#include "ui/banner_ad_space.h"

#include "app/player/player_data.h"
#include "engine/render/screen.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct BannerState
{
    std::unique_ptr<IBannerHost> host;
    int suppressCount = 0;
    bool wantShown = false;
};

BannerState& State()
{
    return EngineState<BannerState>();
}

bool IsQuitting()
{
    return Application::ExitToken().stop_requested();
}

bool IsRequested()
{
    return State().wantShown && State().suppressCount == 0;
}

void Apply(bool show)
{
    if (State().host && (show || !IsQuitting()))
        State().host->ApplyBanner(show);
}
} // namespace

void BannerAdSpace::SetHost(std::unique_ptr<IBannerHost> host)
{
    // Nothing is applied here, so a wish made before the host was set needs Reapply to reach it.
    State().host = std::move(host);
}

void BannerAdSpace::Show()
{
    State().wantShown = true;
    if (IsRequested())
        Apply(true);
}

void BannerAdSpace::Hide()
{
    State().wantShown = false;
    Apply(false);
}

void BannerAdSpace::Suppress()
{
    if (State().suppressCount++ == 0)
        Apply(false);
}

void BannerAdSpace::Release()
{
    // An unmatched Release is ignored: a count below zero would keep IsRequested false.
    if (State().suppressCount == 0)
        return;
    --State().suppressCount;
    if (IsRequested())
        Apply(true);
}

void BannerAdSpace::Reapply()
{
    Apply(IsRequested());
}

std::optional<BannerAdSpace::Placement> BannerAdSpace::TryGetRectInPixels()
{
    const bool adsRemoved = PlayerData::IsInitialized() && PlayerData::AdsRemove();
    if (!State().host || !IsRequested() || IsQuitting() || adsRemoved)
        return std::nullopt;
    const Rect layout = State().host->Layout();
    const float density = State().host->Density();
    if (layout.IsEmpty() || density <= 0.0f)
        return std::nullopt;
    return Placement{NativeLayoutToScreenRect(layout, density, Screen::Size().y), density};
}

float BannerAdSpace::HeightInPixels()
{
    return State().host ? std::max(0.0f, State().host->HeightInPixels()) : 0.0f;
}

float BannerAdSpace::ScreenHeightRatio()
{
    return Screen::Height() < 1 ? 0.0f : std::min(HeightInPixels() / Screen::Size().y, MaxReserveRatio);
}

Rect BannerAdSpace::NativeLayoutToScreenRect(const Rect& layout, float density, float screenHeight)
{
    // Flips y from top-down to bottom-up: y 700 and height 50 at density 2 on a screen 1600 high
    // give y 100 and height 100.
    return {layout.x * density, screenHeight - layout.YMax() * density, layout.width * density,
            layout.height * density};
}

float BannerAdSpace::SolveOrthographicSize(float contentHalfHeight, float widthHalfHeight, float bannerRatio)
{
    // The clamp keeps the divisor at 0.6 or more. A content half-height of 6 with a ratio of 0.25
    // gives 8, unless widthHalfHeight is larger.
    return std::max(widthHalfHeight, contentHalfHeight / (1.0f - Clamp(bannerRatio, 0.0f, MaxReserveRatio)));
}
} // namespace Pourwell

/*
 * Shows the test banner on a screen with system bars and compares three things that must agree:
 * the safe area, the room that the layout reports and the strip that is drawn. All are brought to
 * screen pixels first and may differ by half a pixel.
 */
#include "app/player/player_data.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/sdk_manager.h"
#include "support/programs/stand_ins_test.h"
#include "ui/banner_ad_space.h"

namespace Pourwell::Desktop
{
namespace
{
using TestBannerTest = StandInsTest;

TEST_F(TestBannerTest, StandsAboveTheSystemBarInTheRoomThatTheScreensKeepForIt)
{
    constexpr float SystemBar = 120.0f;
    Screen::SetSize(1080, 1920);
    // Rectangles start at the lower edge, so y = 120 keeps the bottom bar free. The height, 1920 -
    // 120 - 90 = 1710, leaves another 90 pixels out at the top.
    Screen::SetSafeArea({0.0f, SystemBar, 1080.0f, 1920.0f - SystemBar - 90.0f});
    PlayerData::SetClearLevel(10);
    Await(Platform::SDKManager::Initialized());
    Step(3);
    Platform::AdsManager::ApplyBanner(true);
    Step(3);

    using Platform::SDKManager;
    const Rect room = BannerAdSpace::NativeLayoutToScreenRect(SDKManager::GetBannerLayout(),
                                                              SDKManager::ScreenDensity(), Screen::Size().y);
    EXPECT_NEAR(room.y, SystemBar, 0.5f);
    EXPECT_NEAR(room.height, SDKManager::GetBannerHeightInPixels(), 0.5f);

    const Ref<SceneObject> banner = Scenes::Find("TestBanner");
    ASSERT_TRUE(banner);
    const Ref<SceneObject> strip = banner->FindDescendant("Strip");
    ASSERT_TRUE(strip);
    const Rect drawn = strip->Get<UiRect>()->ScreenRect();
    EXPECT_NEAR(drawn.y, room.y, 0.5f);
    EXPECT_NEAR(drawn.height, room.height, 0.5f);
}
} // namespace
} // namespace Pourwell::Desktop

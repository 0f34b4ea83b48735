#include "board_view/effects/freeze_timer_vfx_player.h"
#include "game_scene/ui/hud/hud_item_bar.h"
#include "game_scene/ui/hud/hud_timer.h"
#include "game_scene/ui/hud/ui_deep_stage_progress.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "lobby/ui/ui_currency_info.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
constexpr Vec2 CapsuleSize{360.0f, 184.0f};
/// The room that the track of a deep stage takes below the timer.
constexpr float DeepTrackHeight = 48.0f;
constexpr float TopMargin = 24.0f;
/// The board keeps this far below the capsule. Its wall's drawing reaches past the room that the camera leaves for it,
/// by up to a sixth of a cell; the room holds that, and the feature's row too, which hangs below the capsule.
constexpr float BoardRoomBelowCapsule = 44.0f;
constexpr float ButtonsTop = 48.0f;
constexpr Vec2 ButtonSize{102.0f, 108.0f};
/// A feature's row lies right of the timer, just under the buttons, above the board's frame.
constexpr Vec2 FeatureSlotPosition{-24.0f, -(ButtonsTop + ButtonSize.y)};
constexpr Vec2 FeatureSlotSize{330.0f, 64.0f};
} // namespace

void UI_GameHUD::BuildLayout()
{
    UiRect& content = Kit::Fill(RootRect(), "Panel");
    _rootGroup = content.Add<GroupAlpha>();
    Image& vignette = Kit::Fill(content, "TimeWarningVignette").Add<Image>("hud/vignette");
    vignette.SetHitTarget(false);
    _freezeVfx = Kit::Fill(content, "FreezeVfx").Add<View::FreezeTimerVfxPlayer>();

    UiRect& safeArea = Kit::SafeArea(content);
    BuildTopBar(safeArea, vignette);
    BuildButtons(safeArea);
    _coinPanel = Lobby::UI_CurrencyInfo::Create(safeArea, {{56, -62}, {270, 76}, Anchor::TopLeft});
    _itemBar = HudItemBar::Create(safeArea);
    // Under the buttons on the right: the left side below the gold counter is where popups put their gold tags.
    _featureSlot = Kit::Node(safeArea, "FeatureSlot", {FeatureSlotPosition, FeatureSlotSize, Anchor::TopRight});
    _featureSlot->SetPivot(Anchor::TopRight);

    const Kit::ButtonParts bannerClose =
        Kit::RoundButton(content, "BannerCloseButton", "common/glyph_close", {{}, {64, 64}}, Tone::Red);
    bannerClose.icon->GetRect().SetAnchors({0.2f, 0.25f}, {0.8f, 0.85f}).SetOffsets({}, {});
    _bannerCloseButton = bannerClose;
    _bannerCloseButton->GetRect().SetPivot(Anchor::BottomRight);
    _bannerCloseButton->SetActive(false);

    // Outside the group, so that it still works while the rest is hidden.
    UiRect& devAccess = Kit::Node(Kit::SafeArea(RootRect()), "DevAccess", {{0, -TopMargin}, {240, 70}, Anchor::Top});
    devAccess.Add<HitArea>();
    _devAccessButton = devAccess.Add<Button>(ControlTints::None());
}

void UI_GameHUD::BuildTopBar(UiRect& parent, Image& vignette)
{
    _capsule = Kit::Capsule(parent, "TopBar", Kit::ToneSprite("button", Tone::Blue),
                            {{0, -TopMargin}, CapsuleSize, Anchor::Top});
    UiRect& capsule = _capsule->GetRect();

    UiRect& row = Kit::Node(capsule, "LevelRow", {{0, -10}, {290, 60}, Anchor::Top});
    row.Add<RowLayout>(StackOptions{.spacing = 12, .width = ChildSize::Preferred});
    _levelWord = Kit::Text(row, "Word", {}, {{}, {160, 60}}, 46, Tone::Blue);
    _levelLabel = Kit::Text(row, "Number", {}, {{}, {100, 60}}, 46, Tone::Blue);

    UiRect& well =
        Kit::Capsule(capsule, "TimerWell", Sprites::Find("common/pill"), {{0, -72}, {256, 80}, Anchor::Top}).GetRect();
    _freezeVfx->FrozenOverlay().Object().SetParent(well.Object());
    _timer = HudTimer::Create(capsule, well, row, vignette);
    _boardEdge = Kit::Node(capsule, "BoardEdge", {{0, -BoardRoomBelowCapsule}, {CapsuleSize.x, 0}, Anchor::Bottom});
    _deepStageProgress =
        Kit::Node(capsule, "DeepStageProgress", {{0, -178}, {}, Anchor::Top}).Add<UI_DeepStageProgress>();
    ApplyDeepLayout(false);
}

void UI_GameHUD::BuildButtons(UiRect& parent)
{
    const auto add = [&](std::string name, std::string_view glyph, float x) {
        return Kit::SquareButton(parent, std::move(name), glyph, {{x, -ButtonsTop}, ButtonSize, Anchor::TopRight});
    };
    _homeButton = add("HomeButton", "common/glyph_home", -240);
    _restartButton = add("RestartButton", "common/glyph_retry", -130);
    _pauseButton = add("PauseButton", "common/glyph_pause", -20);
}

void UI_GameHUD::ApplyDeepLayout(bool deep)
{
    _capsule->GetRect().SetHeight(CapsuleSize.y + (deep ? DeepTrackHeight : 0.0f));
    _deepStageProgress->SetActive(deep);
}
} // namespace Pourwell::Game

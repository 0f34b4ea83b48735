/*
 * Builds the node tree of the tower's panel in one pass and hands the parts that change later to
 * the panel's members. Under the panel node it creates the background, the scrolling tower, the
 * foreground, the header in its safe area and a full-screen tap catcher, in that order. The slots,
 * the gauge, the submarine and its bubble trail are children of the scroll content, so they move
 * with it. Slots and markers are built at height 0 and the gauge's fill starts empty, so the tree
 * says nothing yet about a player's level.
 */
#include "engine/animation/ui_rig.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/ui/coral_garden_bubbles.h"
#include "events/coral_garden/ui/coral_garden_chest_desc_box.h"
#include "events/coral_garden/ui/coral_garden_choreography_player.h"
#include "events/coral_garden/ui/coral_garden_panel.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/ui_safe_area.h"

namespace Pourwell::CoralGarden
{
namespace
{
// The x values count from the middle of the 1080 wide content, and the columns are packed tightly.
// The gauge's tab ends at -400 + 95 + 65 = -240, which is where the 240 wide submarine begins, at
// -120 - 120. Moving or widening one column means checking its neighbour.
constexpr float GaugeX = -400.0f;
constexpr float GaugeWidth = 46.0f;
constexpr float SubmarineX = -120.0f;
constexpr float ChestX = 170.0f;
/// The chest's rig stands on the bottom of its box, drawn at the size of the box.
constexpr float ChestScale = 0.78f;
constexpr float ChestFeetY = -90.0f;
constexpr float SubmarineScale = 0.8f;
constexpr float SubmarineHullY = -8.0f;
// Measured from the centre of the submarine's box, which is 176 high: 60 up is 28 below its upper
// edge.
constexpr Vec2 SubmarineHatch{0.0f, 60.0f};
constexpr float HeaderHeight = 300.0f;

void AddMidground(UiRect& midground)
{
    for (int index = 0; index < 9; ++index)
    {
        // Heights run from 200 to 200 + 8 * 420 = 3560 above the midground's lower edge, whatever
        // _midHeight is, with even plants on the left and odd ones on the right.
        const float y = 200.0f + 420.0f * static_cast<float>(index);
        const float x = index % 2 == 0 ? -470.0f : 470.0f;
        Kit::Picture(midground, Format("Kelp_{0}", index), "coral/kelp", {{x, y}, {150, 400}, Anchor::Bottom});
    }
}

/// Fish and bubbles over the whole screen, which the driver swims and floats.
void AddDecorations(UiRect& background)
{
    UiRect& decorations = Kit::Fill(background, "Decorations");
    for (int index = 0; index < 4; ++index)
    {
        // The rows are 460 apart, from -700 to 680, on alternating sides.
        const float y = -700.0f + 460.0f * static_cast<float>(index);
        Kit::Picture(decorations, Format("Fish_{0}", index), "coral/fish",
                     {{index % 2 == 0 ? 200.0f : -300.0f, y}, {130, 80}});
    }
    for (int index = 0; index < 6; ++index)
    {
        // Both coordinates grow with the index, so the bubbles start on a rising diagonal from
        // (-420, -900) to (430, 750).
        const float x = -420.0f + 170.0f * static_cast<float>(index);
        Kit::Picture(decorations, Format("Bubble_{0}", index), "coral/bubble",
                     {{x, -900.0f + 330.0f * static_cast<float>(index)}, {56, 56}});
    }
    // The driver goes on the parent of the ten pictures, once they exist, and is passed no list of
    // them.
    decorations.Add<CoralGardenDecoMotionDriver>();
}

} // namespace

// Must run once per panel: the slots and gauge markers are appended to their vectors without
// clearing them, so a second run would double both. _midHeight and _gaugeTravelBottomY need their
// values beforehand, because nodes are sized and placed from them here.
void CoralGardenPanel::BuildLayout()
{
    // The three hooks capture nothing and ask the runtime at each call, so the panel holds no
    // reference to a config or service. Replacing a hook must happen after this point, or it is
    // overwritten.
    RewardLookup = [](int rewardIndex) { return CoralGardenRuntime::Config().RewardAt(rewardIndex); };
    MarkPresentedHook = [](int level) { CoralGardenRuntime::Service().MarkPresented(level); };
    ClaimHook = [](int rewardIndex) { return CoralGardenRuntime::Service().ClaimReward(rewardIndex); };
    _coinSprite = Sprites::Find("common/coin");
    _heartSprite = Sprites::Find("common/heart_unlimited");
    _freezeTimerSprite = RewardIcons::OfItem(Core::DiruItemType::FreezeTimer);
    _splitSprite = RewardIcons::OfItem(Core::DiruItemType::Split);
    _focusedFillSprite = RewardIcons::OfItem(Core::DiruItemType::FocusedFill);
    _cleanerSprite = RewardIcons::OfItem(Core::DiruItemType::Vacuum);

    UiRect& panel = Kit::Fill(RootRect(), "Panel");
    UiRect& background = Kit::Fill(panel, "Background");
    background.Add<Image>(Sprites::Find("coral/sea"));
    _openBackground = background;
    UiRect& midground = Kit::Node(background, "Midground", {{}, {1080, _midHeight}, Anchor::Bottom});
    _midground = midground;
    AddMidground(midground);
    AddDecorations(background);

    UiRect& scrollRect = Kit::Fill(panel, "Tower");
    ScrollView& scroll = ScrollView::Build(scrollRect);
    scroll.SetEdges(ScrollEdges::Clamped);
    _scrollRect = scroll;
    UiRect& content = *scroll.Content();
    // Anchor and pivot both sit at the bottom, so a child's y is its height above the tower's foot
    // and a new content height adds room at the top only. The 4000 is a fixed size, set without a
    // CoralGardenTowerLayout; that class gives 548 + 5 * 694 + 434 = 4452 for five rewards, for
    // example.
    content.SetAnchors(Anchor::Bottom, Anchor::Bottom).SetPivot(Anchor::Bottom).SetSize({1080, 4000});
    content.SetAnchoredPosition({});

    for (int index = 0; index < SlotCount; ++index)
    {
        UiRect& root = Kit::Node(content, Format("Slot_{0}", index), {{ChestX, 0}, {620, 300}, Anchor::Bottom});
        // With the pivot on the lower edge, the root's y is the height at which the platform's
        // picture stands.
        root.SetPivot({0.5f, 0.0f});
        Kit::Picture(root, "Platform", "coral/platform", {{0, 0}, {620, 150}, Anchor::Bottom});
        UiRect& safetyBar =
            Kit::Capsule(root, "SafetyBar", Kit::ToneSprite("bar", Tone::Gold), {{0, 8}, {560, 30}, Anchor::Bottom})
                .GetRect();
        UiRect& chestBox = Kit::Node(root, "Chest", {{-30, 110}, {250, 218}, Anchor::Bottom});
        UiRect& chestFeet = Kit::Node(chestBox, "Rig", {{0, ChestFeetY}, {}});
        // The scale is on the rig's node alone, so the chest's box keeps its 250 by 218 units.
        chestFeet.Object().SetLocalScale(ChestScale);
        UiRig& chest = chestFeet.Add<UiRig>("coral_chest");
        Label& level = Kit::Tag(root, "Level", {}, {{-30, -40}, {170, 58}, Anchor::Bottom}, Tone::Cream);
        Label& checkpoint = Kit::Tag(root, "Checkpoint", Kit::Key("Coral_Checkpoint"),
                                     {{200, 250}, {250, 58}, Anchor::Bottom}, Tone::Gold);
        // Kit::Tag hands back the text, whose parent is the tag's body. The slot keeps that
        // parent, so that switching it takes the body and the text together.
        UiRect& shell = UiRect::Of(*checkpoint.Object().Parent());
        // Below the reached checkpoint's tag, beside the chest.
        const Kit::ButtonParts info =
            Kit::RoundButton(root, "InfoButton", "common/glyph_info", {{175, 150}, {96, 96}, Anchor::Bottom});
        ChestSlot slot{.root = root,
                       .chest = chest,
                       .checkpointShell = shell.Object(),
                       .infoButton = info.button,
                       .descBox = CoralGardenChestDescBox::Create(root),
                       .safetyBar = safetyBar.Object(),
                       .levelLabel = level};
        UiRect::Of(slot.descBox->Object()).SetAnchoredPosition({0, 460});
        // Slots are appended in index order, so element n is the node "Slot_n"; the markers below
        // follow the same numbering.
        _chestSlots.push_back(slot);
    }

    UiRect& gauge = Kit::Node(content, "Gauge", {{GaugeX, 0}, {220, 4000}, Anchor::Bottom});
    gauge.SetPivot({0.5f, 0.0f});
    _openGauge = gauge;
    // Track and fill share their foot and their height of 3000, so a fill of 0.5 ends 1500 above
    // _gaugeTravelBottomY. Resize them together. The track is 16 wider, which leaves a rim of 8 on
    // either side.
    UiRect& track =
        Kit::Well(gauge, "Track", {{0, _gaugeTravelBottomY}, {GaugeWidth + 16.0f, 3000}, Anchor::Bottom}, Tone::Cream);
    track.SetPivot({0.5f, 0.0f});
    _gaugeTrack = track;
    Image& fill = Kit::Capsule(gauge, "Fill", Kit::ToneSprite("bar", Tone::Green),
                               {{0, _gaugeTravelBottomY}, {GaugeWidth, 3000}, Anchor::Bottom});
    fill.GetRect().SetPivot({0.5f, 0.0f});
    fill.SetFill(FillMethod::FromBottom, 0.0f);
    _gaugeSlider = fill;
    _gaugeStartMarker.image = Kit::Picture(gauge, "StartMarker", "coral/marker_reached",
                                           {{0, _gaugeTravelBottomY}, {100, 100}, Anchor::Bottom});
    // A centred pivot puts the middle of the picture, not its lower edge, on the height it marks.
    _gaugeStartMarker.image->GetRect().SetPivot(Anchor::Center);
    _gaugeStartMarker.label =
        Kit::Text(_gaugeStartMarker.image->GetRect(), "Label", {}, {{}, {80, 60}}, 40, Tone::Gold);
    for (int index = 0; index < SlotCount; ++index)
    {
        Image& marker = Kit::Picture(gauge, Format("Marker_{0}", index), "coral/marker_locked",
                                     {{0, 0}, {100, 100}, Anchor::Bottom});
        marker.GetRect().SetPivot(Anchor::Center);
        Label& label = Kit::Text(marker.GetRect(), "Label", {}, {{0, -70}, {120, 56}}, 40);
        _gaugeMarkers.push_back({marker, label});
    }
    // The tab's left edge lies at 95 - 65 = 30, just inside the track's edge at 62 / 2 = 31, so
    // the two touch.
    Image& tab = Kit::Picture(gauge, "Tab", "coral/gauge_tab", {{95, 0}, {130, 80}, Anchor::Bottom});
    tab.GetRect().SetPivot(Anchor::Center);
    _gaugeTab = tab.GetRect();
    _gaugeTabLabel = Kit::Text(tab.GetRect(), "Level", {}, {{8, 0}, {100, 60}}, 44, Tone::Gold);

    UiRect& submarine = Kit::Node(content, "Submarine", {{SubmarineX, 0}, {240, 176}, Anchor::Bottom});
    submarine.SetPivot(Anchor::Center);
    // The rig bobs within the submarine's box, so that the level keeps the submarine's place.
    UiRect& hull = Kit::Node(submarine, "Rig", {{0, SubmarineHullY}, {}});
    hull.Object().SetLocalScale(SubmarineScale);
    _submarineAnimation = hull.Add<UiRig>("submarine");
    // Has to be set before the trail is configured below, which takes this member.
    _submarine = submarine;
    // The rewards go in through the hatch on the submarine's tower, at the middle of the box's upper part.
    _rewardFlyTargetOffset = SubmarineHatch;
    UiRect& trail = Kit::Node(content, "BubbleTrail", {{SubmarineX, 0}, {120, 300}, Anchor::Bottom});
    std::vector<Ref<Image>> bubbles;
    for (int index = 0; index < 6; ++index)
    {
        // The remainder gives -1, 0 and 1, so the six bubbles share three columns at -30, 0 and
        // 30.
        const float x = static_cast<float>(index % 3 - 1) * 30.0f;
        bubbles.emplace_back(Kit::Picture(trail, Format("Trail_{0}", index), "coral/bubble", {{x, 0}, {44, 44}}));
    }
    _bubbleTrail = trail.Add<CoralGardenBubbleTrail>();
    _bubbleTrail->Configure(_submarine, {0, -150}, std::move(bubbles));

    UiRect& foreground = Kit::Node(panel, "Foreground", {{0, 0}, {1080, 420}, Anchor::Bottom});
    _openForeground = foreground;
    Kit::Picture(foreground, "KelpLeft", "coral/kelp", {{-480, -60}, {170, 440}, Anchor::Bottom});
    Kit::Picture(foreground, "KelpRight", "coral/kelp", {{490, -90}, {150, 400}, Anchor::Bottom});

    UiRect& safeArea = Kit::SafeArea(panel);
    UiRect& header = Kit::Node(safeArea, "Header", {}).StretchAcross(1, 0, HeaderHeight);
    _openHeader = header;
    // Past the screen's sides and top, so that only its lower edge shows, even below a notch. Its ends are rounded
    // for the reference's size.
    constexpr float BackBleed = 40.0f;
    // The first size is the reference one: 1080 plus 20 on either side, and 300 plus the bleed of
    // 40. The negative insets then keep the same overhang at other widths. UiReachScreenTop gets
    // the same bleed, so change it through the constant.
    Kit::Capsule(header, "Back", Kit::ToneSprite("panel", Tone::Blue),
                 {{0, BackBleed}, {1120, HeaderHeight + BackBleed}, Anchor::Top})
        .GetRect()
        .Stretch({-20, 0, -20, -BackBleed})
        .Add<UiReachScreenTop>(BackBleed);
    Kit::Ribbon(header, "Title", Kit::Key("Coral_Title"), {{0, -10}, {720, 160}, Anchor::Top}, Tone::Gold);
    Kit::Picture(header, "Clock", "common/clock", {{-110, -195}, {70, 70}, Anchor::Top});
    _remainingLabel = Kit::Tag(header, "Remaining", {}, {{30, -195}, {230, 62}, Anchor::Top});
    _closeButton = Kit::CloseButton(header, {-20, -40});
    _headerInfoButton =
        Kit::RoundButton(header, "InfoButton", "common/glyph_info", {{70, -50}, {110, 110}, Anchor::TopLeft}).button;

    _tapCatcher = Kit::MakeButton(Kit::Fill(panel, "TapCatcher"));
    // It covers the whole panel, so it stays off until something needs a tap anywhere; left on, it
    // would lie over the buttons built before it.
    _tapCatcher->SetActive(false);
    _player = Object().Add<CoralGardenChoreographyPlayer>();
}
} // namespace Pourwell::CoralGarden

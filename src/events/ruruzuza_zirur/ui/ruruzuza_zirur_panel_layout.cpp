/*
 * Builds the fixed parts of the ladder panel and the template for its steps, and stores references
 * to them for the code that fills them in. Nothing here depends on event data: texts, sprites and
 * fill amounts that vary are set later. BuildLayout lays a scrolling list under a fixed header,
 * and also registers the parts that the intro moves. The step items themselves are copied from the
 * template when the panel is set.
 */
#include "base/format.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_panel.h"
#include "ui/kit/kit.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
// The node and the line share this centre. In an item 900 wide it lies 80 from the left edge, so a
// node of radius 67 fits, and it ends 23 short of the card.
constexpr float NodeX = -370.0f;
// Used both for the header and for the list's inset, so the list begins where the header ends. The
// progress card fills it exactly: 310 down plus 310 high.
constexpr float HeaderHeight = 620.0f;
constexpr int DetailSlots = 6;
constexpr float CallLineSpacing = 0.1f;
} // namespace

Template RuruzuzaZirurStepItem::Make()
{
    return {"Step", [](SceneObject& root) { Build(UiRect::Of(root).Place({}, Size)); }};
}

void RuruzuzaZirurStepItem::Build(UiRect& root)
{
    auto& item = root.Add<RuruzuzaZirurStepItem>();
    // The line runs down from this step's node to the node of the step below.
    item._lineOff = Kit::ToneSprite("bar", Tone::Grey);
    item._lineOn = Kit::ToneSprite("bar", Tone::Violet);
    Image& line = Kit::Capsule(root, "Line", item._lineOff, {{NodeX, 0}, {34, Size.y}});
    // With its pivot at the top, the line hangs from the node's centre. It is one item high and
    // the list has no spacing, so it ends at the centre of the node below; a gap between items
    // would break the ladder.
    line.GetRect().SetPivot({0.5f, 1.0f});
    item._line = line;
    // The travelled part of the line fills over the part still to go.
    Image& fill = Kit::Capsule(line.GetRect(), "Fill", item._lineOn, {{}, {34, Size.y}});
    fill.SetFill(FillMethod::FromBottom, 0.0f);
    item._lineFill = fill;
    // Sized from the same radius that Set passes to LineFillAmount, so the fill keeps allowing for
    // the part of the line under the node.
    item._level =
        Kit::Badge(root, "Node", {}, {{NodeX, 0}, {2.0f * item._nodeRadius, 2.0f * item._nodeRadius}}, Tone::Violet);
    Image& card = *Kit::Card(root, "Card", {{70, 0}, {700, 210}}).Object().Get<Image>();
    item._card = card;
    item._normalCard = Kit::ToneSprite("card", Tone::Cream);
    item._grandCard = Kit::ToneSprite("card", Tone::Gold);
    item._cardButton = Kit::MakeButton(card.GetRect());
    // A plain step's card is not tapped, but it is not dimmed for it.
    item._cardButton->GetButton().SetTints(ControlTints::None());
    for (int index = 0; index < RewardSlots; ++index)
    {
        const float x = -200.0f + 200.0f * static_cast<float>(index);
        item._rewards.emplace_back(
            RuruzuzaZirurRewardIcon::Create(card.GetRect(), Format("Reward_{0}", index), {{x, 0}, {150, 170}}));
    }
    // The lock and the check share one place, because Set shows exactly one of them.
    item._lock = Kit::Picture(root, "Lock", "common/lock", {{NodeX + 60, 50}, {64, 64}}).Object();
    item._check = Kit::Picture(root, "Check", "common/check", {{NodeX + 60, 50}, {64, 64}}).Object();
}

void RuruzuzaZirurPanel::BuildLayout()
{
    _icons = RuruzuzaZirurRewardIcons::Standard();
    UiRect& panel = Kit::Fill(RootRect(), "Panel");
    // Past the screen's edges, whatever its shape, so that its rounded corners stay out of sight.
    UiRect& scene = Kit::Panel(panel, "Scene", {}, Tone::Violet).Stretch(Insets::Symmetric(-20, -30));
    _introScene = scene;
    UiRect& safeArea = Kit::SafeArea(panel);

    UiRect& listRect = Kit::Fill(safeArea, "Ladder", {40, 40, 40, HeaderHeight});
    ScrollView& scroll = Kit::ScrollList(listRect, 0.0f, {0, 60, 0, 60});
    _scroll = scroll;
    _content = scroll.Content();
    _itemTemplate = RuruzuzaZirurStepItem::Make();
    _introRises.emplace_back(listRect);

    UiRect& header = Kit::Node(safeArea, "Header", {}).StretchAcross(1, 0, HeaderHeight);
    _introTitle =
        Kit::Ribbon(header, "Title", Kit::Key("Firework_Title"), {{0, -20}, {760, 160}, Anchor::Top}, Tone::Gold)
            .GetRect()
            .Parent();
    _close = Kit::CloseButton(header, {-20, -40});
    _info =
        Kit::RoundButton(header, "InfoButton", "common/glyph_info", {{70, -50}, {110, 110}, Anchor::TopLeft}).button;
    Kit::Picture(header, "Clock", "common/clock", {{-110, -200}, {70, 70}, Anchor::Top});
    _remaining = Kit::Tag(header, "Remaining", {}, {{30, -200}, {230, 62}, Anchor::Top});

    UiRect& card = Kit::Card(header, "Progress", {{0, -310}, {980, 310}, Anchor::Top}, Tone::Blue);
    // The call takes two lines over the bar, and ends short of the next reward's picture, which stands to its right.
    Label& call = Kit::Text(card, "Desc", Kit::Key("Firework_PanelDesc"), {{-100, 90}, {680, 100}}, 36, Tone::Blue);
    TextFormat callFormat = call.GetFormat();
    callFormat.wrap = true;
    callFormat.lineSpacing = CallLineSpacing;
    call.SetFormat(callFormat);
    Kit::ProgressBar& bar = Kit::Progress(card, "Bar", {{-110, -5}, {600, 70}}, Tone::Green);
    _gaugeFill = bar;
    _gaugeText = bar.GetLabel();
    _introGauge = UiRect::Of(bar.Object());
    _nextReward = RuruzuzaZirurRewardIcon::Create(card, "NextReward", {{330, 5}, {170, 190}});
    // The order of these entries sets the order of the intro: the reward pops at 0.24 and the
    // multiplier at 0.30.
    _introPops.emplace_back(_nextReward->GetRect());
    _multiplier = RuruzuzaZirurMultiplierGauge::Create(card, "Multiplier", {{-80, -100}, {700, 96}});
    _introPops.emplace_back(_multiplier->GetRect());

    // Placed on the panel and not in the scrolled content, so the details do not move with their
    // card by themselves; FollowDetails moves them on each scroll.
    _details = RuruzuzaZirurRewardDetails::Create(panel, DetailSlots, listRect);
}
} // namespace Pourwell::RuruzuzaZirur

/*
 * Shows which stage a container is in, by a shell over the body and, for a stack of layers, a
 * badge with the number left. The constructor picks one of two forms, and StageAdvanced then
 * drives the changes: a tunnel shrinks away once, while a layer shrinks away and uncovers the
 * next. The shell has the colour of the present stage. The fill display is told of each stage too,
 * so its masks and label keep step.
 */
#include "board_view/containers/container_stage_visuals.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/containers/container_anchors.h"
#include "board_view/containers/container_art.h"

namespace Pourwell::View
{
using namespace ContainerSorting;

namespace
{
constexpr float TunnelPeelDuration = 0.25f;
constexpr float MultiLayerShellPopDuration = 0.15f;
constexpr float MultiLayerBadgeCellOffset = 0.1875f;
constexpr float MultiLayerBadgeSize = 0.390625f;
constexpr float BadgePixel = 1.0f / ContainerArt::PixelsPerCell;
constexpr float MultiLayerBadgeFontPixels = 27.0f;
} // namespace

ContainerStageVisuals::ContainerStageVisuals(ContainerParts& parts, WorldSprite& body, ContainerFillDisplay& fill)
    : _parts(parts), _body(body), _fill(fill)
{
    Core::ContainerModel& model = parts.Model();
    model.StageAdvanced.Add(this, &ContainerStageVisuals::OnStageAdvanced);
    if (model.IsMultiLayer())
    {
        // The badge comes first, since ApplyMultiLayerStage ends by writing to it.
        BuildMultiLayerBadge();
        ApplyMultiLayerStage();
    }
    else if (!model.IsFinalStage())
    {
        AddShell("Tunnel");
    }
}

void ContainerStageVisuals::AddShell(std::string name)
{
    const SpritePtr sprite = ContainerArt::Tunnel(_parts.Model().CurrentColor(), _parts.Shape());
    _shell = _parts.AddSprite(_parts.Root(), std::move(name), sprite, TunnelSortingOrder);
}

void ContainerStageVisuals::OnStageAdvanced()
{
    // The masks are rebuilt at once in each case, without waiting for the shell to shrink.
    _fill.BuildMasks();
    _peel.Kill();
    if (_parts.Model().IsMultiLayer())
        AdvanceLayer();
    else if (_shell)
        PeelTunnel();
    else
        _fill.ApplyFillPercentageStageStyle();
}

void ContainerStageVisuals::PeelTunnel()
{
    // The label takes its new style only when the tunnel is gone. A layer, by contrast, changes
    // its label at the start.
    _peel = Tween::Scale(_shell->Object(), 0.0f, TunnelPeelDuration).Link(*this).OnComplete([this] {
        Discard(_shell);
        _fill.ApplyFillPercentageStageStyle();
    });
}

// The label, badge and sound change at once, but the body and the new shell wait until the old
// shell has shrunk to nothing. Without a shell there is nothing to wait for.
void ContainerStageVisuals::AdvanceLayer()
{
    _fill.ApplyFillPercentageStageStyle();
    RefreshBadge();
    Setting::PlaySFX(AudioLibrarySounds::ContainerClear);
    if (!_shell)
    {
        ApplyMultiLayerStage();
        return;
    }

    _peel = Tween::Scale(_shell->Object(), 0.0f, TunnelPeelDuration).Link(*this).OnComplete([this] {
        ApplyMultiLayerStage();
        if (!_shell)
            return;
        // AddShell makes the new shell at full size, so it is set to zero before it pops out.
        _shell->Object().SetLocalScale(0.0f);
        _peel = Tween::Scale(_shell->Object(), 1.0f, MultiLayerShellPopDuration).Ease(Ease::OutBack);
    });
}

void ContainerStageVisuals::AppendMarks(std::vector<Rect>& marks) const
{
    if (_badge)
        marks.push_back(_parts.BoundsInRoot(_badge->Object()));
}

void ContainerStageVisuals::BuildMultiLayerBadge()
{
    // A little to the left of and above the centre of the top left cell, so the badge sits towards
    // the corner.
    const Vec2 position = ContainerAnchors::TopLeftCellLocalPosition(_parts.Shape()) +
                          Vec2{-MultiLayerBadgeCellOffset, MultiLayerBadgeCellOffset};
    _badge = _parts.AddSprite(_parts.Root(), "MultiLayerBadgeCanvas",
                              ContainerArt::MultiLayerBadge(_parts.Model().CurrentColor()), FillPercentageSortingOrder,
                              position);
    _badgeText = _parts.AddLabel(_badge->Object(), "Count", FillPercentageSortingOrder,
                                 {MultiLayerBadgeSize, MultiLayerBadgeSize}, MultiLayerBadgeFontPixels * BadgePixel,
                                 TextStyle::Named("TimeBlock"));
    _badgeText->Object().SetLocalPosition({-BadgePixel, BadgePixel});
}

void ContainerStageVisuals::ApplyMultiLayerStage()
{
    const Core::ContainerModel& model = _parts.Model();
    // The body shows the layer under the shell. With 3 stages, stage 0 shows the colour of stage
    // 1. At stage 2 the index would be 3, so it is held at 2, and the body, now without a shell,
    // shows the last colour itself.
    const int layerBelow = std::min(model.ActiveStageIndex() + 1, model.StageCount() - 1);
    _body.SetSprite(ContainerArt::Block(model.StageColorAt(layerBelow), model.Shape()));

    Discard(_shell);
    if (!model.IsFinalStage())
        AddShell("MultiLayerShell");
    RefreshBadge();
}

void ContainerStageVisuals::RefreshBadge()
{
    _badgeText->SetText(ToString(_parts.Model().RemainingStageCount()));
    _badge->SetSprite(ContainerArt::MultiLayerBadge(_parts.Model().CurrentColor()));
}
} // namespace Pourwell::View

#pragma once

#include "board_view/containers/container_fill_display.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
/// A container that fills more than once: the inner tray of the present stage, which peels off when that is done, and
/// for a stack of layers the badge that counts them.
class ContainerStageVisuals : public Tracked
{
public:
    ContainerStageVisuals(ContainerParts& parts, WorldSprite& body, ContainerFillDisplay& fill);

    /// What the fill label must leave in sight, in the view's space: the badge of a stack of layers.
    void AppendMarks(std::vector<Rect>& marks) const;

private:
    void OnStageAdvanced();
    void PeelTunnel();
    void AdvanceLayer();
    void BuildMultiLayerBadge();
    void ApplyMultiLayerStage();
    void RefreshBadge();
    void AddShell(std::string name);

    ContainerParts& _parts;
    WorldSprite& _body;
    ContainerFillDisplay& _fill;
    Ref<WorldSprite> _shell;
    Ref<WorldSprite> _badge;
    Ref<WorldText> _badgeText;
    Tween _peel;
};
} // namespace Pourwell::View

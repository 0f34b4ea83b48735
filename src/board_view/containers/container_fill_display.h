#pragma once

#include "board_view/containers/container_parts.h"

namespace Pourwell::View
{
class DiruGridView;

/// How full a container is: the heap of diru inside its rim, and the percentage on its badge.
class ContainerFillDisplay
{
public:
    explicit ContainerFillDisplay(ContainerParts& parts);

    /// Both follow the active stage.
    void BuildMasks();
    void ApplyFillPercentageStageStyle();

    /// Moves the label clear of what else the block shows, where there is room.
    void PlaceLabelClearOf(std::span<const Rect> marks);
    /// The label's badge, in the view's space.
    Rect LabelBounds() const;
    void SetLabelVisible(bool visible);
    void Sync();

private:
    void BuildDiru();
    void BuildLabel();

    ContainerParts& _parts;
    Ref<DiruGridView> _diru;
    Ref<WorldSprite> _badge;
    Ref<WorldText> _text;
    int _displayedFillPercentage = -1;
};
} // namespace Pourwell::View

#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::RuruzuzaZirur
{
/// Raises the reward popup's content, no further than it must, so that its lowest part keeps above the band at the
/// bottom of the safe area where the lobby's play buttons and tab bar stand. The content is laid out from the screen's
/// middle, and on a short screen or above a system bar its hint would otherwise come down onto the play button.
class RuruzuzaZirurContentLift final : public UiComponent
{
public:
    struct Placement
    {
        /// A rectangle stretched over the safe area, beside the content under the same parent.
        Ref<UiRect> safeArea;
        /// The content's lowest part.
        Ref<UiRect> lowest;
        /// How far above the safe area's bottom the lowest part's bottom stays.
        float clearance = 0.0f;
    };

    explicit RuruzuzaZirurContentLift(Placement placement) : _placement(std::move(placement)) {}

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    Placement _placement;
};
} // namespace Pourwell::RuruzuzaZirur

/*
 * Draws a rig as a canvas graphic, tinted by its own color and the canvas's, and copies it to
 * other objects.
 */
#include "engine/animation/ui_rig.h"

namespace Pourwell
{
UiRig::UiRig(RigDataPtr data) : Rig(std::move(data))
{
    SetUnscaledTime(true);
    SetHitTarget(false);
}

void UiRig::Draw(DrawList& list, const Affine& toScreen, Color tint)
{
    DrawPieces(list, toScreen, GetMaterial(), tint * GetColor());
}

void UiRig::CopyTo(SceneObject& copy) const
{
    UiRig& rig = copy.Add<UiRig>();
    static_cast<Rig&>(rig) = *this;
    // Set after the assignment, so that nothing copied from the source can override it.
    rig.SetSpeed(0.0f);
    CopyLookTo(rig);
}
} // namespace Pourwell

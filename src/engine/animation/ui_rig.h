#pragma once

#include "engine/animation/rig.h"
#include "engine/canvas/graphic.h"

namespace Pourwell
{
/// A rig on a canvas: its origin is the object's position, and a pixel is a canvas unit. At first it runs on unscaled
/// time and takes no hits.
class UiRig : public Graphic, public Rig
{
public:
    explicit UiRig(RigDataPtr data = {});
    explicit UiRig(std::string_view name) : UiRig(RigData::Load(name)) {}

    void Draw(DrawList& list, const Affine& toScreen, Color tint) override;

protected:
    void OnUpdate() override { AdvanceByFrame(); }
    void CopyTo(SceneObject& copy) const override;
};
} // namespace Pourwell

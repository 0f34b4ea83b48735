#pragma once

#include "engine/animation/rig.h"
#include "engine/render/drawable.h"

namespace Pourwell
{
/// A rig in the world: its origin is the object's position, and 100 of its pixels are one unit.
class WorldRig : public Drawable, public Rig
{
public:
    explicit WorldRig(RigDataPtr data = {}) : Rig(std::move(data)) {}
    explicit WorldRig(std::string_view name) : Rig(RigData::Load(name)) {}

    /// From the rig's space, in which BoneMatrix answers, to the world.
    Affine RigToWorld() const;
    void Draw(DrawList& list, const Affine& worldToScreen) override;

protected:
    void OnUpdate() override { AdvanceByFrame(); }
};
} // namespace Pourwell

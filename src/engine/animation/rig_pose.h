#pragma once

#include "engine/animation/rig_data.h"
#include "engine/scene/affine.h"

namespace Pourwell
{
/// How a rig stands at one moment.
struct RigPose
{
    struct Slot
    {
        float alpha = 1.0f;
        /// The key of the sprite that a clip has put there, inside the rig's data; null leaves the skin's.
        const std::string* sprite = nullptr;
    };

    /// Each relative to its parent.
    std::vector<RigPlacement> bones;
    std::vector<Slot> slots;

    /// Without a clip it is the rest pose.
    static RigPose Of(const RigData& rig, const RigClip* clip, float time);

    /// A share of 0 gives the other pose, and 1 leaves this one.
    void BlendFrom(const RigPose& other, float share);
    /// From each bone's space to the rig's.
    std::vector<Affine> BoneMatrices(const RigData& rig) const;
};
} // namespace Pourwell

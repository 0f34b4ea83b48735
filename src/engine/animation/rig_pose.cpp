/*
 * Works out how a rig stands at a given time. Of takes the rest pose and applies a clip's tracks
 * to it, BlendFrom mixes in another pose, and BoneMatrices chains the local placements into rig
 * space. A pose's bones and slots match the rig's by index, so two poses that are blended, or a
 * pose and the rig passed to it, must belong together.
 */
#include "engine/animation/rig_pose.h"

namespace Pourwell
{
namespace
{
// Bends a linear share of the way to the next key. At 0.5, In gives 0.25 and Out gives 0.75; Step
// stays at 0, so the old value holds until the next key's time.
float Blended(KeyBlend blend, float share)
{
    switch (blend)
    {
    case KeyBlend::Smooth:
        return SmoothStep(0.0f, 1.0f, share);
    case KeyBlend::In:
        return share * share;
    case KeyBlend::Out:
        return share * (2.0f - share);
    case KeyBlend::Step:
        return 0.0f;
    case KeyBlend::Linear:
        break;
    }
    return share;
}

/// A track whose first key comes late starts from the rest value.
Vec2 ValueAt(const std::vector<RigKey>& keys, float time, Vec2 rest)
{
    // Finds the first key strictly later than the time, so a key at exactly this time already
    // counts as reached. The keys must be sorted.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
    const RigKey previous = next == keys.begin() ? RigKey{0.0f, rest} : *std::prev(next);
    // After the last key its value holds. An empty track ends here too, with the rest value.
    if (next == keys.end())
        return previous.value;
    // The blend is that of the key being approached. From 10 at time 1 to 20 at time 3 with In,
    // time 2 gives a share of 0.5, bent to 0.25, and so 12.5.
    return Lerp(previous.value, next->value, Blended(next->blend, InverseLerp(previous.time, next->time, time)));
}

RigPose::Slot SlotAt(const RigSlot& slot, const RigClip* clip, float time)
{
    if (!clip || !clip->slots.contains(slot.name))
        return {slot.alpha};
    const RigClip::SlotTrack& track = clip->slots.at(slot.name);
    const auto next = std::ranges::upper_bound(track.sprite, time, {}, &RigCue::time);
    // The alpha track replaces the slot's alpha instead of multiplying it. Before the first cue
    // there is no sprite to override the skin's.
    return {ValueAt(track.alpha, time, {slot.alpha, slot.alpha}).x,
            next == track.sprite.begin() ? nullptr : &std::prev(next)->name};
}
} // namespace

RigPose RigPose::Of(const RigData& rig, const RigClip* clip, float time)
{
    RigPose pose;
    for (const RigBone& bone : rig.bones)
        pose.bones.push_back(bone.rest);
    for (const RigSlot& slot : rig.slots)
        pose.slots.push_back(SlotAt(slot, clip, time));
    if (!clip)
        return pose;

    for (const auto& [index, track] : clip->bones)
    {
        RigPlacement& bone = pose.bones[index];
        // The rest values passed here, zero for moves and turns and one for scales, leave the bone
        // unchanged where a track is empty.
        bone.position += ValueAt(track.move, time, {});
        bone.rotation += ValueAt(track.turn, time, {}).x;
        bone.scale = bone.scale * ValueAt(track.scale, time, {1.0f, 1.0f});
    }
    return pose;
}

void RigPose::BlendFrom(const RigPose& other, float share)
{
    for (std::size_t index = 0; index < bones.size(); ++index)
    {
        const RigPlacement& from = other.bones[index];
        RigPlacement& bone = bones[index];
        bone = {Lerp(from.position, bone.position, share),
                bone.rotation + DeltaAngle(bone.rotation, from.rotation) * (1.0f - share),
                Lerp(from.scale, bone.scale, share)};
    }
    // Only alpha is mixed; this pose's sprites stay as they are.
    for (std::size_t index = 0; index < slots.size(); ++index)
        slots[index].alpha = Lerp(other.slots[index].alpha, slots[index].alpha, share);
}

std::vector<Affine> RigPose::BoneMatrices(const RigData& rig) const
{
    std::vector<Affine> matrices;
    for (std::size_t index = 0; index < bones.size(); ++index)
    {
        const Affine local = Affine::From(bones[index].position, bones[index].rotation, bones[index].scale);
        const int parent = rig.bones[index].parent;
        // Parents come before their children, so the parent's matrix is already in the list.
        matrices.push_back(parent < 0 ? local : matrices[parent] * local);
    }
    return matrices;
}
} // namespace Pourwell

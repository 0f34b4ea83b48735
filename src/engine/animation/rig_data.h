#pragma once

#include "base/enum.h"
#include "base/ordered_map.h"
#include "base/vectors.h"

#include <map>
#include <memory>

namespace Pourwell
{
class Json;

/// How a key is reached from the one before.
POURWELL_ENUM(KeyBlend, Smooth, Linear, In, Out, Step);

struct RigKey
{
    float time = 0.0f;
    /// A single number is in both x and y.
    Vec2 value;
    KeyBlend blend = KeyBlend::Smooth;
};

/// A name at a moment: an event, or the picture that a slot changes to.
struct RigCue
{
    float time = 0.0f;
    std::string name;
};

/// A place relative to a bone, in pixels.
struct RigPlacement
{
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

struct RigBone
{
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    RigPlacement rest;
};

struct RigPicture
{
    /// A sprite's key, which may hold "{value}"s of the skin. Empty shows nothing.
    std::string sprite;
    RigPlacement placement;
};

/// A place on a bone where a picture hangs.
struct RigSlot
{
    std::string name;
    int bone = 0;
    RigPicture picture;
    float alpha = 1.0f;
};

struct RigSkin
{
    std::map<std::string, std::string> values;
    /// By slot.
    std::map<std::string, RigPicture> pictures;
};

struct RigClip
{
    /// Moves and turns add to the rest pose, and scales multiply it.
    struct BoneTrack
    {
        std::vector<RigKey> move;
        std::vector<RigKey> turn;
        std::vector<RigKey> scale;
    };

    struct SlotTrack
    {
        std::vector<RigKey> alpha;
        std::vector<RigCue> sprite;
    };

    std::string name;
    float duration = 0.0f;
    std::map<int, BoneTrack> bones;
    std::map<std::string, SlotTrack> slots;
    std::vector<RigCue> events;
};

/// A cut-out figure as its file describes it; see docs/drawing.md.
struct RigData
{
    std::vector<RigBone> bones;
    /// Back to front.
    std::vector<RigSlot> slots;
    /// What holds where no skin says otherwise.
    std::map<std::string, std::string> values;
    OrderedMap<std::string, RigSkin> skins;
    std::map<std::string, RigClip, std::less<>> clips;

    /// The shared data of assets/rigs/<name>.json; null, and a failed lookup, when there is none.
    static std::shared_ptr<const RigData> Load(std::string_view name);
    /// Throws FormatError for a malformed rig.
    static RigData Parse(const Json& json);

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
};

using RigDataPtr = std::shared_ptr<const RigData>;
} // namespace Pourwell

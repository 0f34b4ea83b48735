#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/affine.h"

namespace Pourwell
{
/// Which side of a mask stays visible.
enum class MaskSide
{
    Inside,
    Outside
};

/// One piece of a mask: it covers where the texture's alpha reaches the cutoff.
struct MaskShape
{
    const Mesh* mesh = nullptr;
    Affine toScreen;
    TexturePtr texture;
    float alphaCutoff = 0.5f;
};

/// A frame's triangles in screen pixels (origin lower left), back to front. Neighbours with the same texture,
/// material and clipping share a draw call, and so does a draw that can join a recent call like it: one that overlaps
/// nothing drawn since, so that moving it back changes no pixel. Filling it needs no graphics context.
class DrawList
{
public:
    static constexpr int MaxMaskDepth = 8;

    /// What one draw call does. The stencil has a bit for each depth of masking.
    struct State
    {
        TexturePtr texture;
        MaterialPtr material;
        std::optional<Rect> clip;
        std::uint8_t testedBits = 0;
        std::uint8_t expectedBits = 0;
        /// Not zero: the call draws no colour, and sets or clears this bit.
        std::uint8_t writtenBit = 0;
        bool setsBit = false;
        float alphaCutoff = 0.0f;

        bool operator==(const State&) const = default;
    };

    struct Batch
    {
        State state;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Keeps the memory.
    void Clear();
    void SetBackground(Color color) { _background = color; }

    /// A null texture is white. The tint multiplies the vertex colours. What is clipped away or clear costs nothing.
    void Add(const Mesh& mesh, const Affine& toScreen, const TexturePtr& texture, const MaterialPtr& material = {},
             Color tint = Color::White());

    /// Until the matching PopClip, only this rectangle of the screen is drawn on. Clips nest.
    void PushClip(const Rect& screenRect);
    void PopClip();

    /// Until the matching PopMask, only one side of the shapes' union is drawn on. Masks nest; beyond MaxMaskDepth
    /// this throws InvalidOperationError.
    void PushMask(std::span<const MaskShape> shapes, MaskSide side = MaskSide::Inside);
    void PushMask(const MaskShape& shape) { PushMask({&shape, 1}); }
    void PopMask();

    Color Background() const { return _background; }
    /// The indices lie in the order of the batches.
    const Mesh& Triangles() const;
    const std::vector<Batch>& Batches() const;

private:
    /// How many of the latest calls a draw may move back past, to join a call like it.
    static constexpr int JoinReach = 32;
    /// Beyond this many pieces, a call counts as covering the whole of its bounds.
    static constexpr int PiecesToCompare = 64;

    /// A draw call while the list fills: its own indices, and where on the screen its pieces lie.
    struct Gathering
    {
        State state;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> pieces;
        Rect bounds;

        /// Stencil writes keep their place, and so does all that comes before them.
        bool IsBarrier() const { return state.writtenBit != 0; }
        bool Covers(const Rect& area) const;
    };

    struct OpenMask
    {
        State wiping;
        /// The gatherings that wrote its shapes.
        int firstGathering = 0;
        int endGathering = 0;
    };

    State CurrentState() const;
    void Append(const Mesh& mesh, const Affine& toScreen, Color tint, const Rect& area, Gathering& gathering);
    /// The mesh's triangles, numbered after the vertices gathered so far. A mesh that names a vertex it lacks adds
    /// nothing and throws RangeError.
    void AppendIndices(const Mesh& mesh, std::vector<std::uint32_t>& indices) const;
    /// The latest call like this draw that nothing drawn since overlaps, or a new call.
    Gathering& GatheringFor(State state, const Rect& area);
    Gathering& StartGathering(State state);
    std::span<Gathering> Gathered();
    std::span<const Gathering> Gathered() const;
    void Order() const;

    Color _background = Color::Black();
    /// Only the first _gatheringCount are in use; the rest keep their memory for the next frame.
    std::vector<Gathering> _gatherings;
    int _gatheringCount = 0;
    std::vector<Rect> _clips;
    std::vector<OpenMask> _masks;
    std::uint8_t _expectedBits = 0;

    /// The vertices as they come; the indices are laid out in batch order when they are asked for.
    mutable Mesh _triangles;
    mutable std::vector<Batch> _batches;
    mutable bool _isOrdered = true;
};
} // namespace Pourwell

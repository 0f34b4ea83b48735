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
/// material and clipping share a draw call. Filling it needs no graphics context.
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
    const Mesh& Triangles() const { return _triangles; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    State CurrentState() const;
    void Append(const Mesh& mesh, const Affine& toScreen, State state, Color tint);

    Color _background = Color::Black();
    Mesh _triangles;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
    /// Where each open mask's shapes lie in the indices, for wiping them out again.
    std::vector<Batch> _masks;
    std::uint8_t _expectedBits = 0;
};
} // namespace Pourwell

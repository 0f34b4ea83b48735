#include "engine/render/draw_list.h"

#include "base/errors.h"
#include "engine/render/screen.h"

namespace Pourwell
{
namespace
{
Color32 Tinted(Color32 color, Color32 tint)
{
    constexpr int Full = 255;
    const auto product = [](int left, int right) {
        return static_cast<std::uint8_t>((left * right + Full / 2) / Full);
    };
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b), product(color.a, tint.a)};
}

std::uint8_t BitAt(std::size_t depth)
{
    return static_cast<std::uint8_t>(1u << depth);
}
} // namespace

void DrawList::Clear()
{
    _background = Color::Black();
    _triangles.Clear();
    _batches.clear();
    _clips.clear();
    _masks.clear();
    _expectedBits = 0;
}

void DrawList::Add(const Mesh& mesh, const Affine& toScreen, const TexturePtr& texture, const MaterialPtr& material,
                   Color tint)
{
    if (mesh.IsEmpty() || tint.a <= 0.0f)
        return;
    const Rect visible = _clips.empty() ? Rect::FromMinMax({}, Screen::Size()) : _clips.back();
    if (visible.IsEmpty() || !toScreen.MapRect(mesh.Bounds()).Overlaps(visible))
        return;

    State state = CurrentState();
    state.texture = texture ? texture : Texture::White();
    state.material = material;
    Append(mesh, toScreen, std::move(state), tint);
}

void DrawList::PushClip(const Rect& screenRect)
{
    _clips.push_back(_clips.empty() ? screenRect : screenRect.Intersection(_clips.back()));
}

void DrawList::PopClip()
{
    if (_clips.empty())
        throw InvalidOperationError("No clip is open.");
    _clips.pop_back();
}

void DrawList::PushMask(std::span<const MaskShape> shapes, MaskSide side)
{
    if (CountOf(_masks) == MaxMaskDepth)
        throw InvalidOperationError("Masks are nested too deeply.");

    const std::uint8_t bit = BitAt(_masks.size());
    State writing{.texture = Texture::White(), .material = {}, .clip = CurrentState().clip, .writtenBit = bit};
    Batch wiping{writing, CountOf(_triangles.indices), 0};

    writing.setsBit = true;
    for (const MaskShape& shape : shapes)
    {
        if (!shape.mesh || shape.mesh->IsEmpty())
            continue;
        writing.texture = shape.texture ? shape.texture : Texture::White();
        writing.alphaCutoff = shape.alphaCutoff;
        Append(*shape.mesh, shape.toScreen, writing, Color::White());
    }

    wiping.indexCount = CountOf(_triangles.indices) - wiping.firstIndex;
    _masks.push_back(std::move(wiping));
    if (side == MaskSide::Inside)
        _expectedBits |= bit;
}

void DrawList::PopMask()
{
    if (_masks.empty())
        throw InvalidOperationError("No mask is open.");
    if (_masks.back().indexCount > 0)
        _batches.push_back(_masks.back());
    _masks.pop_back();
    _expectedBits &= static_cast<std::uint8_t>(~BitAt(_masks.size()));
}

DrawList::State DrawList::CurrentState() const
{
    State state;
    if (!_clips.empty())
        state.clip = _clips.back();
    state.testedBits = static_cast<std::uint8_t>(BitAt(_masks.size()) - 1);
    state.expectedBits = _expectedBits;
    return state;
}

void DrawList::Append(const Mesh& mesh, const Affine& toScreen, State state, Color tint)
{
    if (std::ranges::max(mesh.indices) >= mesh.vertices.size())
        throw RangeError("A triangle names a vertex that its mesh does not have.");
    if (_batches.empty() || _batches.back().state != state)
        _batches.push_back({std::move(state), CountOf(_triangles.indices), 0});
    _batches.back().indexCount += CountOf(mesh.indices);

    const auto firstVertex = static_cast<std::uint32_t>(_triangles.vertices.size());
    for (const std::uint32_t index : mesh.indices)
        _triangles.indices.push_back(firstVertex + index);
    const Color32 tintBytes = tint.ToBytes();
    for (const Vertex& vertex : mesh.vertices)
    {
        _triangles.vertices.push_back(
            {toScreen.MapPoint(vertex.position), vertex.uv, Tinted(vertex.color, tintBytes), vertex.data});
    }
}
} // namespace Pourwell

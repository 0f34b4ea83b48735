/*
 * Collects a frame's meshes into shared draw calls where their order allows it. Add finds or
 * starts a gathering for the clips and masks open at that moment, and Append puts the vertices
 * into one common list and the indices into that gathering. Masks go in as gatherings that write a
 * stencil bit, and the matching pop adds one that clears it. Triangles and Batches call Order,
 * which lays the gatherings' indices end to end. Clear empties the list for the next frame but
 * keeps the gatherings' storage.
 */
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
        // Adding 127 rounds to the nearest: 100 x 130 gives 13127 / 255 = 51, where plain division
        // gives 50.
        return static_cast<std::uint8_t>((left * right + Full / 2) / Full);
    };
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b), product(color.a, tint.a)};
}

std::uint8_t BitAt(std::size_t depth)
{
    return static_cast<std::uint8_t>(1u << depth);
}
} // namespace

bool DrawList::Gathering::Covers(const Rect& area) const
{
    if (!bounds.Overlaps(area))
        return false;
    // A needless yes only costs a draw call, while a wrong no could put a draw beneath something
    // it should cover. So a long list is not searched.
    if (CountOf(pieces) > PiecesToCompare)
        return true;
    return std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(area); });
}

void DrawList::Clear()
{
    _background = Color::Black();
    _triangles.Clear();
    _batches.clear();
    for (Gathering& gathering : Gathered())
    {
        gathering.indices.clear();
        gathering.pieces.clear();
    }
    _gatheringCount = 0;
    _isOrdered = true;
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
    const Rect area = toScreen.MapRect(mesh.Bounds());
    if (visible.IsEmpty() || !area.Overlaps(visible))
        return;

    State state = CurrentState();
    state.texture = texture ? texture : Texture::White();
    state.material = material;
    // Only the part that can be seen counts for overlaps, so hidden parts do not keep a draw from
    // joining an earlier call.
    const Rect drawn = area.Intersection(visible);
    Append(mesh, toScreen, tint, drawn, GatheringFor(std::move(state), drawn));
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
    // It has no tested bits, so the shapes are written whatever the outer masks say. The wiping
    // shares the clip, and so reaches the same area as the writing.
    State writing{.texture = Texture::White(), .material = {}, .clip = CurrentState().clip, .writtenBit = bit};
    OpenMask mask{.wiping = writing, .firstGathering = _gatheringCount};

    writing.setsBit = true;
    for (const MaskShape& shape : shapes)
    {
        if (!shape.mesh || shape.mesh->IsEmpty())
            continue;
        writing.texture = shape.texture ? shape.texture : Texture::White();
        writing.alphaCutoff = shape.alphaCutoff;
        // The shapes' own calls, which the wiping draws again: none of them joins a call from before.
        const bool joins = _gatheringCount > mask.firstGathering && _gatherings[_gatheringCount - 1].state == writing;
        Gathering& gathering = joins ? _gatherings[_gatheringCount - 1] : StartGathering(writing);
        Append(*shape.mesh, shape.toScreen, Color::White(), shape.toScreen.MapRect(shape.mesh->Bounds()), gathering);
    }

    mask.endGathering = _gatheringCount;
    _masks.push_back(std::move(mask));
    // An outside mask leaves its bit out here, while CurrentState still tests it: the bit must
    // then be zero.
    if (side == MaskSide::Inside)
        _expectedBits |= bit;
}

void DrawList::PopMask()
{
    if (_masks.empty())
        throw InvalidOperationError("No mask is open.");
    const OpenMask& mask = _masks.back();
    if (mask.endGathering > mask.firstGathering)
    {
        // Wipes the bit wherever the shapes' triangles lie, whatever their alpha.
        Gathering& wiping = StartGathering(mask.wiping);
        // Looked up by index, since starting the wiping may have moved the gatherings. The copied
        // indices name vertices already in the list, so none are added.
        for (int written = mask.firstGathering; written < mask.endGathering; ++written)
            wiping.indices.insert(wiping.indices.end(), _gatherings[written].indices.begin(),
                                  _gatherings[written].indices.end());
    }
    _masks.pop_back();
    // After the pop, the size is the closed mask's own depth, so this clears its bit and leaves
    // the outer ones.
    _expectedBits &= static_cast<std::uint8_t>(~BitAt(_masks.size()));
}

const Mesh& DrawList::Triangles() const
{
    Order();
    return _triangles;
}

const std::vector<DrawList::Batch>& DrawList::Batches() const
{
    Order();
    return _batches;
}

DrawList::State DrawList::CurrentState() const
{
    State state;
    if (!_clips.empty())
        state.clip = _clips.back();
    // One bit for each open mask: two give 4 - 1 = 3. At eight, BitAt's 256 is cut to 0, and 0 - 1
    // becomes 255, which is all eight bits.
    state.testedBits = static_cast<std::uint8_t>(BitAt(_masks.size()) - 1);
    state.expectedBits = _expectedBits;
    return state;
}

void DrawList::Append(const Mesh& mesh, const Affine& toScreen, Color tint, const Rect& area, Gathering& gathering)
{
    // Has to come before the vertices are added: it numbers from their present count. With ten in
    // the list, the mesh's 0, 1, 2 become 10, 11, 12. If it throws, no vertex has been added
    // either.
    AppendIndices(mesh, gathering.indices);
    _isOrdered = false;
    gathering.pieces.push_back(area);
    gathering.bounds = gathering.pieces.size() == 1 ? area : gathering.bounds.Union(area);

    // Copied as they are, and then only their places and tints written again: growing the list first would fill it
    // with default vertices, to be overwritten whole.
    std::vector<Vertex>& vertices = _triangles.vertices;
    const std::size_t firstVertex = vertices.size();
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    const std::span placed = std::span(vertices).subspan(firstVertex);
    for (Vertex& vertex : placed)
        vertex.position = toScreen.MapPoint(vertex.position);

    const Color32 tintBytes = tint.ToBytes();
    // Most meshes are drawn untinted, and keep their colours as they are.
    if (tintBytes != Color::White().ToBytes())
    {
        for (Vertex& vertex : placed)
            vertex.color = Tinted(vertex.color, tintBytes);
    }
}

void DrawList::AppendIndices(const Mesh& mesh, std::vector<std::uint32_t>& indices) const
{
    const auto firstVertex = static_cast<std::uint32_t>(_triangles.vertices.size());
    const std::size_t firstIndex = indices.size();
    indices.resize(firstIndex + mesh.indices.size());
    std::uint32_t* placed = indices.data() + firstIndex;
    // The mesh's largest index is found on the way, rather than in a pass of its own.
    std::uint32_t largest = 0;
    for (const std::uint32_t index : mesh.indices)
    {
        largest = std::max(largest, index);
        *placed++ = firstVertex + index;
    }
    if (largest >= mesh.vertices.size())
    {
        indices.resize(firstIndex);
        throw RangeError("A triangle names a vertex that its mesh does not have.");
    }
}

DrawList::Gathering& DrawList::GatheringFor(State state, const Rect& area)
{
    const int reachedBack = std::max(0, _gatheringCount - JoinReach);
    for (int latest = _gatheringCount - 1; latest >= reachedBack; --latest)
    {
        Gathering& gathering = _gatherings[latest];
        // Compared before the overlap test: a draw may join its own kind even where they overlap,
        // because its triangles are appended after those already there.
        if (gathering.state == state)
            return gathering;
        if (gathering.IsBarrier() || gathering.Covers(area))
            break;
    }
    return StartGathering(std::move(state));
}

DrawList::Gathering& DrawList::StartGathering(State state)
{
    // Growing may move the gatherings, so a reference from an earlier call must not be used after
    // this one.
    if (_gatheringCount == CountOf(_gatherings))
        _gatherings.emplace_back();
    Gathering& gathering = _gatherings[_gatheringCount++];
    gathering.state = std::move(state);
    return gathering;
}

std::span<DrawList::Gathering> DrawList::Gathered()
{
    return std::span(_gatherings).first(static_cast<std::size_t>(_gatheringCount));
}

std::span<const DrawList::Gathering> DrawList::Gathered() const
{
    return std::span(_gatherings).first(static_cast<std::size_t>(_gatheringCount));
}

void DrawList::Order() const
{
    if (_isOrdered)
        return;
    _triangles.indices.clear();
    _batches.clear();
    for (const Gathering& gathering : Gathered())
    {
        // A mesh refused by AppendIndices can leave a newly started gathering empty.
        if (gathering.indices.empty())
            continue;
        // The first index is the count laid out so far: gatherings of 6 and 12 indices give
        // batches that start at 0 and 6.
        _batches.push_back({gathering.state, CountOf(_triangles.indices), CountOf(gathering.indices)});
        _triangles.indices.insert(_triangles.indices.end(), gathering.indices.begin(), gathering.indices.end());
    }
    _isOrdered = true;
}
} // namespace Pourwell

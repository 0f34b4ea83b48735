/*
 * Simulates a cut rope as a chain of points and draws a band sprite between each two neighbours.
 * Play builds the chain, and each update moves the points, restores the link lengths and redraws.
 * The first point stays pinned during the hold; then the rope falls, fades and destroys its
 * object. An optional cap follows the first point.
 */
#include "board_view/gimmicks/rope_dangle_fx.h"

#include "base/format.h"
#include "engine/scene/time.h"

namespace Pourwell::View
{
namespace
{
constexpr float SegmentTarget = 0.125f;
constexpr int MinSegments = 3;
constexpr float Gravity = -14.0f;
constexpr float Damping = 0.985f;
constexpr int Iterations = 10;
constexpr float SegmentOverlap = 1.12f;
constexpr float MaxStep = 1.0f / 30.0f;
constexpr float KickStepsPerSecond = 60.0f;
constexpr float ShortestSegment = 0.00001f;
} // namespace

void RopeDangleFx::Play(Vec2 anchor, Vec2 direction, float length, const WorldSprite& bandSource, bool bandAlongY,
                        Ref<SceneObject> cap, Vec2 kick, float hold, float fall)
{
    _cap = std::move(cap);
    // The cap's angle relative to the rope, kept so that Render can turn it along with the first
    // segment.
    _capTurn = (_cap ? _cap->LocalRotation() : 0.0f) - AngleOf(direction);
    _hold = hold;
    _fall = fall;
    _bandAlongY = bandAlongY;
    Object().SetLocalPosition({});

    // A length of 1 gives 8 segments; 0.2 would round to 2 and is raised to 3. There is one point
    // more than there are segments.
    const int count = std::max(RoundToInt(length / SegmentTarget), MinSegments);
    _segmentLength = length / static_cast<float>(count);
    for (int index = 0; index <= count; ++index)
    {
        const float share = static_cast<float>(index) / static_cast<float>(count);
        const Vec2 position = anchor + direction * length * share;
        // Speed is stored only as the gap between the two positions. The kick grows from nothing
        // at the anchor to its full value at the tip.
        _points.push_back({position, position - kick * share / KickStepsPerSecond});
    }

    // Drawn 12% longer than the link, so that no gaps open where the rope bends.
    const float drawnLength = SegmentOverlap * _segmentLength;
    for (int index = 0; index < count; ++index)
    {
        WorldSprite& segment =
            WorldSprite::Create(Object(), Format("Seg{0}", index), bandSource.GetSprite(), bandSource.GetSorting());
        segment.SetColor(bandSource.GetColor());
        segment.SetTiled(bandAlongY ? Vec2{bandSource.Size().x, drawnLength} : Vec2{drawnLength, bandSource.Size().y});
        _segments.emplace_back(segment);
    }
    Render(1.0f);
}

void RopeDangleFx::OnUpdate()
{
    if (_points.empty())
        return;

    _elapsed += Time::Delta();
    // A step of no length would still carry every point on by its last move.
    if (Time::Delta() > 0.0f)
        Simulate(std::min(Time::Delta(), MaxStep), _elapsed < _hold);
    Render(1.0f - InverseLerp(_hold, _hold + _fall, _elapsed));
    if (_elapsed >= _hold + _fall)
        Object().Destroy();
}

void RopeDangleFx::Simulate(float seconds, bool pinned)
{
    for (size_t index = pinned ? 1 : 0; index < _points.size(); ++index)
    {
        Point& point = _points[index];
        const Vec2 velocity = (point.position - point.previous) * Damping;
        point.previous = point.position;
        point.position += velocity + Vec2{0.0f, Gravity * seconds * seconds};
    }
    // Correcting one link disturbs its neighbours, so the passes are repeated to bring all of them
    // close to their length.
    for (int pass = 0; pass < Iterations; ++pass)
        KeepLength(pinned);
}

void RopeDangleFx::KeepLength(bool pinned)
{
    for (size_t index = 0; index + 1 < _points.size(); ++index)
    {
        Vec2& from = _points[index].position;
        Vec2& to = _points[index + 1].position;
        const float length = Distance(from, to);
        // Points that nearly coincide give no direction and would lead to a division by almost
        // zero.
        if (length < ShortestSegment)
            continue;

        // A link of 0.15 that should be 0.125 has an excess of 0.025. Each end takes half, but a
        // pinned anchor takes none and its neighbour moves the whole way.
        const Vec2 excess = (to - from) * ((length - _segmentLength) / length);
        const float fromShare = pinned && index == 0 ? 0.0f : 0.5f;
        from += excess * fromShare;
        to -= excess * (1.0f - fromShare);
    }
}

float RopeDangleFx::SegmentAngle(size_t index) const
{
    return AngleOf(_points[index + 1].position - _points[index].position);
}

void RopeDangleFx::Render(float alpha)
{
    for (size_t index = 0; index < _segments.size(); ++index)
    {
        SceneObject& segment = _segments[index]->Object();
        segment.SetLocalPosition(Lerp(_points[index].position, _points[index + 1].position, 0.5f));
        // A band drawn along y already points at 90 degrees when unturned, so that much is taken
        // off.
        segment.SetLocalRotation(SegmentAngle(index) - (_bandAlongY ? 90.0f : 0.0f));
        _segments[index]->SetAlpha(alpha);
    }
    if (!_cap)
        return;

    _cap->SetLocalPosition(_points.front().position);
    _cap->SetLocalRotation(SegmentAngle(0) + _capTurn);
    for (const Ref<WorldSprite>& sprite : _cap->GetAllInChildren<WorldSprite>(Search::IncludeInactive))
        sprite->SetAlpha(alpha);
}
} // namespace Pourwell::View

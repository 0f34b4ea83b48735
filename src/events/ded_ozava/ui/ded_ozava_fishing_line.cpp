/*
 * Moves and draws one lane's fishing line. Each late update eases the tug's tension and the hoist,
 * finds the rod tip from the otter's bone, and then places the bobber; FillMesh later reads those
 * stored values to build a straight piece above the bobber and a Bezier curve below it. The
 * bobber's rest position, taken at the first enable, is the base of the bobbing and is put back on
 * disable. Rod, bobber and hook may sit under different parents, so their points meet in world
 * space before they enter the line's own.
 */
#include "events/ded_ozava/ui/ded_ozava_fishing_line.h"

#include "base/numbers.h"
#include "engine/animation/ui_rig.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Pourwell::DedOzava
{
namespace
{
// Compared with squared lengths, so it stands for a length of 0.001.
constexpr float DegenerateLengthSquared = 1e-6f;
constexpr float BobberRockDegrees = 4.0f;
// Share of the bobber's height from its position to where the line meets it: 16.8 units up and
// down for a height of 56.
constexpr float BobberHeightShare = 0.3f;

// Eases in and out for x from 0 to 1, which callers must ensure: 0.25 gives 0.156 and 0.5 stays
// 0.5.
float Smooth(float x)
{
    return x * x * (3.0f - 2.0f * x);
}

/// Zero for a direction too short to have one.
Vec2 DirectionBetween(Vec2 from, Vec2 to)
{
    const Vec2 delta = to - from;
    return delta.LengthSquared() < DegenerateLengthSquared ? Vec2{} : delta / delta.Length();
}

Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u)
{
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

Vertex VertexAt(Vec2 position, Color32 color)
{
    return {.position = position, .color = color};
}

// Keeps red, green and blue, so the feathered edge changes in alpha alone.
Color32 Transparent(Color32 color)
{
    color.a = 0;
    return color;
}
} // namespace

// The rod tip is read from the _settings member because the parameter has been moved from;
// _settings is declared earlier, so it is ready by then.
DedOzavaFishingLine::DedOzavaFishingLine(Ref<UiRect> bobber, Ref<UiRect> hookEye, Settings settings)
    : _bobber(std::move(bobber)), _hookEye(std::move(hookEye)), _settings(std::move(settings)),
      _rodTipNow(_settings.rodTip)
{
    SetHitTarget(false);
}

// Uses the stored rest because the live position also carries the bobbing and the hoist.
float DedOzavaFishingLine::SurfaceAnchoredY() const
{
    if (_hasBobberRest)
        return _bobberRest.y;
    return _bobber ? _bobber->AnchoredPosition().y : 0.0f;
}

// Clears the progress along with the target, so the hoist drops at once instead of easing down.
void DedOzavaFishingLine::ResetHoist()
{
    _hoisted = false;
    _hoist = 0.0f;
}

// Binds the tip to the bone in its rest pose, so the result does not depend on the clip playing
// now. A repeated call for a bound otter does nothing.
void DedOzavaFishingLine::FollowRod(UiRig& otter)
{
    if (_followsBone && _rodOwner.Get() == &otter)
        return;
    // Cleared before the lookup: an otter without the bone leaves the line at the fixed tip, and
    // the next call tries again.
    _followsBone = false;
    _rodOwner = otter;
    const std::optional<Affine> rest = otter.RestBoneMatrix(_settings.rodBone);
    if (!rest)
        return;
    const Vec2 world = Object().LocalToWorld(_settings.rodTip);
    const Vec2 inRig = otter.Object().WorldToLocal(world);
    _rodTipOnBone = rest->Inverse().MapPoint(inRig);
    _followsBone = true;
}

// Runs FollowRod's conversion backwards through the bone's current matrix.
Vec2 DedOzavaFishingLine::RodTip() const
{
    if (!_followsBone || !_rodOwner)
        return _settings.rodTip;
    const std::optional<Affine> bone = _rodOwner->BoneMatrix(_settings.rodBone);
    if (!bone)
        return _settings.rodTip;
    const Vec2 world = _rodOwner->Object().LocalToWorld(bone->MapPoint(_rodTipOnBone));
    return Object().WorldToLocal(world);
}

Vec2 DedOzavaFishingLine::InLineSpace(const UiRect& rect) const
{
    return Object().WorldToLocal(rect.Object().Position());
}

void DedOzavaFishingLine::OnEnable()
{
    Graphic::OnEnable();
    _rodTipNow = _settings.rodTip;
    const int laneIndex = Object().Parent() ? Object().Parent()->SiblingIndex() : 0;
    // Position and lane order shift the waves, so neighbouring lanes do not move in step; one
    // sibling further adds 1.7 radians.
    _phase = 0.013f * GetRect().AnchoredPosition().x + 1.7f * static_cast<float>(laneIndex);
    if (_bobber && !_hasBobberRest)
    {
        _bobberRest = _bobber->AnchoredPosition();
        _hasBobberRest = true;
    }
}

void DedOzavaFishingLine::OnDisable()
{
    if (_bobber && _hasBobberRest)
    {
        _bobber->SetAnchoredPosition(_bobberRest);
        _bobber->Object().SetLocalRotation(0.0f);
    }
    _tension = 0.0f;
    ResetHoist();
    // Until the next late update, FillMesh then takes the bobber's own height as the surface.
    _hasSurface = false;
    Graphic::OnDisable();
}

void DedOzavaFishingLine::OnLateUpdate()
{
    const float delta = Time::UnscaledDelta();
    _time = Time::UnscaledNow();
    if (_tension > 0.0f)
        _tension = std::max(0.0f, _tension - delta / _settings.tugRelease);
    // Progress is linear here and eased by Smooth where it is used.
    _hoist = MoveTowards(_hoist, _hoisted ? 1.0f : 0.0f, delta / _settings.hoistTime);
    _rodTipNow = RodTip();
    MoveBobber(_time);
}

// Starts from the rest position each frame, so neither the bobbing nor the hoist adds up over
// time.
void DedOzavaFishingLine::MoveBobber(float time)
{
    if (!_bobber || !_hasBobberRest)
        return;
    const float bob = _settings.bobAmplitude * std::sin(time * _settings.bobSpeed + _phase);
    _bobber->SetAnchoredPosition(_bobberRest + Vec2{0.0f, bob});
    const float hoist = Smooth(_hoist);
    _bobber->Object().SetLocalRotation((1.0f - hoist) * BobberRockDegrees *
                                       std::sin(_phase + time * _settings.bobSpeed * 0.5f));
    // Measured before the hoist moves the bobber; otherwise the water's tint would climb with it.
    _surface = InLineSpace(*_bobber).y;
    _hasSurface = true;
    if (hoist <= 0.0f || !_hookEye)
        return;
    const Vec2 rodTipWorld = Object().LocalToWorld(_rodTipNow);
    const Vec2 hookWorld = _hookEye->Object().Position();
    const Vec2 hoistedAt = rodTipWorld + (hookWorld - rodTipWorld) * _settings.hoistBobberAt;
    const Vec2 bobberWorld = _bobber->Object().Position();
    // Blends from the floating place to the hoisted one; an eased hoist of 0.5 puts the bobber
    // halfway.
    _bobber->Object().SetPosition(bobberWorld + (hoistedAt - bobberWorld) * hoist);
}

// Gives 0 at or above the surface and 1 from surfaceBlend downwards; with a blend of 40, a depth
// of 10 gives 0.156.
float DedOzavaFishingLine::Depth(float y, float surface) const
{
    return Smooth(Clamp((surface - y) / _settings.surfaceBlend, 0.0f, 1.0f));
}

Color32 DedOzavaFishingLine::ColorAt(float y, float surface) const
{
    const Color color = GetColor();
    return LerpUnclamped(color, color * _settings.underwaterColor, Depth(y, surface)).ToBytes();
}

void DedOzavaFishingLine::FillMesh(Mesh& mesh)
{
    if (!_bobber || !_hookEye)
        return;
    const Vec2 bobber = InLineSpace(*_bobber);
    const float halfBobber = BobberHeightShare * _bobber->Height();
    const float surface = _hasSurface ? _surface : bobber.y;
    AddPolyline(mesh, {_rodTipNow, {bobber.x, bobber.y + halfBobber}}, surface);

    const Vec2 start{bobber.x, bobber.y - halfBobber};
    const Vec2 hook = InLineSpace(*_hookEye);
    const float sway = _settings.swayAmplitude * std::sin(_time * _settings.swaySpeed + _phase);
    // Falls to 0 when the line is fully tugged or fully hoisted, which removes the sway and the
    // bulge.
    const float slack = (1.0f - Smooth(_tension)) * (1.0f - Smooth(_hoist));
    // With the default settings and full slack this swings between -50 and -30.
    const float bend = (sway + _settings.bulge) * slack;
    const float drop = start.y - hook.y;
    const Vec2 first{bobber.x + 0.5f * bend - 0.3f * sway * slack, start.y - 0.6f * drop};
    const Vec2 second{hook.x + bend, hook.y + 0.5f * drop};
    std::vector<Vec2> curve;
    curve.reserve(Segments + 1);
    for (int i = 0; i <= Segments; ++i)
    {
        const float u = static_cast<float>(i) / Segments;
        Vec2 point = Bezier(start, first, second, hook, u);
        // The sine over u holds both ends in place, and the depth keeps the waver out of the part
        // above water.
        point.x += _settings.refractAmplitude *
                   std::sin(_phase + point.y * _settings.refractFrequency + _time * _settings.refractSpeed) *
                   std::sin(u * Pi) * Depth(point.y, surface);
        curve.push_back(point);
    }
    AddPolyline(mesh, curve, surface);
}

// Each point gets four vertices across the line: clear edge, solid, solid, clear edge. Three bands
// of triangles join neighbouring points.
void DedOzavaFishingLine::AddPolyline(Mesh& mesh, const std::vector<Vec2>& points, float surface) const
{
    if (points.size() < 2)
        return;
    const float core = _settings.thickness / 2.0f;
    const float outer = core + _settings.feather;
    // The mesh may already hold an earlier polyline, so indices count from here.
    const int firstVertex = static_cast<int>(mesh.vertices.size());
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Vec2 previous = i > 0 ? DirectionBetween(points[i - 1], points[i]) : Vec2{};
        const Vec2 next = i < last ? DirectionBetween(points[i], points[i + 1]) : Vec2{};
        const Vec2 along = i < last ? next : previous;
        Vec2 tangent = previous + next;
        // Falls back to a single segment's direction when the two neighbours cancel out or have no
        // length.
        tangent = tangent.LengthSquared() < DegenerateLengthSquared ? along : tangent / tangent.Length();
        // Widens the joint so the line keeps its thickness in a bend: a right angle gives 1.41.
        // The floor of 0.5 limits it to twice the width.
        const float scale = 1.0f / std::max(0.5f, Dot(along, tangent));
        const Vec2 normal = tangent.Perpendicular();
        const Color32 solid = ColorAt(points[i].y, surface);
        mesh.AddVertex(VertexAt(points[i] + normal * (outer * scale), Transparent(solid)));
        mesh.AddVertex(VertexAt(points[i] + normal * (core * scale), solid));
        mesh.AddVertex(VertexAt(points[i] - normal * (core * scale), solid));
        mesh.AddVertex(VertexAt(points[i] - normal * (outer * scale), Transparent(solid)));
    }
    for (size_t i = 0; i < last; ++i)
    {
        for (int band = 0; band < 3; ++band)
        {
            const int v = firstVertex + static_cast<int>(i) * 4 + band;
            mesh.AddTriangle(v, v + 4, v + 5);
            mesh.AddTriangle(v + 5, v + 1, v);
        }
    }
    AddCap(mesh, points.front(), DirectionBetween(points[1], points[0]), ColorAt(points.front().y, surface));
    AddCap(mesh, points.back(), DirectionBetween(points[last - 1], points[last]), ColorAt(points.back().y, surface));
}

// Closes an end with a half circle, a solid fan inside a fading ring, from 90 degrees before the
// outward direction to 90 after.
void DedOzavaFishingLine::AddCap(Mesh& mesh, Vec2 centre, Vec2 direction, Color32 solid) const
{
    if (direction.LengthSquared() < DegenerateLengthSquared)
        return;
    const float core = _settings.thickness / 2.0f;
    const float outer = core + _settings.feather;
    const float startDegrees = AngleOf(direction) - 90.0f;
    const int centreVertex = mesh.AddVertex(VertexAt(centre, solid));
    for (int k = 0; k <= CapSegments; ++k)
    {
        const Vec2 towards = DirectionOf(startDegrees + static_cast<float>(k) * 180.0f / CapSegments);
        mesh.AddVertex(VertexAt(centre + towards * core, solid));
        mesh.AddVertex(VertexAt(centre + towards * outer, Transparent(solid)));
    }
    for (int k = 0; k < CapSegments; ++k)
    {
        // Rim vertices come in pairs after the centre: k = 3 gives centre + 7 and centre + 8.
        const int inner = centreVertex + 1 + k * 2;
        const int outerVertex = inner + 1;
        mesh.AddTriangle(centreVertex, inner, inner + 2);
        mesh.AddTriangle(inner, outerVertex, outerVertex + 2);
        mesh.AddTriangle(outerVertex + 2, inner + 2, inner);
    }
}
} // namespace Pourwell::DedOzava

#pragma once

#include "engine/canvas/graphic.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace Pourwell
{
class UiRig;
}

namespace Pourwell::DedOzava
{
/// Where a fishing line starts, how it looks and how it moves; lengths are in its own space, speeds in radians a
/// second.
struct DedOzavaFishingLineSettings
{
    /// In the line's space, with the otter at rest.
    Vec2 rodTip;
    float thickness = 7.0f;
    /// The extra width on each side that fades out.
    float feather = 1.2f;
    /// The sideways bend of the curve under water.
    float bulge = -40.0f;
    float bobAmplitude = 4.0f;
    float bobSpeed = 2.2f;
    float swayAmplitude = 10.0f;
    float swaySpeed = 1.3f;
    /// Seconds for a tug's tension to fall from 1 to 0.
    float tugRelease = 0.7f;
    /// Multiplies the line's colour under water.
    Color underwaterColor{0.72f, 0.9f, 1.0f, 0.55f};
    /// The depth below the surface over which the tint and the waver come in.
    float surfaceBlend = 40.0f;
    float refractAmplitude = 3.0f;
    float refractSpeed = 3.0f;
    float refractFrequency = 0.06f;
    std::string rodBone = "BC_Rod";
    /// Seconds for the hoist to go all the way up or down.
    float hoistTime = 0.35f;
    /// Where a hoisted bobber ends, as a share of the way from the rod tip to the hook eye.
    float hoistBobberAt = 0.45f;
};

/// The line of one lane of the race: straight from the tip of the otter's rod to the top of the bobber, and curved from
/// the bobber's bottom down to the eye of the hook. It draws its own soft-edged mesh with round caps at every draw.
/// The bobber bobs on the water, the line under water sways, takes the water's tint and wavers, a tug pulls it taut
/// for a moment, and a hoist lifts the bobber up the line while a fish leaps. All of it runs on unscaled time.
class DedOzavaFishingLine final : public Graphic
{
public:
    static constexpr int Segments = 24;
    static constexpr int CapSegments = 8;

    using Settings = DedOzavaFishingLineSettings;

    DedOzavaFishingLine(Ref<UiRect> bobber, Ref<UiRect> hookEye, Settings settings);

    /// The bobber's resting height, where the water's surface is.
    float SurfaceAnchoredY() const;
    float Tension() const { return _tension; }
    float HoistAmount() const { return _hoist; }
    /// Pulls the line taut; it slackens again by itself.
    void Tug() { _tension = 1.0f; }
    void Hoist() { _hoisted = true; }
    void ResetHoist();
    /// The line starts at the rod's tip as the otter moves, when the otter has the rod's bone.
    void FollowRod(UiRig& otter);
    /// Where the line starts in this frame, in its own space.
    Vec2 RodTipNow() const { return _rodTipNow; }

    void FillMesh(Mesh& mesh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Vec2 RodTip() const;
    Vec2 InLineSpace(const UiRect& rect) const;
    float Depth(float y, float surface) const;
    Color32 ColorAt(float y, float surface) const;
    void MoveBobber(float time);
    void AddPolyline(Mesh& mesh, const std::vector<Vec2>& points, float surface) const;
    void AddCap(Mesh& mesh, Vec2 centre, Vec2 direction, Color32 solid) const;

    Ref<UiRect> _bobber;
    Ref<UiRect> _hookEye;
    Settings _settings;

    Vec2 _bobberRest;
    bool _hasBobberRest = false;
    float _phase = 0.0f;
    float _tension = 0.0f;
    Ref<UiRig> _rodOwner;
    bool _followsBone = false;
    Vec2 _rodTipOnBone;
    Vec2 _rodTipNow;
    bool _hoisted = false;
    float _hoist = 0.0f;
    float _surface = 0.0f;
    bool _hasSurface = false;
    float _time = 0.0f;
};
} // namespace Pourwell::DedOzava

/*
 * Computes position and size of flying grains from a PelletPath, keeping no state between frames.
 * Variety comes from hashing the path's seed, so a grain keeps its own way through the whole
 * flight. Vacuumed asks VacuumPhase for the beat and passes to Gathering or Scattering, which the
 * decorations use too. Trailing grains get seeds of their own from TrailSeedOf, and
 * TrailShapeCache turns those into shapes ahead of drawing.
 */
#include "board_view/diru/pellet_flight.h"

namespace Pourwell::View::PelletFlight
{
using Core::CellPos;

namespace
{
// Each pair of weights gives a seed one more number that looks random.
constexpr Vec2 TimingHash{12.9898f, 78.233f};
constexpr Vec2 SizeHash{39.3467f, 11.1357f};
constexpr Vec2 SideHash{63.7264f, 27.9412f};
constexpr Vec2 SwirlHash{91.113f, 47.719f};
// The weights of TimingHash swapped: for a seed with equal x and y the sine is the same, and the
// different gain is what sets the two hashes apart.
constexpr Vec2 OriginHash{78.233f, 12.9898f};
// Large, so that a small difference between two sines moves the fraction that Hash keeps by a lot.
constexpr float HashGain = 43758.547f;
constexpr float OriginHashGain = 24634.635f;

constexpr float FullTurn = 2.0f * Pi;

// Sizes are in grains of the source, and times are shares of a flight.

constexpr float TrembleSeconds = 0.12f;
constexpr float TrembleReach = 0.12f;
constexpr Vec2 TrembleRates{38.0f, 31.0f};
constexpr float ClaimedStartSize = 1.4f;
constexpr float ClaimedEndSize = 0.9f;
constexpr float FocusedCurve = 0.35f;
// Tossed adds this height as it is, without multiplying it by the grain size.
constexpr float TossMinHeight = 0.55f;
constexpr float TossMaxHeight = 1.15f;

constexpr float GatherEnd = 0.591f;
constexpr float HoldEnd = 0.773f;
// Must stay below GatherEnd, or a late grain would have no time left to reach the intake.
constexpr float MaxStagger = 0.159f;
constexpr float IntakeSize = 1.3f;
constexpr float SwirlReach = 0.9f;
constexpr float SwirlMinShare = 0.4f;
constexpr float DecorationOriginReach = 0.36f;
constexpr float ScatterEasePower = 3.0f;
constexpr float ScatterEaseSpread = 1.1f;
constexpr float ScatterMinTurns = 0.7f;
constexpr float ScatterMaxTurns = 1.3f;
constexpr float ScatterMinRadius = 2.4f;
constexpr float ScatterRadiusShare = 0.12f;
constexpr float ScatterFadeFrom = 0.55f;

/// From 0 to 1.
float Hash(CellPos seed, Vec2 weights, float gain = HashGain)
{
    const float value = std::sin(Dot(seed.ToVec2(), weights)) * gain;
    // Subtracting the floor also brings negative values into range: -0.25 becomes 0.75.
    return value - std::floor(value);
}

float SignOf(float hash)
{
    // Never 0, so a swirl or spin has a direction for every seed.
    return hash < 0.5f ? -1.0f : 1.0f;
}

float Cubed(float value)
{
    return value * value * value;
}

Vec2 Heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

/// Leaves the straight line early, and comes back to it gently.
float Bulge(float t)
{
    // Zero at both ends, so a curved way still starts and ends on its points; the peak is about
    // 0.58, near t = 0.35.
    return (1.0f - t) * std::sin(Pi * t);
}

Vec2 FocusedWaitJitter(const PelletPath& path, float time)
{
    // The phase differs from seed to seed, so neighbours do not tremble in step.
    const float phase = Dot(path.seed.ToVec2(), TimingHash);
    return Vec2{std::sin(phase + TrembleRates.x * time), std::cos(phase + TrembleRates.y * time)} *
           (TrembleReach * path.grainSize);
}

float ClaimedSize(const PelletPath& path)
{
    return Lerp(ClaimedStartSize, ClaimedEndSize, path.progress) * path.grainSize;
}

float Stagger(const PelletPath& path)
{
    return MaxStagger * Hash(path.seed, TimingHash);
}

PelletQuad Gathering(const PelletPath& path, Vec2 origin, Vec2 intake)
{
    // Runs from the grain's own stagger to the common GatherEnd, so late starters fly faster and
    // all arrive together. With a stagger of 0.1, progress 0.3455 gives 0.5, which eases to 0.125
    // of the way.
    const float moved = InverseLerp(Stagger(path), GatherEnd, path.progress);
    const float eased = Cubed(moved);
    const float hash = Hash(path.seed, SwirlHash);
    // One hash sets both side and strength: below 0.5 the swirl is negative with a share of 0.4 to
    // 0.7, otherwise positive with 0.7 to 1.
    const float swirl = Bulge(eased) * Lerp(SwirlMinShare, 1.0f, hash) * SwirlReach * SignOf(hash);
    return {Lerp(origin, intake, eased) + Sideways(origin, intake) * swirl,
            Lerp(NormalSize, IntakeSize, moved) * path.grainSize};
}

PelletQuad Scattering(const PelletPath& path, Vec2 intake, float local)
{
    const float spinHash = Hash(path.seed, SideHash);
    // The power lies between 1.9 and 4.1. Grains spread out along the way, yet any power leaves 0
    // and 1 in place, so they set off and land together.
    const float eased = std::pow(local, ScatterEasePower + Signed(Hash(path.seed, TimingHash)) * ScatterEaseSpread);
    const float turns = Lerp(ScatterMinTurns, ScatterMaxTurns, spinHash) * SignOf(spinHash);
    const float angle = FullTurn * (Hash(path.seed, SizeHash) + local * turns);
    // The circle is widest at the start, so grains appear on a ring around the intake, and it
    // shrinks to nothing at the target.
    const float widest =
        std::max(ScatterMinRadius * path.grainSize, ScatterRadiusShare * Distance(intake, path.target));
    return {Lerp(intake, path.target, eased) + Heading(angle) * ((1.0f - local) * widest), IntakeSize * path.grainSize};
}
} // namespace

BeatTime VacuumPhase(float progress)
{
    // A limit belongs to the later beat: exactly GatherEnd is already Hold. Progress 0.682 is
    // halfway through Hold, as 0.091 / 0.182 = 0.5.
    if (progress < GatherEnd)
        return {VacuumBeat::Gather, InverseLerp(0.0f, GatherEnd, progress)};
    if (progress < HoldEnd)
        return {VacuumBeat::Hold, InverseLerp(GatherEnd, HoldEnd, progress)};
    return {VacuumBeat::Scatter, InverseLerp(HoldEnd, 1.0f, progress)};
}

std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing)
{
    return Trailing(path, facing, TrailDrawsOf(path.seed));
}

std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing, const TrailDraws& draws)
{
    const std::optional<TrailBasis> basis = TrailBasisOf(path);
    // No basis means that the way is too short or the trail has faded out, whatever the draws are.
    return basis ? Trailing(path, facing, draws, *basis) : std::nullopt;
}

TrailDraws TrailDrawsOf(CellPos seed)
{
    // The order must match the fields of TrailDraws; as all are floats, a swap would still
    // compile.
    return {Hash(seed, TimingHash), Hash(seed, SideHash), Hash(seed, SizeHash)};
}

CellPos TrailSeedOf(CellPos pelletSeed, int grain)
{
    // From a pellet's seed to those of its trailing grains.
    constexpr CellPos Step{53, 29};
    // Grain 0 would get the pellet's own seed, hence the count from 1. From {4, 7}, grain 2 gets
    // {110, 65}.
    return pelletSeed + Step * grain;
}

PelletQuad Waiting(const PelletPath& path, float delayRemaining, float time)
{
    // With 0.06 seconds left the strength is 0.5; with 0.12 or more it is 0 and the grain lies
    // still.
    const float strength = Clamp01(1.0f - delayRemaining / TrembleSeconds);
    return {strength > 0.0f ? path.start + FocusedWaitJitter(path, time) * strength : path.start, path.grainSize};
}

PelletQuad Focused(const PelletPath& path, int curveSign)
{
    // The sign picks the side of the straight line; 0 would give a straight flight.
    const float curve = Bulge(path.progress) * FocusedCurve * static_cast<float>(curveSign);
    return {Lerp(path.start, path.target, Cubed(path.progress)) + Sideways(path.start, path.target) * curve,
            ClaimedSize(path)};
}

PelletQuad Tossed(const PelletPath& path)
{
    // A parabola that is 0 at both ends and 1 halfway; at progress 0.25 it is 0.75.
    const float arc = 4.0f * path.progress * (1.0f - path.progress);
    const float height = arc * Lerp(TossMinHeight, TossMaxHeight, Hash(path.seed, TimingHash));
    return {Lerp(path.start, path.target, path.progress) + Vec2{0.0f, height}, ClaimedSize(path)};
}

PelletQuad Vacuumed(const PelletPath& path, Vec2 intake, float time)
{
    const auto [beat, local] = VacuumPhase(path.progress);
    // Size 0 hides the grain while the vacuum holds it.
    if (beat == VacuumBeat::Hold)
        return {intake, 0.0f};
    if (beat == VacuumBeat::Scatter)
        return Scattering(path, intake, local);

    const float stagger = Stagger(path);
    if (path.progress >= stagger)
        return Gathering(path, path.start, intake);
    // Reached only with progress below the stagger, so the stagger is not 0 here. The trembling
    // grows to full strength, and the size equals the one with which Gathering begins.
    return {path.start + FocusedWaitJitter(path, time) * (path.progress / stagger), NormalSize * path.grainSize};
}

std::optional<PelletQuad> GatherDecoration(const PelletPath& path, Vec2 intake)
{
    if (Stagger(path) > path.progress)
        return {};
    // The extra grain sets off from a point on a small circle around the source, at an angle of
    // its own.
    const Vec2 heading = Heading(FullTurn * Hash(path.seed, OriginHash, OriginHashGain));
    return Gathering(path, path.start + heading * (DecorationOriginReach * path.grainSize), intake);
}

std::optional<PelletQuad> ScatterDecoration(const PelletPath& path, Vec2 intake)
{
    // The share is that of whichever beat the progress falls in, so the result makes sense only
    // during Scatter.
    const float local = VacuumPhase(path.progress).local;
    // Half faded at local 0.775, as 0.225 / 0.45 = 0.5, and gone at 1.
    const float fade = 1.0f - InverseLerp(ScatterFadeFrom, 1.0f, local);
    if (fade <= 0.0f)
        return {};
    const PelletQuad quad = Scattering(path, intake, local);
    return PelletQuad{quad.position, quad.size * fade};
}
} // namespace Pourwell::View::PelletFlight

namespace Pourwell::View
{
TrailShapeCache::Shapes TrailShapeCache::Draw(Core::CellPos pelletSeed)
{
    Shapes shapes;
    // Seeds are counted from 1 but array places from 0. The seeds and draws are the same functions
    // that uncached drawing uses, so both ways give equal shapes.
    for (int grain = 1; grain <= GrainsPerPellet; ++grain)
        shapes[static_cast<size_t>(grain - 1)] =
            PelletFlight::ShapeOf(PelletFlight::TrailDrawsOf(PelletFlight::TrailSeedOf(pelletSeed, grain)));
    return shapes;
}
} // namespace Pourwell::View

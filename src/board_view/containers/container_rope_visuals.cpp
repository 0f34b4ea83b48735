/*
 * Builds a sprite group for each uncut rope of a container and a knot where two of them cross,
 * then plays their fall as the model reports cuts. The constructor does all the building and
 * subscribes to RopeCut, so OnRopeCut works on what was built there. A rope's index in the model
 * is also its index in _ropeHosts and its name in each knot. A cut empties that host entry before
 * the effects start, so the other methods at once treat the rope as gone while its halves are
 * still falling.
 */
#include "board_view/containers/container_rope_visuals.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "base/seeded_random.h"
#include "board_view/containers/container_art.h"
#include "board_view/gimmicks/rope_dangle_fx.h"
#include "engine/render/world_tween.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

namespace Pourwell::View
{
using namespace ContainerSorting;

namespace
{
// How far the band stops short of each end of the slot, where the caps sit. A slot of length 3
// gives a band of 3 - 2 * 0.1015625 = 2.796875.
constexpr float RopeCapInset = 0.1015625f;
// Horizontal ropes stay at depth 0, vertical ones get this depth and knots the next, which gives
// each crossing a fixed order.
constexpr float VerticalRopeDepth = -0.001f;
constexpr float KnotDepth = -0.002f;
constexpr int RopeKnotSortingOrder = 4;
constexpr int RopeCutSortingOrder = 1040;
constexpr float RopeCutDuration = 0.35f;
constexpr float RopeCutHold = 0.5f;
constexpr float RopeCutFall = 0.3f;
constexpr float RopeCutLifetime = 0.85f;
constexpr float RopeCutKick = 2.2f;
constexpr float RopeCutLift = 0.55f;
constexpr float RopeCutTopple = 1.6f;
constexpr int RopeCutFrayCount = 6;
constexpr float RopeCutFraySize = 0.045f;
constexpr float RopeCutFrayDistance = 0.22f;
constexpr float RopeCutFraySpread = 0.6f;
constexpr float RopeCutFraySag = 0.08f;
constexpr float RopeCutFraySpin = 240.0f;
constexpr float RopeCutFrayDuration = 0.28f;
constexpr float RopeLockedShake = 0.08f;
constexpr float RopeLockedDuration = 0.25f;
constexpr int RopeLockedVibrato = 24;

// Kept in the engine's state and not in a view, so that containers whose ropes are cut in the same
// frame share it. The -1 matches no real frame, so the first cut is heard.
struct RopeCutSound
{
    int lastFrame = -1;
};

bool IsHorizontal(const Core::RopeState& rope)
{
    return rope.Axis() == Core::ContainerMoveAxis::Horizontal;
}

/// From a rope's middle towards its start: the left end, or the top.
Vec2 TowardsStart(bool horizontal)
{
    return horizontal ? Vec2{-1.0f, 0.0f} : Vec2{0.0f, 1.0f};
}

// Both ends count, so a rope that just reaches the other one still crosses it.
bool Spans(const Core::RopeSlot& slot, float position)
{
    return position >= slot.Start && position <= slot.Start + slot.Length;
}

// Throws bits of the band off both sides of the cut, starting at the middle of the rope. Each bit
// destroys itself when its flight ends.
void SpawnFray(SceneObject& host, const WorldSprite& band, bool horizontal)
{
    for (int index = 0; index < RopeCutFrayCount; ++index)
    {
        WorldSprite& bit =
            WorldSprite::Create(host, "Fray", band.GetSprite(), Sorting::In(FxLayer, RopeCutSortingOrder + 1));
        bit.SetTiled({RopeCutFraySize, RopeCutFraySize * 0.5f});
        bit.SetColor(band.GetColor());
        SceneObject& object = bit.Object();
        object.SetLocalRotation(Random::Range(0.0f, 180.0f));

        // Even bits fly to one side of the rope and odd ones to the other, three each.
        const float side = index % 2 == 0 ? 1.0f : -1.0f;
        const float along = Random::Range(-RopeCutFraySpread, RopeCutFraySpread);
        const Vec2 direction = (horizontal ? Vec2{along, side} : Vec2{side, along}).Normalized();
        // A bit travels 0.6 to 1.0 of 0.22, so 0.132 to 0.22, and ends 0.08 lower as if it had
        // weight.
        const Vec2 end = direction * RopeCutFrayDistance * Random::Range(0.6f, 1.0f) - Vec2{0.0f, RopeCutFraySag};
        Sequence(object)
            .Append(Tween::LocalMove(object, end, RopeCutFrayDuration).Ease(Ease::OutCubic))
            .Join(Tween::RotateBy(object, Random::Range(-RopeCutFraySpin, RopeCutFraySpin), RopeCutFrayDuration))
            .Join(WorldTween::Fade(bit, 0.0f, RopeCutFrayDuration).Ease(Ease::InQuad))
            .OnComplete([&object] { object.Destroy(); });
    }
}

// Splits the rope at its middle into two dangling halves, each with its own cap. The band must
// still exist here, since the length is measured from it.
void DropHalves(SceneObject& host, const WorldSprite& band, bool horizontal, float topple)
{
    // Adding the inset makes up for the shortened band, so a half reaches the end of the slot:
    // with length 3, 2.796875 / 2 + 0.1015625 = 1.5.
    const float length = (horizontal ? band.Size().x : band.Size().y) * 0.5f + RopeCapInset;
    const auto drop = [&](const std::string& end, Vec2 outward, float sideKick) {
        SceneObject& half = host.CreateChild("Half" + end);
        const Ref<SceneObject> cap = host.Find("Cap" + end);
        // The cap keeps its place in the world while it changes parent, so it doesn't jump when
        // the rope parts.
        cap->SetParent(half, Keep::World);
        const Vec2 kick = Vec2{sideKick, RopeCutLift} + outward * RopeCutKick;
        half.Add<RopeDangleFx>().Play(outward * length, -outward, length, band, !horizontal, cap, kick, RopeCutHold,
                                      RopeCutFall);
    };
    drop("Start", TowardsStart(horizontal), 0.0f);
    // The lower half of a vertical rope is pushed straight down by its outward kick, so it alone
    // gets a sideways one to tip it over.
    drop("End", -TowardsStart(horizontal), horizontal ? 0.0f : topple);
}
} // namespace

ContainerRopeVisuals::ContainerRopeVisuals(ContainerParts& parts) : _parts(parts)
{
    Core::ContainerGimmicks& gimmicks = parts.Model().Gimmicks();
    const int count = CountOf(gimmicks.Ropes());
    if (count == 0)
        return;

    _ropesHost = parts.Root().CreateChild("Ropes");
    // A rope that is already cut still takes an entry, an empty one, so that positions in the list
    // go on matching the model's rope indices.
    for (int index = 0; index < count; ++index)
        _ropeHosts.emplace_back(Rope(index).IsCut ? nullptr : &BuildRope(index));
    // Tries each pair in both orders. TieIfCrossing wants the horizontal rope first, so a crossing
    // gets one knot and not two.
    for (int horizontal = 0; horizontal < count; ++horizontal)
    {
        for (int vertical = 0; vertical < count; ++vertical)
            TieIfCrossing(horizontal, vertical);
    }
    gimmicks.RopeCut.Add(this, &ContainerRopeVisuals::OnRopeCut);
}

const Core::RopeState& ContainerRopeVisuals::Rope(int index) const
{
    return _parts.Model().Gimmicks().Ropes()[static_cast<size_t>(index)];
}

Ref<SceneObject> ContainerRopeVisuals::HostOf(int index) const
{
    return index >= 0 && index < CountOf(_ropeHosts) ? _ropeHosts[static_cast<size_t>(index)] : nullptr;
}

// Subtracts half the full size, while ContainerPivot::CenterOffset takes half of size - 1, because
// points here count from the corner of the box and cells there from their centres. In a box 3
// wide, x = 0.5 becomes -1, which is also the local centre of cell 0.
Vec2 ContainerRopeVisuals::ToLocal(Vec2 point) const
{
    return point - Vec2Int{_parts.Shape().Width, _parts.Shape().Height}.ToVec2() * 0.5f;
}

SceneObject& ContainerRopeVisuals::BuildRope(int index)
{
    const Core::RopeState& rope = Rope(index);
    const bool horizontal = IsHorizontal(rope);
    const float middle = rope.Slot.Start + rope.Slot.Length * 0.5f;
    SceneObject& host = _ropesHost->CreateChild(Format("Rope_{0}_{1}", index, rope.Color));
    host.SetLocalPosition(ToLocal(horizontal ? Vec2{middle, rope.Slot.Position} : Vec2{rope.Slot.Position, middle}));
    host.SetLocalDepth(horizontal ? 0.0f : VerticalRopeDepth);

    const auto add = [&](std::string name, const std::string& key, Vec2 position) -> WorldSprite& {
        WorldSprite& piece = WorldSprite::Create(host, std::move(name), ContainerArt::Find(key), {}, position);
        _parts.Adopt(piece, GimmickUnderlaySortingOrder);
        piece.SetColor(ContainerArt::Tint(rope.Color));
        return piece;
    };
    const std::string axis = horizontal ? "H" : "V";
    WorldSprite& band = add("Band", "Rope_" + axis, {});
    // A slot shorter than two insets gives an empty band instead of a negative size.
    const float length = std::max(0.0f, rope.Slot.Length - 2.0f * RopeCapInset);
    band.SetTiled(horizontal ? Vec2{length, band.Size().y} : Vec2{band.Size().x, length});

    const Vec2 start = TowardsStart(horizontal) * rope.Slot.Length * 0.5f;
    add("CapStart", "Rope_Cap" + axis + "_Start", start);
    add("CapEnd", "Rope_Cap" + axis + "_End", -start);
    return host;
}

void ContainerRopeVisuals::TieIfCrossing(int horizontal, int vertical)
{
    const Core::RopeState& across = Rope(horizontal);
    const Core::RopeState& down = Rope(vertical);
    if (across.IsCut || down.IsCut || !IsHorizontal(across) || IsHorizontal(down))
        return;
    // Each rope must reach the line of the other. One test alone would tie a knot beside the end
    // of a rope that stops short.
    if (!Spans(across.Slot, down.Slot.Position) || !Spans(down.Slot, across.Slot.Position))
        return;

    WorldSprite& knot =
        WorldSprite::Create(*_ropesHost, Format("Knot_{0}_{1}", horizontal, vertical), ContainerArt::Find("Rope_Knot"),
                            {}, ToLocal({down.Slot.Position, across.Slot.Position}));
    _parts.Adopt(knot, RopeKnotSortingOrder);
    knot.Object().SetLocalDepth(KnotDepth);
    knot.SetColor(ContainerArt::Tint(down.Color));
    // Both indices are kept because a cut of either rope undoes the knot.
    _ropeKnots.push_back({horizontal, vertical, knot});
}

void ContainerRopeVisuals::AppendMarks(std::vector<Rect>& marks) const
{
    if (!_ropesHost)
        return;
    for (const Ref<WorldSprite>& piece : _ropesHost->GetAllInChildren<WorldSprite>())
        marks.push_back(_parts.BoundsInRoot(piece->Object()));
}

Vec2 ContainerRopeVisuals::RopeWorldPosition(int ropeIndex) const
{
    return _parts.PositionOf(HostOf(ropeIndex));
}

bool ContainerRopeVisuals::HasVisibleRopes() const
{
    return std::ranges::any_of(_ropeHosts, [](const Ref<SceneObject>& host) { return static_cast<bool>(host); });
}

void ContainerRopeVisuals::PlayLockedFeedback()
{
    if (!_parts.Model().Gimmicks().HasRopes())
        return;

    _ropeLockedTween.Kill();
    // A shake that is broken off leaves the host off centre. Going back to zero first keeps
    // repeated taps from making the ropes drift.
    _ropesHost->SetLocalPosition({});
    _ropeLockedTween =
        Tween::ShakePosition(*_ropesHost, {RopeLockedShake, RopeLockedShake}, RopeLockedDuration, RopeLockedVibrato);
}

// Turns one rope from part of the container into a falling effect. The order matters: the entry is
// cleared first, the pieces change layer, the effects read the band, and only then is the band
// destroyed.
void ContainerRopeVisuals::OnRopeCut(int index)
{
    // The exchange stores this frame and returns the last one that played, so several ropes cut in
    // one frame make one sound.
    if (std::exchange(EngineState<RopeCutSound>().lastFrame, Time::FrameCount()) != Time::FrameCount())
        Setting::PlaySFX(AudioLibrarySounds::RopeCut);

    FadeKnotsOf(index);
    const Ref<SceneObject> host = HostOf(index);
    if (!host)
        return;
    // From here HasVisibleRopes no longer counts this rope, and a second call for it returns
    // early.
    _ropeHosts[static_cast<size_t>(index)] = {};

    for (const Ref<WorldSprite>& sprite : host->GetAllInChildren<WorldSprite>(Search::IncludeInactive))
    {
        // Ends the Adopt made in BuildRope before the pieces get the sorting of the effects layer.
        _parts.Release(*sprite);
        sprite->SetSorting(FxLayer, RopeCutSortingOrder);
    }
    WorldSprite& band = *host->Find<WorldSprite>("Band");
    const bool horizontal = IsHorizontal(Rope(index));
    SpawnFray(*host, band, horizontal);
    // Ropes with an even index tip to the right and odd ones to the left, so neighbours in the
    // list don't fall alike.
    DropHalves(*host, band, horizontal, index % 2 == 0 ? RopeCutTopple : -RopeCutTopple);
    band.Object().Destroy();
    // The halves hold for 0.5 s and fall for 0.3 s, so 0.85 s outlasts them. The halves and the
    // fray are children of the host and go with it.
    Tween::DelayedCall(*host, RopeCutLifetime, [host] { host->Destroy(); }).Unscaled();
}

void ContainerRopeVisuals::FadeKnotsOf(int index)
{
    for (Knot& knot : _ropeKnots)
    {
        if (!knot.sprite || (knot.horizontal != index && knot.vertical != index))
            continue;
        // Emptying the reference marks the knot as done. When its second rope is cut during the
        // fade, the check above skips it and no second fade starts on the same sprite.
        WorldSprite& sprite = *std::exchange(knot.sprite, {});
        WorldTween::Fade(sprite, 0.0f, RopeCutDuration * 0.5f).OnComplete([&sprite] { sprite.Object().Destroy(); });
    }
}
} // namespace Pourwell::View

/*
 * Draws the clasp on a seam and plays its breaking as six shards that fall, turn and fade. The
 * marker given at construction decides the place and the picture when the component is attached. A
 * break builds a new object at the clasp's current position and leaves the clasp itself as it is,
 * so the caller removes that separately.
 */
#include "board_view/containers/container_link_marker_view.h"

#include "base/format.h"
#include "base/seeded_random.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_parts.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
namespace
{
constexpr int LinkMarkerSortingOrder = 6;
constexpr float FallDistanceMin = 0.6f;
constexpr float FallDistanceMax = 1.2f;
constexpr float DriftX = 0.4f;
constexpr float DurationMin = 0.6f;
constexpr float DurationMax = 1.1f;
constexpr float RotationRange = 180.0f;
// Longer than DurationMax, so that even the slowest shard has faded when the effect is destroyed.
constexpr float BreakLifetime = 1.3f;
/// Along and across the seam.
constexpr std::array<Vec2, 6> ShardPlaces{
    {{-0.16f, 0.14f}, {0.16f, 0.14f}, {-0.16f, -0.14f}, {0.16f, -0.14f}, {-0.14f, 0.0f}, {0.14f, 0.0f}}};
constexpr int ShardKinds = 3;

void DropShard(WorldSprite& shard)
{
    // One duration drives the fall, the turn and the fade, so a shard becomes invisible just as
    // its movement ends.
    const float duration = Random::Range(DurationMin, DurationMax);
    const Vec2 fall{Random::Range(-DriftX, DriftX), -Random::Range(FallDistanceMin, FallDistanceMax)};
    Tween::LocalMoveBy(shard.Object(), fall, duration).Ease(Ease::InQuad);
    Tween::Rotate(shard.Object(), Random::Range(-RotationRange, RotationRange), duration);
    WorldTween::Fade(shard, 0.0f, duration).Ease(Ease::InQuad);
}
} // namespace

void ContainerLinkMarkerView::OnAttach()
{
    Object().SetPosition(_marker.Position);
    Object().Add<WorldSprite>(ContainerArt::Find(IsSeamHorizontal() ? "Connected_Width" : "Connected_Length"),
                              ContainerSorting::OnBox(LinkMarkerSortingOrder));
}

void ContainerLinkMarkerView::PlayBreak(Ref<SceneObject> parent) const
{
    SceneObject& effect = SceneObject::Create(Format("LinkBreak_{0}", _marker.Orientation), std::move(parent));
    effect.SetPosition(Object().Position());
    int index = 0;
    for (const Vec2 place : ShardPlaces)
    {
        // Six places over three kinds give the shards 0, 1, 2, 0, 1, 2.
        const SpritePtr sprite = ContainerArt::Find(Format("Connected_Shard{0}", index++ % ShardKinds));
        // The places are laid out for a horizontal seam, and a quarter turn fits them to a
        // vertical one.
        DropShard(WorldSprite::Create(effect, "Shard", sprite,
                                      Sorting::In(ContainerSorting::FxLayer, LinkMarkerSortingOrder),
                                      IsSeamHorizontal() ? place : place.Perpendicular()));
    }
    Tween::DelayedCall(effect, BreakLifetime, [&effect] { effect.Destroy(); });
}
} // namespace Pourwell::View

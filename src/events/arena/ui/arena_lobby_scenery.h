#pragma once

#include "base/seeded_random.h"
#include "ui/kit/kit.h"

#include <optional>
#include <vector>

namespace Pourwell::Arena
{
/// A picture that swims across the Arena's sea.
struct ArenaSilhouetteKind
{
    SpritePtr Sprite;
    bool FacesRight = false;
    float Size = 100.0f;
};

/// A horizontal band of the sea, in the silhouettes' parent space.
struct ArenaSwimLane
{
    float CenterX = 0.0f;
    float HalfWidth = 0.0f;
    float MinY = 0.0f;
    float MaxY = 0.0f;
    float Scale = 1.0f;
};

/// One crossing of a lane, from one side to the other.
struct ArenaSilhouetteTrip
{
    static constexpr float WallMargin = 20.0f;
    static constexpr float BobAmplitude = 10.0f;
    static constexpr float BobCycles = 1.5f;

    int Kind = 0;
    int Lane = 0;
    bool LeftToRight = true;
    float Size = 0.0f;
    float FromX = 0.0f;
    float ToX = 0.0f;
    float Y = 0.0f;
    float Duration = 0.0f;
    float BobPhase = 0.0f;

    /// A kind other than the previous one when there are two or more.
    static ArenaSilhouetteTrip Plan(SeededRandom& rng, const std::vector<ArenaSilhouetteKind>& kinds,
                                    const std::vector<ArenaSwimLane>& lanes, int previousKind, float minSpeed,
                                    float maxSpeed);
    /// Without the float motion.
    Vec2 Position(float elapsed) const;
    bool IsFinished(float elapsed) const { return elapsed >= Duration; }
    /// Whether a sprite that looks that way must be mirrored for the trip's direction.
    bool Flip(bool facesRight) const { return facesRight != LeftToRight; }
};

namespace ArenaSilhouetteSwim
{
Vec2 Position(const ArenaSilhouetteTrip& trip, float elapsed, float floatAmplitude, float floatPeriod);
} // namespace ArenaSilhouetteSwim

/// Silhouettes that cross the Arena's sea at random intervals, never two in one lane.
class ArenaLobbySilhouettes final : public UiComponent
{
public:
    static constexpr int LanePickAttempts = 3;

    ArenaLobbySilhouettes(std::vector<Ref<Image>> slots, std::vector<ArenaSilhouetteKind> kinds,
                          std::vector<ArenaSwimLane> lanes);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void TrySpawn();
    void Pose(std::size_t slot);
    void HideAll();

    std::vector<Ref<Image>> _slots;
    std::vector<ArenaSilhouetteKind> _kinds;
    std::vector<ArenaSwimLane> _lanes;
    Vec2 _spawnInterval{2.5f, 6.0f};
    Vec2 _speed{70.0f, 120.0f};
    Color _tint{0.12f, 0.36f, 0.58f, 0.45f};
    float _floatAmplitude = 0.0f;
    float _floatPeriod = 4.0f;

    std::optional<SeededRandom> _rng;
    std::vector<ArenaSilhouetteTrip> _trips;
    std::vector<float> _elapsed;
    std::vector<bool> _active;
    float _untilSpawn = 0.0f;
    int _lastKind = -1;
};

/// The Arena's night sea over the lobby's beach, while the Arena applies.
class ArenaLobbyBackground final : public UiComponent
{
public:
    /// Builds it over the home page's scenery.
    static void Build(UiRect& page);
    static void RefreshActive();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiRect> _arena;
    Ref<UiRect> _page;
};
} // namespace Pourwell::Arena

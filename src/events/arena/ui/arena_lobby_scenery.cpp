/*
 * Gives the lobby its Arena backdrop and the silhouettes that swim across it. ArenaLobbyBackground
 * builds the scene under the page and, by the service's snapshot, shows either it or the beach
 * pieces. ArenaLobbySilhouettes keeps a fixed set of image slots with a trip, an elapsed time and
 * an active flag for each; its update moves the running trips, frees the finished ones and tries
 * to spawn another when its countdown ends. A trip's random choices are all made when it is
 * planned, and its place then depends only on the elapsed time.
 */
#include "events/arena/ui/arena_lobby_scenery.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_presenter.h"

#include <chrono>
#include <cmath>
#include <numbers>

namespace Pourwell::Arena
{
namespace
{
/// The pieces of the beach that have no place on the Arena's sea.
constexpr std::array HiddenWhileArena{"Decorations"};

struct ActiveBackground
{
    Ref<ArenaLobbyBackground> background;
};

float Uniform(SeededRandom& rng)
{
    return static_cast<float>(rng.NextDouble());
}
} // namespace

ArenaSilhouetteTrip ArenaSilhouetteTrip::Plan(SeededRandom& rng, const std::vector<ArenaSilhouetteKind>& kinds,
                                              const std::vector<ArenaSwimLane>& lanes, int previousKind, float minSpeed,
                                              float maxSpeed)
{
    if (kinds.empty())
        throw ArgumentError("No silhouette kinds (kinds)");
    if (lanes.empty())
        throw ArgumentError("No swim lanes (lanes)");
    const int count = static_cast<int>(kinds.size());
    int kind = rng.Next(count);
    // A repeat is redrawn among the other kinds, by a step of 1 to count - 1 from the last: with 3
    // kinds and a last of 2, the steps 1 and 2 give 0 and 1. A single kind may repeat.
    if (kind == previousKind && count >= 2)
        kind = (previousKind + 1 + rng.Next(count - 1)) % count;
    // The draws come in a fixed order, so one seed gives the same trips; moving or adding a draw
    // changes those that follow.
    const int lane = rng.Next(static_cast<int>(lanes.size()));
    const bool leftToRight = rng.Next(2) == 0;
    const float r1 = Uniform(rng);
    const float r2 = Uniform(rng);
    const float r3 = Uniform(rng);

    const ArenaSwimLane& band = lanes[lane];
    const float scale = band.Scale > 0.0f ? band.Scale : 1.0f;
    ArenaSilhouetteTrip trip{.Kind = kind, .Lane = lane, .LeftToRight = leftToRight};
    trip.Size = scale * kinds[kind].Size;
    // Far enough out for the whole picture to be past the lane's edge at both ends: HalfWidth 540
    // and Size 192 give 636, plus WallMargin.
    const float reach = band.HalfWidth + trip.Size / 2.0f + WallMargin;
    trip.FromX = leftToRight ? band.CenterX - reach : band.CenterX + reach;
    trip.ToX = leftToRight ? band.CenterX + reach : band.CenterX - reach;
    trip.Y = band.MinY + (band.MaxY - band.MinY) * r1;
    // A nearer lane is larger, and swims faster in proportion.
    const float speed = std::max(1.0f, scale * (minSpeed + (maxSpeed - minSpeed) * r2));
    // The speed is at least 1, so this never divides by zero; a way of 1300 at speed 100 takes 13
    // seconds.
    trip.Duration = std::abs(trip.ToX - trip.FromX) / speed;
    trip.BobPhase = r3;
    return trip;
}

Vec2 ArenaSilhouetteTrip::Position(float elapsed) const
{
    // Held at the end once the time is over; a trip without a duration is at its end from the
    // start.
    const float p = Duration > 0.0f ? std::clamp(elapsed / Duration, 0.0f, 1.0f) : 1.0f;
    const float x = FromX + (ToX - FromX) * p;
    const float y = Y + BobAmplitude * std::sin(2.0f * std::numbers::pi_v<float> * (BobCycles * p + BobPhase));
    return {x, y};
}

Vec2 ArenaSilhouetteSwim::Position(const ArenaSilhouetteTrip& trip, float elapsed, float floatAmplitude,
                                   float floatPeriod)
{
    Vec2 point = trip.Position(elapsed);
    // A second wave, paced by time and not by the share of the trip done; a period of 0 or less
    // turns it off.
    if (floatPeriod > 0.0f)
        point.y +=
            floatAmplitude * std::sin(2.0f * std::numbers::pi_v<float> * (elapsed / floatPeriod + trip.BobPhase));
    return point;
}

ArenaLobbySilhouettes::ArenaLobbySilhouettes(std::vector<Ref<Image>> slots, std::vector<ArenaSilhouetteKind> kinds,
                                             std::vector<ArenaSwimLane> lanes)
    : _slots(std::move(slots)), _kinds(std::move(kinds)), _lanes(std::move(lanes))
{
}

void ArenaLobbySilhouettes::OnEnable()
{
    // Seeded once from the clock and kept over later enables; the mask keeps the seed within a
    // non-negative int.
    if (!_rng)
        _rng.emplace(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    // These three lists run parallel to _slots and OnUpdate indexes them by slot, so they must be
    // sized before the first update.
    _trips.assign(_slots.size(), {});
    _elapsed.assign(_slots.size(), 0.0f);
    _active.assign(_slots.size(), false);
    HideAll();
    // The first spawn is tried after 0.5 to 2 seconds: a draw of 0.5 gives 1.25.
    _untilSpawn = 0.5f + 1.5f * std::clamp(Uniform(*_rng), 0.0f, 1.0f);
}

void ArenaLobbySilhouettes::OnDisable()
{
    HideAll();
    _active.assign(_active.size(), false);
}

void ArenaLobbySilhouettes::HideAll()
{
    for (const Ref<Image>& slot : _slots)
    {
        if (slot)
            slot->Object().SetActive(false);
    }
}

void ArenaLobbySilhouettes::OnUpdate()
{
    if (_slots.empty() || _kinds.empty() || _lanes.empty())
        return;
    const float delta = Time::Delta();
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        if (!_active[i])
            continue;
        _elapsed[i] += delta;
        if (_trips[i].IsFinished(_elapsed[i]))
        {
            _active[i] = false;
            if (_slots[i])
                _slots[i]->Object().SetActive(false);
            continue;
        }
        Pose(i);
    }
    _untilSpawn -= delta;
    if (_untilSpawn > 0.0f)
        return;
    // Drawn again whether or not the spawn succeeds, so a failed one waits a whole interval; a
    // long frame brings one try, not several.
    _untilSpawn = _spawnInterval.x + (_spawnInterval.y - _spawnInterval.x) * Uniform(*_rng);
    TrySpawn();
}

void ArenaLobbySilhouettes::TrySpawn()
{
    const auto free = std::find(_active.begin(), _active.end(), false);
    if (free == _active.end())
        return;
    const auto slot = static_cast<std::size_t>(free - _active.begin());
    if (!_slots[slot])
        return;
    for (int attempt = 0; attempt < LanePickAttempts; ++attempt)
    {
        const ArenaSilhouetteTrip trip =
            ArenaSilhouetteTrip::Plan(*_rng, _kinds, _lanes, _lastKind, _speed.x, _speed.y);
        bool laneBusy = false;
        // A lane takes one swimmer at a time, so with Build's three lanes at most three of its
        // four slots are in use.
        for (std::size_t i = 0; i < _slots.size(); ++i)
            laneBusy = laneBusy || (_active[i] && _trips[i].Lane == trip.Lane);
        if (laneBusy)
            continue;
        // A kind without its picture would swim as a blank square: it waits for the next spawn instead.
        if (!_kinds[trip.Kind].Sprite)
            return;
        Image& image = *_slots[slot];
        image.SetSprite(_kinds[trip.Kind].Sprite);
        image.SetColor(_tint);
        image.GetRect().SetSizeDelta({trip.Size, trip.Size});
        image.Object().SetLocalScale({trip.Flip(_kinds[trip.Kind].FacesRight) ? -1.0f : 1.0f, 1.0f});
        _trips[slot] = trip;
        _elapsed[slot] = 0.0f;
        _active[slot] = true;
        _lastKind = trip.Kind;
        // Posed before it is shown, so that it does not appear for a moment where the slot's last
        // trip ended.
        Pose(slot);
        image.Object().SetActive(true);
        return;
    }
}

void ArenaLobbySilhouettes::Pose(std::size_t slot)
{
    if (_slots[slot])
        _slots[slot]->GetRect().SetAnchoredPosition(
            ArenaSilhouetteSwim::Position(_trips[slot], _elapsed[slot], _floatAmplitude, _floatPeriod));
}

void ArenaLobbyBackground::Build(UiRect& page)
{
    UiRect& arena = Kit::Fill(page, "ArenaScenery");
    arena.Add<Image>("store/backdrop/night");
    UiRect& sea = Kit::Fill(arena, "Silhouettes");
    std::vector<Ref<Image>> slots;
    for (int i = 0; i < 4; ++i)
        slots.emplace_back(Kit::Picture(sea, "Silhouette" + std::to_string(i + 1), {}, {{}, {120, 120}}));
    const std::vector<ArenaSilhouetteKind> kinds{{Sprites::Find("lobby/fish_school"), false, 240.0f},
                                                 {Sprites::Find("lobby/jellyfish"), false, 170.0f}};
    const std::vector<ArenaSwimLane> lanes{
        {0, 540, 420, 520, 0.8f}, {0, 540, 40, 160, 1.0f}, {0, 540, -420, -300, 1.2f}};
    sea.Add<ArenaLobbySilhouettes>(std::move(slots), kinds, lanes);
    auto& background = page.Add<ArenaLobbyBackground>();
    background._arena = arena;
    background._page = page;
    background.Refresh();
}

void ArenaLobbyBackground::RefreshActive()
{
    if (const Ref<ArenaLobbyBackground> background = EngineState<ActiveBackground>().background)
        background->Refresh();
}

void ArenaLobbyBackground::OnEnable()
{
    EngineState<ActiveBackground>().background = this;
    Refresh();
}

void ArenaLobbyBackground::OnDisable()
{
    // Left alone when another background has entered itself since.
    if (EngineState<ActiveBackground>().background.Get() == this)
        EngineState<ActiveBackground>().background = nullptr;
}

void ArenaLobbyBackground::Refresh()
{
    // Stays false when the reading throws, so the lobby falls back to its beach.
    bool arena = false;
    try
    {
        arena = ArenaPresenter::ShowsArenaBackground(ArenaRuntime::Service().Snapshot());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[ArenaLobbyBackground] snapshot failed: {0}", error);
    }
    if (_arena && _arena->Object().IsActiveSelf() != arena)
        _arena->Object().SetActive(arena);
    if (!_page)
        return;
    for (const char* name : HiddenWhileArena)
    {
        // A piece is shown just when the Arena is not, so one whose state equals arena is in the
        // wrong state and is switched; the others are left untouched.
        if (const Ref<SceneObject> piece = _page->Object().TryFind(name); piece && piece->IsActiveSelf() == arena)
            piece->SetActive(!arena);
    }
}
} // namespace Pourwell::Arena

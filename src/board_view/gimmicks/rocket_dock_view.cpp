/*
 * Shows a rocket dock by following its model: Bind builds the track, the halves and the energy
 * line, then listens for advances and docking. Each advance moves the back half along the route
 * and shortens the line. Docking swaps both halves for one whole sprite, bolts it, launches it and
 * destroys this object. The entrance and step tweens move the same back half, so an advance
 * completes both before it starts its own.
 */
#include "board_view/gimmicks/rocket_dock_view.h"

#include "app/settings/audio_library.h"
#include "base/format.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "board_view/gimmicks/rocket_route.h"
#include "engine/animation/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/world_line.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
namespace
{
// Only the first value is written out, so the others count up from it, to 15 for the bolts. A new
// entry in between shifts those after it.
enum Order
{
    EnergySortingOrder = 10,
    RouteSortingOrder,
    SmokeSortingOrder,
    FrontSortingOrder,
    BackSortingOrder,
    BoltSortingOrder
};

constexpr float EnergyWidth = 0.5f;
constexpr float StepSeconds = 0.25f;
constexpr float DockSeconds = 0.15f;
constexpr float DockPunch = 0.15f;
constexpr float LaunchSeconds = 0.8f;
constexpr float LaunchDistance = 14.0f;
constexpr float LaunchScale = 1.3f;
constexpr float EntrancePopSeconds = 0.14f;
constexpr float EntranceRetreatStepSeconds = 0.05f;
constexpr float EntranceRetreatMaxSeconds = 0.3f;
constexpr float EntranceTileFadeSeconds = 0.06f;
constexpr float BoltPopSeconds = 0.08f;
constexpr float BoltIntervalSeconds = 0.06f;
constexpr float SmokeRearOffset = 0.5f;
constexpr float SmokeLingerSeconds = 1.0f;

/// In the drawing of the whole rocket, from its upper left corner.
constexpr std::array<Vec2, 5> BoltPixelCenters = {
    {{126.5f, 19.5f}, {126.5f, 40.5f}, {126.5f, 64.5f}, {126.5f, 87.5f}, {126.5f, 109.5f}}};

ParticleEmitter& CreateLaunchSmoke(SceneObject& flyer)
{
    SceneObject& smoke = flyer.CreateChild("RocketDockLaunchSmoke");
    // The flyer is turned so that its own x axis points along the flight, which puts negative x at
    // the tail. The emitter's direction of 180 degrees follows from the same rule.
    smoke.SetLocalPosition({-SmokeRearOffset, 0.0f});
    const ParticleSettings settings{
        .sprites = {Sprites::Find("common/puff")},
        .loop = true,
        .playOnEnable = false,
        .worldSpace = true,
        .rate = 90.0f,
        .direction = 180.0f,
        .spread = 50.0f,
        .lifetime = {0.45f, 0.8f},
        .speed = {2.5f, 5.0f},
        .size = {0.5f, 0.9f},
        .rotation = {0.0f, 360.0f},
        .drag = 2.5f,
        .sizeOverLife = {{0.0f, 0.6f}, {0.4f, 1.0f}, {1.0f, 0.0f}},
        .colorOverLife = {{0.1f, Color::Hex(0xffe066)}, {0.3f, Color::Hex(0xff9a4d)}, {0.5f, Color::White()}}};
    return smoke.Add<ParticleEmitter>(settings, Sorting::In(BoardLayers::Box, SmokeSortingOrder));
}

// The smoke is a child of the flyer and would vanish with it, so it moves to the given parent
// first, keeping its place in the world. It lingers for 1 second, longer than the 0.8 seconds a
// puff can live.
void LeaveSmokeBehind(ParticleEmitter& smoke, const Ref<SceneObject>& parent)
{
    SceneObject& object = smoke.Object();
    object.SetParent(parent, Keep::World);
    smoke.Stop();
    Tween::DelayedCall(object, SmokeLingerSeconds, [&object] { object.Destroy(); });
}
} // namespace

void RocketDockView::Bind(std::shared_ptr<Core::RocketDockModel> model)
{
    _model = std::move(model);
    BuildRoute();
    _front =
        GimmickParts::Add(Object(), "Front", "Rocket_Front", FrontSortingOrder, _model->FrontCell().ToVec2()).Object();
    _front->SetLocalRotation(RocketRoute::FacingAt(_model->Route(), CountOf(_model->Route()) - 1));
    _back = GimmickParts::Add(Object(), "Back", "Rocket_Back", BackSortingOrder).Object();

    _energy = Object().CreateChild("Energy").Add<WorldLine>();
    _energy->SetSorting(BoardLayers::Box, EnergySortingOrder);
    _energy->SetMaterial(Material::Load("Shaders/RocketDockRoute"));
    _energy->SetTexture(Texture::White(), EnergyWidth);
    _energy->SetWidth(EnergyWidth);

    // Needs the route, the back half and the energy line, so it comes after all of them are built.
    PlaceBack(_model->BackIndex());
    ApplyBlockers();
    _model->Advanced.Add(this, &RocketDockView::OnAdvanced);
    _model->Docked.Add(this, &RocketDockView::OnDocked);
    SetActive(!_model->IsDocked());
}

void RocketDockView::BuildRoute()
{
    const std::vector<Core::CellPos>& route = _model->Route();
    // Sized to the whole route so that tile and route indices agree. For 5 cells, entries 1 to 3
    // get a tile, and 0 and 4 stay null and must be checked before use.
    _routeTiles.resize(route.size());
    for (int index = 1; index + 1 < CountOf(route); ++index)
    {
        const RocketRoute::Tile tile = RocketRoute::TileAt(route, index);
        _routeTiles[index] = GimmickParts::Add(Object(), Format("Route_{0}", index),
                                               tile.isStraight ? "RocketRoute_Straight" : "RocketRoute_Corner",
                                               RouteSortingOrder, route[index].ToVec2());
        _routeTiles[index]->Object().SetLocalRotation(tile.angle);
    }
    for (const Core::CellPos cell : route)
        _blockers.emplace_back(Object().Add<BoxCollider>(Vec2{1.0f, 1.0f}, cell.ToVec2()));
}

// Cells the back half has left stop blocking. With the back at index 2 of 5, the colliders 2, 3
// and 4 stay on; once docked, none do.
void RocketDockView::ApplyBlockers()
{
    for (int index = 0; index < CountOf(_blockers); ++index)
        _blockers[index]->SetEnabled(!_model->IsDocked() && index >= _model->BackIndex());
}

void RocketDockView::PlaceBack(int index)
{
    _back->SetLocalPosition(_model->Route()[index].ToVec2());
    _back->SetLocalRotation(RocketRoute::FacingAt(_model->Route(), index));
    RebuildEnergy(index);
}

void RocketDockView::RebuildEnergy(int index, bool withTail)
{
    std::vector<Vec2> points = RocketRoute::CenterLine(_model->Route(), index);
    // While the back half is between cells, its position becomes an extra first point, so the line
    // stays attached to it. The check avoids a doubled point when it stands exactly on the cell.
    if (withTail && _back->LocalPosition() != points.front())
        points.insert(points.begin(), _back->LocalPosition());
    // From the front, so that the pattern stays put while the line shortens.
    std::ranges::reverse(points);
    _energy->SetPoints(std::move(points));
}

Tween RocketDockView::MoveBack(int index, int lineIndex, float seconds)
{
    // Position and angle are read inside the deferred function, not when the tween is built. The
    // entrance queues several of these moves at once, and each has to start where the one before
    // it ended.
    return Tween::Deferred(*this, seconds, [this, index, lineIndex]() -> Tween::Applier {
        const Vec2 from = _back->LocalPosition();
        const float angle = _back->LocalRotation();
        const float turn = DeltaAngle(angle, RocketRoute::FacingAt(_model->Route(), index));
        return [=, this](float progress) {
            _back->SetLocalPosition(Lerp(from, _model->Route()[index].ToVec2(), progress));
            _back->SetLocalRotation(angle + turn * progress);
            RebuildEnergy(lineIndex, true);
        };
    });
}

void RocketDockView::PlayEntrance(float delay)
{
    if (_model->IsDocked())
        return;
    // Completing an earlier entrance places the back half at home, so this has to happen before it
    // is put at the start.
    _entrance.Complete();
    const int home = _model->BackIndex();
    // The cell next to the front half, where the two halves look joined.
    const int start = CountOf(_model->Route()) - 2;
    PlaceBack(start);
    _front->SetLocalScale(0.0f);
    _back->SetLocalScale(0.0f);
    _energy->SetEnabled(false);

    const Sequence entrance(*this);
    entrance.AppendInterval(std::max(delay, 0.0f))
        .Append(Tween::Scale(*_front, 1.0f, EntrancePopSeconds).Ease(Ease::OutBack))
        .Join(Tween::Scale(*_back, 1.0f, EntrancePopSeconds).Ease(Ease::OutBack))
        .AppendCallback([this] { _energy->SetEnabled(true); });
    // Each step takes 0.05 seconds until the whole retreat would exceed 0.3. Four steps take 0.2
    // seconds, while ten are shortened to 0.03 each.
    const float seconds =
        std::min(EntranceRetreatMaxSeconds / static_cast<float>(start - home), EntranceRetreatStepSeconds);
    float at = entrance.Duration();
    for (int index = start; index > home; --index, at += seconds)
    {
        _routeTiles[index]->SetAlpha(0.0f);
        // The back half goes to index - 1 while the line starts at the cell it leaves, with the
        // tail covering the gap. The tile of that cell begins to appear halfway through the step,
        // as the half moves off it.
        entrance.Insert(at, MoveBack(index - 1, index, seconds).Ease(Ease::Linear))
            .Insert(at + seconds / 2.0f, WorldTween::Fade(*_routeTiles[index], 1.0f, EntranceTileFadeSeconds));
    }
    // The last move ended with a line that starts one cell ahead plus a tail, so the resting line
    // is rebuilt from home.
    _entrance = entrance.OnComplete([this, home] { PlaceBack(home); });
}

void RocketDockView::OnAdvanced()
{
    // Blocking follows the model at once and doesn't wait for the animation.
    ApplyBlockers();
    GimmickParts::PlayOncePerFrame(AudioLibrarySounds::RocketDockStep);
    _entrance.Complete();
    _step.Complete();
    const int index = _model->BackIndex();
    _step = MoveBack(index, index, StepSeconds).Ease(Ease::InOutSine).OnComplete([this, index] {
        // The tile is used without a check, so a step has to end on an inner cell of the route.
        _routeTiles[index]->SetActive(false);
        PlaceBack(index);
    });
}

void RocketDockView::OnDocked()
{
    ApplyBlockers();
    // With the back at (3, 2) and the front at (4, 2), the direction is (1, 0) and the middle
    // (3.5, 2). The flight then ends at x = 17.5.
    const Vec2 direction = (_model->FrontCell() - _model->BackCell()).ToVec2();
    const Vec2 middle = _model->BackCell().ToVec2() + direction / 2.0f;
    WorldSprite& whole = GimmickParts::Add(Object(), "Whole", "Rocket_Whole_NoBolt", BackSortingOrder, middle);
    SceneObject& flyer = whole.Object();
    flyer.SetLocalRotation(AngleOf(direction));
    flyer.SetActive(false);
    ParticleEmitter& smoke = CreateLaunchSmoke(flyer);

    const Sequence launch(*this);
    // If a step is still under way, its full duration is waited out so that the back half arrives
    // before the swap. The fades below are inserted at 0 and run during this wait.
    launch.AppendInterval(_step ? StepSeconds : DockSeconds)
        .Insert(0.0f, WorldTween::Fade(*_energy, 0.0f, DockSeconds));
    for (const Ref<WorldSprite>& tile : _routeTiles)
    {
        if (tile)
            launch.Insert(0.0f, WorldTween::Fade(*tile, 0.0f, DockSeconds));
    }
    // Showing the whole rocket and hiding the halves in one callback leaves no frame with both or
    // neither.
    launch.AppendCallback([this, &flyer] {
        flyer.SetActive(true);
        _front->SetActive(false);
        _back->SetActive(false);
    });
    AppendBolts(launch, whole);
    launch.Append(Tween::PunchScale(flyer, {DockPunch, DockPunch}, DockSeconds, 1, 0.0f))
        .AppendCallback([&flyer, &smoke] {
            GimmickParts::PlayOncePerFrame(AudioLibrarySounds::RocketDockLaunch);
            // It flies over the frames, not under them.
            flyer.Add<SortingGroup>().SetSortingLayer(BoardLayers::OverBox);
            smoke.Play();
        })
        .Append(Tween::LocalMove(flyer, middle + direction * LaunchDistance, LaunchSeconds).Ease(Ease::InCubic))
        .Join(Tween::Scale(flyer, LaunchScale, LaunchSeconds).Ease(Ease::InCubic))
        .OnComplete([this, &smoke] {
            // The smoke has to be detached before the dock is destroyed, along with its children.
            LeaveSmokeBehind(smoke, Object().Parent());
            Object().Destroy();
        });
}

void RocketDockView::AppendBolts(const Sequence& launch, WorldSprite& whole)
{
    launch.AppendCallback([] { GimmickParts::PlayOncePerFrame(AudioLibrarySounds::RocketDockBolt); });
    const Sprite& drawing = *whole.GetSprite();
    for (int index = 0; index < CountOf(BoltPixelCenters); ++index)
    {
        // Pixels count down from the upper left corner, while local positions count up from the
        // middle. In a drawing of, say, 256 by 128 at 100 pixels per unit, (126.5, 19.5) becomes
        // (-0.015, 0.445).
        const Vec2 place = (BoltPixelCenters[index] - drawing.size / 2.0f) * Vec2{1.0f, -1.0f} / drawing.pixelsPerUnit;
        SceneObject& bolt =
            GimmickParts::Add(whole.Object(), Format("Bolt_{0}", index), "Rocket_Bolt", BoltSortingOrder, place)
                .Object();
        bolt.SetLocalScale(0.0f);
        // The first bolt follows at once, and the others wait 0.06 seconds after the one before.
        launch.AppendInterval(index > 0 ? BoltIntervalSeconds : 0.0f)
            .Append(Tween::Scale(bolt, 1.0f, BoltPopSeconds).Ease(Ease::OutBack));
    }
}
} // namespace Pourwell::View

/*
 * Creates the views of glass, garages, barricades, rocket docks, floor pipes, generators and
 * lifts, and reacts when some of them release containers. Those containers already have views,
 * hidden while sealed, so a release goes through Reveal, which shows the view, puts it in place
 * and reapplies the colour path rules. Lifts and generators then animate the block on top of that.
 * A generator's block is held off its cells from OnGeneratorEmerged until
 * OnGeneratorEmergeCompleted, so the two events belong together.
 */
#include "game_scene/board_build/gimmick_views.h"

#include "board_view/containers/container_view.h"
#include "board_view/frames/frame_glass_view.h"
#include "board_view/frames/frame_view.h"
#include "board_view/frames/frame_view_registry.h"
#include "board_view/gimmicks/barricade_view.h"
#include "board_view/gimmicks/floor_pipe_view.h"
#include "board_view/gimmicks/garage_view.h"
#include "board_view/gimmicks/generator_view.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "board_view/gimmicks/lift_view.h"
#include "board_view/gimmicks/rocket_dock_view.h"
#include "engine/physics/physics.h"
#include "game_scene/board_build/color_path_rules.h"

namespace Pourwell::Game
{
namespace
{
/// Over the frames' rims, glass and numbers.
constexpr int GarageOverFramesOrder = 38;
// Shrinks the tested area a little, so that a body resting flush against its border does not count
// as inside.
constexpr float SpawnAreaInset = 0.01f;
constexpr float LiftRiseStartScale = 0.5f;
constexpr float EmergeDelaySeconds = 0.12f;
constexpr float EmergeTinyScale = 0.2f;
constexpr float EmergeLandScale = 0.3f;
// With the delay and the growth, the whole emergence lasts 0.12 + 0.24 + 0.19 = 0.55 seconds.
constexpr float EmergePopSeconds = 0.24f;
constexpr float EmergeGrowSeconds = 0.19f;

template <typename ViewType, typename Model>
ViewType& AddView(SceneObject& root, const char* namePrefix, const std::shared_ptr<Model>& model)
{
    ViewType& view = root.CreateChild(namePrefix + model->Id()).template Add<ViewType>();
    view.Bind(model);
    return view;
}

// One shared cell is enough, even if the rest of the garage lies outside the frames.
bool CoversFrame(const Core::GameSession& session, const Core::GarageModel& garage)
{
    const Core::FrameBoundarySet& frames = session.FrameBoundariesSet().value();
    return std::ranges::any_of(garage.Cells(), [&](Core::CellPos cell) { return frames.IsFrameCell(cell.x, cell.y); });
}
} // namespace

// Tests one rectangle around all the cells, so for an L shape a body in the empty corner also
// blocks. Only dynamic bodies count; other colliders in the area are ignored. No cells means
// nothing can be in the way.
bool GimmickViews::IsSpawnAreaClearOfDrag(std::span<const Core::CellPos> cells)
{
    if (cells.empty())
        return true;
    const Rect area = View::GimmickParts::AreaOf(cells).Expanded(-SpawnAreaInset);
    return std::ranges::none_of(Physics::OverlapBox(area.Center(), area.Size()), [](const Ref<BoxCollider>& collider) {
        return collider->GetBody().Type() == BodyType::Dynamic;
    });
}

void GimmickViews::BuildGimmicks()
{
    Core::GameSession& session = _board.Session;
    BuildGlass();
    BuildGarages();
    SceneObject& barricades = _board.AddActorRoot("Barricades");
    for (const auto& barricade : session.Barricades().Barricades())
        AddView<View::BarricadeView>(barricades, "Barricade_", barricade);
    SceneObject& docks = Object().CreateChild("RocketDocks");
    for (const auto& rocket : session.RocketDocks().Rockets())
        AddView<View::RocketDockView>(docks, "RocketDock_", rocket);
    BuildFloorPipes();
    // The check is static, so the session can keep it without holding on to this object.
    session.SpawnAreaClear = IsSpawnAreaClearOfDrag;
    BuildGenerators();
    BuildLifts();
}

void GimmickViews::BuildGlass()
{
    // The index pairs a frame view with its boundary map, so it relies on BuildFrames having
    // appended the views in the order of the maps.
    for (std::size_t index = 0; index < _board.Frames.size(); ++index)
    {
        const std::string& artId = _board.Frames[index]->ArtId();
        const auto gimmicks = _board.Session.GetFrameGimmicks(artId);
        if (!gimmicks || !gimmicks->HasGlass())
            continue;
        Object()
            .CreateChild("FrameGlass_" + artId)
            .Add<View::FrameGlassView>()
            .Bind(*gimmicks, _board.Session.FrameBoundariesSet().value().Maps().at(index),
                  View::FrameGlassConfigSO::Load());
    }
}

void GimmickViews::BuildGarages()
{
    SceneObject& root = _board.AddActorRoot("Garages");
    for (const auto& garage : _board.Session.Garages().Garages())
    {
        View::GarageView& view = AddView<View::GarageView>(root, "Garage_", garage);
        // A garage that covers part of a frame would otherwise be hidden by it.
        if (CoversFrame(_board.Session, *garage))
            view.Object().Get<SortingGroup>()->SetSorting(View::BoardLayers::OverBoard, GarageOverFramesOrder);
        _garageViews[garage->Id()] = view;
    }
    _board.Session.GarageOpened.Add(this, &GimmickViews::OnGarageOpened);
}

void GimmickViews::BuildFloorPipes()
{
    SceneObject& root = _board.AddActorRoot("FloorPipes");
    // Completes the registry begun in BuildPipes, which leaves floor pipes out. It has to happen
    // before the pellets are bound.
    for (const auto& pipe : _board.Session.FloorPipes().Pipes())
        _board.FrameViews->AddPipe(pipe->Id(), AddView<View::FloorPipeView>(root, "FloorPipe_", pipe));
}

void GimmickViews::BuildGenerators()
{
    SceneObject& root = _board.AddActorRoot("Generators");
    for (const auto& generator : _board.Session.Generators().Generators())
    {
        // A depleted generator gets neither a view nor subscriptions.
        if (generator->IsDepleted())
            continue;
        const Ref<View::GeneratorView> view = AddView<View::GeneratorView>(root, "Generator_", generator);
        // The handler keeps its own reference to the view, so OnGeneratorEmerged can check whether
        // the generator is still there.
        generator->Emerged.Add(this, [this, view](Core::ContainerModel& block) { OnGeneratorEmerged(view, block); });
        generator->EmergeCompleted.Add(this, &GimmickViews::OnGeneratorEmergeCompleted);
    }
}

void GimmickViews::BuildLifts()
{
    SceneObject& root = _board.AddActorRoot("Lifts");
    for (const auto& lift : _board.Session.Lifts().Lifts())
    {
        AddView<View::LiftView>(root, "Lift_", lift);
        // Holds a plain pointer because the event belongs to the lift itself; a shared pointer
        // stored there would keep the lift alive for good.
        lift->Risen.Add(this, [this, risen = lift.get()] { OnLiftRisen(*risen); });
    }
}

Ref<View::ContainerView> GimmickViews::Reveal(int containerId)
{
    const Ref<View::ContainerView> view = _board.ViewOf(containerId);
    if (view)
    {
        view->SetActive(true);
        // Brings the view to its model's place before a caller reads its position or animates it;
        // OnGeneratorEmerged takes its end point from here.
        view->SyncTransform();
        Object().Get<ColorPathRules>()->Reapply(*view);
    }
    return view;
}

void GimmickViews::OnGarageOpened(const Core::GarageModel& garage)
{
    // Taking the entry out of the map means a garage plays its opening only once. The containers
    // are revealed even when no garage view is found.
    if (const auto closed = _garageViews.extract(garage.Id()))
        closed.mapped()->PlayOpen();
    for (const int containerId : garage.ContainerIds())
        Reveal(containerId);
}

void GimmickViews::OnLiftRisen(const Core::LiftModel& lift)
{
    for (const auto& container : lift.Contents())
    {
        const Ref<View::ContainerView> view = Reveal(container->Id());
        if (!view)
            continue;
        SceneObject& block = view->Object();
        // Older tweens on the block would compete with this one for its scale.
        Tween::KillAll(block);
        // Invisible through the delay; the tween then starts from half size, not from zero.
        block.SetLocalScale(0.0f);
        Tween::Value(block, LiftRiseStartScale, 1.0f, View::LiftView::BlockRiseSeconds,
                     [&block](float scale) { block.SetLocalScale(scale); })
            .Ease(Ease::OutCubic)
            .Delay(View::LiftView::BlockRiseDelaySeconds);
    }
}

void GimmickViews::OnGeneratorEmerged(const Ref<View::GeneratorView>& generator, const Core::ContainerModel& block)
{
    const Ref<View::ContainerView> view = Reveal(block.Id());
    if (!view)
        return;
    SceneObject& object = view->Object();
    // Read after Reveal has placed the block and before it is moved to the mouth, or the tween
    // would end where it starts.
    const Vec2 end = object.Position();
    Tween::KillAll(object);
    // Or the view would put itself back on its cells in every frame.
    view->SetPortalTransit(true);
    // Without a generator view the block starts at its end point, so it grows in place.
    object.SetPosition(generator ? generator->MouthPosition() : end);
    object.SetLocalScale(0.0f);
    // After the delay the block appears at 0.2 of its size, reaches 0.3 while it moves to its
    // cells, and grows to full size once it is there.
    Sequence(object)
        .AppendInterval(EmergeDelaySeconds)
        .AppendCallback([&object] { object.SetLocalScale(EmergeTinyScale); })
        .Append(Tween::Move(object, end, EmergePopSeconds).Ease(Ease::OutBack))
        .Join(Tween::Scale(object, EmergeLandScale, EmergePopSeconds))
        .Append(Tween::Scale(object, 1.0f, EmergeGrowSeconds).Ease(Ease::OutBack));
}

// Settles the block whatever stage the animation has reached: if this comes after 0.3 seconds, the
// block jumps to full size on its cells. Portal transit must end before the view can follow its
// cells again.
void GimmickViews::OnGeneratorEmergeCompleted(const Core::ContainerModel& block)
{
    const Ref<View::ContainerView> view = _board.ViewOf(block.Id());
    if (!view)
        return;
    Tween::KillAll(view->Object());
    view->Object().SetLocalScale(1.0f);
    view->SetPortalTransit(false);
    view->SyncTransform();
}
} // namespace Pourwell::Game

/*
 * Shows a generator's next container in a window, with a count, a light, and tiles on the cells
 * the container will take. Bind builds the pieces and calls Refresh, which then runs in every late
 * update until the model is depleted; it sets the light and the preview's visibility each time,
 * but redraws the rest only when the next container has changed. The preview hangs on the parent,
 * so OnDestroy has to remove it. OnEmerged plays a swell, and OnDepleted leaves flying pieces on
 * the parent and destroys the view.
 */
#include "board_view/gimmicks/generator_view.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/containers/container_art.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/world_tween.h"
#include "engine/text/world_text.h"

namespace Pourwell::View
{
namespace
{
using Core::GeneratorOrientation;

enum Order
{
    PreviewSortingOrder = 6,
    GroupSortingOrder = 11,
    BodySortingOrder,
    IconSortingOrder,
    BadgeSortingOrder,
    CountSortingOrder
};

/// Where the body's drawing has its window, and how large it is across and along the body.
struct Window
{
    float offset;
    float across;
    float along;
};

// Entries run from size 1 up and are read at size - 1. If MaxSize grows, an entry left out here
// would be all zeros, and IconBox would return an empty box for it.
constexpr std::array<Window, Core::GeneratorSpec::MaxSize> Windows = {
    {{0.0f, 0.82f, 0.688f}, {0.152f, 0.797f, 1.195f}, {0.195f, 0.773f, 1.938f}}};

constexpr float BadgeCells = 0.5f;
constexpr float CountCells = 0.35f;
constexpr float IconWindowFill = 0.9f;
constexpr float LightOffset = 0.4f;
constexpr float BlockerClearance = 0.02f;
constexpr float SwellScale = 1.12f;
constexpr float SwellSeconds = 0.12f;
constexpr float ShrinkSeconds = 0.2f;
constexpr int BurstPieces = 6;
constexpr float BurstDistance = 0.9f;
constexpr float BreakSeconds = 0.45f;

// A size outside the table uses the nearest drawing, which keeps the lookups at size - 1 in range:
// 0 becomes 1.
int DrawnSize(int size)
{
    return Clamp(size, 1, Core::GeneratorSpec::MaxSize);
}
} // namespace

std::string GeneratorView::BodySpriteKey(GeneratorOrientation orientation, int size)
{
    return Format("Generator_{0}0{1}", orientation, DrawnSize(size));
}

Vec2 GeneratorView::WindowCenter(GeneratorOrientation orientation, int size)
{
    const float offset = Windows[DrawnSize(size) - 1].offset;
    // The offset points right on a horizontal body and down on a vertical one: size 2 gives
    // {0.152, 0} or {0, -0.152}.
    return orientation == GeneratorOrientation::Horizontal ? Vec2{offset, 0.0f} : Vec2{0.0f, -offset};
}

Vec2 GeneratorView::IconBox(GeneratorOrientation orientation, int size)
{
    const Window& window = Windows[DrawnSize(size) - 1];
    const bool horizontal = orientation == GeneratorOrientation::Horizontal;
    // Along is x on a horizontal body and y on a vertical one. Size 2 lying flat gives {1.195,
    // 0.797} * 0.9, about {1.08, 0.72}.
    return (horizontal ? Vec2{window.along, window.across} : Vec2{window.across, window.along}) * IconWindowFill;
}

Vec2 GeneratorView::ExitNormal(Core::GeneratorFacing facing)
{
    // The order must match the values of GeneratorFacing, which serve as the index. A value past
    // the table makes at() throw.
    constexpr std::array<Vec2, 4> UpDownLeftRight = {{{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}}};
    return UpDownLeftRight.at(static_cast<std::size_t>(facing));
}

void GeneratorView::Bind(std::shared_ptr<Core::GeneratorModel> model)
{
    _model = std::move(model);
    const Rect area = GimmickParts::AreaOf(_model->Cells());
    Object().SetPosition(area.Center());
    Object().Add<SortingGroup>().SetSorting(BoardLayers::Box, GroupSortingOrder);
    BuildPieces(area.Size());
    _preview = Object().Parent()->CreateChild("NextPreview");
    // The blocker ends 0.02 cells inside the body on each side, so it does not touch a collider
    // that starts at the next cell's edge.
    _blocker = Object().Add<BoxCollider>(area.Expanded(-BlockerClearance).Size());

    _model->Emerged.Add(this, &GeneratorView::OnEmerged);
    _model->Depleted.Add(this, &GeneratorView::OnDepleted);
    // Comes last, because it uses the light, the icon, the count and the preview without checking
    // them.
    Refresh();
}

void GeneratorView::BuildPieces(Vec2 size)
{
    const Core::GeneratorSpec& spec = _model->Spec();
    _visual = Object().CreateChild("Visual");
    GimmickParts::Stretch(
        GimmickParts::Add(*_visual, "Body", BodySpriteKey(spec.Orientation, spec.Size), BodySortingOrder), size);
    _icon = WorldSprite::Create(*_visual, "NextIcon", {}, Sorting::In(BoardLayers::Box, IconSortingOrder),
                                WindowCenter(spec.Orientation, spec.Size));

    // Lines the badge's box up with the body's top right corner: a body of 2 by 1 cells gives
    // {0.75, 0.25}.
    const Vec2 corner = (size - Vec2{BadgeCells, BadgeCells}) / 2.0f;
    WorldSprite& badge = GimmickParts::Add(*_visual, "NumberBadge", "Generator_Number", BadgeSortingOrder, corner);
    _count = GimmickParts::AddCount(badge.Object(), Sorting::In(BoardLayers::Box, CountSortingOrder),
                                    {CountCells, BadgeCells}, CountCells, TextStyle::Named("Black"));

    const Vec2 exit = ExitNormal(spec.Facing);
    _light = GimmickParts::Add(*_visual, "Light", "Generator_On", BadgeSortingOrder, exit * LightOffset);
    _light->Object().SetLocalRotation(AngleOf(-exit.Perpendicular()));
}

// Half a cell from the body's centre towards the exit: a centre at {4, 2} with an upward exit
// gives {4, 2.5}.
Vec2 GeneratorView::MouthPosition() const
{
    return Object().Position() + ExitNormal(_model->Facing()) * 0.5f;
}

void GeneratorView::OnLateUpdate()
{
    // Polled, because a resting container may be picked up in the mouth, which leaves it blocked all along.
    if (_model && !_model->IsDepleted())
        Refresh();
}

void GeneratorView::OnDestroy()
{
    if (_preview)
        _preview->Destroy();
}

void GeneratorView::Refresh()
{
    const std::shared_ptr<Core::ContainerModel> next = _model->Next();
    _light->SetSprite(GimmickParts::Find(_model->IsBlocked() ? "Generator_Off" : "Generator_On"));
    _preview->SetActive(next && _model->IsWaitingForDrag());
    // The exchange stores the new container even when this returns. The count's text is checked as
    // well because _shownNext starts as null: a model with no next container would otherwise look
    // already shown, and its number would stay blank.
    if (std::exchange(_shownNext, next) == next && !_count->Text().empty())
        return;

    _count->SetText(ToString(_model->Remaining()));
    _icon->SetSprite(next ? ContainerArt::Block(next->Color(), next->Shape()) : nullptr);
    // The preview keeps its old tiles here, but without a next container it has just been switched
    // off.
    if (!next)
        return;
    const Vec2 shapeSize = Vec2Int{next->Shape().Width, next->Shape().Height}.ToVec2();
    // Taking the smaller ratio keeps the shape whole and in proportion: 2 by 1 cells in a box of
    // {1.08, 0.72} give min(0.54, 0.72) = 0.54.
    const Vec2 fit = IconBox(_model->Spec().Orientation, _model->Spec().Size) / shapeSize;
    _icon->Object().SetLocalScale(std::min(fit.x, fit.y));
    RebuildPreview(*next);
}

void GeneratorView::RebuildPreview(const Core::ContainerModel& next)
{
    // Without this, the tiles of the previous container would stay beside the new ones.
    _preview->DestroyChildren();
    for (const Core::CellPos cell : next.Shape().CellsAt(_model->Spec().SpawnOrigin(next.Shape())))
    {
        WorldSprite::Create(*_preview, Format("Tile_{0}_{1}", cell.x, cell.y), GimmickParts::Find("Generator_tile"),
                            Sorting::In(BoardLayers::Board, PreviewSortingOrder), cell.ToVec2())
            .SetColor(ContainerArt::Tint(next.CurrentColor()));
    }
}

void GeneratorView::OnEmerged()
{
    Refresh();
    Setting::PlaySFX(AudioLibrarySounds::GeneratorEmit);
    // Another container may emerge within the 0.32 seconds of a swell. The old tween is ended and
    // the scale reset so that the new one starts from a body of normal size. Only the visual is
    // scaled, so the blocker keeps its size.
    Tween::KillAll(*_visual);
    _visual->SetLocalScale(1.0f);
    Sequence(*_visual)
        .Append(Tween::Scale(*_visual, SwellScale, SwellSeconds))
        .Append(Tween::Scale(*_visual, 1.0f, ShrinkSeconds).Ease(Ease::OutBack));
}

void GeneratorView::OnDepleted()
{
    _blocker->SetEnabled(false);
    _preview->SetActive(false);
    Setting::PlaySFX(AudioLibrarySounds::GeneratorBreak);
    for (int index = 0; index < BurstPieces; ++index)
    {
        // The pieces hang on the parent, because this object is destroyed below while they still
        // fly.
        WorldSprite& piece =
            GimmickParts::Add(*Object().Parent(), Format("Piece_{0}", index), Format("Generator_P{0}", index + 1),
                              CountSortingOrder, Object().LocalPosition());
        // Spreads the six pieces 60 degrees apart, starting at 0.
        const Vec2 flight = DirectionOf(360.0f * static_cast<float>(index) / BurstPieces) * BurstDistance;
        Tween::LocalMoveBy(piece.Object(), flight, BreakSeconds);
        // Captures the piece and not the view, which is gone by the time the fade ends.
        WorldTween::Fade(piece, 0.0f, BreakSeconds).Ease(Ease::InQuad).OnComplete([&piece] {
            piece.Object().Destroy();
        });
    }
    Object().Destroy();
}
} // namespace Pourwell::View

#pragma once

#include "board_view/board_layers.h"
#include "engine/render/world_sprite.h"
#include "engine/text/world_text.h"
#include "simulation/containers/container_model.h"

namespace Pourwell::View
{
/// The drawing order of everything on a container.
namespace ContainerSorting
{
inline constexpr std::string_view BoxLayer = BoardLayers::Box;
/// Above all blocks: focus, sparks and flights.
inline constexpr std::string_view FxLayer = BoardLayers::OverBox;

inline constexpr int BodySortingOrder = 0;
inline constexpr int TunnelSortingOrder = 1;
inline constexpr int DiruSortingOrder = 2;
inline constexpr int GimmickUnderlaySortingOrder = 3;
inline constexpr int GimmickSortingOrder = 4;
inline constexpr int StrokeSortingOrder = 5;
inline constexpr int FillPercentageSortingOrder = 10;
inline constexpr int GimmickCountSortingOrder = 11;

inline Sorting OnBox(int order)
{
    return Sorting::In(BoxLayer, order);
}
} // namespace ContainerSorting

/// Makes the pictures and labels of one container view, and lifts them together when it is an item's target.
class ContainerParts
{
public:
    ContainerParts(SceneObject& root, Core::ContainerModel& model) : _root(root), _model(model) {}

    SceneObject& Root() const { return _root; }
    Core::ContainerModel& Model() const { return _model; }
    const Core::ShapeDef& Shape() const { return _model.Shape(); }

    WorldSprite& AddSprite(SceneObject& parent, std::string name, SpritePtr sprite, int order, Vec2 position = {});
    /// At the shape's icon anchor, no larger than fits there, and then scaled.
    WorldSprite& AddIcon(std::string name, SpritePtr sprite, int order, float scale = 1.0f);
    /// Bold and white, as large as fits its box up to the font size.
    WorldText& AddLabel(SceneObject& parent, std::string name, int order, Vec2 box, float fontSize,
                        const TextStyle& style = {});
    /// Makes a drawable follow the focus.
    void Adopt(Drawable& part, int order);
    /// Leaves a drawable where it is when the container is focused.
    void Release(Drawable& part);
    void SetFocused(bool focused);

    /// The pictures at and below a piece, in the root's space; empty without any.
    Rect BoundsInRoot(const SceneObject& piece) const;
    /// The place of a piece, or of the container when the piece is gone.
    Vec2 PositionOf(const Ref<SceneObject>& piece) const { return (piece ? *piece : _root).Position(); }
    /// Forgets a piece and moves it, shown and in place, under another root.
    static Ref<SceneObject> HandOver(Ref<SceneObject>& piece, SceneObject& root);

private:
    SceneObject& _root;
    Core::ContainerModel& _model;
    std::vector<Ref<Drawable>> _parts;
    std::string_view _layer = ContainerSorting::BoxLayer;
};

/// Takes an object or a component, and does nothing when it is gone.
template <typename T>
void ShowIfPresent(const Ref<T>& piece, bool shown)
{
    if (piece)
        piece->SetActive(shown);
}

/// Destroys a component's object, and forgets it.
template <typename T>
void Discard(Ref<T>& piece)
{
    if (piece)
        piece->Object().Destroy();
    piece = {};
}
} // namespace Pourwell::View

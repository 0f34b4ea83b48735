#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell
{
class Sorted;

enum class CanvasSpace
{
    /// Over the world, scaled to the screen.
    Overlay,
    /// In the world, seen through the main camera. Its rectangle and scale are the caller's to set.
    World
};

/// Draws the graphics on and below its object in tree order, and lets them be hit. A root overlay canvas fills the
/// screen and is its own scaler: its units are such that the whole reference resolution fits, and the longer side
/// expands. Below another canvas it is an ordinary rectangle. Disabling it hides all that it holds.
class Canvas final : public UiComponent
{
public:
    static constexpr Vec2 DefaultReferenceResolution{1080.0f, 1920.0f};

    explicit Canvas(CanvasSpace space = CanvasSpace::Overlay) : _space(space) {}

    /// A new object with an overlay canvas that sorts by itself.
    static Canvas& Create(std::string name, int sortingOrder = 0, Ref<SceneObject> parent = {});
    /// Screen pixels for each unit of a canvas with that reference resolution.
    static float ScaleFactorFor(Vec2 referenceResolution);

    /// The topmost canvas above, or itself.
    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// These four are the root's.
    bool IsOverlay() const { return Root()._space == CanvasSpace::Overlay; }
    Vec2 ReferenceResolution() const { return Root()._referenceResolution; }
    float ScaleFactor() const { return IsOverlay() ? ScaleFactorFor(ReferenceResolution()) : 1.0f; }
    Affine WorldToScreen() const;
    void SetReferenceResolution(Vec2 resolution);

    /// Higher draws later and is hit first; ties go by tree order. A nested canvas uses its order only while it
    /// overrides sorting, and then also escapes the clipping above it.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
    /// For a world canvas: its place among sprites.
    void SetSorting(std::string_view layerName, int order);

    /// The touch receiver, on at first. It counts for the graphics whose nearest canvas this is.
    bool ReceivesInput() const { return _receivesInput; }
    void SetReceivesInput(bool receives) { _receivesInput = receives; }

    /// Fits a root overlay canvas to the screen now. This also happens by itself, in every frame.
    void FitToScreen();

protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitToScreen(); }

private:
    friend class CanvasWalk;

    /// The enabled ones, oldest first.
    static const std::vector<Ref<Canvas>>& Enabled();

    CanvasSpace _space;
    Vec2 _referenceResolution = DefaultReferenceResolution;
    Ref<Sorted> _worldDrawable;
    int _sortingOrder = 0;
    bool _overridesSorting = false;
    bool _receivesInput = true;
    bool _fitted = false;
};

/// Fades all graphics on and below its object, and can switch off their controls or their hits.
class GroupAlpha final : public Component
{
public:
    explicit GroupAlpha(float alpha = 1.0f) { SetAlpha(alpha); }

    /// The product of the groups on and above an object.
    static float AlphaAt(Ref<SceneObject> object);
    static bool AllowsInteraction(Ref<SceneObject> object);
    static bool AllowsHits(Ref<SceneObject> object);

    /// Alpha 0 hides the group, but it is still hit.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When false, the controls below take presses and do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, presses fall through to whatever lies behind.
    bool BlocksHits() const { return _blocksHits; }
    void SetBlocksHits(bool blocks) { _blocksHits = blocks; }

protected:
    void CopyTo(SceneObject& copy) const override { copy.Add<GroupAlpha>(_alpha); }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksHits = true;
};
} // namespace Pourwell

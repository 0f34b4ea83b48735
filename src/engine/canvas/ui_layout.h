#pragma once

#include "engine/canvas/ui_rect.h"

#include <optional>

namespace Pourwell
{
/// What an object asks of a layout along one axis.
struct LayoutSize
{
    float min = 0.0f;
    float preferred = 0.0f;
    /// Its share of the room that is left over.
    float flexible = 0.0f;
};

/// A component with a size of its own: a label, an image, a group. The height may depend on the present width.
class ILayoutSource
{
public:
    virtual LayoutSize MeasureLayout(Axis axis) const = 0;

protected:
    ~ILayoutSource() = default;
};

/// Layout runs by itself at the end of each frame in which something changed, so between changes a child of a group
/// can be moved freely. Call these when the result is needed at once.
class UiLayout
{
public:
    /// Lays out the object, even an inactive one, and all that is switched on below it.
    static void Rebuild(SceneObject& root);
    /// Does all layout that is waiting for the end of the frame.
    static void Flush();
    /// For a layout source whose size has changed.
    static void MarkDirty(const SceneObject& object);

    /// The largest wishes of the object's sources, with those of its LayoutElement in their place.
    static LayoutSize Measure(const SceneObject& object, Axis axis);
    static Vec2 PreferredSize(const SceneObject& object);
};

/// The base of whatever sets rectangles during layout.
class LayoutController : public UiComponent
{
protected:
    /// All widths are set before any height.
    virtual void Arrange(Axis axis) = 0;
    /// Those that size their own object run before those that place its children.
    virtual bool SizesItself() const = 0;

    void MarkDirty() { _dirty = true; }
    /// Runs the controllers of the object that size it.
    static void FitToContent(const SceneObject& object, Axis axis);

    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { MarkDirty(); }

private:
    friend class UiLayout;

    static void ArrangeTree(const SceneObject& object, Axis axis);
    bool NeedsLayout() const { return _dirty || GetRect().Size() != _arrangedSize; }

    Vec2 _arrangedSize;
    bool _dirty = true;
};

/// Overrides what its object asks of a layout, or takes the object out of it.
class LayoutElement final : public UiComponent
{
public:
    LayoutElement() = default;
    explicit LayoutElement(Vec2 preferredSize);

    /// An empty value withdraws the override.
    LayoutElement& SetMinWidth(std::optional<float> width) { return Change(_horizontal.min, width); }
    LayoutElement& SetMinHeight(std::optional<float> height) { return Change(_vertical.min, height); }
    LayoutElement& SetPreferredWidth(std::optional<float> width) { return Change(_horizontal.preferred, width); }
    LayoutElement& SetPreferredHeight(std::optional<float> height) { return Change(_vertical.preferred, height); }
    LayoutElement& SetFlexibleWidth(std::optional<float> share) { return Change(_horizontal.flexible, share); }
    LayoutElement& SetFlexibleHeight(std::optional<float> share) { return Change(_vertical.flexible, share); }
    std::optional<float> PreferredWidth() const { return _horizontal.preferred; }
    std::optional<float> PreferredHeight() const { return _vertical.preferred; }

    bool IgnoresLayout() const { return _ignoresLayout; }
    LayoutElement& SetIgnoreLayout(bool ignore);

    LayoutSize Override(LayoutSize size, Axis axis) const;

protected:
    void OnEnable() override { UiLayout::MarkDirty(Object()); }
    void OnDisable() override { UiLayout::MarkDirty(Object()); }

private:
    struct Overrides
    {
        std::optional<float> min;
        std::optional<float> preferred;
        std::optional<float> flexible;
    };

    LayoutElement& Change(std::optional<float>& field, std::optional<float> value);

    Overrides _horizontal;
    Overrides _vertical;
    bool _ignoresLayout = false;
};

enum class Fit
{
    Width,
    Height,
    Both
};

/// Gives its object the preferred size of its content.
class SizeFitter final : public LayoutController
{
public:
    explicit SizeFitter(Fit fit = Fit::Both) : _fit(fit) {}

protected:
    void Arrange(Axis axis) override;
    bool SizesItself() const override { return true; }

private:
    Fit _fit;
};
} // namespace Pourwell

#pragma once

#include "engine/canvas/ui_layout.h"

namespace Pourwell
{
/// Places the children that are switched on, in sibling order. It anchors each at its own upper left corner.
class LayoutGroup : public LayoutController, public ILayoutSource
{
public:
    /// Whether a group above the object would place it.
    static bool TakesPart(const SceneObject& child);

protected:
    bool SizesItself() const override { return false; }

    std::vector<UiRect*> Members() const;
    /// Where something of that size starts in the room, counted from the left or from the top.
    static float AlignedStart(Vec2 alignment, Axis axis, float room, float size);
    static float LeadingPadding(const Insets& padding, Axis axis);
    static void PlaceMember(UiRect& member, Axis axis, float start, float size);
};

/// How a row or column finds a child's width or height.
enum class ChildSize
{
    /// The child keeps the size that it has, or that its SizeFitter gives it.
    Own,
    /// The child's preferred size, less when room is short, more when it is flexible.
    Preferred,
    /// The same, with every child flexible: together they fill the group.
    Fill
};

struct StackOptions
{
    float spacing = 0.0f;
    Insets padding{};
    /// Where the children gather when they leave room.
    Vec2 alignment = Anchor::Center;
    ChildSize width = ChildSize::Own;
    ChildSize height = ChildSize::Own;
};

/// A line of children along one axis.
class StackLayout : public LayoutGroup
{
public:
    const StackOptions& Options() const { return _options; }
    void SetOptions(const StackOptions& options);

    LayoutSize MeasureLayout(Axis axis) const override;

protected:
    StackLayout(Axis direction, const StackOptions& options) : _direction(direction), _options(options) {}

    void Arrange(Axis axis) override;

private:
    std::vector<LayoutSize> MeasureMembers(const std::vector<UiRect*>& members, Axis axis) const;
    LayoutSize Combine(const std::vector<LayoutSize>& wishes, Axis axis) const;
    void ArrangeInLine(const std::vector<UiRect*>& members, const std::vector<LayoutSize>& wishes, float room);

    Axis _direction;
    StackOptions _options;
};

/// From left to right: rect.Add<RowLayout>(StackOptions{.spacing = 12}).
class RowLayout final : public StackLayout
{
public:
    explicit RowLayout(const StackOptions& options = {}) : StackLayout(Axis::Horizontal, options) {}
};

/// From top to bottom.
class ColumnLayout final : public StackLayout
{
public:
    explicit ColumnLayout(const StackOptions& options = {}) : StackLayout(Axis::Vertical, options) {}
};

struct GridOptions
{
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    /// 0 is as many as fit the width.
    int columns = 0;
    Insets padding{};
    Vec2 alignment = Anchor::Top;
    /// Aligns a short last row by itself, instead of under the first columns.
    bool alignLastRow = false;
};

/// Cells of one size, row by row from the upper left.
class GridLayout final : public LayoutGroup
{
public:
    explicit GridLayout(const GridOptions& options = {}) : _options(options) {}

    const GridOptions& Options() const { return _options; }
    void SetOptions(const GridOptions& options);

    LayoutSize MeasureLayout(Axis axis) const override;

protected:
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
    float SpanOf(int cells, Axis axis) const;

    GridOptions _options;
};
} // namespace Pourwell

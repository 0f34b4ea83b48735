#include "engine/canvas/layout_groups.h"

namespace Pourwell
{
namespace
{
/// Keeps a rounding error from costing a grid its last column.
constexpr float FitTolerance = 0.001f;
} // namespace

bool LayoutGroup::TakesPart(const SceneObject& child)
{
    if (!child.IsActiveSelf() || !UiRect::TryOf(child))
        return false;
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return !element || !element->IsEnabled() || !element->IgnoresLayout();
}

std::vector<UiRect*> LayoutGroup::Members() const
{
    std::vector<UiRect*> members;
    for (const SceneObject* child : Object().Children())
    {
        if (TakesPart(*child))
            members.push_back(UiRect::TryOf(*child));
    }
    return members;
}

float LayoutGroup::AlignedStart(Vec2 alignment, Axis axis, float room, float size)
{
    return (room - size) * (axis == Axis::Horizontal ? alignment.x : 1.0f - alignment.y);
}

float LayoutGroup::LeadingPadding(const Insets& padding, Axis axis)
{
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

void LayoutGroup::PlaceMember(UiRect& member, Axis axis, float start, float size)
{
    member.SetAnchor(Anchor::TopLeft).SetSizeAlong(axis, size);
    if (axis == Axis::Horizontal)
        member.SetAnchoredX(start + size * member.Pivot().x);
    else
        member.SetAnchoredY(-start - size * (1.0f - member.Pivot().y));
}

void StackLayout::SetOptions(const StackOptions& options)
{
    _options = options;
    MarkDirty();
}

LayoutSize StackLayout::MeasureLayout(Axis axis) const
{
    const LayoutSize content = Combine(MeasureMembers(Members(), axis), axis);
    const float padding = Along(_options.padding.Total(), axis);
    return {content.min + padding, content.preferred + padding, content.flexible};
}

void StackLayout::Arrange(Axis axis)
{
    const std::vector<UiRect*> members = Members();
    const std::vector<LayoutSize> wishes = MeasureMembers(members, axis);
    const float room = Along(GetRect().Size() - _options.padding.Total(), axis);
    if (axis == _direction)
    {
        ArrangeInLine(members, wishes, room);
        return;
    }
    for (std::size_t index = 0; index < members.size(); ++index)
    {
        const LayoutSize& wish = wishes[index];
        const float size = std::max(wish.min, wish.flexible > 0.0f ? room : std::min(room, wish.preferred));
        const float start = LeadingPadding(_options.padding, axis) + AlignedStart(_options.alignment, axis, room, size);
        PlaceMember(*members[index], axis, start, size);
    }
}

std::vector<LayoutSize> StackLayout::MeasureMembers(const std::vector<UiRect*>& members, Axis axis) const
{
    const ChildSize rule = axis == Axis::Horizontal ? _options.width : _options.height;
    std::vector<LayoutSize> wishes;
    for (const UiRect* member : members)
    {
        if (rule == ChildSize::Own)
        {
            FitToContent(member->Object(), axis);
            const float size = Along(member->SizeDelta(), axis);
            wishes.push_back({size, size, 0.0f});
            continue;
        }
        LayoutSize wish = UiLayout::Measure(member->Object(), axis);
        if (rule == ChildSize::Fill)
            wish.flexible = std::max(wish.flexible, 1.0f);
        wishes.push_back(wish);
    }
    return wishes;
}

LayoutSize StackLayout::Combine(const std::vector<LayoutSize>& wishes, Axis axis) const
{
    const bool inLine = axis == _direction;
    const auto join = [inLine](float sum, float next) { return inLine ? sum + next : std::max(sum, next); };
    const float gaps = inLine ? _options.spacing * static_cast<float>(std::max(0, CountOf(wishes) - 1)) : 0.0f;
    LayoutSize total{gaps, gaps, 0.0f};
    for (const LayoutSize& wish : wishes)
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
    return total;
}

void StackLayout::ArrangeInLine(const std::vector<UiRect*>& members, const std::vector<LayoutSize>& wishes, float room)
{
    const LayoutSize total = Combine(wishes, _direction);
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(0.0f, room - total.preferred);
    const float sparePerShare = total.flexible > 0.0f ? spare / total.flexible : 0.0f;
    const float used = Lerp(total.min, total.preferred, towardsPreferred) + sparePerShare * total.flexible;

    float start = LeadingPadding(_options.padding, _direction);
    start += AlignedStart(_options.alignment, _direction, room, used);
    for (std::size_t index = 0; index < members.size(); ++index)
    {
        const LayoutSize& wish = wishes[index];
        const float size = Lerp(wish.min, wish.preferred, towardsPreferred) + wish.flexible * sparePerShare;
        PlaceMember(*members[index], _direction, start, size);
        start += size + _options.spacing;
    }
}

void GridLayout::SetOptions(const GridOptions& options)
{
    _options = options;
    MarkDirty();
}

LayoutSize GridLayout::MeasureLayout(Axis axis) const
{
    const int count = CountOf(Members());
    const int cells = axis == Axis::Horizontal ? std::min(count, ColumnCount()) : CeilDivide(count, ColumnCount());
    const float size = SpanOf(cells, axis) + Along(_options.padding.Total(), axis);
    return {size, size, 0.0f};
}

void GridLayout::Arrange(Axis axis)
{
    const std::vector<UiRect*> members = Members();
    const int count = CountOf(members);
    const int columns = ColumnCount();
    const float room = Along(GetRect().Size() - _options.padding.Total(), axis);
    for (int index = 0; index < count; ++index)
    {
        const int row = index / columns;
        const int cellsInRow = std::min(columns, _options.alignLastRow ? count - row * columns : count);
        const int cells = axis == Axis::Horizontal ? cellsInRow : CeilDivide(count, columns);
        const int place = axis == Axis::Horizontal ? index % columns : row;
        const float start = LeadingPadding(_options.padding, axis) +
                            AlignedStart(_options.alignment, axis, room, SpanOf(cells, axis)) +
                            static_cast<float>(place) * Along(_options.cellSize + _options.spacing, axis);
        PlaceMember(*members[static_cast<std::size_t>(index)], axis, start, Along(_options.cellSize, axis));
    }
}

int GridLayout::ColumnCount() const
{
    if (_options.columns > 0)
        return _options.columns;
    const float room = GetRect().Width() - _options.padding.Total().x + _options.spacing.x + FitTolerance;
    return std::max(1, FloorToInt(room / (_options.cellSize.x + _options.spacing.x)));
}

float GridLayout::SpanOf(int cells, Axis axis) const
{
    const float step = Along(_options.cellSize + _options.spacing, axis);
    return cells > 0 ? static_cast<float>(cells) * step - Along(_options.spacing, axis) : 0.0f;
}
} // namespace Pourwell

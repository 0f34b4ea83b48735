/*
 * Turns the raw gimmick list of one block into a single checked value, and derives the block's
 * fill colours from it. A short-lived fold walks the list once, checks each gimmick by itself and
 * records it, then checks the combinations, which need the whole list. The first broken rule
 * throws and names the block's position. One reader of the first fill colour bypasses the fold, so
 * it also works on blocks that would be refused.
 */
#include "levels/model/container_spec.h"

#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_data.h"

#include <set>

namespace Pourwell::Core
{
namespace
{
using enum ContainerGimmickType;

// Tests for the two good values instead of against None, so a number outside the enum is refused
// too.
bool IsRealAxis(ContainerMoveAxis axis)
{
    return axis == ContainerMoveAxis::Horizontal || axis == ContainerMoveAxis::Vertical;
}

/// Folds the gimmick list of one block, refusing the first broken rule.
class GimmickFold
{
public:
    // Keeps only a reference, so the block must outlive the fold; GimmickOptions runs it as a
    // temporary within one expression.
    explicit GimmickFold(const ContainerSpec& block) : _block(block) {}

    ContainerGimmickOptions Run()
    {
        // Runs ahead of the fold so that a stone block with, say, a faulty Ice is refused for
        // carrying Ice at all, not for its count.
        if (_block.IsStone())
            CheckStone();
        for (const ContainerGimmickSpec& gimmick : _block.Gimmicks)
        {
            // Type defaults to Ice, so an unknown gimmick that was let through could pass for an
            // Ice or clash with a real one.
            if (!gimmick.IsKnown)
                continue;
            // The insertion fails on a repeat, which means each option is recorded from one
            // gimmick and never overwritten by a second of the same type.
            if (!_declared.insert(gimmick.Type).second)
                Refuse("declares gimmick {0} more than once", gimmick.Type);
            Record(gimmick);
        }
        // The combination checks wait for the end of the loop because they read both the declared
        // types and the recorded counts; this way the order of the gimmicks in the document does
        // not matter.
        CheckCovers();
        CheckCargo();
        return _options;
    }

private:
    template <typename... Args>
    [[noreturn]] void Refuse(std::string_view problem, const Args&... args) const
    {
        RefuseLevel("Container at {0} {1}", _block.Position, Format(problem, args...));
    }

    template <typename... Types>
    bool Declares(Types... anyOf) const
    {
        // True when at least one of the given types was declared, so a rule can pair one type with
        // a whole group in a single test.
        return (_declared.contains(anyOf) || ...);
    }

    void CheckStone() const
    {
        for (const ContainerGimmickSpec& gimmick : _block.Gimmicks)
        {
            if (gimmick.IsKnown && !ContainerSpec::IsStoneArrowGimmick(gimmick.Type))
                RefuseLevel("Stone block at {0} cannot carry gimmick {1}", _block.Position, gimmick.Type);
        }
    }

    void Record(const ContainerGimmickSpec& gimmick)
    {
        switch (gimmick.Type)
        {
        case Ice:
            _options.IceCount = CheckedCount(gimmick);
            break;
        case Layer:
            _options.LayerColor = CheckedLayerColor(gimmick.Color);
            break;
        case Hidden:
            _options.HiddenCount = CheckedCount(gimmick);
            break;
        case AxisLock:
            _options.MoveAxis = CheckedAxis(gimmick);
            break;
        case Lock:
            _options.LockGrade = CheckedGrade(gimmick);
            _options.LockCount = CheckedCount(gimmick);
            break;
        case Key:
            _options.KeyGrade = CheckedGrade(gimmick);
            break;
        case HammerHole:
            _options.HasHammerHole = true;
            break;
        case ConnectedPit:
            if (gimmick.Group.empty())
                Refuse("has ConnectedPit without a group");
            _options.PitGroup = gimmick.Group;
            break;
        case CountdownAxis:
            // Shares MoveAxis with AxisLock. While both are being recorded the later one wins, but
            // CheckCovers then refuses the block, so no returned value mixes the two.
            _options.MoveAxis = CheckedAxis(gimmick);
            _options.AxisCountdown = CheckedCount(gimmick);
            break;
        case TimeBlock:
            _options.TimeBonusSeconds = CheckedBonus(gimmick.Count);
            break;
        case MultiLayer:
            _options.MultiLayerColors = CheckedLayers(gimmick.Colors);
            break;
        case Rope:
            _options.Ropes = CheckedRopes(gimmick.Ropes);
            break;
        case Scissors:
            if (gimmick.Color == ColorType::None)
                Refuse("has Scissors without a color");
            _options.ScissorsColor = gimmick.Color;
            break;
        }
    }

    int CheckedCount(const ContainerGimmickSpec& gimmick) const
    {
        if (gimmick.Count < 1)
            Refuse("has {0} count {1}; must be at least 1", gimmick.Type, gimmick.Count);
        return gimmick.Count;
    }

    int CheckedBonus(int seconds) const
    {
        if (seconds < 1 || seconds > LevelData::MaxTimeBlockBonusSeconds)
            Refuse("has TimeBlock bonus {0}s; must be 1..{1}", seconds, LevelData::MaxTimeBlockBonusSeconds);
        return seconds;
    }

    ColorType CheckedLayerColor(ColorType color) const
    {
        if (color == ColorType::None)
            Refuse("has a Layer without a color");
        // A shell of the block's own colour would give two fill stages of the same colour.
        if (color == _block.Color)
            Refuse("has a Layer of its own color {0}; the shell would be pointless", color);
        return color;
    }

    ContainerMoveAxis CheckedAxis(const ContainerGimmickSpec& gimmick) const
    {
        if (!IsRealAxis(gimmick.Axis))
            Refuse("has {0} axis {1}; must be Horizontal or Vertical", gimmick.Type, gimmick.Axis);
        return gimmick.Axis;
    }

    LockGrade CheckedGrade(const ContainerGimmickSpec& gimmick) const
    {
        if (gimmick.Grade == LockGrade::None)
            Refuse("has {0} without a grade", gimmick.Type);
        if (!LockGradeRules::IsSupported(gimmick.Grade))
            Refuse("has unsupported {0} grade {1}", gimmick.Type, gimmick.Grade);
        return gimmick.Grade;
    }

    // Layers are in fill order and the last is the block itself. A Red block accepts Blue, Green,
    // Red; it refuses Blue, Blue, Red for equal neighbours and Blue, Red, Green for its last
    // layer. Blue, Red, Blue, Red passes, since only neighbours must differ.
    const std::vector<ColorType>& CheckedLayers(const std::vector<ColorType>& layers) const
    {
        const int count = CountOf(layers);
        if (count < LevelData::MinMultiLayerCount || count > LevelData::MaxMultiLayerCount)
        {
            Refuse("has MultiLayer with {0} layers; must be {1}..{2}", count, LevelData::MinMultiLayerCount,
                   LevelData::MaxMultiLayerCount);
        }
        for (int i = 0; i < count; ++i)
        {
            // Comes before the comparison with the neighbour, so two layers without a colour are
            // reported as such and not as a repeated colour.
            if (layers[i] == ColorType::None)
                Refuse("has MultiLayer layer {0} without a color", i);
            if (i > 0 && layers[i] == layers[i - 1])
                Refuse("has MultiLayer layers {0} and {1} of the same color {2}", i - 1, i, layers[i]);
        }
        if (layers.back() != _block.Color)
            Refuse("has MultiLayer last layer {0}; must equal the block color {1}", layers.back(), _block.Color);
        return layers;
    }

    const std::vector<RopeSpec>& CheckedRopes(const std::vector<RopeSpec>& ropes) const
    {
        if (ropes.empty())
            Refuse("has Rope without any rope");
        for (int i = 0; i < CountOf(ropes); ++i)
        {
            if (ropes[i].IsNull)
                Refuse("has a null rope {0}", i);
            if (!IsRealAxis(ropes[i].Axis))
                Refuse("has rope {0} axis {1}; must be Horizontal or Vertical", i, ropes[i].Axis);
            if (ropes[i].Color == ColorType::None)
                Refuse("has rope {0} without a color", i);
        }
        return ropes;
    }

    /// The combinations of what covers or restrains a block.
    void CheckCovers() const
    {
        if (Declares(AxisLock) && Declares(CountdownAxis))
            Refuse("cannot declare both AxisLock and CountdownAxis");
        // Equal counts pass: Ice 3 with Hidden 3 is accepted, Ice 3 with Hidden 2 is refused.
        // Without Ice its count is 0, and any checked Hidden count is enough.
        if (Declares(Hidden) && _options.IceCount > _options.HiddenCount)
            Refuse("has Hidden count {0} below Ice count {1}", _options.HiddenCount, _options.IceCount);
        if (Declares(Hidden) && Declares(Layer, MultiLayer, Lock, Key, HammerHole))
            Refuse("cannot declare Hidden with Layer, MultiLayer, Lock, Key or HammerHole");
        if (Declares(Layer) && Declares(MultiLayer))
            Refuse("cannot declare both Layer and MultiLayer");
        if (Declares(Ice) && Declares(Lock))
            Refuse("cannot declare Ice with Lock");
        if (Declares(Lock) && Declares(Key))
            Refuse("cannot declare both Lock and Key");
    }

    /// The combinations of what a block carries.
    void CheckCargo() const
    {
        // From here each rule names only the pairs that no earlier rule covers; HammerHole with
        // Hidden, for example, was already refused in CheckCovers.
        if (Declares(HammerHole) && Declares(Lock, Key))
            Refuse("cannot declare HammerHole with Lock or Key");
        if (Declares(TimeBlock) && Declares(Hidden, Lock, Key, HammerHole))
            Refuse("cannot declare TimeBlock with Hidden, Lock, Key or HammerHole");
        if (Declares(Scissors) && Declares(Hidden, Lock, Key, HammerHole, TimeBlock))
            Refuse("cannot declare Scissors with Hidden, Lock, Key, HammerHole or TimeBlock");
        if (Declares(Rope) && Declares(Hidden, Ice, CountdownAxis))
            Refuse("cannot declare Rope with Hidden, Ice or CountdownAxis");
        for (const RopeSpec& rope : _options.Ropes)
        {
            // Without Scissors the optional is empty and equals no colour, so ropes alone pass.
            // With several ropes, one match is enough to refuse.
            if (rope.Color == _options.ScissorsColor)
                Refuse("cannot carry Scissors of its own rope color {0}", rope.Color);
        }
    }

    const ContainerSpec& _block;
    std::set<ContainerGimmickType> _declared;
    ContainerGimmickOptions _options;
};
} // namespace

bool LockGradeRules::IsSupported(LockGrade grade)
{
    return std::ranges::find(SupportedGrades, grade) != SupportedGrades.end();
}

// A Red block with a Blue Layer yields Blue, Red. MultiLayer colours are returned as they are,
// because in checked options they already end with the block's own colour. The result is never
// empty, and StartPassColor relies on that when it takes the front.
std::vector<ColorType> ContainerGimmickOptions::StageColors(ColorType ownColor) const
{
    if (HasMultiLayer())
        return MultiLayerColors;
    if (HasLayer())
        return {LayerColor, ownColor};
    return {ownColor};
}

bool ContainerSpec::IsStoneArrowGimmick(ContainerGimmickType type)
{
    return type == AxisLock || type == CountdownAxis;
}

bool ContainerSpec::HasStoneArrow() const
{
    return IsStone() && (HasGimmick(AxisLock) || HasGimmick(CountdownAxis));
}

bool ContainerSpec::HasGimmick(ContainerGimmickType type) const
{
    return std::ranges::any_of(Gimmicks, [type](const ContainerGimmickSpec& gimmick) { return gimmick.Is(type); });
}

ContainerGimmickOptions ContainerSpec::GimmickOptions() const
{
    return GimmickFold(*this).Run();
}

std::vector<ColorType> ContainerSpec::StageColors() const
{
    // Folds the gimmicks anew at each call and throws on a broken rule; a caller that needs other
    // options as well should fold once and ask the result.
    return GimmickOptions().StageColors(Color);
}

// For a block that passes the checks this equals the front of StageColors, but it does not throw
// on a broken one. Both must change together if the order of the stages changes.
ColorType ContainerSpec::CompletionColor() const
{
    if (IsStone())
        return Color;

    ColorType color = Color;
    for (const ContainerGimmickSpec& gimmick : Gimmicks)
    {
        // Returns at once, while a Layer is only remembered, so a usable MultiLayer wins wherever
        // it stands in the list. An empty list or a first layer without a colour is passed over.
        if (gimmick.Is(MultiLayer) && !gimmick.Colors.empty() && gimmick.Colors.front() != ColorType::None)
            return gimmick.Colors.front();
        if (gimmick.Is(Layer) && gimmick.Color != ColorType::None)
            color = gimmick.Color;
    }
    return color;
}
} // namespace Pourwell::Core

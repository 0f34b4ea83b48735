#pragma once

#include "base/json_value.h"
#include "levels/model/cell_pos.h"
#include "levels/model/color_type.h"

#include <optional>
#include <string>
#include <vector>

namespace Pourwell::Core
{
POURWELL_ENUM(ContainerGimmickType, Ice, Layer, Hidden, AxisLock, Lock, Key, HammerHole, ConnectedPit, CountdownAxis,
              TimeBlock, MultiLayer, Rope, Scissors);
POURWELL_ENUM(LockGrade, None, Gold, Silver, Bronze);
POURWELL_ENUM(ContainerMoveAxis, None, Horizontal, Vertical);

/// The grades that a lock or a key may have.
class LockGradeRules
{
public:
    static constexpr std::array SupportedGrades{LockGrade::Gold, LockGrade::Silver, LockGrade::Bronze};

    static bool IsSupported(LockGrade grade);
};

struct RopeSpec
{
    ContainerMoveAxis Axis = ContainerMoveAxis::None;
    ColorType Color = ColorType::None;
    bool IsNull = false;

    bool operator==(const RopeSpec&) const = default;
};

/// One gimmick of a block, as the document has it. Each type uses only some of the fields.
struct ContainerGimmickSpec
{
    ContainerGimmickType Type = ContainerGimmickType::Ice;
    ColorType Color = ColorType::None;
    LockGrade Grade = LockGrade::None;
    int Count = 0;
    ContainerMoveAxis Axis = ContainerMoveAxis::None;
    std::string Group;
    std::vector<ColorType> Colors;
    std::vector<RopeSpec> Ropes;

    /// A gimmick of a type that does not exist takes no part in any rule, and is written back as it was read.
    bool IsKnown = true;
    std::optional<std::string> UnknownTypeName;
    Json UnknownJson;

    bool Is(ContainerGimmickType type) const { return IsKnown && Type == type; }
};

/// The checked gimmicks of one block, folded into one value.
struct ContainerGimmickOptions
{
    ColorType LayerColor = ColorType::None;
    int IceCount = 0;
    int HiddenCount = 0;
    std::optional<ContainerMoveAxis> MoveAxis;
    int LockCount = 0;
    Core::LockGrade LockGrade = Core::LockGrade::None;
    Core::LockGrade KeyGrade = Core::LockGrade::None;
    bool HasHammerHole = false;
    /// Empty for a block that is not connected.
    std::string PitGroup;
    int AxisCountdown = 0;
    int TimeBonusSeconds = 0;
    std::vector<ColorType> MultiLayerColors;
    std::vector<RopeSpec> Ropes;
    std::optional<ColorType> ScissorsColor;

    static ContainerGimmickOptions None() { return {}; }

    bool operator==(const ContainerGimmickOptions&) const = default;
    bool HasRopes() const { return !Ropes.empty(); }
    bool HasScissors() const { return ScissorsColor.has_value(); }
    bool HasLayer() const { return LayerColor != ColorType::None; }
    bool HasMultiLayer() const { return MultiLayerColors.size() > 1; }

    /// The colours of the fill stages of a block of that colour, in fill order.
    std::vector<ColorType> StageColors(ColorType ownColor) const;
};

/// One block of a level. Shape cell c covers the board cell Position + c.
struct ContainerSpec
{
    ColorType Color = ColorType::Green;
    std::string Shape;
    CellPos Position;
    std::vector<ContainerGimmickSpec> Gimmicks;
    bool IsNull = false;

    static bool IsStoneArrowGimmick(ContainerGimmickType type);

    bool IsStone() const { return PlayableColorRules::IsStone(Color); }
    bool HasStoneArrow() const;
    bool HasGimmick(ContainerGimmickType type) const;

    /// Checks every gimmick and their combination. Throws InvalidLevelException.
    ContainerGimmickOptions GimmickOptions() const;
    /// The colours of the fill stages in fill order. Fails as GimmickOptions does.
    std::vector<ColorType> StageColors() const;
    /// The colour of the first fill stage, read without checks.
    ColorType CompletionColor() const;
};
} // namespace Pourwell::Core

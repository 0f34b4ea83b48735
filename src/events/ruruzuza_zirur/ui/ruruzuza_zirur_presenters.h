#pragma once

#include "engine/render/sprite.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_snapshot.h"
#include "ui/item_icon_set.h"
#include "ui/kit/basics.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
class Image;
class Label;
} // namespace Pourwell

// What every screen of the experience ladder shares: its texts, the badge's presentation, the steps' rules and the
// reward icons.
namespace Pourwell::RuruzuzaZirur
{
namespace RuruzuzaZirurTimeLabel
{
/// The ended text for a missing or finished cycle, else the time left.
std::string Remaining(const std::optional<RuruzuzaZirurSnapshot>& snapshot);
/// "x{0}".
std::string Multiplier(int multiplier);
/// Gold with group separators, hearts in whole hours or minutes, items as "x{0}".
std::string Amount(RuruzuzaZirurRewardKind kind, int amount);
inline std::string Amount(const RuruzuzaZirurRewardEntry& entry)
{
    return Amount(entry.Kind, entry.Amount);
}
} // namespace RuruzuzaZirurTimeLabel

struct RuruzuzaZirurIconPresentation
{
    bool IsVisible = false;
    bool IsLocked = false;
    bool ShowsRedDot = false;
    std::string RemainingLabel;
    std::string MultiplierLabel;
    float GaugeFill = 0.0f;
    std::string LockLabel;
    std::string GaugeLabel;

    static const RuruzuzaZirurIconPresentation Hidden;
};

namespace RuruzuzaZirurIconPresenter
{
/// A locked event is not shown in the lobby at all.
RuruzuzaZirurIconPresentation Present(const std::optional<RuruzuzaZirurSnapshot>& snapshot);
float GaugeFill(float xp, int required);
std::string GaugeText(int xp, int required);
} // namespace RuruzuzaZirurIconPresenter

/// The sprites of the rewards, and of the boxes by their ordinal.
struct RuruzuzaZirurRewardIcons
{
    static constexpr float BoxScale = 0.85f;

    SpritePtr Gold;
    SpritePtr UnlimitedHeart;
    ItemIconSet Items;
    SpritePtr Box;
    std::vector<SpritePtr> Boxes;

    /// The game's own set.
    static RuruzuzaZirurRewardIcons Standard();
    SpritePtr For(const RuruzuzaZirurRewardEntry& reward) const;
    SpritePtr BoxFor(int ordinal) const;
};

/// A reward's sprite with its amount, or a box.
class RuruzuzaZirurRewardIcon final : public UiComponent
{
public:
    /// Where the picture and the amount lie in the icon's box, from its centre, and how large the amount reads.
    struct Layout
    {
        Kit::Box picture;
        Kit::Box amount;
        float amountFontSize = 0.0f;
    };

    /// A picture with its amount under it, in the box.
    static RuruzuzaZirurRewardIcon& Create(UiRect& parent, std::string name, const Kit::Box& box);
    static RuruzuzaZirurRewardIcon& Create(UiRect& parent, std::string name, const Kit::Box& box, const Layout& layout);

    void Set(const RuruzuzaZirurRewardEntry* reward, const RuruzuzaZirurRewardIcons& icons);
    void SetBox(const RuruzuzaZirurRewardIcons& icons, int ordinal, float scale);
    UiRect& IconRect() const;

private:
    Ref<Image> _icon;
    Ref<Label> _count;
};

/// The skin of a box step's chest: the list's entry at the box's ordinal, the last one past its end, and the fallback
/// for a negative ordinal or an empty entry.
std::string ChestSkinFor(int ordinal, std::span<const std::string> skins, std::string_view fallback);

namespace RuruzuzaZirurStepPresenter
{
void ShowNext(RuruzuzaZirurRewardIcon* icon, int step, const RuruzuzaZirurConfig* config,
              const RuruzuzaZirurRewardIcons& icons, float boxScale);
bool IsGrand(int step, const RuruzuzaZirurConfig* config);
bool ShowsDetailsOnTap(int step, const RuruzuzaZirurConfig* config);
float LineFill(int step, const std::optional<RuruzuzaZirurSnapshot>& snapshot);
float LineFillAmount(float progress, float lineLength, float nodeRadius);
} // namespace RuruzuzaZirurStepPresenter
} // namespace Pourwell::RuruzuzaZirur

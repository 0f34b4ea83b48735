/*
 * Turns snapshots, rewards and the configuration into what the event's screens show: labels, bar
 * fractions, sprites and the state of a reward icon. The presenters and label helpers keep no
 * state, so the lobby icon and the panel get the same numbers from the same input.
 * RuruzuzaZirurRewardIcon is the one component here; its slots are reused, so each setter puts
 * back what the other one changed. ShowNext and the step items choose between a plain reward and a
 * box, and the sprite set supplies the picture.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_presenters.h"

#include "base/format.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

#include <algorithm>

namespace Pourwell::RuruzuzaZirur
{
namespace
{
constexpr int MinutesPerHour = 60;
constexpr int BoxSpriteCount = 5;
} // namespace

const RuruzuzaZirurIconPresentation RuruzuzaZirurIconPresentation::Hidden{};

std::string RuruzuzaZirurTimeLabel::Remaining(const std::optional<RuruzuzaZirurSnapshot>& snapshot)
{
    // No snapshot at all reads the same as a finished event.
    if (!snapshot || snapshot->IsFinished())
        return Loc::Get("Time_Ended");
    return CoralGardenPanelPresenter::RemainingLabel(snapshot->RemainingSeconds);
}

std::string RuruzuzaZirurTimeLabel::Multiplier(int multiplier)
{
    return Format("x{0}", multiplier);
}

std::string RuruzuzaZirurTimeLabel::Amount(RuruzuzaZirurRewardKind kind, int amount)
{
    switch (kind)
    {
    case RuruzuzaZirurRewardKind::Gold:
        return Format("{0:N0}", amount);
    case RuruzuzaZirurRewardKind::UnlimitedHeart:
        // The amount is in minutes, and whole hours are shortened: 120 gives 2h, while 90 stays
        // 90m.
        return amount % MinutesPerHour == 0 ? Format("{0}h", amount / MinutesPerHour) : Format("{0}m", amount);
    default:
        return Format("x{0}", amount);
    }
}

RuruzuzaZirurIconPresentation RuruzuzaZirurIconPresenter::Present(const std::optional<RuruzuzaZirurSnapshot>& snapshot)
{
    if (!snapshot || !snapshot->IsVisible() || snapshot->IsLocked())
        return RuruzuzaZirurIconPresentation::Hidden;
    // A completed ladder shows a full gauge, whatever CurrentXP holds.
    const int xp = snapshot->IsCompleted() ? snapshot->RequiredXP : snapshot->CurrentXP;
    return {.IsVisible = true,
            .ShowsRedDot = snapshot->HasUnclaimed(),
            .RemainingLabel = snapshot->IsFinished() ? std::string() : RuruzuzaZirurTimeLabel::Remaining(snapshot),
            .MultiplierLabel = RuruzuzaZirurTimeLabel::Multiplier(snapshot->Multiplier),
            .GaugeFill = GaugeFill(static_cast<float>(xp), snapshot->RequiredXP),
            .GaugeLabel = GaugeText(xp, snapshot->RequiredXP)};
}

float RuruzuzaZirurIconPresenter::GaugeFill(float xp, int required)
{
    // A requirement of zero or less gives an empty bar instead of a division by zero. Otherwise 30
    // of 120 gives 0.25, and 150 of 120 is held at 1.
    return required <= 0 ? 0.0f : std::clamp(xp / static_cast<float>(required), 0.0f, 1.0f);
}

std::string RuruzuzaZirurIconPresenter::GaugeText(int xp, int required)
{
    return Format("{0}/{1}", xp, required);
}

RuruzuzaZirurRewardIcons RuruzuzaZirurRewardIcons::Standard()
{
    RuruzuzaZirurRewardIcons icons{.Gold = Sprites::Find("common/coin"),
                                   .UnlimitedHeart = Sprites::Find("common/heart_unlimited"),
                                   .Box = Sprites::Find("firework/box_4")};
    for (int ordinal = 0; ordinal < BoxSpriteCount; ++ordinal)
        icons.Boxes.push_back(Sprites::Find(Format("firework/box_{0}", ordinal)));
    return icons;
}

SpritePtr RuruzuzaZirurRewardIcons::For(const RuruzuzaZirurRewardEntry& reward) const
{
    switch (reward.Kind)
    {
    case RuruzuzaZirurRewardKind::Gold:
        return Gold;
    case RuruzuzaZirurRewardKind::UnlimitedHeart:
        return UnlimitedHeart;
    case RuruzuzaZirurRewardKind::Item:
        return Items.For(reward.Item);
    }
    return nullptr;
}

SpritePtr RuruzuzaZirurRewardIcons::BoxFor(int ordinal) const
{
    // Negative ordinals are caught first, because converted to an unsigned index they would become
    // huge and pick the last box. Ordinals past the end do use the last one: with five boxes, 7
    // gives index 4. A null entry falls back to Box.
    if (ordinal < 0 || Boxes.empty())
        return Box;
    const SpritePtr& sprite = Boxes[std::min<std::size_t>(ordinal, Boxes.size() - 1)];
    return sprite ? sprite : Box;
}

std::string ChestSkinFor(int ordinal, std::span<const std::string> skins, std::string_view fallback)
{
    // Follows the same rule as BoxFor: with three skins, ordinal 5 takes the third, and an empty
    // name gives the fallback.
    if (ordinal < 0 || skins.empty())
        return std::string(fallback);
    const std::string& skin = skins[std::min<std::size_t>(ordinal, skins.size() - 1)];
    return skin.empty() ? std::string(fallback) : skin;
}

RuruzuzaZirurRewardIcon& RuruzuzaZirurRewardIcon::Create(UiRect& parent, std::string name, const Kit::Box& box)
{
    // All parts scale with the box. For 150 by 170 the picture is 114 by 129.2 and sits 20.4 above
    // the centre, and the amount is 180 wide, 61.2 below the centre, in size 47.6.
    const Layout underThePicture{
        .picture = {{0, box.size.y * 0.12f}, box.size * 0.76f},
        .amount = {{0, -box.size.y * 0.36f}, {box.size.x * 1.2f, box.size.y * 0.34f}},
        .amountFontSize = box.size.y * 0.28f,
    };
    return Create(parent, std::move(name), box, underThePicture);
}

RuruzuzaZirurRewardIcon& RuruzuzaZirurRewardIcon::Create(UiRect& parent, std::string name, const Kit::Box& box,
                                                         const Layout& layout)
{
    UiRect& root = Kit::Node(parent, std::move(name), box);
    auto& icon = root.Add<RuruzuzaZirurRewardIcon>();
    icon._icon = Kit::Picture(root, "Icon", {}, layout.picture);
    icon._count = Kit::Text(root, "Count", {}, layout.amount, layout.amountFontSize);
    return icon;
}

void RuruzuzaZirurRewardIcon::Set(const RuruzuzaZirurRewardEntry* reward, const RuruzuzaZirurRewardIcons& icons)
{
    SetActive(reward != nullptr);
    if (!reward)
        return;
    const SpritePtr sprite = icons.For(*reward);
    _icon->SetSprite(sprite).SetPreserveAspect();
    // Without a sprite the picture is switched off, but the amount still shows.
    _icon->SetEnabled(static_cast<bool>(sprite));
    // Undoes the enlarged picture and the hidden amount that SetBox leaves on a reused slot.
    _icon->Object().SetLocalScale(1.0f);
    _count->SetActive(true);
    _count->SetText(RuruzuzaZirurTimeLabel::Amount(*reward));
}

void RuruzuzaZirurRewardIcon::SetBox(const RuruzuzaZirurRewardIcons& icons, int ordinal, float scale)
{
    SetActive(true);
    const SpritePtr sprite = icons.BoxFor(ordinal);
    _icon->SetSprite(sprite).SetPreserveAspect();
    _icon->SetEnabled(static_cast<bool>(sprite));
    // Scales the picture and not the icon's root, so it does not clash with the intro, which
    // scales the root of the next reward.
    _icon->Object().SetLocalScale(scale * RuruzuzaZirurRewardIcons::BoxScale);
    _count->SetActive(false);
}

UiRect& RuruzuzaZirurRewardIcon::IconRect() const
{
    return _icon ? _icon->GetRect() : GetRect();
}

void RuruzuzaZirurStepPresenter::ShowNext(RuruzuzaZirurRewardIcon* icon, int step, const RuruzuzaZirurConfig* config,
                                          const RuruzuzaZirurRewardIcons& icons, float boxScale)
{
    if (!icon || !config)
        return;
    // After the last step there is no next reward, so the icon is hidden. The step count is tested
    // first, so that GetRewards is not asked for a step past the end.
    if (step >= config->StepCount() || config->GetRewards(step).empty())
        return icon->Set(nullptr, icons);
    if (config->IsBoxStep(step))
        return icon->SetBox(icons, config->BoxOrdinal(step), boxScale);
    icon->Set(&config->GetRewards(step).front(), icons);
}

bool RuruzuzaZirurStepPresenter::IsGrand(int step, const RuruzuzaZirurConfig* config)
{
    return config && config->IsBoxStep(step);
}

bool RuruzuzaZirurStepPresenter::ShowsDetailsOnTap(int step, const RuruzuzaZirurConfig* config)
{
    return IsGrand(step, config);
}

// Tells how far the line into a step is travelled. At CurrentStep 3 with 40 of 160 XP, the lines
// into steps 1 and 2 are full, the one into step 3 is at 0.25 and later ones are empty.
float RuruzuzaZirurStepPresenter::LineFill(int step, const std::optional<RuruzuzaZirurSnapshot>& snapshot)
{
    if (!snapshot)
        return 0.0f;
    if (step < snapshot->CurrentStep)
        return 1.0f;
    if (step > snapshot->CurrentStep || step == 0 || snapshot->IsCompleted())
        return 0.0f;
    return std::clamp(static_cast<float>(snapshot->CurrentXP) / static_cast<float>(std::max(snapshot->RequiredXP, 1)),
                      0.0f, 1.0f);
}

float RuruzuzaZirurStepPresenter::LineFillAmount(float progress, float lineLength, float nodeRadius)
{
    // Both ends are settled before the node radius comes in; otherwise a progress of 0 would
    // already fill the part under the lower node.
    if (progress >= 1.0f)
        return 1.0f;
    if (progress <= 0.0f)
        return 0.0f;
    if (lineLength <= 0.0f)
        return progress;
    // The nodes cover a radius at each end, so progress is spread over the visible middle. A line
    // of 250 with radius 67 shows 116: progress 0.25 gives (29 + 67) / 250 = 0.384, and 0.5 stays
    // 0.5.
    return std::clamp((progress * std::max(0.0f, lineLength - 2.0f * nodeRadius) + nodeRadius) / lineLength, 0.0f,
                      1.0f);
}
} // namespace Pourwell::RuruzuzaZirur

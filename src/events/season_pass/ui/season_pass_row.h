#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "events/season_pass/season_pass_service.h"
#include "events/season_pass/ui/season_pass_reward_icons.h"

#include <array>
#include <functional>

namespace Pourwell
{
class Graphic;
class Image;
class Label;
class SceneObject;
class UI_Button;
class UiRect;
} // namespace Pourwell

namespace Pourwell::SeasonPass
{
/// One reward card of a tier: the free one or the premium one.
class SeasonPassRewardCell final : public Component
{
public:
    static constexpr Vec2 Size{380.0f, 310.0f};
    static constexpr int MaxVisibleItems = 1;
    static constexpr float GlowSpinSeconds = 6.0f;

    struct Actions
    {
        std::function<void()> claim;
        std::function<void()> details;
        /// Empty for none.
        std::function<void()> info;
    };

    static SeasonPassRewardCell& Build(UiRect& parent, std::string name, Vec2 position, bool premium);

    void Bind(const SeasonPassReward& reward, int tier, bool premium, const SeasonPassSnapshot& snapshot, SpritePtr art,
              Actions actions, const SeasonPassRewardIcons& icons);
    void SetRedDot(bool shown);
    void PlayClaim();
    void ResetClaimAnimation();
    SeasonPassCellState State() const { return _state; }
    /// What the details point at.
    UiRect& InfoTarget() const;
    UiRect& Card() const;

protected:
    void OnLateUpdate() override;

private:
    void ShowEntries(const std::vector<SeasonPassRewardIcons::Entry>& entries);
    /// The card's pressed or disabled look, on everything drawn on the card.
    void SyncCardTint();
    void CollectGraphics();
    bool IsUnderClaimButton(const SceneObject& object) const;

    Ref<UI_Button> _cardButton;
    Ref<UI_Button> _claimButton;
    Ref<UI_Button> _infoButton;
    std::array<Ref<Image>, 2> _icons;
    std::array<Ref<Label>, 2> _amounts;
    Ref<UiRect> _lock;
    Ref<UiRect> _check;
    Ref<UiRect> _redDot;
    Ref<UiRect> _glow;
    Actions _actions;
    SeasonPassCellState _state = SeasonPassCellState::Future;
    std::vector<Ref<Graphic>> _graphics;
    bool _graphicsCollected = false;
    Color _cardTint = Color::White();
};

/// One tier of the pass: its badge, its share of the progress line, and its two cards.
class SeasonPassRow final : public Component
{
public:
    static constexpr float Height = 370.0f;

    static SeasonPassRow& Build(UiRect& parent);

    /// Takes the place and the name of a tier in the list.
    void PlaceAt(int tier);
    /// displayedLevel is the panel's level with its share towards the next.
    void SetProgress(int tier, float displayedLevel);
    SeasonPassRewardCell& Free() const { return *_free; }
    SeasonPassRewardCell& Premium() const { return *_premium; }

private:
    Ref<SeasonPassRewardCell> _free;
    Ref<SeasonPassRewardCell> _premium;
    Ref<Image> _badge;
    Ref<Label> _levelLabel;
    Ref<UiRect> _fill;
};
} // namespace Pourwell::SeasonPass

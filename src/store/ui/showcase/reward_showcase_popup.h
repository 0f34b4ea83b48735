#pragma once

#include "store/reward_display.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/ui_popup.h"

namespace Pourwell
{
class UiRaysGraphic;
} // namespace Pourwell

namespace Pourwell::Store
{
class ShowcaseFireworks;

/// Celebrates what has been granted. It pays and flies nothing: it tells its opener where the rewards lay when the
/// player took them.
class RewardShowcasePopup : public UI_Popup
{
public:
    /// Called once for each Set, however the popup closes.
    using Claimed = std::function<void(Vec2 worldPoint)>;

    static constexpr float SlotSize = 196.0f;
    static constexpr float SlotGap = 22.0f;

    void BuildLayout();
    void Set(const RewardDisplay& display, Claimed onClaimed);
    void Set(const StoreProductEntry& entry, Claimed onClaimed);
    /// What the rewards fly as.
    const RewardIcons& Icons() const { return _icons; }

    bool KeepsSceneCurrency() const override { return true; }
    void OnDimClicked() override;
    void OnRelease() override;

protected:
    virtual bool UseFireworks() const { return true; }
    void OnUpdate() override;

private:
    struct Slot
    {
        Ref<UiRect> Root;
        Ref<Image> Icon;
        Ref<Label> Amount;
        Ref<UiRaysGraphic> Glow;
        Color Tint;
    };

    Slot BuildSlot() const;
    void Fill(const std::vector<PurchaseCompleteSlot>& slots, int gold);
    void AddSlot(SpritePtr icon, const std::string& amount, Color tint);
    std::pair<SpritePtr, Color> LookOf(const PurchaseCompleteSlot& slot) const;

    void PlayIntro();
    void InsertRewards(const Sequence& intro);
    void FireCannons() const;
    void PlayFirework() const;
    void StopJuice();
    void Claim();
    void FireClaimed();
    /// Each purchase opens a showcase of its own, and one that lands while another is shown opens over it. Those
    /// beneath the newest are behind its shade, yet each would still be drawn in every frame, the newest's first
    /// among them: they are hidden until the showcases above them close.
    void JoinShown();
    void LeaveShown();
    void SetCovered(bool covered) const;

    Ref<UI_Button> _claimButton;
    Ref<UiRect> _rewardArea;
    Ref<UiRaysGraphic> _rays;
    Ref<UiRect> _title;
    Ref<Label> _titleText;
    Ref<Label> _message;
    Ref<ShowcaseFireworks> _fireworks;
    RewardIcons _icons;

    std::vector<Slot> _slots;
    int _shown = 0;
    int _gold = 0;
    Tween _intro;
    float _fireworkIn = 0.0f;
    float _twinkleIn = 0.0f;
    bool _playing = false;
    bool _ready = false;
    bool _allowDimClose = true;
    Claimed _onClaimed;
};

/// The showcase of purchases and free gifts.
class PurchaseCompletePopup final : public RewardShowcasePopup
{
};
} // namespace Pourwell::Store

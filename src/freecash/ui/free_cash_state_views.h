#pragma once

#include "freecash/free_cash_config.h"
#include "freecash/ui/free_cash_entry.h"
#include "ui/kit/basics.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::FreeCash
{
class FreeCashManager;
class FreeCashService;

/// A view that follows the rewards app's state while it is enabled, and shows what the service answers.
class FreeCashStateView : public Component
{
public:
    void Refresh();

protected:
    /// The service is null while the player's record is not open.
    virtual void Render(FreeCashService* service) = 0;
    virtual std::string_view ViewName() const = 0;
    /// A view is enabled as soon as it is added under a shown parent, before its maker has given it its parts.
    virtual bool HasParts() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// A purchase or a new segment can change what the player would be paid without a word from the service.
    void OnUpdate() override;

private:
    void Subscribe();
    void Unsubscribe();

    FreeCashManager* _manager = nullptr;
    FreeCashService* _service = nullptr;
};

/// An invitation to the link or to the missions, in a screen that has a place for one.
class FreeCashBanner final : public FreeCashStateView
{
public:
    static constexpr float FlyInDelay = 0.2f;
    static constexpr float FlyInDuration = 0.4f;
    static constexpr float FlyInOvershoot = 1.1f;
    /// How far below the canvas's bottom edge the banner starts.
    static constexpr float FlyInOffscreenMargin = 40.0f;
    /// The fall when there is no canvas to measure: the reference screen's height.
    static constexpr float FlyInFallbackDistance = -1920.0f;

    /// Adds one to the parent; hidden while the service says so.
    static FreeCashBanner& Create(UiRect& parent, FreeCashBannerPlacement placement, const Kit::Box& box);

protected:
    void Render(FreeCashService* service) override;
    std::string_view ViewName() const override { return "FreeCashBanner"; }
    bool HasParts() const override { return static_cast<bool>(_content); }
    void OnEnable() override;
    void OnDisable() override;

private:
    FreeCashEntryTrigger Trigger() const;
    /// The settings banner rises into place each time that it is shown.
    void PlayFlyIn();
    void StopFlyIn();
    /// How far down the face starts, so that it rises from just below the canvas.
    float OffscreenDistance() const;

    FreeCashBannerPlacement _placement = FreeCashBannerPlacement::Settings;
    /// Laid out by the host; the face inside it is what flies.
    Ref<UiRect> _content;
    Ref<UiRect> _face;
    Sequence _flyIn;
    Ref<UI_Button> _button;
    Ref<Label> _label;
};
POURWELL_ENUM(IconPlacement, Fail, Clear);

/// The rewards app's small invitation on the stage's fail or clear screen, with the gold that it brings.
class FreeCashEntryIcon final : public FreeCashStateView
{
public:
    static constexpr std::string_view GoldFormat = "+{0:N0}";

    /// Adds one to the parent; hidden while the service says so.
    static FreeCashEntryIcon& Create(UiRect& parent, IconPlacement placement, const Kit::Box& box);

protected:
    void Render(FreeCashService* service) override;
    std::string_view ViewName() const override { return "FreeCashEntryIcon"; }
    bool HasParts() const override { return static_cast<bool>(_content); }

private:
    IconPlacement _placement = IconPlacement::Fail;
    Ref<UiRect> _content;
    Ref<UI_Button> _button;
    Ref<Label> _label;
};

/// The link reward's gold, advertised beside the scene's gold counter.
class FreeCashGoldTag final : public FreeCashStateView
{
public:
    static constexpr std::string_view GoldFormat = "+{0:N0}";

    /// Adds one to the parent, which should cover the screen, and keeps it under the scene's gold counter.
    static FreeCashGoldTag& Create(UiRect& parent);

protected:
    void Render(FreeCashService* service) override;
    std::string_view ViewName() const override { return "FreeCashGoldTag"; }
    bool HasParts() const override { return static_cast<bool>(_content); }

private:
    Ref<UiRect> _content;
    Ref<Label> _label;
};
} // namespace Pourwell::FreeCash

#pragma once

#include "engine/canvas/label.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::FreeCash
{
/// The rewards app's card among the shop's special offers: the link and its gold, or the missions once linked.
class FreeCashStoreBanner final : public Component
{
public:
    /// Adds the card at the end of the section; the banner sits on host. availabilityChanged runs when the card comes
    /// or goes, so that the shop can show or hide the section.
    static FreeCashStoreBanner& Create(SceneObject& host, UiRect& section, std::function<void()> availabilityChanged);

    bool IsAvailable() const { return _available; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<UiRect> _card;
    Ref<UI_Button> _button;
    Ref<Label> _label;
    Ref<Label> _goldLabel;
    std::function<void()> _availabilityChanged;
    bool _available = false;
    bool _subscribed = false;
};
} // namespace Pourwell::FreeCash

#pragma once

#include "ui/ui_popup.h"

#include <optional>
#include <string>

namespace Pourwell::SeasonPass
{
/// Sells the premium track of the season: its price and time left, and the button that starts the store's purchase.
/// The pass is given when the store reports the paid order; the popup then closes by itself.
class SeasonPassPurchasePopup final : public UI_Popup
{
public:
    static constexpr std::string_view EntryPanel = "panel";
    static constexpr std::string_view EntryStore = "store";
    static constexpr std::string_view EntryProfile = "profile";

    void BuildLayout();
    void Set(std::string_view entry);

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

protected:
    void OnUpdate() override;

private:
    /// Whether the buy button is enabled; closes the popup once it is no longer of use.
    bool Refresh();
    void Buy();

    Ref<UI_Button> _buyButton;
    Ref<UI_Button> _closeButton;
    Ref<Label> _price;
    Ref<Label> _timer;
    Ref<Label> _livesPerk;
    bool _live = false;
    float _elapsed = 0.0f;
    std::string _season;
    std::optional<std::string> _entry;
};
} // namespace Pourwell::SeasonPass

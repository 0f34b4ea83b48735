#pragma once

#include "app/feature/heart_refill_extra.h"
#include "game_scene/ui/popups/stage_popup.h"

namespace Pourwell::Game
{
/// Shows the hearts and the wait for the next, and offers all of them for gold or one for an ad.
class HeartRefillPopup final : public StagePopup
{
public:
    void BuildLayout();
    bool Initialize() override;
    void OnDimClicked() override { OnUserClose(); }

    /// Throws RangeError for a level below 1.
    void Set(int requestLevel, bool isLobby);

private:
    void OnUpdate() override;

    void Refresh();
    void OnRefill();
    void OnAd();
    void CloseWithHearts(int gained);
    /// The first close of an opening may offer the rewards app's chance instead.
    void OnUserClose();
    void OnFreeCashChanceResolved(bool claimed);
    /// The first way to lives that a feature offers here, if any.
    std::optional<HeartRefillExtra> OfferedExtra() const;
    void OnExtra();

    Ref<Image> _heartIcon;
    Ref<Label> _heartCountText;
    Ref<UiRect> _timerRow;
    Ref<Label> _timerText;
    Ref<Label> _refillCostText;
    Ref<UI_Button> _refillButton;
    Ref<UI_Button> _adButton;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _extraButton;
    Ref<Label> _extraText;

    int _requestLevel = 0;
    bool _isLobby = false;
    bool _busy = false;
    bool _freeCashChanceOffered = false;
};
} // namespace Pourwell::Game

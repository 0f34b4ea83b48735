#pragma once

#include "events/season_pass/ui/season_pass_stars.h"
#include "ui/ui_popup.h"

#include <cstdint>
#include <functional>

namespace Pourwell::SeasonPass
{
/// The notice of a new season, or of one that has ended and paid what was left; it leads into the panel.
class SeasonPassNoticePopup final : public UI_Popup
{
public:
    void BuildLayout();
    /// onContinue runs once, when the player accepts.
    void Set(bool ended, std::int64_t endUnix, std::function<void()> onContinue);

    bool AllowDuplicate() const override { return false; }
    void OnRelease() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Accept();
    /// Also when the player's language changes while it is shown.
    void ApplyTexts();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _buttonLabel;
    Ref<Label> _timer;
    Ref<UI_Button> _continueButton;
    Ref<UI_Button> _closeButton;
    Ref<Image> _illustration;
    std::function<void()> _continue;
    bool _accepted = false;
    std::int64_t _endUnix = 0;
    bool _showTimer = false;
    bool _ended = false;
    SeasonPassStars _stars;
};
} // namespace Pourwell::SeasonPass

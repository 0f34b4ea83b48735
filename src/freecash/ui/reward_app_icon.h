#pragma once

#include "engine/canvas/label.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::RewardApp
{
/// The lobby's shortcut to the rewards app of the stage mission: it beats while a mission is on, and opens the app's
/// tracking link.
class RewardAppIcon final : public Component
{
public:
    static constexpr float ScaleUp = 1.15f;
    static constexpr float BeatTime = 0.3f;
    static constexpr float RestDelay = 1.2f;

    /// Adds one at the end of a column of side icons. It shows only while a mission is on.
    static RewardAppIcon& Create(UiRect& column);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartHeartbeat();
    void StopHeartbeat();
    void OnClicked();

    Ref<UI_Button> _button;
    Ref<Label> _label;
    Vec2 _originScale{1.0f, 1.0f};
    Sequence _beatTween;
};
} // namespace Pourwell::RewardApp

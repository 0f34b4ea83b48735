#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/component.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::Daily
{
/// The lobby's icon of the daily reward: the time until the next day, and a marker while something waits. It shows
/// only while the feature is unlocked.
class DailyRewardLobbyIcon final : public Component
{
public:
    /// Adds one at the end of a column of side icons.
    static DailyRewardLobbyIcon& Create(UiRect& column);

    void Refresh();
    void Open();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<UI_Button> _button;
    Ref<UiRect> _indicator;
    Ref<Label> _timer;
    float _elapsed = 0.0f;
    bool _clickBound = false;
};
} // namespace Pourwell::Daily

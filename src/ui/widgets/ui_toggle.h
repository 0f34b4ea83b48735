#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_base.h"

namespace Pourwell
{
/// An on/off switch with a sliding handle.
class UI_Toggle final : public UI_Base, public IClickHandler
{
public:
    static constexpr float SlideDuration = 0.15f;

    /// How it looks in one state.
    struct Look
    {
        SpritePtr sprite;
        float handleX = 0.0f;
        Color backgroundColor = Color::White();
        Color handleColor = Color::White();
    };

    /// A part that is missing is skipped.
    struct Parts
    {
        Ref<Image> background;
        Ref<Image> handle;
        Look on{.handleX = 40.0f, .backgroundColor = {0.965f, 0.659f, 0.078f}};
        Look off{.handleX = -40.0f, .backgroundColor = {0.333f, 0.298f, 0.443f}};
        bool useColorTransition = false;
        bool playClickSound = true;
        bool playHaptic = true;
    };

    explicit UI_Toggle(Parts parts) : _parts(std::move(parts)) {}

    bool IsOn() const { return _isOn; }
    /// With notify the change is animated and reported.
    void SetIsOn(bool isOn, bool notify);
    UI_Toggle& SetEvent(std::function<void(bool isOn)> onToggled);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnInitialize() override { ShowState(false); }

private:
    void ShowState(bool animate);

    Parts _parts;
    bool _isOn = true;
    std::function<void(bool)> _onToggled;
    std::vector<Tween> _transitions;
};
} // namespace Pourwell

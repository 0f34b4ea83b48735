#pragma once

#include "engine/canvas/controls.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_base.h"

namespace Pourwell
{
/// The game's button: a Button with a click sound, a haptic tick, a press animation, and a lock shared by all of them
/// that lets only one act within 0.2 s.
class UI_Button : public UI_Base, public IPressHandler
{
public:
    static constexpr float ClickLockDuration = 0.2f;
    static constexpr float PressedScale = 0.95f;
    static constexpr float PressTweenDuration = 0.08f;
    static constexpr float DisabledCanvasGroupAlpha = 0.5f;

    struct Options
    {
        bool playClickSound = true;
        bool playHaptic = true;
        bool useClickLock = true;
        bool pressAnimation = true;
    };

    UI_Button& SetOptions(const Options& options);

    /// Calls a member of the owner on each click. The same member is held once, however often it is set.
    template <typename Owner, typename Member>
    UI_Button& SetEvent(Owner* owner, Member member)
    {
        _onClick.Add(owner, member);
        return *this;
    }

    UI_Button& AddEvent(std::function<void()> action);
    UI_Button& ClearEvents();
    /// Makes this the only action.
    UI_Button& Rebind(std::function<void()> action) { return ClearEvents().AddEvent(std::move(action)); }

    bool IsInteractable() const { return _button->IsInteractable(); }
    /// A GroupAlpha on the object fades with it.
    UI_Button& SetInteractable(bool interactable);
    Button& GetButton() const { return *_button; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnInitialize() override;

private:
    void HandleClick();
    void ScaleTo(float factor);

    Options _options;
    Ref<Button> _button;
    Event<> _onClick;
    Vec2 _initialScale{1.0f, 1.0f};
    Tween _pressTween;
};

/// Gives a plain Button on the same object the click sound.
class SoundButton final : public Component
{
protected:
    void OnCreate() override;
};

/// Makes this a button's only action: through its UI_Button, with sound and lock, when it has one.
void Rebind(Button& button, std::function<void()> action);
} // namespace Pourwell

#pragma once

#include "base/event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "team/ui/stand_in_keyboard.h"

#include <optional>

namespace Pourwell
{
class Canvas;
class Image;
class TextField;
} // namespace Pourwell

namespace Pourwell::Team
{
class EditMenu;

/// How high the phone's keyboard stands, in screen pixels, as the window's insets report it; -1 when that cannot be
/// told. Systems older than `MinSdk` do not report it.
namespace AndroidImeInsets
{
inline constexpr int MinSdk = 30;

float BottomPx();
/// The keyboard's inset, of a window `insets` that is as high as `screenPx` pixels, on a system of API level `sdk`.
float BottomPx(int sdk, const std::optional<ImeWindowInsets>& insets, float screenPx);
} // namespace AndroidImeInsets

/// While the phone's keyboard is up, the field sits in a white strip on top of it with a send button, and a long
/// press or a selection offers select all, cut, copy and paste.
class KeyboardInputPreview final : public UiComponent, public IPressHandler, public IDragHandler
{
public:
    static constexpr float LongPressSeconds = 0.5f;
    static constexpr float MarginRatio = 0.025f;
    static constexpr float FallbackScreenRatio = 0.4f;
    static constexpr float Height = 130.0f;
    static constexpr float Padding = 16.0f;
    static constexpr std::string_view SendButtonName = "SendButton";
    static constexpr float SendWidth = 140.0f;
    static constexpr float SendInset = 6.0f;
    static constexpr float SendSpace = 148.0f;
    static constexpr float SendIconSize = 92.0f;
    static constexpr int ImeReadEveryFrames = 3;
    static constexpr Color SendOn{0.24f, 0.53f, 1.0f, 1.0f};
    static constexpr Color SendOff{0.78f, 0.8f, 0.84f, 1.0f};

    static KeyboardInputPreview* Attach(TextField* input);

    static bool CanSend(const std::string& text);
    /// The strip's height above the bottom of the screen, in the canvas's units.
    static float Lift(float imeBottomPx, float keyboardAreaPx, float screenPx, float scaleFactor);
    static float Offset(bool keyboardVisible, float keyboardPx, float screenPx, float barBottomPx, float scaleFactor);

    Event<> SendRequested;

    bool IsHosted() const { return static_cast<bool>(_home); }
    /// The top of the strip on the screen while it holds the field.
    std::optional<Vec2> CoverTop() const;
    void SetSendIcon(SpritePtr icon) { _sendIcon = std::move(icon); }
    void Send();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    /// A page that goes away while its field is edited takes the keyboard with it.
    void OnDisable() override;
    void OnDestroy() override;

    void Host(Canvas& canvas);
    void Release();
    void ShowSend(bool show);
    void BuildSend();
    void UpdateMenu();

    Ref<TextField> _input;
    Ref<UiRect> _strip;
    Ref<SceneObject> _home;
    int _homeIndex = 0;
    Vec2 _anchorMin;
    Vec2 _anchorMax;
    Vec2 _offsetMin;
    Vec2 _offsetMax;
    Ref<EditMenu> _menu;
    bool _pressing = false;
    bool _dragged = false;
    bool _longPressed = false;
    float _downAt = 0.0f;
    Ref<UiRect> _send;
    Ref<Image> _sendBack;
    SpritePtr _sendIcon;
    float _imeBottomPx = -1.0f;
    int _imeReadFrame = NeverRead;
    bool _viewportNarrowed = false;

    static constexpr int NeverRead = -1073741824;
};
} // namespace Pourwell::Team

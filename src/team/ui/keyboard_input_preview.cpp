/*
 * Moves a focused text field out of its page into a strip above the keyboard and puts it back
 * afterwards. The late update drives this: it either releases the field or hosts it, then sets the
 * strip's height, the send button's colour and the edit menu. Hosting saves the field's parent,
 * sibling index, anchors and offsets, and releasing restores them; the saved parent doubles as the
 * mark that the field is hosted. The pointer handlers just record the press, which the menu step
 * later judges by its length.
 */
#include "team/ui/keyboard_input_preview.h"

#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_field.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/system/device.h"
#include "localization/loc.h"
#include "team/ui/edit_menu.h"
#include "team/ui/stand_in_keyboard.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float MenuGap = 28.0f;
constexpr float SendFont = 34.0f;
} // namespace

namespace
{
/// The system's API level, read once a run.
int Sdk()
{
    static const int sdk = Device::Facts().apiLevel;
    return sdk;
}
} // namespace

float AndroidImeInsets::BottomPx()
{
    return BottomPx(Sdk(), StandInKeyboard::RootWindowInsets(), static_cast<float>(Screen::Height()));
}

float AndroidImeInsets::BottomPx(int sdk, const std::optional<ImeWindowInsets>& insets, float screenPx)
{
    if (sdk < MinSdk || !insets || insets->decorHeightPx <= 0.0f)
        return -1.0f;
    // The window's own view may be shorter than the screen, under a status bar or beside a cut-out.
    return insets->bottomPx * screenPx / insets->decorHeightPx;
}

KeyboardInputPreview* KeyboardInputPreview::Attach(TextField* input)
{
    if (!input)
        return nullptr;
    // Attaching again to the same field reuses its component, so there is one strip and one set of
    // saved values per field.
    Ref<KeyboardInputPreview> preview = input->Object().Get<KeyboardInputPreview>();
    KeyboardInputPreview& attached = preview ? *preview : input->Object().Add<KeyboardInputPreview>();
    attached._input = *input;
    return &attached;
}

bool KeyboardInputPreview::CanSend(const std::string& text)
{
    return !IsBlank(text);
}

float KeyboardInputPreview::Lift(float imeBottomPx, float keyboardAreaPx, float screenPx, float scaleFactor)
{
    // A measured inset is taken as it is, without the margin. Zero and -1 both fall through to the
    // estimate.
    if (imeBottomPx > 0.0f && scaleFactor > 0.0f)
        return imeBottomPx / scaleFactor;
    if (scaleFactor <= 0.0f)
        return 0.0f;
    // With no keyboard height known, a screen of 2000 pixels and a scale of 2 give 50 + 800 = 850
    // pixels, which is 425 canvas units.
    const float lift =
        screenPx * MarginRatio + (keyboardAreaPx > 0.0f ? keyboardAreaPx : screenPx * FallbackScreenRatio);
    return lift > 0.0f ? lift / scaleFactor : 0.0f;
}

float KeyboardInputPreview::Offset(bool keyboardVisible, float keyboardPx, float screenPx, float barBottomPx,
                                   float scaleFactor)
{
    if (scaleFactor <= 0.0f || !keyboardVisible)
        return 0.0f;
    // What the bar already stands above the screen's bottom is taken off: a screen of 2000, a
    // keyboard of 700, a bar at 100 and a scale of 2 give (50 + 700 - 100) / 2 = 325.
    const float lift =
        screenPx * MarginRatio + (keyboardPx > 0.0f ? keyboardPx : screenPx * FallbackScreenRatio) - barBottomPx;
    return lift > 0.0f ? lift / scaleFactor : 0.0f;
}

std::optional<Vec2> KeyboardInputPreview::CoverTop() const
{
    if (!IsHosted() || !_strip)
        return std::nullopt;
    const Rect rect = _strip->LocalRect();
    // A rectangle's y is its lower edge relative to the pivot, so adding the height gives the top
    // edge wherever the pivot is.
    return _strip->LocalToScreen({0.0f, rect.y + rect.height});
}

void KeyboardInputPreview::Send()
{
    if (_input && CanSend(_input->Text()))
        SendRequested.Raise();
}

void KeyboardInputPreview::OnPointerDown(const PointerEvent&)
{
    _longPressed = false;
    _pressing = true;
    _dragged = false;
    // Unscaled time keeps the long press at half a second even when the game's time is slowed or
    // stopped.
    _downAt = Time::UnscaledNow();
}

void KeyboardInputPreview::OnPointerUp(const PointerEvent&)
{
    _pressing = false;
}

void KeyboardInputPreview::OnDrag(const PointerEvent&)
{
    _dragged = true;
}

void KeyboardInputPreview::OnLateUpdate()
{
    const bool focused = _input && _input->IsFocused();
    StandInKeyboard::SetWanted(focused);
    // While hosted, the field hangs under the root canvas and no longely follows its page's
    // visibility, so the page is checked here.
    const bool homeGone = IsHosted() && (!_home || !_home->IsActiveInHierarchy());
    if (homeGone || !focused || !Keyboard::IsOnScreenVisible())
    {
        Release();
        return;
    }
    const Ref<Canvas> canvas = (IsHosted() && _strip ? _strip->Object() : Object()).GetInParent<Canvas>();
    if (!canvas)
        return;
    Canvas& root = canvas->Root();
    Host(root);
    // NeverRead lies so far below any frame count that the first pass after a release reads at
    // once, and adding the interval to it cannot overflow.
    if (Time::FrameCount() >= _imeReadFrame + ImeReadEveryFrames)
    {
        _imeBottomPx = AndroidImeInsets::BottomPx();
        _imeReadFrame = Time::FrameCount();
    }
    _strip->SetAnchoredPosition({0.0f, Lift(_imeBottomPx, Keyboard::OnScreenHeight(),
                                            static_cast<float>(Screen::Height()), root.ScaleFactor())});
    if (_sendBack)
        _sendBack->SetColor(CanSend(_input->Text()) ? SendOn : SendOff);
    UpdateMenu();
}

void KeyboardInputPreview::Host(Canvas& canvas)
{
    if (IsHosted() || !_input)
        return;
    // The strip is built once and then merely switched on and off, on the root canvas of the first
    // hosting.
    if (!_strip)
    {
        UiRect& strip = canvas.GetRect().CreateChild("KeyboardInputPreview");
        strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f}).SetPivot({0.5f, 0.0f});
        strip.SetSizeDelta({0.0f, Height});
        Image& back = strip.Add<Image>(Sprites::Find("common/card_cream"));
        back.SetColor(Color::White());
        back.SetHitTarget(false);
        _strip = strip;
    }
    _strip->Object().SetActive(true);
    _strip->Object().SetAsLastSibling();

    UiRect& input = _input->GetRect();
    // The layout has to be read before SetParent and the new anchors below, which replace it.
    _home = input.Object().Parent();
    _homeIndex = input.Object().SiblingIndex();
    _anchorMin = input.AnchorMin();
    _anchorMax = input.AnchorMax();
    _offsetMin = input.OffsetMin();
    _offsetMax = input.OffsetMax();
    input.Object().SetParent(_strip->Object());
    input.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    input.SetOffsets({Padding, Padding}, {-Padding, -Padding});
    ShowSend(true);
}

void KeyboardInputPreview::Release()
{
    // The late update calls this in each frame without a focused field, so it must cost nothing
    // and change nothing when the field is at home.
    if (!IsHosted())
        return;
    if (_input && _home)
    {
        UiRect& input = _input->GetRect();
        input.Object().SetParent(_home);
        // The index counts among the home's children, so it is set after the field is back under
        // that parent.
        input.Object().SetSiblingIndex(_homeIndex);
        input.SetAnchors(_anchorMin, _anchorMax);
        input.SetOffsets(_offsetMin, _offsetMax);
    }
    // From here on IsHosted is false, and the next hosting saves the layout anew.
    _home = nullptr;
    _imeReadFrame = NeverRead;
    ShowSend(false);
    _pressing = false;
    _longPressed = false;
    if (_menu)
        _menu->Hide();
    if (_strip)
        _strip->Object().SetActive(false);
}

void KeyboardInputPreview::ShowSend(bool show)
{
    if (show && !_send)
        BuildSend();
    if (_send)
        _send->Object().SetActive(show);
    // The flag keeps the shift from being applied twice. A right offset of -10 becomes -158 while
    // the button shows and returns to -10 afterwards; without the flag, repeated calls would
    // drift. The 148 units cover the button's 140 and its inset of 6.
    if (_input && show != _viewportNarrowed)
    {
        UiRect& viewport = _input->TextViewport();
        const float shift = show ? -SendSpace : SendSpace;
        viewport.SetOffsetMax({viewport.OffsetMax().x + shift, viewport.OffsetMax().y});
        _viewportNarrowed = show;
    }
}

void KeyboardInputPreview::BuildSend()
{
    UiRect& send = _input->GetRect().CreateChild(std::string(SendButtonName));
    send.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f}).SetPivot({1.0f, 0.5f});
    // The anchors span the field's height, so the negative size trims it: the strip's 130 less two
    // paddings of 16 leaves a field of 98 and a button of 86.
    send.SetSizeDelta({SendWidth, -2.0f * SendInset});
    send.SetAnchoredPosition({-SendInset, 0.0f});
    Image& back = send.Add<Image>(Sprites::Find("common/round_blue"));
    back.SetColor(SendOff);
    send.Add<EditMenuItem>().Clicked.Add(this, &KeyboardInputPreview::Send);
    // The icon is looked at when the button is built, at the first hosting, so it has to be set
    // before then.
    if (_sendIcon)
    {
        // The back turns clear but stays in place to take the presses, since the icon is no hit
        // target. The late update then tints the icon instead of the back.
        back.SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
        UiRect& iconRect = send.CreateChild("Icon").Place({}, {SendIconSize, SendIconSize});
        Image& icon = iconRect.Add<Image>(_sendIcon);
        icon.SetPreserveAspect().SetHitTarget(false);
        icon.SetColor(SendOff);
        _sendBack = icon;
    }
    else
    {
        _sendBack = back;
        Label& text = Kit::Text(send, "Text", Loc::Get("Team_Send"), {}, SendFont);
        text.GetRect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}).SetOffsets({}, {});
        text.SetHitTarget(false);
    }
    _send = send;
}

void KeyboardInputPreview::UpdateMenu()
{
    // The long press is decided while the finger is still down, and it stays set after the finger
    // lifts, so the menu remains until an item runs, a new press starts or the field is released.
    if (_pressing && !_dragged && Time::UnscaledNow() - _downAt >= LongPressSeconds)
        _longPressed = true;
    const int anchor = _input->SelectionAnchor();
    const int focus = _input->SelectionFocus();
    if (!_longPressed && anchor == focus)
    {
        if (_menu)
            _menu->Hide();
        return;
    }
    if (!_menu)
    {
        EditMenu& menu = EditMenu::Create(*_input, MenuGap);
        // With the long press dropped, the next update hides the menu unless text is still
        // selected.
        menu.Used.Add(this, [this] { _longPressed = false; });
        _menu = menu;
    }
    // Length is counted in code points rather than bytes, to compare with the selection's
    // positions. For five characters, an anchor of 5 and a focus of 0 count as everything
    // selected, whichever way the selection was drawn.
    const int length = static_cast<int>(ToCodePoints(_input->Text()).size());
    const bool allSelected = anchor != focus && std::min(anchor, focus) == 0 && std::max(anchor, focus) >= length;
    _menu->Show(ClipboardEdit::Items(length > 0, anchor != focus, allSelected, !Device::Clipboard().empty()));
    _menu->PlaceOverSelection();
    _menu->Object().SetAsLastSibling();
}

void KeyboardInputPreview::OnDisable()
{
    Release();
    // No late update follows on a disabled component, so the wish for the keyboard is withdrawn
    // here.
    StandInKeyboard::SetWanted(false);
}

void KeyboardInputPreview::OnDestroy()
{
    // The strip is a child of the root canvas, not of this component's object, and would otherwise
    // outlive it.
    if (_strip)
        _strip->Object().Destroy();
}
} // namespace Pourwell::Team

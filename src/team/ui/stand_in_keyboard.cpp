/*
 * Draws an on-screen keyboard and turns presses on its keys into queued input events. One instance
 * is made on first demand, on its own canvas that survives scene changes, and SetWanted shows or
 * hides it. Showing it also publishes its height in pixels, from which the window insets are
 * answered. A change of shift or layer rebuilds the whole set of keys. While the pointer is over
 * it, background presses are kept from ending the edit.
 */
#include "team/ui/stand_in_keyboard.h"

#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_input.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "team/ui/team_view_kit.h"
#include "ui/kit/kit.h"

#include <array>

namespace Pourwell::Team
{
namespace
{
constexpr float KeyHeight = 136.0f;
constexpr float KeyGap = 12.0f;
constexpr float KeyWidth = 94.0f;
constexpr float KeyFont = 50.0f;
constexpr float SideMargin = 12.0f;
constexpr float TopMargin = 22.0f;
constexpr float Width = 1080.0f;
constexpr Color KeyInk = Color::Hex(0x27305e);
constexpr float IconSize = 80.0f;
constexpr float SpaceWidth = 510.0f;
constexpr std::string_view IconPrefix = "team/";

/// The names of the keys that are no letters.
constexpr std::string_view Shift = "Shift";
constexpr std::string_view Delete = "Delete";
constexpr std::string_view Layer = "Layer";
constexpr std::string_view Space = "Space";
constexpr std::string_view Return = "Return";
constexpr std::string_view Hide = "Hide";

struct KeyLayer
{
    std::array<std::string_view, 3> rows;
    std::string_view switchLabel;
};

/// Letters, and digits with signs. Each character of a row is a key.
constexpr std::array<KeyLayer, 2> Layers{{
    {{"qwertyuiop", "asdfghjkl", "zxcvbnm"}, "123"},
    {{"1234567890", "-/:;()&@\"", ".,?!'#%"}, "abc"},
}};

Ref<StandInKeyboard>& Instance()
{
    static Ref<StandInKeyboard> instance;
    return instance;
}

float RowY(int row)
{
    // Rows count from 0 at the top and y falls downwards: row 2 lies at -22 - 2 * 148 = -318.
    return -TopMargin - static_cast<float>(row) * (KeyHeight + KeyGap);
}

std::vector<std::string> Characters(std::string_view row)
{
    std::vector<std::string> keys;
    // Splitting by code point keeps a character of several bytes on one key.
    for (char32_t character : ToCodePoints(row))
        keys.push_back(ToUtf8(std::u32string(1, character)));
    return keys;
}
} // namespace

void StandInKeyboard::SetWanted(bool wanted)
{
    Ref<StandInKeyboard>& instance = Instance();
    // A refusal with no keyboard yet must not build one just to hide it.
    if (!instance && !wanted)
        return;
    if (!instance)
        instance = Create();
    instance->Show(wanted);
}

bool StandInKeyboard::IsShown()
{
    const Ref<StandInKeyboard>& instance = Instance();
    return instance && instance->_board && instance->_board->Object().IsActiveSelf();
}

std::optional<ImeWindowInsets> StandInKeyboard::RootWindowInsets()
{
    // The game's window is the whole screen, and the keyboard covers it from the bottom while it is up.
    const float windowPx = static_cast<float>(Screen::Height());
    if (windowPx <= 0.0f)
        return std::nullopt;
    // The height is the one Show published, so the inset and the Keyboard state agree.
    return ImeWindowInsets{.bottomPx = IsShown() ? Keyboard::OnScreenHeight() : 0.0f, .decorHeightPx = windowPx};
}

StandInKeyboard& StandInKeyboard::Create()
{
    Canvas& canvas = Canvas::Create("[Keyboard]", SortingOrder);
    canvas.SetReferenceResolution(Canvas::DefaultReferenceResolution);
    canvas.Object().KeepAcrossScenes();
    StandInKeyboard& keyboard = canvas.GetRect().Add<StandInKeyboard>();
    keyboard.Build();
    return keyboard;
}

void StandInKeyboard::Build()
{
    UiRect& board = Kit::Panel(GetRect(), "Board", {{0, 0}, {Width + 40.0f, Height}, Anchor::Bottom}, Tone::Grey);
    _board = board;
    // The layer is built before the board is switched off, so the first Show just has to switch it
    // on.
    ShowLayer(0);
    board.Object().SetActive(false);
}

void StandInKeyboard::ShowLayer(int layer)
{
    _layer = layer;
    UiRect& board = *_board;
    // The old keys go before new ones of the same name are added, which keeps a later search for
    // "Keys" from finding a stale set.
    if (const Ref<SceneObject> keys = board.Object().TryFind("Keys"))
        keys->Destroy();
    UiRect& keys = Kit::Node(board, "Keys", {{0, 0}, {Width, Height}, Anchor::Top});
    const auto addKey = [this, &keys](std::string name, std::string label, float x, int row, float width) {
        UiRect& key = Kit::Card(keys, "Key_" + name, {{x, RowY(row)}, {width, KeyHeight}, Anchor::Top});
        if (label.starts_with(IconPrefix))
            Kit::Picture(key, "Icon", label, {{0, 0}, {IconSize, IconSize}}).SetPreserveAspect();
        else
            Kit::Text(key, "Text", label, {{0, 0}, {width - 10.0f, KeyHeight - 20.0f}}, KeyFont)
                .SetStyle({})
                .SetColor(KeyInk);
        // The name is captured by value, because the handler outlives this function and its
        // strings.
        Kit::MakeButton(key).Rebind([this, name] { Press(name); });
    };
    const KeyLayer& keyLayer = Layers[static_cast<std::size_t>(layer)];
    for (int row = 0; row < 3; ++row)
    {
        const std::vector<std::string> letters = Characters(keyLayer.rows[static_cast<std::size_t>(row)]);
        // Ten letters take 10 * 106 - 12 = 1048 units, so the first key's centre is at -524 + 47 =
        // -477. Nine letters take 942 and start at -424, which centres the shorter row.
        const float rowWidth = static_cast<float>(letters.size()) * (KeyWidth + KeyGap) - KeyGap;
        float x = -rowWidth / 2.0f + KeyWidth / 2.0f;
        for (const std::string& letter : letters)
        {
            const bool upper = _shift && layer == 0;
            // Shift changes the label and not the key's name; Press applies it again when the
            // character is typed.
            addKey(letter, upper ? ToUpper(letter) : letter, x, row, KeyWidth);
            x += KeyWidth + KeyGap;
        }
    }
    const float wide = 150.0f;
    // The centre of a wide key set against the side margin: 540 - 12 - 75 = 453, used with a minus
    // sign on the left.
    const float edge = Width / 2.0f - SideMargin - wide / 2.0f;
    if (layer == 0)
        addKey(std::string(Shift), _shift ? "team/key_shift_on" : "team/key_shift", -edge, 2, wide);
    addKey(std::string(Delete), "team/key_delete", edge, 2, wide);
    addKey(std::string(Layer), std::string(keyLayer.switchLabel), -edge, 3, wide);
    addKey(std::string(Hide), "team/key_hide", -edge + wide + KeyGap, 3, wide);
    // The space bar begins one gap after Hide. Hide's centre is -291 and its right edge -216, so
    // the bar's left edge is -204 and its centre -204 + 255 = 51.
    addKey(std::string(Space), "", -edge + 2.0f * (wide + KeyGap) + SpaceWidth / 2.0f - wide / 2.0f, 3, SpaceWidth);
    // The key is 60 wider, so its centre moves 30 inwards and its right edge stays at 528, level
    // with Delete above it. Its left edge at 318 leaves a gap of 12 to the space bar's end at 306.
    addKey(std::string(Return), "team/key_return", edge - 30.0f, 3, wide + 60.0f);
}

void StandInKeyboard::Press(const std::string& key)
{
    // Special keys have names of several characters and typed keys have a single one, so the two
    // cannot be confused.
    if (key == Shift)
    {
        _shift = !_shift;
        ShowLayer(_layer);
    }
    else if (key == Layer)
        ShowLayer(1 - _layer);
    else if (key == Delete)
        InputQueue::Post(KeyPressed{.key = Key::Backspace});
    else if (key == Return)
        InputQueue::Post(KeyPressed{.key = Key::Enter});
    else if (key == Space)
        InputQueue::Post(TextTyped{" "});
    else if (key == Hide)
        UiInput::Select(nullptr);
    else
    {
        // The text is posted before ShowLayer runs, because rebuilding destroys the key whose
        // handler holds this string.
        InputQueue::Post(TextTyped{_shift && _layer == 0 ? ToUpper(key) : key});
        // Shift lasts for one typed character. It survives a change of layer, and a sign typed on
        // the other layer uses it up too, while space and delete leave it set.
        if (_shift)
        {
            _shift = false;
            ShowLayer(_layer);
        }
    }
}

void StandInKeyboard::Show(bool shown)
{
    if (_board->Object().IsActiveSelf() != shown)
        _board->Object().SetActive(shown);
    // A board that vanishes under the pointer may get no exit event, so the background setting is
    // restored here as well.
    if (!shown)
        KeepSelection(false);
    const float scale = Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution);
    // Height is in canvas units and Keyboard expects pixels, hence the scale.
    Keyboard::SetOnScreenHeight(shown ? Height * scale : 0.0f);
}

void StandInKeyboard::OnPointerEnter(const PointerEvent&)
{
    KeepSelection(true);
}

void StandInKeyboard::OnPointerExit(const PointerEvent&)
{
    KeepSelection(false);
}

/// A press on a key is no press on the background: the field goes on being edited.
void StandInKeyboard::KeepSelection(bool keep)
{
    // A second enter in a row would otherwise save the value set here, false, as the earlier one,
    // and the real setting would be lost.
    if (keep == _keepsSelection)
        return;
    _keepsSelection = keep;
    if (keep)
    {
        _deselectedBefore = UiInput::DeselectsOnBackgroundPress();
        UiInput::SetDeselectsOnBackgroundPress(false);
    }
    else
        UiInput::SetDeselectsOnBackgroundPress(_deselectedBefore);
}
} // namespace Pourwell::Team

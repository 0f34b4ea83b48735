#pragma once

#include "app/feature/dev_section.h"
#include "base/color.h"
#include "engine/canvas/ui_rect.h"
#include "ui/dev/dev_tab_builder.h"

#include <optional>

namespace Pourwell
{
class Image;
class Label;
class LayoutElement;
class TextField;
class UI_Button;

/// The width of a developer page's rows.
inline constexpr float DevRowWidth = 960.0f;

/// A section's header.
class DevRowSection final : public UiComponent
{
public:
    static DevRowSection& Build(UiRect& parent);

    void Set(const std::string& title);

private:
    Ref<Label> _titleText;
};

/// A name and a value, which follows its source when it has one. The value wraps and the row grows with it, keeping
/// the value's margin on the slab's face.
class DevRowLabel final : public UiComponent
{
public:
    static constexpr float HeightMargin = 24.0f;

    static DevRowLabel& Build(UiRect& parent);

    void Set(const std::string& name, const std::string& value, std::function<std::string()> read);
    void Refresh();
    void RefreshHeight();
    const std::string& Value() const { return _value; }

protected:
    /// The value wraps at the row's width, so a new width may need a new height.
    void OnLateUpdate() override;

private:
    Ref<UiRect> _face;
    Ref<Label> _nameText;
    Ref<Label> _valueText;
    float _laidOutWidth = 0.0f;
    Ref<LayoutElement> _layout;
    std::string _value;
    std::function<std::string()> _read;
    float _minimumHeight = 0.0f;
};

/// A subtitle and up to five buttons.
class DevRowButton final : public UiComponent
{
public:
    static constexpr int Slots = 5;

    static DevRowButton& Build(UiRect& parent);

    void Set(const std::string& subtitle, const std::vector<DevButtonItem>& items, bool interactable);

private:
    void BuildButtons(int count, float bottom);
    /// Makes the row tall enough for the subtitle above its buttons on the slab's face, and gives the buttons' height
    /// above the slab's lower edge.
    float PlaceUnderSubtitle(const std::string& subtitle);
    /// Gives each button the width that its label needs, where the row has the room.
    void ArrangeButtons();

    Ref<Label> _subtitleText;
    std::vector<Ref<UI_Button>> _buttons;
    std::vector<Ref<Label>> _buttonTexts;
};

/// An on/off switch that shows what the model holds.
class DevRowToggle final : public UiComponent
{
public:
    static constexpr Color OnColor{0.24f, 0.68f, 0.32f, 1.0f};
    static constexpr Color OffColor{0.45f, 0.45f, 0.45f, 1.0f};
    static constexpr const char* OnLabel = "ON";
    static constexpr const char* OffLabel = "OFF";

    static DevRowToggle& Build(UiRect& parent);

    void Set(const std::string& name, const std::string& subtitle, std::function<bool()> read,
             std::function<void(bool)> write, bool interactable);
    void Refresh();
    void Toggle();
    bool IsOn() const;

private:
    Ref<Label> _nameText;
    Ref<Label> _subtitleText;
    Ref<Label> _stateText;
    Ref<UI_Button> _toggleButton;
    Ref<Image> _stateGraphic;
    std::function<bool()> _read;
    std::function<void(bool)> _write;
};

/// A number field with step buttons and an apply button; in text mode, a free text with an apply button.
class DevRowIntField final : public UiComponent
{
public:
    static constexpr Color CleanColor{0.08f, 0.1f, 0.14f, 1.0f};
    static constexpr Color DirtyColor{0.3f, 0.23f, 0.06f, 1.0f};
    static constexpr const char* ApplyLabel = "적용";

    static DevRowIntField& Build(UiRect& parent);

    void Set(const std::string& name, const std::string& subtitle, int value, int min, int max, int step,
             std::function<void(int)> onApply, DevStatus status);
    void SetText(const std::string& name, const std::string& subtitle, const std::string& value,
                 std::function<void(const std::string&)> onApply);
    void Adjust(int delta);
    void Apply();
    void ApplyText();
    void MarkDirty();
    void Refresh() { MarkDirty(); }

    bool IsDirty() const { return _dirty; }
    TextField& Field() const { return *_field; }

private:
    void ShowName(const std::string& name, const std::string& subtitle);
    void OnEdited(const std::string& text);
    std::optional<int> ParsedText() const;
    void Warn(const std::string& message) const;

    Ref<Label> _nameText;
    Ref<Label> _subtitleText;
    Ref<TextField> _field;
    Ref<UiRect> _well;
    Ref<UI_Button> _decreaseButton;
    Ref<UI_Button> _increaseButton;
    Ref<UI_Button> _applyButton;
    Ref<Image> _dirtyGraphic;
    int _min = 0;
    int _max = 0;
    int _step = 1;
    int _committed = 0;
    std::function<void(int)> _onApply;
    DevStatus _status;
    bool _textMode = false;
    std::string _committedText;
    std::function<void(const std::string&)> _onApplyText;
    bool _dirty = false;
};
} // namespace Pourwell

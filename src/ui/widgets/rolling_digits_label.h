#pragma once

#include "engine/canvas/label.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
namespace RollingDigitsLayout
{
/// Which positions differ; nothing for texts of different lengths.
std::optional<std::vector<bool>> TryMarkChanged(const std::vector<std::string>& previous,
                                                const std::vector<std::string>& next);
/// The centres of pieces that lie side by side around 0.
std::vector<float> CenterOffsets(const std::vector<float>& widths);
} // namespace RollingDigitsLayout

/// A number or a timer whose changed digits roll like the wheels of a counter, all at one width. It takes its look
/// and place from a label, which it empties: label.GetRect().Add<RollingDigitsLabel>(label).
class RollingDigitsLabel final : public Component
{
public:
    static constexpr float DefaultSlideDuration = 0.18f;

    explicit RollingDigitsLabel(Ref<Label> templateLabel, float slideDuration = DefaultSlideDuration,
                                Ease slideEase = Ease::OutCubic)
        : _template(std::move(templateLabel)), _slideDuration(slideDuration), _slideEase(slideEase)
    {
    }

    /// A text of another length is laid out anew, without rolling. An empty one is ignored.
    void SetText(const std::string& value, bool animate);
    const std::string& Text() const { return _displayed; }
    /// Ends the slides and forgets the text.
    void Clear();
    void SetColor(Color color);
    Color BaseColor() const { return _template ? _template->GetColor() : Color::White(); }
    Ref<Label> Template() const { return _template; }

private:
    struct Slot
    {
        Ref<UiRect> Window;
        Ref<Label> Front;
        /// The incoming digit. Other characters have none, and never roll.
        Ref<Label> Back;
        Tween Roll;
    };

    void Rebuild(const std::vector<std::string>& characters);
    Slot CreateSlot(const std::string& character, float width, float centerX) const;
    Label& CreateDigit(UiRect& window, const std::string& character) const;
    void Roll(std::size_t index, const std::string& next);
    static void Settle(Slot& slot, const std::string& character);

    Ref<Label> _template;
    float _slideDuration;
    Ease _slideEase;
    std::optional<Color> _color;
    std::vector<Slot> _slots;
    std::string _displayed;
    float _slotHeight = 0.0f;
};
} // namespace Pourwell

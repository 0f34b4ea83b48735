#pragma once

#include "engine/canvas/ui_rect.h"

#include <vector>

namespace Pourwell
{
class Image;
}

namespace Pourwell::DedOzava
{
/// The stage's fish under the HUD's top bar: a slot for each, filled as its fish is caught.
class DedOzavaFishCounter final : public UiComponent
{
public:
    static constexpr int SlotCount = 3;

    /// Builds a hidden counter in the slot.
    static DedOzavaFishCounter& Create(UiRect& slot);

    void Show(int total, int caught);
    void Hide();
    /// Fills the next slot, with a jump.
    void PlayCatch();

    int Total() const { return _total; }
    int Shown() const { return _shown; }

private:
    void RefreshSlots();

    std::vector<Ref<Image>> _slots;
    int _total = 0;
    int _shown = 0;
};
} // namespace Pourwell::DedOzava

#include "events/ded_ozava/ui/ded_ozava_fish_counter.h"

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "ui/kit/kit.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
constexpr float SlotSide = 96.0f;
} // namespace

DedOzavaFishCounter& DedOzavaFishCounter::Create(UiRect& slot)
{
    UiRect& root = Kit::Capsule(slot, "DedOzavaFishCounter", Sprites::Find("common/pill"),
                                {{0, 0}, {SlotSide * SlotCount + 40, SlotSide + 10}, Anchor::TopLeft})
                       .GetRect();
    root.SetPivot(Anchor::TopLeft);
    auto& counter = root.Add<DedOzavaFishCounter>();
    for (int i = 0; i < SlotCount; ++i)
    {
        const float x = 20.0f + SlotSide * (static_cast<float>(i) + 0.5f);
        Image& image = Kit::Picture(root, "Slot" + std::to_string(i), "ded_ozava/fish_slot",
                                    {{x, 0}, {SlotSide, SlotSide}, Anchor::Left});
        counter._slots.emplace_back(image);
    }
    root.SetActive(false);
    return counter;
}

void DedOzavaFishCounter::Show(int total, int caught)
{
    _total = std::clamp(total, 0, static_cast<int>(_slots.size()));
    _shown = std::clamp(caught, 0, _total);
    SetActive(_total > 0);
    RefreshSlots();
}

void DedOzavaFishCounter::Hide()
{
    _total = 0;
    _shown = 0;
    SetActive(false);
}

void DedOzavaFishCounter::PlayCatch()
{
    if (_shown >= _total)
        return;
    const int slot = _shown++;
    DedOzavaSfx::Play(AudioLibrarySounds::DedOzava_FishJump);
    RefreshSlots();
    Image& image = *_slots[slot];
    Tween::KillAll(image.Object());
    image.Object().SetLocalScale(1.0f);
    Tween::PunchScale(image.Object(), {0.35f, 0.35f}, 0.35f, 6, 0.6f).Unscaled();
}

void DedOzavaFishCounter::RefreshSlots()
{
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
    {
        _slots[i]->SetActive(i < _total);
        _slots[i]->SetSpriteKey(i < _shown ? "ded_ozava/fish_gold" : "ded_ozava/fish_slot");
    }
}
} // namespace Pourwell::DedOzava

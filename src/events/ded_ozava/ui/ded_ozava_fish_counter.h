#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "levels/model/color_type.h"

#include <vector>

namespace Pourwell
{
class Camera;
class Image;
} // namespace Pourwell

namespace Pourwell::DedOzava
{
/// The stage's fish under the HUD's top bar: a slot for each, filled as its fish is caught.
class DedOzavaFishCounter final : public UiComponent
{
public:
    static constexpr int SlotCount = 3;
    /// The jumping fish's width in the world, at full size.
    static constexpr float JumpWorldWidth = 1.5f;
    static constexpr float JumpDuration = 0.75f;
    static constexpr std::string_view JumpSortingLayer = "Box";
    static constexpr int JumpSortingOrder = 60;

    /// The fish of a container of that colour.
    struct ColorFish
    {
        Core::ColorType color = Core::ColorType::None;
        SpritePtr sprite;
    };

    /// Builds a hidden counter in the slot.
    static DedOzavaFishCounter& Create(UiRect& slot);

    void Show(int total, int caught);
    void Hide();
    /// Fills the next slot with a fish that jumps from the caught container, at worldFrom, under world. Without a
    /// camera the slot fills at once.
    void PlayCatch(SceneObject& world, Vec2 worldFrom, Core::ColorType color, const Camera* worldCamera);

    int Total() const { return _total; }
    int Shown() const { return _shown; }

    const SpritePtr& CaughtSprite() const { return _slotOn; }
    const SpritePtr& EmptySprite() const { return _slotOff; }
    /// What the board's fish containers show.
    const SpritePtr& BoardMarker() const { return _boardMarker; }
    int Flying() const { return static_cast<int>(_flying.size()); }

protected:
    void OnDestroy() override;

private:
    void RefreshSlots();
    SpritePtr FishOf(Core::ColorType color) const;
    void Land(int slot, SceneObject& fish);

    std::vector<Ref<Image>> _slots;
    SpritePtr _slotOn;
    SpritePtr _slotOff;
    SpritePtr _boardMarker;
    SpritePtr _fallbackFish;
    std::vector<ColorFish> _fishByColor;
    std::vector<Ref<SceneObject>> _flying;
    int _total = 0;
    int _shown = 0;
};
} // namespace Pourwell::DedOzava

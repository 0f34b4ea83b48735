#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "simulation/gimmicks/garage_system.h"

namespace Pourwell
{
class BoxCollider;
class WorldSprite;
class WorldText;
} // namespace Pourwell

namespace Pourwell::View
{
/// A roller shutter over a rectangle of cells. It shows the fills that it still waits for as a number, a number on a
/// coloured plate, or a row of lamps.
class GarageView final : public Component
{
public:
    static Color UnlitSlotColor(Color color);

    void Bind(std::shared_ptr<Core::GarageModel> garage);
    /// Stops blocking at once, rolls up, and destroys its object.
    void PlayOpen();

    int SlotCount() const { return CountOf(_slots); }
    bool IsSlotShownLit(int index) const;
    Color SlotShownColor(int index) const;
    SceneObject& SlotRoot(int index) const { return *_slots.at(index).Root; }

private:
    struct SlotLamp
    {
        Ref<SceneObject> Root;
        Ref<WorldSprite> Glow;
        Ref<WorldSprite> On;
        Ref<WorldSprite> Highlight;
        Pourwell::Color Color;
    };

    void BuildShutter(Color tint);
    void BuildFrame(Color tint);
    void BuildCount(Color tint);
    void BuildLamps();
    void SetSlotLit(int index, bool lit);
    void OnSlotLit(int index);
    void OnCountChanged(int remaining);
    void PopAway();

    std::shared_ptr<Core::GarageModel> _garage;
    Vec2 _size;
    Ref<SceneObject> _shutter;
    /// Holds the count or the lamps.
    Ref<SceneObject> _sign;
    Ref<WorldText> _countText;
    std::vector<SlotLamp> _slots;
    Ref<BoxCollider> _blocker;
};
} // namespace Pourwell::View

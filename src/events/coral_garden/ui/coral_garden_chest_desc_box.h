#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"

#include <functional>

namespace Pourwell
{
class GroupAlpha;
class Image;
class Label;
} // namespace Pourwell

namespace Pourwell::CoralGarden
{
/// The box above or below a chest that lists its rewards, or says that it was claimed or holds nothing.
class CoralGardenChestDescBox final : public UiComponent
{
public:
    static constexpr float ShowDuration = 0.16f;
    static constexpr float HideDuration = 0.1f;
    static constexpr int EntryCount = 6;

    /// Builds an inactive box under the parent.
    static CoralGardenChestDescBox& Create(UiRect& parent);

    void Show(const CoralGardenTooltipContent& content, bool above, const UiRect* shellAnchor,
              const std::function<SpritePtr(const CoralGardenTooltipEntry&)>& spriteFor);
    void ShowAnimated();
    void Hide();
    bool IsShown() const { return Object().IsActiveSelf() && !_isHiding; }

private:
    struct Entry
    {
        Ref<SceneObject> root;
        Ref<Image> icon;
        Ref<Label> label;
    };

    void OnDisable() override;
    void Remember();

    Ref<SceneObject> _arrowUp;
    Ref<SceneObject> _arrowDown;
    Ref<Label> _txtDesc;
    Ref<SceneObject> _items;
    std::vector<Entry> _entries;
    Vec2 _aboveOffset{-150.0f, 230.0f};
    Vec2 _belowOffset{-150.0f, -230.0f};
    Ref<GroupAlpha> _visibilityGroup;
    Tween _visibilityTween;
    std::optional<Vec2> _shownScale;
    bool _isHiding = false;
};
} // namespace Pourwell::CoralGarden

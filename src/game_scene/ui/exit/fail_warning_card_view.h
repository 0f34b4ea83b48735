#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/tween/tween.h"
#include "game_scene/ui/exit/content_exit_chain.h"

namespace Pourwell::Game
{
/// One thing that leaving costs: a picture that pulses, perhaps a badge, and a sentence.
class FailWarningCardView final : public UiComponent
{
public:
    /// Fills a popup's card.
    static FailWarningCardView& Create(UiRect& card);
    /// The heart that giving up costs: broken, or the unlimited heart while hearts are unlimited and none is lost.
    static SpritePtr HeartPicture(bool unlimited);

    void ShowHeart(bool unlimited);
    /// Without a picture of its own it shows the broken heart.
    void ShowContent(const ContentExitWarningPresentation& presentation);
    void Clear();

private:
    void OnDisable() override { Clear(); }

    Ref<UiRect> _pulseTarget;
    Ref<Image> _picture;
    Ref<Label> _badgeText;
    Ref<Label> _info;
    Ref<SceneObject> _contentView;
    Tween _pulse;
};
} // namespace Pourwell::Game

#pragma once

#include "app/settings/audio_library.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"

#include <map>

namespace Pourwell
{
POURWELL_ENUM(ProviderType, Gold, Heart, UnLimitHeart, Item1, Item2, Item3, Item4);

/// How one kind of grant looks and sounds, and where it flies.
struct ProviderTypeInfo
{
    ProviderType type = ProviderType::Gold;
    SpritePtr sprite;
    Ref<UiRect> endPos;
    AudioLibrarySounds clip = AudioLibrarySounds::Coin;
};

/// Shows a grant as icons that pop out and fly to their counter, for scenes with a canvas of their own to do it on.
/// The game's screens use RewardFly.
class ProviderManager final : public Component
{
public:
    ProviderManager(Template icon, Ref<UiRect> canvasRoot, std::vector<ProviderTypeInfo> providerList);

    void Initialized();
    bool IsInitialized() const { return _isInitialized; }

    /// `value` icons fly from a screen point, by default the middle. The callback runs as each arrives.
    void ProvideItem(ProviderType type, int value, const std::function<void()>& callback = {},
                     const Ref<UiRect>& targetUI = {}, std::optional<Vec2> startPos = {}, float scale = 1.0f);
    /// Grants hearts, or minutes of unlimited hearts. The other kinds change nothing.
    static void OnChangeUserData(ProviderType type, int value);
    /// Throws for a kind that is not configured.
    SpritePtr GetProviderTypeImage(ProviderType type) const { return _provider.at(type).sprite; }
    void ClearAllProviderItems();

private:
    Template _icon;
    Ref<UiRect> _canvasRoot;
    std::vector<ProviderTypeInfo> _providerList;
    std::map<ProviderType, ProviderTypeInfo> _provider;
    bool _isInitialized = false;
};
} // namespace Pourwell

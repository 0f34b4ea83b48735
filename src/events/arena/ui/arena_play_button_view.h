#pragma once

#include "events/arena/arena_results.h"
#include "ui/kit/kit.h"

#include <optional>
#include <vector>

namespace Pourwell::Arena
{
/// Keeps its target's width equal to its height, whenever the target's size changes.
class ArenaSquareByHeight final : public UiComponent
{
public:
    /// Its own rectangle without one.
    Ref<UiRect> target;

    void Square();

private:
    void OnCreate() override { Square(); }
    void OnLateUpdate() override;

    Vec2 _lastSize;
};

/// The Arena's face of the lobby's play button: the enter look before the player has joined, the round look after.
class ArenaPlayButtonView final : public UiComponent
{
public:
    /// Covers the button; it stays hidden while the Arena does not take the button.
    static void Build(UiRect& button);
    /// Every face of the lobby that is shown.
    static void RefreshAll();

    void Refresh(const std::optional<ArenaSnapshot>& s);
    void Apply(bool enterLook, const std::string& roundLabel);
    bool IsEnterLook() const { return _isEnterLook; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLobbyFaces(bool shown) const;
    /// Shows again, in the language just chosen, the season that it showed last.
    void FollowLanguage();

    std::optional<ArenaSnapshot> _shown;

    Ref<Image> _background;
    SpritePtr _enterSprite;
    SpritePtr _roundSprite;
    std::vector<Ref<SceneObject>> _enterOnly;
    std::vector<Ref<SceneObject>> _roundOnly;
    Ref<Label> _roundLabel;
    bool _isEnterLook = true;
};
} // namespace Pourwell::Arena

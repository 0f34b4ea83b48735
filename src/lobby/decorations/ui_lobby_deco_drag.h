#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/tween/tween.h"

namespace Pourwell::Lobby
{
class UI_LobbyTabs;

/// A decoration that the player picks up and plants elsewhere on the diru. It is anchored at its parent's pivot.
class UI_LobbyDecoDrag final : public UiComponent, public IDragHandler
{
public:
    static constexpr float PickScale = 1.12f;
    static constexpr float TiltDegrees = 8.0f;
    static constexpr float PickDuration = 0.12f;
    static constexpr float PlantDuration = 0.22f;
    static constexpr float MoundDelayRatio = 0.45f;
    static constexpr Vec2 MoundGrowFrom{0.75f, 0.4f};

    /// Each is optional. The mound is a sibling, and the depth root is where decorations are ordered once one moves.
    UI_LobbyDecoDrag(Ref<UiRect> diruArea, Ref<Image> diruMound, Ref<UiRect> depthRoot)
        : _diruArea(std::move(diruArea)), _diruMound(std::move(diruMound)), _depthRoot(std::move(depthRoot))
    {
    }

    UiRect* Parent() const { return GetRect().Parent(); }
    float Bottom() const { return GetRect().AnchoredPosition().y - GetRect().Height() / 2.0f; }
    /// Goes back under its first parent, and stays where it is on the screen.
    void ReturnToRest();

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::vector<Ref<UI_LobbyDecoDrag>> Siblings() const;
    /// The decoration and then its mound.
    std::vector<SceneObject*> Pieces() const;
    void MoveUnder(UiRect& parent);
    void OrderDepth(float ownBottom);
    void PileMound(Vec2 target);

    Ref<UiRect> _diruArea;
    Ref<Image> _diruMound;
    Ref<UiRect> _depthRoot;

    Ref<UiRect> _restRoot;
    int _restIndex = 0;
    Vec2 _restScale;
    int _moundRestIndex = 0;
    Vec2 _moundOffset;
    Vec2 _moundRestScale;
    Color _moundRestColor;

    Vec2 _grabOffset;
    Tween _tween;
    Tween _moundTween;
};

/// Returns the decorations below it to their first parents when the player leaves the home tab.
class UI_LobbyDecoDepthHost final : public Component
{
public:
    explicit UI_LobbyDecoDepthHost(UI_LobbyTabs& tabs);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabSelected(int index);

    Ref<UI_LobbyTabs> _tabs;
    std::vector<Ref<UI_LobbyDecoDrag>> _decos;
};

/// Wiggles a decoration about its foot when it is pressed.
class UI_LobbyDecoWiggle final : public UiComponent, public IPressHandler
{
public:
    static constexpr float PivotY = 0.12f;
    static constexpr float Angle = 9.0f;
    static constexpr float Duration = 0.55f;
    static constexpr int Vibrato = 8;
    static constexpr float Elasticity = 0.9f;

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Tween _tween;
};
} // namespace Pourwell::Lobby

#pragma once

#include "account/profile/profile_catalog.h"
#include "ui/kit/kit.h"

namespace Pourwell::Profile
{
/// White, or red when the player's gold is short of it.
Color PriceColor(int coinPrice);

/// One avatar or frame in the editor's grid, with its lock and its price.
class ProfileItemCell final : public UiComponent
{
public:
    static constexpr Vec2 Size{240.0f, 240.0f};

    explicit ProfileItemCell(ProfileItemDefinition item) : _item(std::move(item)) {}

    const ProfileItemDefinition& Item() const { return _item; }
    void SetSelected(bool selected) { _highlight->SetEnabled(selected); }
    void RefreshState();

private:
    void OnAttach() override;

    ProfileItemDefinition _item;
    Ref<Image> _highlight;
    Ref<Image> _icon;
    Ref<Image> _lock;
    Ref<UiRect> _priceTag;
    Ref<Image> _coin;
    Ref<Label> _price;
};

/// Says, at a cell, why its item is locked. A press elsewhere or a scroll dismisses it.
class ProfileLockBubble final : public UiComponent
{
public:
    static ProfileLockBubble& Create(UiRect& parent, ScrollView& scroll);

    /// Dismisses it if it is shown for that cell already.
    void Toggle(ProfileItemCell& cell);
    void Dismiss();
    void Hide();

private:
    void OnLateUpdate() override;
    void PlaceAt(const UiRect& cell);

    Ref<ScrollView> _scroll;
    Ref<UiRect> _body;
    Ref<Label> _text;
    Ref<GroupAlpha> _group;
    Ref<ProfileItemCell> _cell;
    Vec2 _scrollFrom;
    Tween _tween;
};
} // namespace Pourwell::Profile

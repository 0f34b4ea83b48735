#pragma once

#include "ui/ui_popup.h"

namespace Pourwell::Game
{
struct DiruGimmickTutorialRule;
struct DiruItemTutorialRule;

/// Announces an item when its tutorial begins.
class ItemUnlockPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set(const DiruItemTutorialRule& rule);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LocalizeTexts();

    Ref<Image> _icon;
    Ref<Label> _nameLabel;
    Ref<Label> _descriptionLabel;
    /// As the rule words them, in English.
    std::string _name;
    std::string _description;
};

/// Explains gimmicks before a stage, one after another. It never closes by itself.
class GimmickTutorialPopup final : public UI_Popup
{
public:
    /// The room for the picture, which keeps its shape.
    static constexpr Vec2 PictureSize{720.0f, 480.0f};

    Event<> Confirmed;

    void BuildLayout();
    void OnRelease() override;
    void Set(const DiruGimmickTutorialRule& rule);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LocalizeTexts();
    void RequestConfirmation() { Confirmed.Raise(); }

    Ref<Image> _tutorialImage;
    Ref<Label> _nameLabel;
    Ref<Label> _descriptionLabel;
    /// As the rule words them, in English.
    std::string _name;
    std::string _description;
};

/// Tells the player that there is no further level yet.
class LastStageNoticePopup final : public UI_Popup
{
public:
    static std::string DefaultMessage();

    void BuildLayout();
    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void Set();

private:
    Ref<Label> _messageLabel;
};
} // namespace Pourwell::Game

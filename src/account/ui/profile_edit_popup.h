#pragma once

#include "account/profile/profile_name_service.h"
#include "ui/ui_popup.h"

namespace Pourwell
{
class ScrollView;
class TextField;
} // namespace Pourwell

namespace Pourwell::Kit
{
class TabBar;
}

namespace Pourwell::Profile
{
class ProfileBadgeView;
class ProfileItemCell;
class ProfileLockBubble;

/// Lets the player pick an avatar and a frame and type a nickname. Nothing changes before the save button.
class ProfileEditPopup final : public UI_Popup
{
public:
    static std::string ErrorMessage(const ProfileNameChangeResult& result);

    void BuildLayout();
    void Set();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void Close() override;

private:
    void OnDisable() override;

    void BuildHeader(UiRect& card);
    void BuildCells();
    void ShowTab(int tab);
    void RefreshItemStates();
    void RefreshDraft();
    void OnCellTapped(ProfileItemCell& cell);
    Task<> SaveAsync();
    void InvalidateSave();

    Ref<ProfileBadgeView> _previewBadge;
    Ref<TextField> _nameInput;
    Ref<Label> _errorText;
    Ref<Kit::TabBar> _tabs;
    Ref<ScrollView> _itemsScroll;
    std::vector<Ref<ProfileItemCell>> _cells;
    Ref<ProfileLockBubble> _lockBubble;
    Ref<UI_Button> _saveButton;

    std::string _avatarId;
    std::string _frameId;
    /// Of the save under way.
    std::optional<std::stop_source> _saveCancellation;
};
} // namespace Pourwell::Profile

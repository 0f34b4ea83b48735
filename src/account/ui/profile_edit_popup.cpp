/*
 * Edits a draft of avatar, frame and nickname and saves it on request. Set copies the player's
 * current choice into the draft, taps on unlocked cells change the draft, and SaveAsync hands it
 * to the save service. Cells of both kinds exist all the time and the tabs merely show one kind.
 * One stop source stands for the running save: its presence blocks a second save, and closing or
 * disabling the popup cancels it through InvalidateSave.
 */
#include "account/ui/profile_edit_popup.h"

#include "account/profile/profile_runtime.h"
#include "account/ui/profile_badge_view.h"
#include "account/ui/profile_item_cell.h"
#include "account/ui/profile_item_purchase_popup.h"
#include "analytics/analytics_events.h"
#include "app/player/player_data_event.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/ui_manager.h"

namespace Pourwell::Profile
{
namespace
{
using Status = ProfileNameChangeStatus;

// Reports real changes only. A failure in analytics is logged as a warning and does not reach the
// save.
void TrackEquipChange(const char* kind, const std::string& previousId, const std::string& currentId)
{
    if (currentId == previousId)
        return;
    Guarded(
        "[ProfileEditPopup] equip analytics skipped",
        [&] { Analytics::AnalyticsEvents::ProfileItemEquipped(kind, currentId); }, LogLevel::Warning);
}
} // namespace

std::string ProfileEditPopup::ErrorMessage(const ProfileNameChangeResult& result)
{
    switch (result.Status)
    {
    case Status::Invalid:
        return Loc::Get(LocKey::Profile_NameInvalid);
    case Status::Offline:
        return Loc::Get(LocKey::Profile_NameOffline);
    case Status::Cooldown:
        // A wait of 30 seconds is named in the message. Zero or less means that the length is
        // unknown, and the text just says later.
        return result.RetryAfterSeconds > 0 ? Loc::Get(LocKey::Profile_NameRetryIn, result.RetryAfterSeconds)
                                            : Loc::Get(LocKey::Profile_NameRetryLater);
    case Status::NotAllowed:
        return Loc::Get(LocKey::Profile_NameNotAllowed);
    case Status::Cancelled:
        return Loc::Get(LocKey::Profile_NameCancelled);
    default:
        return Loc::Get(LocKey::Profile_NameFailed);
    }
}

void ProfileEditPopup::Set()
{
    // Comes before the cells are refreshed, so that items earned since the last opening already
    // show as unlocked.
    EarnedProfileItems::Sync();
    ProfileService& profile = ProfileRuntime::Profile();
    _avatarId = profile.SelectedAvatar().Id;
    _frameId = profile.SelectedFrame().Id;
    _nameInput->SetTextWithoutNotify(ProfileRuntime::Names().DisplayName());
    _errorText->SetText({});

    RefreshItemStates();
    profile.Changed.Add(this, &ProfileEditPopup::RefreshItemStates);
    PlayerDataEvent::GoldValueChange.Add(this, &ProfileEditPopup::RefreshItemStates);
    // A price tag that names no price ("Get") is in the player's language.
    LocalizeProvider::OnLanguageChanged.Add(this, &ProfileEditPopup::RefreshItemStates);
    ShowTab(static_cast<int>(ProfileItemKind::Avatar));
    RefreshDraft();
}

void ProfileEditPopup::Close()
{
    _lockBubble->Hide();
    InvalidateSave();
    UI_Popup::Close();
}

// Also covers a popup that is disabled without Close(). After Close() the second InvalidateSave
// finds no save to stop.
void ProfileEditPopup::OnDisable()
{
    PlayerDataEvent::GoldValueChange.Remove(this);
    LocalizeProvider::OnLanguageChanged.Remove(this);
    InvalidateSave();
    UI_Popup::OnDisable();
}

void ProfileEditPopup::ShowTab(int tab)
{
    _lockBubble->Hide();
    _tabs->Select(tab);
    // The tab's index is used as the item kind, so the order of the tabs in BuildLayout has to
    // match the enum.
    for (const Ref<ProfileItemCell>& cell : _cells)
        cell->SetActive(cell->Item().Kind == static_cast<ProfileItemKind>(tab));
    _itemsScroll->SetNormalizedPosition(1.0f);
}

void ProfileEditPopup::RefreshItemStates()
{
    for (const Ref<ProfileItemCell>& cell : _cells)
        cell->RefreshState();
}

void ProfileEditPopup::RefreshDraft()
{
    _previewBadge->ShowIds(_avatarId, _frameId);
    // Marks one choice per kind, also on the hidden tab. Kind is not compared, so an avatar and a
    // frame must not share an id.
    for (const Ref<ProfileItemCell>& cell : _cells)
        cell->SetSelected(cell->Item().Id == _avatarId || cell->Item().Id == _frameId);
}

// An unlocked item goes into the draft, one sold for coins opens the purchase popup, and any other
// is tried as an offer. If OpenOffer returns false, the bubble is toggled on the cell, and the
// early return keeps the Dismiss below from closing it again.
void ProfileEditPopup::OnCellTapped(ProfileItemCell& cell)
{
    const ProfileItemDefinition& item = cell.Item();
    if (ProfileRuntime::Profile().IsUnlocked(item))
    {
        (item.Kind == ProfileItemKind::Avatar ? _avatarId : _frameId) = item.Id;
        RefreshDraft();
    }
    else if (ProfileRuntime::Shop().GetSale(item).Kind == ProfileItemSaleKind::Coin)
    {
        if (const auto popup = GameServices::UI().OpenPopup<ProfileItemPurchasePopup>())
            popup->Set(item);
    }
    else if (!ProfileRuntime::Shop().OpenOffer(item))
    {
        _lockBubble->Toggle(cell);
        return;
    }
    _lockBubble->Dismiss();
}

Task<> ProfileEditPopup::SaveAsync()
{
    if (_saveCancellation)
        co_return;
    // The token stays tied to this save even after the member is emptied or holds a newer source.
    const std::stop_token cancel = _saveCancellation.emplace().get_token();
    _saveButton->SetInteractable(false);
    _errorText->SetText({});
    // A cancelled save has already been cleaned up by InvalidateSave. Doing it again here could
    // stop a newer save started after reopening.
    const ScopeExit finish([&] {
        if (!cancel.stop_requested())
            InvalidateSave();
    });

    ProfileService& profile = ProfileRuntime::Profile();
    const std::string previousAvatar = profile.SelectedAvatar().Id;
    const std::string previousFrame = profile.SelectedFrame().Id;
    const Task<ProfileEditSaveResult> save = ProfileEditSaveService(profile, ProfileRuntime::Names())
                                                 .SaveAsync(_nameInput->Text(), _avatarId, _frameId, cancel);
    // Compared before the await, so that a selection the started save has already applied is
    // reported even if the popup closes while the nickname is pending.
    TrackEquipChange("avatar", previousAvatar, profile.SelectedAvatar().Id);
    TrackEquipChange("frame", previousFrame, profile.SelectedFrame().Id);

    const ProfileEditSaveResult result = co_await save;
    // The popup may be closed or showing a new opening by now, so a cancelled save must not write
    // into it.
    if (cancel.stop_requested())
        co_return;
    // The nickname's result alone decides. On failure the popup stays open with the reason, the
    // field returns to the name in force, and the picked items stay in the draft.
    if (result.NicknameStatus() == Status::Success)
        co_return Close();
    _errorText->SetText(ErrorMessage(result.NicknameResult));
    _nameInput->SetTextWithoutNotify(ProfileRuntime::Names().DisplayName());
}

void ProfileEditPopup::InvalidateSave()
{
    // Emptied before the stop is requested, because request_stop runs its callbacks at once and
    // they must find no save under way.
    if (std::optional<std::stop_source> running = std::exchange(_saveCancellation, std::nullopt))
        running->request_stop();
    // Empty until BuildLayout has run, which OnDisable may precede.
    if (_saveButton)
        _saveButton->SetInteractable(true);
}
} // namespace Pourwell::Profile

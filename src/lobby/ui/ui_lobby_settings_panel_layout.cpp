/*
 * Builds the settings panel from top to bottom as one column: banner, switches, cloud section,
 * links and version. A button is made when its action exists, and the references stored here, null
 * for the absent ones, are what the panel's binding and refreshing work on. The column and its
 * grids take their height from their content, so an absent button leaves no gap.
 */
#include "account/ui/message_layout.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_groups.h"
#include "freecash/ui/free_cash_state_views.h"
#include "lobby/ui/settings_rows.h"
#include "lobby/ui/ui_lobby_settings_panel.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
namespace
{
constexpr float Width = SettingsRowWidth;
constexpr float Gap = 16.0f;
// Two cells and the gap fill the row exactly. At a width of 900, say, a cell is (900 - 16) / 2 =
// 442, and 442 + 16 + 442 = 900.
constexpr Vec2 HalfButton{(Width - Gap) / 2.0f, 120.0f};

/// Two buttons abreast, and as many rows as they need.
UiRect& ButtonGrid(UiRect& column, std::string name)
{
    // The height starts at 0 because the fitter below derives it from the rows that the grid ends
    // up with.
    UiRect& grid = Kit::Node(column, std::move(name), {{}, {Width, 0}});
    grid.Add<GridLayout>(GridOptions{.cellSize = HalfButton, .spacing = {Gap, 8}, .columns = 2, .alignLastRow = true});
    grid.Add<SizeFitter>(Fit::Height);
    return grid;
}

template <typename Action>
Ref<UI_Button> ButtonFor(const Action& action, UiRect& parent, std::string name, const char* captionKey,
                         Tone tone = Tone::Blue, Vec2 size = HalfButton)
{
    // No action, no button: the null reference is passed over later by Bind(), SetInteractable()
    // and GridLabels().
    if (!action)
        return nullptr;
    UI_Button& button = Kit::TextButton(parent, std::move(name), Kit::Key(captionKey), {{}, size}, tone).button;
    button.Object().Add<GroupAlpha>();
    button.GetButton().SetTints({.disabled = Color::White()});
    return button;
}
// Relies on the button having a descendant named "Text" that carries a Label; neither lookup is
// tested.
Label& LabelOf(const UI_Button& button)
{
    return *button.Object().FindDescendant("Text")->Get<Label>();
}
} // namespace

// The order of the calls is the order in the column. It has to finish before OnCreate(), which
// uses the references stored here.
void UI_LobbySettingsPanel::BuildLayout(Label& title)
{
    _titleText = title;
    GetRect().Add<ColumnLayout>(StackOptions{.spacing = Gap, .padding = {0, 28, 0, 36}, .alignment = Anchor::Top});
    GetRect().Add<SizeFitter>(Fit::Height);

    FreeCash::FreeCashBanner::Create(GetRect(), FreeCash::FreeCashBannerPlacement::Settings, {{}, {Width, 170}});
    BuildSwitches();
    BuildCloudSection();
    BuildLinks();
    // Comes after both sections, since GridLabels() collects the buttons that they have made.
    Account::ReadAtOneSize(GetRect(), GridLabels());
    // Left empty here; OnCreate() writes the version into it.
    _versionText = Kit::Paragraph(GetRect(), "Version", {}, {{}, {Width, 48}}, 34, Kit::Cocoa.WithAlpha(0.6f));
}

void UI_LobbySettingsPanel::BuildSwitches()
{
    _musicToggle = SwitchRow(GetRect(), "Music", "common/glyph_music", LocKey::Settings_Music);
    _sfxToggle = SwitchRow(GetRect(), "Sound", "common/glyph_sound", LocKey::Settings_Sound);
    _hapticToggle = SwitchRow(GetRect(), "Vibration", "common/glyph_vibration", LocKey::Settings_Vibration);
}

void UI_LobbySettingsPanel::BuildCloudSection()
{
    // The link action decides for the whole section: without it the save and load buttons and the
    // status text stay null too, even if their own actions exist.
    if (!_actions.linkAccount)
        return;
    _linkAccountButton = ButtonFor(_actions.linkAccount, GetRect(), "LinkAccountButton", LocKey::Settings_LinkAccount,
                                   Tone::Green, {Width, 136});
    UiRect& grid = ButtonGrid(GetRect(), "Cloud");
    _cloudSaveButton = ButtonFor(_actions.saveToCloud, grid, "CloudSaveButton", LocKey::Settings_SaveToCloud);
    _cloudLoadButton = ButtonFor(_actions.checkCloud, grid, "CloudLoadButton", LocKey::Settings_LoadFromCloud);
    _cloudStatusText = Kit::Paragraph(GetRect(), "CloudStatus", {}, {{}, {Width, 56}}, 34);
}

// The link button is left out because it spans the full width and need not match the half-width
// captions.
std::vector<Ref<Label>> UI_LobbySettingsPanel::GridLabels() const
{
    std::vector<Ref<Label>> labels;
    for (const Ref<UI_Button>& button : {_cloudSaveButton, _cloudLoadButton, _supportButton, _restoreButton,
                                         _termsButton, _privacyButton, _deleteAccountButton})
    {
        if (button)
            labels.emplace_back(LabelOf(*button));
    }
    return labels;
}

// With all five actions the rows hold two, two and one, so the delete button stands alone in the
// last.
void UI_LobbySettingsPanel::BuildLinks()
{
    UiRect& grid = ButtonGrid(GetRect(), "Links");
    _supportButton = ButtonFor(_actions.contactSupport, grid, "SupportButton", LocKey::Settings_Service);
    _restoreButton = ButtonFor(_actions.restorePurchases, grid, "RestoreButton", LocKey::Settings_Restore);
    _termsButton = ButtonFor(_actions.openTerms, grid, "TermsButton", LocKey::Settings_Terms);
    _privacyButton = ButtonFor(_actions.openPrivacy, grid, "PrivacyButton", LocKey::Settings_Privacy);
    // Whether the button exists depends on openAccountDeletion; whether it can be pressed depends
    // on canDeleteAccount, which RefreshCloudSection() asks again at each refresh.
    _deleteAccountButton =
        ButtonFor(_actions.openAccountDeletion, grid, "DeleteAccountButton", LocKey::Settings_DeleteAccount, Tone::Red);
}
} // namespace Pourwell::Lobby

/*
 * Builds the profile editor's widgets once and connects them to the handlers of ProfileEditPopup.
 * The header and the tabs have fixed places at the top, and the item list takes the rest of the
 * card. Texts, selection and the visible tab are left to Set, which relies on all of these members
 * being there.
 */
#include "account/profile/profile_runtime.h"
#include "account/ui/message_layout.h"
#include "account/ui/profile_badge_view.h"
#include "account/ui/profile_edit_popup.h"
#include "account/ui/profile_item_cell.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "localization/loc.h"

namespace Pourwell::Profile
{
void ProfileEditPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Profile_EditTitle), .size = {960, 1560}});
    frame.closeButton->SetEvent(this, &ProfileEditPopup::Close);
    BuildHeader(frame.card);

    _tabs = Kit::Tabs(frame.card, "Tabs", {Kit::Key(LocKey::Profile_Avatar), Kit::Key(LocKey::Profile_Frame)},
                      {{0, -310}, {808, 110}, Anchor::Top});
    _tabs->Selected.Add(this, &ProfileEditPopup::ShowTab);

    UiRect& well = Kit::Well(frame.card, "Items", {});
    // The tabs end 310 + 110 = 420 below the card's top, so an inset of 436 leaves a gap of 16.
    well.Stretch({30, 36, 30, 436});
    _itemsScroll = ScrollView::Build(Kit::Fill(well, "Scroll", Insets::All(6)));
    _itemsScroll->Content()->Add<GridLayout>(
        GridOptions{.cellSize = ProfileItemCell::Size, .spacing = {16, 10}, .columns = 3, .padding = Insets::All(14)});
    // Lets the content grow with its rows, which gives the scroll view its range: 20 cells in 3
    // columns need 7 rows.
    _itemsScroll->Content()->Add<SizeFitter>(Fit::Height);
    // The cells become children of the scroll's content, so the scroll has to be built before
    // this.
    BuildCells();

    _saveButton =
        Account::FadingButton(frame.footer, "SaveButton", Kit::Key(LocKey::Common_Save), Account::OnlyButtonBox);
    _saveButton->SetEvent(this, &ProfileEditPopup::SaveAsync);
    _lockBubble = ProfileLockBubble::Create(frame.body, *_itemsScroll);
}

void ProfileEditPopup::BuildHeader(UiRect& card)
{
    _previewBadge = ProfileBadgeView::Create(card, "Preview", {{26, -26}, {264, 264}, Anchor::TopLeft});

    UiRect& field = Kit::Well(card, "NameInput", {{-34, -66}, {530, 120}, Anchor::TopRight});
    field.Object().Get<Image>()->SetHitTarget(true);
    // The pencil takes 20 + 76 = 96 from the right edge. The inset of 104 keeps a long name 8
    // clear of it.
    _nameInput = TextField::Build(field, {.fontSize = 56}, {}, {28, 8, 104, 8});
    _nameInput->TextLabel().SetColor(Kit::Cocoa);
    Kit::Picture(field, "Pencil", "common/pencil", {{-20, 0}, {76, 76}, Anchor::Right});

    _errorText =
        Kit::Paragraph(card, "ErrorText", {}, {{-34, -196}, {530, 96}, Anchor::TopRight}, 34, Color::Hex(0xd92f3f));
}

// Makes a cell for each catalog item, avatars and frames alike, so switching tabs creates nothing.
// The cell and the button that refers to it sit on the same object, so the captured reference
// lasts as long as the button can be tapped.
void ProfileEditPopup::BuildCells()
{
    for (const ProfileItemDefinition& item : ProfileRuntime::Profile().Catalog().Items())
    {
        UiRect& rect = _itemsScroll->Content()->CreateChild(item.Id);
        ProfileItemCell& cell = rect.Add<ProfileItemCell>(item);
        Kit::MakeButton(rect).AddEvent([this, &cell] { OnCellTapped(cell); });
        _cells.emplace_back(cell);
    }
}
} // namespace Pourwell::Profile

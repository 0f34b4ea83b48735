/*
 * Builds and fills three notices that share a confirm button and a description block. The item and
 * gimmick notices keep their rule's English words and translate them again at each language change
 * while enabled. The item and last stage notices close on their button, but the gimmick one only
 * raises Confirmed and leaves the next step to its listener. For each, BuildLayout must come
 * before Set, which writes to the controls it made.
 */
#include "game_scene/ui/popups/notice_popups.h"

#include "game_scene/ui/tutorial_rules.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
// Returns the button without a handler, so each caller must attach its own.
UI_Button& AddConfirmButton(const Kit::PopupFrame& frame, const char* key)
{
    return Kit::TextButton(frame.footer, "ConfirmButton", Kit::Key(key), {{}, Kit::WideButton}).button;
}

Label& AddDescription(const Kit::PopupFrame& frame)
{
    return Kit::Paragraph(frame.card, "Description", {}, {{0, 24}, {740, 180}, Anchor::Bottom}, 48);
}
} // namespace

void ItemUnlockPopup::BuildLayout()
{
    // Without a close button, the claim button below is the one control here that closes the
    // notice.
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Item_NewItem), .size = {900, 1120}, .hasCloseButton = false});
    Kit::Rays(frame.card, {0, 140}, 460);
    _icon = Kit::Picture(frame.card, "Icon", {}, {{0, 140}, {320, 320}});
    _nameLabel = Kit::Text(frame.card, "Name", {}, {{0, -110}, {700, 110}}, 84, Tone::Blue);
    _descriptionLabel = AddDescription(frame);
    AddConfirmButton(frame, LocKey::Common_Claim).SetEvent(this, &ItemUnlockPopup::Close);
}

void ItemUnlockPopup::Set(const DiruItemTutorialRule& rule)
{
    _icon->SetSprite(rule.Icon());
    // The words are stored as the popup's own strings, so a later language change can translate
    // them without the rule.
    _name = rule.displayName;
    _description = rule.description;
    LocalizeTexts();
}

void ItemUnlockPopup::OnEnable()
{
    UI_Popup::OnEnable();
    LocalizeProvider::OnLanguageChanged.Add(this, &ItemUnlockPopup::LocalizeTexts);
}

void ItemUnlockPopup::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void ItemUnlockPopup::LocalizeTexts()
{
    // Translates from the stored English, never from the text on screen, which may already be in
    // another language.
    _nameLabel->SetText(Loc::FromEnglish(_name));
    _descriptionLabel->SetText(Loc::FromEnglish(_description));
}

void GimmickTutorialPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.size = {900, 1120}});
    _nameLabel = frame.title;
    _tutorialImage = Kit::Picture(frame.card, "Picture", {}, {{0, -44}, PictureSize, Anchor::Top});
    _descriptionLabel = AddDescription(frame);
    AddConfirmButton(frame, LocKey::Common_OK).SetEvent(this, &GimmickTutorialPopup::RequestConfirmation);
    // The close button takes the same route as OK, so the listener hears one signal for both.
    frame.closeButton->SetEvent(this, &GimmickTutorialPopup::RequestConfirmation);
}

void GimmickTutorialPopup::OnRelease()
{
    // Drops the listeners of this use, so that a later one does not answer to them as well.
    Confirmed.Clear();
    UI_Popup::OnRelease();
}

void GimmickTutorialPopup::Set(const DiruGimmickTutorialRule& rule)
{
    _tutorialImage->SetSprite(rule.TutorialImage());
    _name = rule.displayName;
    _description = rule.description;
    LocalizeTexts();
}

void GimmickTutorialPopup::OnEnable()
{
    UI_Popup::OnEnable();
    LocalizeProvider::OnLanguageChanged.Add(this, &GimmickTutorialPopup::LocalizeTexts);
}

void GimmickTutorialPopup::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void GimmickTutorialPopup::LocalizeTexts()
{
    _nameLabel->SetText(Loc::FromEnglish(_name));
    _descriptionLabel->SetText(Loc::FromEnglish(_description));
}

std::string LastStageNoticePopup::DefaultMessage()
{
    // Looked up at each call, so it follows the language in force at that moment.
    return Loc::Get(LocKey::LastStage_Notice);
}

void LastStageNoticePopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::LastStage_Title), .size = {900, 1020}});
    Kit::Rays(frame.card, {0, 90}, 450);
    // No reference is kept, as nothing changes the picture later.
    Kit::Picture(frame.card, "Trophy", "common/trophy", {{0, 90}, {320, 320}});
    _messageLabel = AddDescription(frame);
    AddConfirmButton(frame, LocKey::Common_OK).SetEvent(this, &LastStageNoticePopup::Close);
    frame.closeButton->SetEvent(this, &LastStageNoticePopup::Close);
}

void LastStageNoticePopup::Set()
{
    _messageLabel->SetText(DefaultMessage());
}
} // namespace Pourwell::Game

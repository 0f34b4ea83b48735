/*
 * Dresses the otter rig whenever the component is enabled: body skin, bottle skin, envelope, then
 * the looping clip. A skin, clip or sprite that cannot be found is passed over or replaced by the
 * fallback body.
 */
#include "mailbox/ui/mailbox_otter_view.h"

#include "account/profile/profile_runtime.h"
#include "base/log.h"

namespace Pourwell::Mailbox
{
namespace
{
// If the profile cannot be read, the result stays empty and OnEnable falls back to the default
// body.
std::string AvatarSkin()
{
    std::string skin;
    Guarded(
        "[MailboxOtterView] avatar skin skipped",
        [&] { skin = Profile::ProfileRuntime::Profile().SelectedAvatar().LobbyCharacterSkin; }, LogLevel::Warning);
    return skin;
}
} // namespace

MailboxOtterView::MailboxOtterView(UiRig& animation, std::string envelopeKey, Vec2 envelopeOffset)
    : _animation(animation), _envelopeKey(std::move(envelopeKey)), _envelopeOffset(envelopeOffset)
{
}

void MailboxOtterView::OnEnable()
{
    if (!_animation)
        return;
    const std::string avatar = AvatarSkin();
    const std::string body = !avatar.empty() && _animation->HasSkin(avatar) ? avatar : FallbackBodySkin;
    std::vector<std::string> skins{body};
    if (_animation->HasSkin(ItemSkin))
        skins.emplace_back(ItemSkin);
    _animation->SetSkins(std::move(skins));
    // Comes after the skins are set, because it reads the bottle's attachment from the slot and
    // replaces it.
    HoldEnvelope();
    if (_animation->HasClip(LoopAnimation))
        _animation->Play(LoopAnimation, true);
}

void MailboxOtterView::HoldEnvelope() const
{
    const SpritePtr envelope = Sprites::Find(_envelopeKey);
    const std::optional<RigAttachment> bottle = _animation->Attachment(ItemSlot);
    if (!envelope || !bottle || !bottle->sprite || envelope->size.x <= 0)
        return;
    RigPlacement placement = bottle->placement;
    placement.position += _envelopeOffset;
    // One factor for both axes keeps the envelope's proportions: a sprite 354 wide is scaled by
    // 0.5.
    const float scale = EnvelopeWidth / envelope->size.x;
    placement.scale = {scale, scale};
    _animation->SetAttachment(ItemSlot, {envelope, placement});
}
} // namespace Pourwell::Mailbox

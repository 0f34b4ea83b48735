/*
 * Dresses an animated rig in a body skin and an item skin, then starts its loop. This happens each
 * time the component is enabled, so a newly chosen avatar shows the next time the rig appears.
 */
#include "store/ui/promo/message_bottle_otter_view.h"

#include "account/profile/profile_runtime.h"
#include "base/log.h"
#include "lobby/ui/ui_lobby_character_idle.h"

namespace Pourwell::Store
{
namespace
{
std::string AvatarSkin()
{
    // Left empty, this makes ResolveBodySkin move on to the lobby's skin.
    std::string skin;
    Guarded(
        "[MessageBottleOtterView] avatar skin skipped",
        [&] { skin = Profile::ProfileRuntime::Profile().SelectedAvatar().LobbyCharacterSkin; }, LogLevel::Warning);
    return skin;
}
} // namespace

std::string MessageBottleOtterView::ResolveBodySkin(const std::string& avatarSkin, const std::string& lobbySkin,
                                                    const std::string& fallback)
{
    if (!avatarSkin.empty())
        return avatarSkin;
    return lobbySkin.empty() ? fallback : lobbySkin;
}

MessageBottleOtterView::MessageBottleOtterView(UiRig& animation, std::string itemSkin, std::string loopAnimation)
    : _animation(animation), _itemSkin(std::move(itemSkin)), _loopAnimation(std::move(loopAnimation))
{
}

bool MessageBottleOtterView::Play(std::string_view animation, bool loop) const
{
    return _animation->HasClip(animation) && _animation->Play(animation, loop);
}

void MessageBottleOtterView::OnEnable()
{
    const std::string body =
        ResolveBodySkin(AvatarSkin(), Lobby::UI_LobbyCharacterIdle::CurrentSkin(), FallbackBodySkin);
    // A body skin that this rig lacks is replaced by the default one, so the list starts with a
    // body and the item is laid over it.
    std::vector<std::string> skins{_animation->HasSkin(body) ? body : FallbackBodySkin};
    if (_animation->HasSkin(_itemSkin))
        skins.push_back(_itemSkin);
    _animation->SetSkins(std::move(skins));
    Play(_loopAnimation, true);
}
} // namespace Pourwell::Store

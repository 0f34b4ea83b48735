/*
 * Draws an avatar inside its frame, either following a profile's selection or showing fixed
 * pictures. Following means a subscription to the profile's Changed event, dropped on disable and
 * renewed on enable. Show and ShowIds end it, and each path finishes in Draw.
 */
#include "account/ui/profile_badge_view.h"

#include "account/profile/profile_runtime.h"
#include "ui/kit/kit.h"

namespace Pourwell::Profile
{
namespace
{
/// Of the frame's size.
constexpr float AvatarShare = 0.8f;
} // namespace

ProfileBadgeView& ProfileBadgeView::Create(UiRect& parent, std::string name, const Kit::Box& box)
{
    UiRect& rect = Kit::Node(parent, std::move(name), box);
    // The avatar is smaller than the frame around it: a box of 288 gives it 230.4.
    Image& avatar = Kit::Picture(rect, "Avatar", {}, {{}, box.size * AvatarShare});
    Image& frame = Kit::Picture(rect, "Frame", {}, {{}, box.size});
    return rect.Add<ProfileBadgeView>(avatar, frame);
}

void ProfileBadgeView::OnEnable()
{
    if (_followsPlayer)
        Bind(ProfileRuntime::Profile());
}

void ProfileBadgeView::Unsubscribe()
{
    if (_profile)
        _profile->Changed.Remove(this);
}

// Unsubscribes first, so that binding the same profile twice does not refresh twice per change.
// Null turns following off, which also keeps OnEnable from binding again.
void ProfileBadgeView::Bind(Ref<ProfileService> profile)
{
    Unsubscribe();
    _profile = std::move(profile);
    _followsPlayer = static_cast<bool>(_profile);
    if (_profile)
        _profile->Changed.Add(this, &ProfileBadgeView::Refresh);
    Refresh();
}

void ProfileBadgeView::Refresh()
{
    if (_profile)
        Draw(Sprites::Find(_profile->SelectedAvatar().Icon), Sprites::Find(_profile->SelectedFrame().Icon));
    else
        Draw({}, {});
}

void ProfileBadgeView::Show(SpritePtr avatar, SpritePtr frame)
{
    // Has to come before Draw: Bind ends in Refresh, which clears both images when there is no
    // profile.
    Bind(nullptr);
    Draw(std::move(avatar), std::move(frame));
}

void ProfileBadgeView::ShowIds(std::string_view avatarId, std::string_view frameId)
{
    const ProfileService& profile = ProfileRuntime::Profile();
    Show(Sprites::Find(profile.Resolve(avatarId, ProfileItemKind::Avatar).Icon),
         Sprites::Find(profile.Resolve(frameId, ProfileItemKind::Frame).Icon));
}

void ProfileBadgeView::Draw(SpritePtr avatar, SpritePtr frame)
{
    // The null test comes before the move, which empties the pointer. An image without a sprite is
    // disabled.
    _avatarImage->SetEnabled(avatar != nullptr);
    _avatarImage->SetSprite(std::move(avatar));
    _frameImage->SetEnabled(frame != nullptr);
    _frameImage->SetSprite(std::move(frame));
}
} // namespace Pourwell::Profile

#pragma once

#include "account/profile/profile_service.h"
#include "ui/kit/basics.h"

namespace Pourwell::Profile
{
/// An avatar in its frame: the player's own, which it follows, until it is told to show another.
class ProfileBadgeView final : public Component
{
public:
    ProfileBadgeView(Ref<Image> avatar, Ref<Image> frame)
        : _avatarImage(std::move(avatar)), _frameImage(std::move(frame))
    {
    }

    /// The box should be square.
    static ProfileBadgeView& Create(UiRect& parent, std::string name, const Kit::Box& box);

    /// Follows a profile's selection. Without one it shows nothing.
    void Bind(Ref<ProfileService> profile);
    void Refresh();
    /// These two stop following. An unknown id shows the default.
    void Show(SpritePtr avatar, SpritePtr frame);
    void ShowIds(std::string_view avatarId, std::string_view frameId);

private:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void Unsubscribe();
    void Draw(SpritePtr avatar, SpritePtr frame);

    Ref<Image> _avatarImage;
    Ref<Image> _frameImage;
    Ref<ProfileService> _profile;
    bool _followsPlayer = true;
};
} // namespace Pourwell::Profile

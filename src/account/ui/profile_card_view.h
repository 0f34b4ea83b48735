#pragma once

#include "account/profile/public_profile.h"
#include "ui/kit/basics.h"

namespace Pourwell::Profile
{
class ProfileBadgeView;

/// A player's badge, name, level and six statistics: the player's own, or anyone's.
class ProfileCardView
{
public:
    static constexpr Vec2 Size{820.0f, 1040.0f};

    /// Hangs from the top of the parent. The right end of its header is free for a button.
    void Build(UiRect& parent);
    void Show(const PublicProfileCard& card);

    ProfileBadgeView& Badge() const { return *_badge; }
    UiRect& Header() const { return *_header; }

private:
    Ref<UiRect> _header;
    Ref<ProfileBadgeView> _badge;
    Ref<Label> _name;
    Ref<Label> _level;
    std::vector<Ref<Label>> _statistics;
};
} // namespace Pourwell::Profile

/*
 * Shows a member's avatar and frame on a row and fills the profile popup that a tap on the avatar
 * opens. AddAvatar builds the two images, Fill later finds them by path, sets their sprites and
 * binds the tap, and Open hands the member to the popup's Set. Fill and Set both choose the
 * pictures through SpritesOf, which treats the player's own id differently from others.
 */
#include "team/ui/team_member_profile.h"

#include "account/profile/profile_runtime.h"
#include "account/profile/public_profile.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/log.h"
#include "levels/sources/level_text_source.h"
#include "localization/loc.h"
#include "team/ui/team_view_kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
/// Of the frame's size: the picture sits inside the frame's ring.
constexpr float AvatarShare = 0.8f;

using Profile::ProfileItemKind;

struct AvatarSprites
{
    SpritePtr avatar;
    SpritePtr frame;
};

// The player's own pictures come from the current selection in the profile service, and everyone
// else's from the ids in their public profile. An empty user id never counts as the player, and
// the popup's Set relies on that.
AvatarSprites SpritesOf(const TeamMember& member)
{
    const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
    if (!member.UserId.empty() && member.UserId == TeamViewKit::MyUserId())
        return {Sprites::Find(profile.SelectedAvatar().Icon), Sprites::Find(profile.SelectedFrame().Icon)};
    const std::string avatarId = member.Profile ? member.Profile->AvatarId : "";
    const std::string frameId = member.Profile ? member.Profile->FrameId : "";
    return {Sprites::Find(profile.Resolve(avatarId, ProfileItemKind::Avatar).Icon),
            Sprites::Find(profile.Resolve(frameId, ProfileItemKind::Frame).Icon)};
}

/// The number of the last main level, or 0 when the level list cannot be read.
int LastMainLevel()
{
    // A failed read is logged and goes no further, so the popup still fills; LevelOf takes 0 to
    // mean that no last level is known.
    try
    {
        const Core::LevelTextSource source;
        const std::vector<int>& levels = source.ProductionStageIndices();
        return levels.empty() ? 0 : levels.back();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[Team] Could not read the main levels for a profile: {0}", error.what());
        return 0;
    }
}

void SetSprite(const UiRect& root, std::string_view path, SpritePtr sprite)
{
    // A sprite that was not found leaves the picture as it is.
    if (!sprite)
        return;
    if (const Ref<Image> image = TeamViewKit::Find<Image>(root, path))
        image->SetSprite(std::move(sprite));
}
} // namespace

void TeamMemberProfile::AddAvatar(UiRect& parent, const Kit::Box& box)
{
    // The picture shrinks about the box's centre, so its position moves inwards from the anchored
    // side. A 110 box at x 16 with a left anchor gives a picture of 88, an inset of 11 and a
    // direction of -1, hence x 27.
    const Vec2 inner = box.size * AvatarShare;
    const Vec2 inset = (box.size - inner) / 2.0f;
    const Vec2 direction{box.anchor.x * 2.0f - 1.0f, box.anchor.y * 2.0f - 1.0f};
    Image& avatar =
        Kit::Picture(parent, std::string(Avatar), {}, {box.position - inset * direction, inner, box.anchor});
    Kit::Picture(avatar.GetRect(), "Frame", {}, {{}, box.size}).SetHitTarget(false);
    // Taps stay off until Fill turns them on for another member.
    avatar.SetHitTarget(false);
}

void TeamMemberProfile::Fill(UiRect& row, const std::optional<TeamMember>& member)
{
    if (!member)
        return;
    const AvatarSprites sprites = SpritesOf(*member);
    SetSprite(row, Avatar, sprites.avatar);
    SetSprite(row, Frame, sprites.frame);
    const Ref<Image> avatar = TeamViewKit::Find<Image>(row, Avatar);
    if (!avatar)
        return;
    const bool other = member->UserId != TeamViewKit::MyUserId();
    avatar->SetHitTarget(other);
    if (!other)
        return;
    // Rows are filled again and again, so the button is made only the first time.
    if (!avatar->Object().Get<UI_Button>())
        Kit::MakeButton(avatar->GetRect());
    // The handler keeps its own copy of the member, so it does not depend on the caller's data
    // after Fill returns.
    TeamViewKit::Bind(row, Avatar, [member] { Open(member); });
}

void TeamMemberProfile::Open(const std::optional<TeamMember>& member)
{
    if (!member || member->UserId == TeamViewKit::MyUserId())
        return;
    if (const Ref<TeamMemberProfilePopup> popup = GameServices::UI().OpenPopup<TeamMemberProfilePopup>())
        popup->Set(*member);
}

std::string TeamMemberProfilePopup::StatValue(std::string_view stat)
{
    return "Popup/Content/Stats/" + std::string(stat) + "/Value";
}

std::string TeamMemberProfilePopup::StatLabel(std::string_view stat)
{
    return "Popup/Content/Stats/" + std::string(stat) + "/Label";
}

// With a last level of 200, a clear level of 200 gives "200", while 57 takes the card's own text.
std::string TeamMemberProfilePopup::LevelOf(const TeamMember& member, int lastLevel)
{
    if (member.Profile && lastLevel >= 1 && member.Profile->ClearLevel >= lastLevel)
        return ToString(lastLevel);
    return Profile::PublicProfileCard::From(member.Name, member.Profile).Level;
}

void TeamMemberProfilePopup::Set(const TeamMember& member)
{
    WireBase(Loc::Get("Profile_Title"));
    const Profile::PublicProfileCard card = Profile::PublicProfileCard::From(member.Name, member.Profile);
    // Always from the public profile, the player's own included.
    TeamMember publicLook = member;
    // Without an id, SpritesOf cannot take this for the player and uses the public profile's
    // pictures.
    publicLook.UserId.clear();
    const AvatarSprites sprites = SpritesOf(publicLook);
    SetSprite(RootRect(), Avatar, sprites.avatar);
    SetSprite(RootRect(), Frame, sprites.frame);
    TeamViewKit::Text(RootRect(), Name, card.Name);
    // Holds a copy of the member, since a language change can call it long after Set has returned.
    const auto drawLevel = [this, member] {
        TeamViewKit::Text(RootRect(), Level, Loc::Get("Common_LevelN", LevelOf(member, LastMainLevel())));
    };
    drawLevel();
    FollowLanguage("Profile_Title", drawLevel);
    for (const Profile::PublicProfileStatistic& statistic : Profile::PublicProfileStatistics)
        TeamViewKit::Text(RootRect(), StatValue(statistic.Name), card.*statistic.Text);
}
} // namespace Pourwell::Team

/*
 * Builds the nodes of one racer and keeps them in step with the wins shown. Build comes first,
 * since it fills the references that the other methods use; Bind and BindAt then set the card, the
 * label, the height and the skin together. Heights pass through SetY, which takes them on the
 * track's reference scale and stretches them to the track's real height.
 */
#include "events/otter_race/ui/otter_race_racer_view.h"

#include "account/profile/profile_service.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "events/common/ui/language_bound_text.h"
#include "events/common/ui/otter_race_looks.h"
#include "events/otter_race/ui/otter_race_track_layout.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::OtterRace
{
namespace
{
constexpr Vec2 OtterSize{150.0f, 190.0f};
constexpr Vec2 RigSize{380.0f, 560.0f};
constexpr Vec2 BubbleSize{130.0f, 76.0f};
constexpr Vec2 CardSize{192.0f, 150.0f};

void SetSprite(Image* image, SpritePtr sprite)
{
    if (!image)
        return;
    // An image without a sprite is switched off, so a missing avatar or frame leaves a gap in the
    // card rather than an empty picture.
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}
} // namespace

OtterRaceRacerView& OtterRaceRacerView::Build(UiRect& track, int lane)
{
    UiRect& root = Kit::Fill(track, Format("Racer_{0}", lane));
    auto& view = root.Add<OtterRaceRacerView>();
    view._lane = lane;

    UiRect& card = Kit::Card(root, "Card", {{OtterRaceTrackLayout::LaneX(lane), OtterRaceTrackLayout::CardY}, CardSize},
                             lane == 0 ? Tone::Gold : Tone::Cream);
    view._cardBg = card.Object().Get<Image>();
    view._avatar = Kit::Picture(card, "Avatar", {}, {{0, 22}, {84, 84}});
    view._frame = Kit::Picture(card, "Frame", {}, {{0, 22}, {100, 100}});
    view._nameLabel = Kit::Text(card, "Name", "", {{0, -48}, {CardSize.x - 16, 44}}, 30);

    UiRect& otter = Kit::Node(root, "Otter", {{}, OtterSize});
    view._otterRoot = otter;
    // The rig is drawn at its own size, which the lobby's otter has; the lanes show it smaller.
    UiRect& rigRoot = Kit::Node(otter, "Rig", {{}, RigSize, Anchor::Bottom});
    // One factor for both axes keeps the otter's shape: 190 / 560 is about 0.34, which makes the
    // rig 190 high and about 129 wide, inside the 150 of its node.
    rigRoot.Object().SetLocalScale(OtterSize.y / RigSize.y);
    view._otter = rigRoot.Add<UiRig>("otter");

    UiRect& bubble = Kit::Card(root, "Bubble", {{}, BubbleSize}, Tone::Blue);
    view._bubbleRoot = bubble;
    view._winsLabel = Kit::Text(bubble, "Wins", "0", {{}, {BubbleSize.x - 10, 60}}, 46, Tone::Gold);
    // Has to come after the otter and the bubble are made and the lane is set, because SetY places
    // both by the lane's x.
    view.SetY(OtterRaceTrackLayout::StartY);
    return view;
}

void OtterRaceRacerView::Bind(int lane, const OtterRaceRacerSnapshot& racer, int targetWins,
                              const Profile::ProfileService* profile, const std::string& playerName)
{
    BindAt(lane, racer, targetWins, profile, playerName, racer.Wins);
}

void OtterRaceRacerView::BindAt(int lane, const OtterRaceRacerSnapshot& racer, int targetWins,
                                const Profile::ProfileService* profile, const std::string& playerName, int displayWins)
{
    // Set before SetY, which reads the lane to find the x.
    _lane = lane;
    SetDetailsVisible(true);
    // The height and the label both come from displayWins, not from racer.Wins, so the view can
    // stand at an older count and be moved on from there.
    SetY(OtterRaceTrackLayout::RacerY(displayWins, targetWins));
    UiRect::Of(_cardBg->Object()).SetAnchoredPosition({OtterRaceTrackLayout::LaneX(lane), OtterRaceTrackLayout::CardY});
    SetWinsLabel(displayWins);
    _cardBg->SetSprite(Kit::ToneSprite("card", racer.IsPlayer ? Tone::Gold : Tone::Cream));
    if (racer.IsPlayer)
    {
        SetSprite(_avatar.Get(), profile ? Sprites::Find(profile->SelectedAvatar().Icon) : nullptr);
        SetSprite(_frame.Get(), profile ? Sprites::Find(profile->SelectedFrame().Icon) : nullptr);
        // The name is captured by value, so the text function doesn't depend on the caller's
        // string. A name of nothing but spaces is replaced by the localized word for the player;
        // any other is shown untrimmed.
        SetLanguageBoundText(*_nameLabel,
                             [name = playerName] { return Trim(name).empty() ? Loc::Get(LocKey::Common_You) : name; });
    }
    else
    {
        SetSprite(_avatar.Get(),
                  OtterRaceProfileIcons::Find(profile, Profile::ProfileItemKind::Avatar, racer.AvatarId));
        SetSprite(_frame.Get(), OtterRaceProfileIcons::Find(profile, Profile::ProfileItemKind::Frame, racer.FrameId));
        SetLanguageBoundText(*_nameLabel, [name = racer.Nickname] { return name; });
    }
    ApplySkin(lane);
    // ShakeTarget hands out this same node, so a tilt or scale left on it is undone at each bind.
    // The rig's own reduction sits on the child node and isn't touched.
    _otterRoot->Object().SetLocalRotation(0.0f);
    _otterRoot->Object().SetLocalScale(1.0f);
}

void OtterRaceRacerView::SetDetailsVisible(bool visible)
{
    _cardBg->Object().SetActive(visible);
    _bubbleRoot->Object().SetActive(visible);
}

void OtterRaceRacerView::SetY(float y)
{
    // Keeps the height before stretching, so a caller can start from CurrentY and pass a new
    // height back without stretching it twice.
    _currentY = y;
    const float x = OtterRaceTrackLayout::LaneX(_lane);
    const Ref<SceneObject> track = Object().Parent();
    const float extra = track ? OtterRaceTrackLayout::ExtraHeight(UiRect::Of(*track).Height()) : 0.0f;
    const float drawn = OtterRaceTrackLayout::StretchY(y, extra);
    _otterRoot->SetAnchoredPosition({x, drawn});
    // The offset is added after the stretch, so the bubble keeps its distance from the otter on a
    // track of any height.
    _bubbleRoot->SetAnchoredPosition({x, drawn + OtterRaceTrackLayout::BubbleOffsetY});
}

void OtterRaceRacerView::SetWinsLabel(int wins)
{
    // A negative count is shown as 0.
    _winsLabel->SetText(std::to_string(std::max(0, wins)));
}

void OtterRaceRacerView::PlayAnimation(std::string_view name, bool loop)
{
    if (!_otter || name.empty())
        return;
    // Playing the same loop again would throw it back to its start. A clip that isn't looped is
    // played anew on each call, even under the same name.
    if (loop && _otter->IsLooping() && _otter->ClipName() == name)
        return;
    _otter->Play(name, loop);
}

void OtterRaceRacerView::ApplySkin(int lane)
{
    if (!_otter)
        return;
    const std::string_view skin = OtterRaceRacerSkins::ForLane(lane);
    // A skin the rig doesn't have is passed over and the present one stays, but the idle loop
    // below starts in either case.
    if (_otter->HasSkin(skin))
        _otter->SetSkin(skin);
    PlayAnimation(OtterRaceRacerSkins::IdleAnimationForLane(lane), true);
}

UiRect& OtterRaceRacerView::ShakeTarget() const
{
    return *_otterRoot;
}
} // namespace Pourwell::OtterRace

/*
 * Builds a profile view and runs its motions on two levels: the outer rect is the view's place
 * under a target, and the inner visual is what tweens move, scale and turn. Motions can leave the
 * visual away from its outer rect, and AttachToTarget brings the two together again, at the end of
 * a jump or from ResetAt. Each motion first kills what still runs on the visual, so two never
 * fight over it. They return unscaled tweens, or nothing when the target or fade they need is
 * absent, which lets a caller keep its timing with a plain wait.
 */
#include "events/streak_competition/ui/streak_competition_participant_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "ui/kit/kit.h"

#include <cmath>

namespace Pourwell::StreakCompetition
{
namespace
{
constexpr float AvatarShare = 0.8f;
constexpr float MinArcHeight = 48.0f;
constexpr float ArcHeightShare = 0.15f;
constexpr float MinJumpInHeight = 120.0f;
constexpr float JumpInHeightShare = 0.22f;
constexpr float RevealFromScale = 0.7f;
constexpr float DropRise = 36.0f;
constexpr float DropLean = 0.35f;
constexpr float DropSpin = 35.0f;
constexpr float DropShrink = 0.7f;
constexpr float DropFadeStart = 0.25f;

// An unknown id falls back to the first item of its kind, so a rival still gets a picture. Without
// a profile or without items the sprite is empty.
SpritePtr FindIcon(const Profile::ProfileService* profile, Profile::ProfileItemKind kind, std::string_view id)
{
    if (!profile)
        return {};
    const Profile::ProfileItems& items = profile->GetItems(kind);
    if (items.empty())
        return {};
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.Id == id; });
    return Sprites::Find(found != items.end() ? found->Icon : items.front().Icon);
}

void SetSprite(const Ref<Image>& image, SpritePtr sprite)
{
    if (image)
        image->SetSprite(std::move(sprite));
}
} // namespace

StreakCompetitionParticipantView::StreakCompetitionParticipantView(Ref<UiRect> visualRoot, Ref<GroupAlpha> fade,
                                                                   Ref<Image> avatar, Ref<Image> frame,
                                                                   Ref<SceneObject> playerMarker)
    : _visualRoot(std::move(visualRoot)), _fade(std::move(fade)), _avatarImage(std::move(avatar)),
      _frameImage(std::move(frame)), _playerMarker(std::move(playerMarker))
{
}

// The component goes on the outer rect and gets the inner one as its visual root. The frame is
// created after the avatar, which fills 80 percent of the side and so sits inside it.
StreakCompetitionParticipantView& StreakCompetitionParticipantView::Create(UiRect& parent, std::string name, float side)
{
    UiRect& rect = Kit::Node(parent, std::move(name), {{}, {side, side}});
    UiRect& visual = Kit::Fill(rect, "Visual");
    GroupAlpha& fade = visual.Add<GroupAlpha>();
    Image& avatar = Kit::Picture(visual, "Avatar", {}, {{}, Vec2{side, side} * AvatarShare});
    Image& frame = Kit::Picture(visual, "Frame", {}, {{}, {side, side}});
    Image& marker = Kit::Picture(visual, "PlayerMarker", "streak_competition/marker",
                                 {{0, side * 0.62f}, {side * 0.42f, side * 0.37f}});
    return rect.Add<StreakCompetitionParticipantView>(visual, fade, avatar, frame, marker.Object());
}

void StreakCompetitionParticipantView::BindPlayer(const Profile::ProfileService* profile)
{
    SetSprite(_avatarImage, profile ? Sprites::Find(profile->SelectedAvatar().Icon) : SpritePtr{});
    SetSprite(_frameImage, profile ? Sprites::Find(profile->SelectedFrame().Icon) : SpritePtr{});
    if (_playerMarker)
        _playerMarker->SetActive(true);
}

void StreakCompetitionParticipantView::BindParticipant(const Profile::ProfileService* profile,
                                                       std::string_view avatarId, std::string_view frameId)
{
    SetSprite(_avatarImage, FindIcon(profile, Profile::ProfileItemKind::Avatar, avatarId));
    SetSprite(_frameImage, FindIcon(profile, Profile::ProfileItemKind::Frame, frameId));
    if (_playerMarker)
        _playerMarker->SetActive(false);
}

// The fade is a target of its own, so killing the visual's tweens alone would not cover tweens
// tied to the fade.
void StreakCompetitionParticipantView::KillMotions() const
{
    Tween::KillAll(VisualRoot().Object());
    if (_fade)
        Tween::KillAll(*_fade);
}

// Tweens are killed first, or a running one could overwrite the values set here. Scale and
// rotation need the reset because a fall ends shrunk and turned. Without a target the view keeps
// its parent and position, wherever the last motion left it.
void StreakCompetitionParticipantView::ResetAt(UiRect* target, Vec2 offset, bool visible)
{
    UiRect& visual = VisualRoot();
    Tween::KillAll(visual.Object());
    visual.Object().SetLocalScale(1.0f);
    visual.Object().SetLocalRotation(0.0f);
    if (target)
        AttachToTarget(*target, offset);
    if (_fade)
        _fade->SetAlpha(visible ? 1.0f : 0.0f);
    Object().SetActive(true);
}

void StreakCompetitionParticipantView::AttachToTarget(UiRect& target, Vec2 offset)
{
    UiRect& own = UiRect::Of(Object());
    UiRect& visual = VisualRoot();
    // Without a visual root of its own the view is its own visual. It must then leave here, as the
    // steps below would make the object its own parent.
    if (&visual == &own)
    {
        visual.Object().SetParent(target.Object());
        visual.SetAnchoredPosition(offset);
        return;
    }
    own.Object().SetParent(target.Object());
    own.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetAnchoredPosition(offset);
    own.Object().SetLocalScale(1.0f);
    own.Object().SetLocalRotation(0.0f);
    visual.Object().SetParent(own.Object());
    // Stretches the visual over the outer rect again with no offset, which clears any displacement
    // left by a jump or fall.
    visual.SetAnchors({0, 0}, {1, 1}).SetAnchoredPosition({}).SetSizeDelta({});
}

void StreakCompetitionParticipantView::BringToFront()
{
    Object().SetAsLastSibling();
}

std::optional<Tween> StreakCompetitionParticipantView::Reveal(float duration)
{
    if (!_fade)
        return std::nullopt;
    SceneObject& visual = VisualRoot().Object();
    KillMotions();
    _fade->SetAlpha(0.0f);
    visual.SetLocalScale(RevealFromScale);
    return Sequence(visual)
        .Append(UiTween::Fade(*_fade, 1.0f, duration))
        .Join(Tween::Scale(visual, 1.0f, duration).Ease(Ease::OutBack))
        .Unscaled();
}

// Winds up for JumpLaunchDelay, then flies for the given duration, so 0.65 takes 0.83 in all. The
// alpha is not touched: a transparent view jumps unseen.
std::optional<Tween> StreakCompetitionParticipantView::MoveTo(UiRect* target, Vec2 offset, float duration)
{
    if (!target)
        return std::nullopt;
    // The three wind-up parts add up to JumpLaunchDelay, 0.06 + 0.07 + 0.05 = 0.18. Change them
    // together, or the tilt and squash run on into the flight or end before it.
    constexpr float TiltIn = 0.06f;
    constexpr float TiltBack = 0.07f;
    constexpr float Settle = 0.05f;
    constexpr float FirstTilt = -7.0f;
    constexpr float SecondTilt = 5.0f;
    const Vec2 squash{1.05f, 0.92f};

    SceneObject& visual = VisualRoot().Object();
    Tween::KillAll(visual);
    const Ref<UiRect> goal = *target;
    // Mirrors the tilts for a target on the left; a target straight above counts as right.
    const float direction = goal->Object().Position().x >= visual.Position().x ? 1.0f : -1.0f;
    visual.SetLocalRotation(0.0f);
    visual.SetLocalScale(1.0f);

    // Filled at launch rather than now, since the sequence may start later, when the view stands
    // elsewhere. They are shared so that the flight reads what the launch callback wrote; copies
    // captured by value would stay at zero.
    auto start = std::make_shared<Vec2>();
    auto control = std::make_shared<Vec2>();
    // Asked again on each update, so the curve's end follows a moving target while its start and
    // control stay as they were at launch.
    const auto end = [goal, offset] { return goal ? goal->Object().LocalToWorld(offset) : Vec2{}; };
    const Ref<SceneObject> moving = visual;
    return Sequence(visual)
        .Insert(0, Tween::Rotate(visual, FirstTilt * direction, TiltIn).Ease(Ease::OutQuad))
        .Insert(0, Tween::Scale(visual, squash, TiltIn).Ease(Ease::OutQuad))
        .Insert(TiltIn, Tween::Rotate(visual, SecondTilt * direction, TiltBack).Ease(Ease::InOutSine))
        .Insert(TiltIn + TiltBack, Tween::Rotate(visual, 0.0f, Settle).Ease(Ease::OutBack))
        .Insert(TiltIn + TiltBack, Tween::Scale(visual, 1.0f, Settle).Ease(Ease::OutBack))
        .InsertCallback(JumpLaunchDelay,
                        [moving, start, control, end] {
                            if (!moving)
                                return;
                            *start = moving->Position();
                            *control = ArcControl(*start, end());
                        })
        .Insert(JumpLaunchDelay,
                Tween::Progress(visual, duration,
                                [moving, start, control, end](float t) {
                                    if (moving)
                                        moving->SetPosition(QuadraticBezier(*start, *control, end(), t));
                                })
                    .Ease(Ease::InOutSine))
        .OnComplete([this, goal, offset] {
            // Up to here the view still hangs under its old parent and only the visual has
            // travelled. Attaching moves the outer rect to the target as well.
            if (goal)
                AttachToTarget(*goal, offset);
        })
        .Unscaled();
}

std::optional<Tween> StreakCompetitionParticipantView::JumpInFrom(Vec2 offset, float duration)
{
    if (!_fade)
        return std::nullopt;
    UiRect& visual = VisualRoot();
    KillMotions();
    // The landing point is where the visual stands at the call, so place the view before calling
    // this.
    const Vec2 end = visual.AnchoredPosition();
    const Vec2 start = end + offset;
    // A sideways offset of 900 gives 198, one of 300 would give 66 and is raised to 120. The curve
    // passes at half the control's height, so 120 lifts the path's middle by 60.
    const float height = std::max(MinJumpInHeight, std::abs(offset.x) * JumpInHeightShare);
    const Vec2 control = start + (end - start) / 2.0f + Vec2{0, height};
    _fade->SetAlpha(1.0f);
    visual.Object().SetLocalScale(1.0f);
    visual.Object().SetLocalRotation(0.0f);
    visual.SetAnchoredPosition(start);
    const Ref<UiRect> moving = visual;
    return Tween::Progress(visual.Object(), duration,
                           [moving, start, control, end](float t) {
                               if (moving)
                                   moving->SetAnchoredPosition(QuadraticBezier(start, control, end, t));
                           })
        .Ease(Ease::OutQuad)
        .Unscaled();
}

std::optional<Tween> StreakCompetitionParticipantView::Drop(Vec2 direction, float duration)
{
    if (!_fade)
        return std::nullopt;
    SceneObject& visual = VisualRoot().Object();
    KillMotions();
    // Read when the tween is built: a fall that plays later in a sequence still begins from this
    // spot.
    const Vec2 start = visual.Position();
    const Vec2 end = start + direction;
    // For a direction of {-160, -120} the control lies at {-56, 36} from the start, so the view
    // hops up by about 7 before it falls.
    const Vec2 control{start.x + DropLean * direction.x, start.y + DropRise};
    const float spin = direction.x >= 0.0f ? -DropSpin : DropSpin;
    const Ref<SceneObject> moving = visual;
    // Shrinking and fading start after a quarter of the fall and end with it: of 0.32, they wait
    // 0.08 and take 0.24.
    const float fadeAt = DropFadeStart * duration;
    return Sequence(visual)
        .Insert(0, Tween::Progress(visual, duration,
                                   [moving, start, control, end](float t) {
                                       if (moving)
                                           moving->SetPosition(QuadraticBezier(start, control, end, t));
                                   })
                       .Ease(Ease::InQuad))
        .Insert(0, Tween::Rotate(visual, visual.LocalRotation() + spin, duration))
        .Insert(fadeAt, Tween::Scale(visual, DropShrink, duration - fadeAt).Ease(Ease::InQuad))
        .Insert(fadeAt, UiTween::Fade(*_fade, 0.0f, duration - fadeAt))
        .Unscaled();
}

Vec2 StreakCompetitionParticipantView::ArcControl(Vec2 start, Vec2 end)
{
    // Points 380 apart sideways give 57; at 200 apart the share is 30 and the minimum of 48
    // applies, so a jump straight up is still given an arc height.
    const float height = std::max(MinArcHeight, std::abs(end.x - start.x) * ArcHeightShare);
    return start + (end - start) / 2.0f + Vec2{0, height};
}

Vec2 StreakCompetitionParticipantView::QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t)
{
    // The weights add up to 1 for any t. At t = 0 the result is the start, at 1 the end, and at
    // 0.5 half the control plus a quarter of each end.
    const float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * u * t) + end * (t * t);
}
} // namespace Pourwell::StreakCompetition

#pragma once

#include "account/profile/profile_service.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

#include <optional>
#include <string_view>

namespace Pourwell
{
class GroupAlpha;
}

namespace Pourwell::StreakCompetition
{
/// A profile picture of the competition's screens, the player's or a rival's: an avatar in its frame, placed on an
/// anchor, and its motions, a pop-in, an arc jump, a jump in from off screen and a fall.
class StreakCompetitionParticipantView final : public Component
{
public:
    /// The wind-up of an arc jump before the view leaves the ground.
    static constexpr float JumpLaunchDelay = 0.18f;

    StreakCompetitionParticipantView(Ref<UiRect> visualRoot, Ref<GroupAlpha> fade, Ref<Image> avatar, Ref<Image> frame,
                                     Ref<SceneObject> playerMarker);

    /// A square view of that side.
    static StreakCompetitionParticipantView& Create(UiRect& parent, std::string name, float side);

    void BindPlayer(const Profile::ProfileService* profile);
    void BindParticipant(const Profile::ProfileService* profile, std::string_view avatarId, std::string_view frameId);
    /// Back at rest on the target at that offset; an invisible view stays active, only transparent.
    void ResetAt(UiRect* target, Vec2 offset, bool visible);
    void BringToFront();

    std::optional<Tween> Reveal(float duration);
    /// Along an arc, following the target if it moves, and at rest on it at the end.
    std::optional<Tween> MoveTo(UiRect* target, Vec2 offset, float duration);
    std::optional<Tween> JumpInFrom(Vec2 offset, float duration);
    std::optional<Tween> Drop(Vec2 direction, float duration);

    static Vec2 ArcControl(Vec2 start, Vec2 end);
    static Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t);

    UiRect& VisualRoot() const { return _visualRoot ? *_visualRoot : UiRect::Of(Object()); }

private:
    void AttachToTarget(UiRect& target, Vec2 offset);
    void KillMotions() const;

    Ref<UiRect> _visualRoot;
    Ref<GroupAlpha> _fade;
    Ref<Image> _avatarImage;
    Ref<Image> _frameImage;
    Ref<SceneObject> _playerMarker;
};
} // namespace Pourwell::StreakCompetition

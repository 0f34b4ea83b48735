#pragma once

#include "base/event.h"
#include "engine/animation/rig_pose.h"
#include "engine/render/draw_list.h"

#include <deque>

namespace Pourwell
{
/// The picture that hangs in a slot.
struct RigAttachment
{
    SpritePtr sprite;
    RigPlacement placement;
};

/// One cut-out figure: its skins, and the clip that it plays. UiRig and WorldRig are rigs that show themselves. Its
/// space is in pixels. Asking it to play or wear what it does not have changes nothing, gives false, and is recorded as
/// a failed lookup.
class Rig
{
public:
    static constexpr float DefaultMixSeconds = 0.15f;

    /// With the clip's name, when a clip ends and each time that a looping one comes round.
    Event<const std::string&> ClipCompleted;
    /// With the event's name, when the clip passes one of its events.
    Event<const std::string&> ClipEvent;

    explicit Rig(RigDataPtr data = {}) { SetData(std::move(data)); }

    const RigDataPtr& Data() const { return _data; }
    /// Starts afresh: in the rest pose, with no skin.
    void SetData(RigDataPtr data);

    bool HasSkin(std::string_view name) const;
    /// In the order of the file.
    std::vector<std::string> SkinNames() const;
    /// The first of those that it wears, or empty.
    std::string SkinName() const { return _skins.empty() ? std::string() : _skins.front(); }
    bool SetSkin(std::string_view name) { return SetSkins({std::string(name)}); }
    /// Wears several at once, later ones over earlier ones. Attachments that were set by hand go.
    bool SetSkins(std::vector<std::string> names);
    /// Nothing for an unknown slot.
    std::optional<RigAttachment> Attachment(std::string_view slot) const;
    bool SetAttachment(std::string_view slot, RigAttachment attachment);

    bool HasClip(std::string_view name) const;
    /// 0 for an unknown clip.
    float ClipDuration(std::string_view name) const;
    /// Starts the clip, fading over from the present pose, and forgets what was queued.
    bool Play(std::string_view clip, bool loop = false, float mixSeconds = DefaultMixSeconds);
    /// Plays the clip once the present one, and those queued before, have completed.
    bool Queue(std::string_view clip, bool loop = false);
    /// Back to the rest pose.
    void Stop();
    /// Empty when there is none. A clip that has ended stays, at its last pose.
    std::string ClipName() const { return _current.clip ? _current.clip->name : std::string(); }
    bool IsLooping() const { return _current.loop; }
    /// Since the clip started: it grows beyond the duration.
    float ClipTime() const { return _time; }
    /// Jumps there without raising events.
    void SetClipTime(float seconds);
    void SetSpeed(float speed) { _speed = speed; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    /// Moves the clip on, as each frame does.
    void Advance(float seconds);

    /// From the bone's space to the rig's, in the present pose or at rest. Nothing for an unknown bone.
    std::optional<Affine> BoneMatrix(std::string_view bone) const { return MatrixIn(CurrentPose(), bone); }
    std::optional<Affine> RestBoneMatrix(std::string_view bone) const;

    void DrawPieces(DrawList& list, const Affine& toScreen, const MaterialPtr& material, Color tint) const;

protected:
    void AdvanceByFrame();

private:
    struct Playback
    {
        const RigClip* clip = nullptr;
        bool loop = false;
    };

    const RigClip* RequireClip(std::string_view name) const;
    void Start(Playback playback, float mixSeconds);
    bool HasEnded() const;
    float AdvanceWithinRound(float seconds);
    RigPose CurrentPose() const;
    std::optional<Affine> MatrixIn(const RigPose& pose, std::string_view bone) const;
    SpritePtr SpriteFor(std::string key) const;

    RigDataPtr _data;
    std::vector<std::string> _skins;
    std::map<std::string, std::string> _values;
    /// By slot.
    std::vector<RigAttachment> _attachments;

    Playback _current;
    std::deque<Playback> _queue;
    float _time = 0.0f;
    float _roundTime = 0.0f;
    std::size_t _nextEvent = 0;
    bool _completed = false;
    /// Counts changes of clip, so that Advance notices those that a handler makes.
    int _changes = 0;
    RigPose _mixFrom;
    float _mixSeconds = 0.0f;
    float _speed = 1.0f;
    bool _unscaledTime = false;
};
} // namespace Pourwell

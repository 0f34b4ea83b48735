/*
 * Plays the clips of a cut-out figure and draws its slots. Advance spends its time round by round,
 * raising events and completions on the way and moving on to queued clips. Each start, stop or
 * jump raises a counter, by which Advance notices that a handler has changed the playback and
 * drops the rest of its time. Poses are not stored but worked out from the clip and its round
 * time, except the one being faded from. Skins are resolved beforehand into one attachment per
 * slot, in the order of the data's slots.
 */
#include "engine/animation/rig.h"

#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/system/failed_lookups.h"

namespace Pourwell
{
void Rig::SetData(RigDataPtr data)
{
    // The present and queued clips are pointers into the old data, so they must go before it is
    // released.
    Stop();
    _data = std::move(data);
    SetSkins({});
}

bool Rig::HasSkin(std::string_view name) const
{
    return _data && _data->skins.Contains(std::string(name));
}

std::vector<std::string> Rig::SkinNames() const
{
    std::vector<std::string> names;
    if (!_data)
        return names;
    for (const auto& [name, skin] : _data->skins)
        names.push_back(name);
    return names;
}

bool Rig::SetSkins(std::vector<std::string> names)
{
    // All names are checked before anything changes, so one unknown skin leaves the rig dressed as
    // it was. An empty list passes even without data.
    const auto unknown = std::ranges::find_if(names, [this](const std::string& name) { return !HasSkin(name); });
    if (unknown != names.end())
    {
        FailedLookups::Record("skin", *unknown);
        return false;
    }
    _skins = std::move(names);
    _attachments.clear();
    if (!_data)
        return true;

    // The data's own values come first, and each skin in turn overwrites them.
    _values = _data->values;
    std::map<std::string, RigPicture> pictures;
    for (const std::string& name : _skins)
    {
        const RigSkin& skin = _data->skins.At(name);
        for (const auto& [key, value] : skin.values)
            _values[key] = value;
        for (const auto& [slot, picture] : skin.pictures)
            pictures[slot] = picture;
    }
    // A second pass, because a sprite key can be resolved only when all skins have given their
    // values. A slot that no skin dresses falls back to its own picture.
    for (const RigSlot& slot : _data->slots)
    {
        const RigPicture& picture = pictures.try_emplace(slot.name, slot.picture).first->second;
        _attachments.push_back({SpriteFor(picture.sprite), picture.placement});
    }
    return true;
}

std::optional<RigAttachment> Rig::Attachment(std::string_view slot) const
{
    const std::optional<int> index = _data ? _data->FindSlot(slot) : std::nullopt;
    return index ? std::optional(_attachments[*index]) : std::nullopt;
}

bool Rig::SetAttachment(std::string_view slot, RigAttachment attachment)
{
    const std::optional<int> index = _data ? _data->FindSlot(slot) : std::nullopt;
    if (index)
        _attachments[*index] = std::move(attachment);
    else
        FailedLookups::Record("slot", slot);
    return index.has_value();
}

bool Rig::HasClip(std::string_view name) const
{
    return _data && _data->clips.contains(name);
}

float Rig::ClipDuration(std::string_view name) const
{
    // Asking HasClip first keeps a mere question about an unknown clip from being recorded as a
    // failed lookup.
    return HasClip(name) ? RequireClip(name)->duration : 0.0f;
}

bool Rig::Play(std::string_view clip, bool loop, float mixSeconds)
{
    const RigClip* found = RequireClip(clip);
    if (!found)
        return false;
    _queue.clear();
    Start({found, loop}, mixSeconds);
    return true;
}

bool Rig::Queue(std::string_view clip, bool loop)
{
    const RigClip* found = RequireClip(clip);
    if (found)
        _queue.push_back({found, loop});
    // With nothing playing and nothing else waiting, the clip starts at once; Play also empties
    // the queue, so it does not run twice. In a completion handler with others still queued, it
    // waits its turn.
    if (found && HasEnded() && _queue.size() == 1)
        return Play(clip, loop);
    return found != nullptr;
}

void Rig::Stop()
{
    _queue.clear();
    Start({}, 0.0f);
}

void Rig::SetClipTime(float seconds)
{
    if (!_current.clip)
        return;
    const RigClip& clip = *_current.clip;
    // Lets an Advance that is under way see a jump made by a handler.
    ++_changes;
    _time = std::max(seconds, 0.0f);
    // For a clip of 2 s, a jump to 5 puts a looping one at 1 s of its round and holds another at 2
    // s.
    _roundTime = _current.loop && clip.duration > 0.0f ? Repeat(_time, clip.duration) : std::min(_time, clip.duration);
    // Events before the new time are skipped, while one exactly at it is still to come. The search
    // needs the events in order of time.
    _nextEvent = std::ranges::lower_bound(clip.events, _roundTime, {}, &RigCue::time) - clip.events.begin();
    _completed = !_current.loop && _time >= clip.duration;
}

void Rig::Advance(float seconds)
{
    // A handler may give the rig other data while the clip is in use here.
    const RigDataPtr data = _data;
    // A looping clip of 0.5 s advanced by 1.2 s from its start completes twice and stands at 0.2
    // s.
    while (seconds > 0.0f && !HasEnded())
        seconds = AdvanceWithinRound(seconds);
    // Time runs on after the end so that a fade can finish, even into a clip shorter than the
    // fade.
    if (_current.clip && seconds > 0.0f)
        _time += seconds;
}

std::optional<Affine> Rig::RestBoneMatrix(std::string_view bone) const
{
    return _data ? MatrixIn(RigPose::Of(*_data, nullptr, 0.0f), bone) : std::nullopt;
}

void Rig::DrawPieces(DrawList& list, const Affine& toScreen, const MaterialPtr& material, Color tint) const
{
    if (!_data)
        return;
    const RigPose pose = CurrentPose();
    const std::vector<Affine> bones = pose.BoneMatrices(*_data);
    Mesh mesh;
    for (std::size_t slot = 0; slot < _attachments.size(); ++slot)
    {
        const RigPose::Slot& state = pose.slots[slot];
        // A sprite set by the clip replaces the attachment's, but hangs with the attachment's
        // placement.
        const SpritePtr sprite = state.sprite ? SpriteFor(*state.sprite) : _attachments[slot].sprite;
        if (!sprite)
            continue;
        const RigPlacement& place = _attachments[slot].placement;
        // The rig's space is in pixels, so the sprite is scaled up by its pixels per unit.
        const Affine toBone = Affine::From(place.position, place.rotation, place.scale * sprite->pixelsPerUnit);
        mesh.Clear();
        mesh.AddSprite(*sprite, sprite->Bounds(), Color::White().ToBytes());
        list.Add(mesh, toScreen * bones[_data->slots[slot].bone] * toBone, sprite->texture, material,
                 tint.WithAlpha(tint.a * state.alpha));
    }
}

void Rig::AdvanceByFrame()
{
    // A speed of zero or below holds the clip still, as Advance passes over time that is not
    // positive.
    Advance(std::min(_unscaledTime ? Time::UnscaledDelta() : Time::Delta(), Time::MaxDelta) * _speed);
}

const RigClip* Rig::RequireClip(std::string_view name) const
{
    if (HasClip(name))
        return &_data->clips.find(name)->second;
    FailedLookups::Record("clip", name);
    return nullptr;
}

void Rig::Start(Playback playback, float mixSeconds)
{
    // Taken before the fields below change, since CurrentPose reads them. During a fade this is
    // the blended pose, so a new clip takes over without a jump.
    _mixFrom = _current.clip && mixSeconds > 0.0f ? CurrentPose() : RigPose();
    _mixSeconds = _current.clip ? mixSeconds : 0.0f;
    _current = playback;
    _time = 0.0f;
    _roundTime = 0.0f;
    _nextEvent = 0;
    _completed = false;
    ++_changes;
}

bool Rig::HasEnded() const
{
    return !_current.clip || _completed;
}

/// Returns the time that is left over for the next round or the next clip.
float Rig::AdvanceWithinRound(float seconds)
{
    const RigClip& clip = *_current.clip;
    const int changes = _changes;
    const float rest = clip.duration - _roundTime;
    _time += std::min(seconds, rest);
    // Set to the exact duration, so that no rounding skips an event at the very end.
    _roundTime = seconds >= rest ? clip.duration : _roundTime + seconds;

    // The index moves on before the handler runs; a clip started there resets it to 0, and that
    // value stands.
    while (changes == _changes && _nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _roundTime)
        ClipEvent.RaiseGuarded(clip.events[_nextEvent++].name);
    if (changes != _changes || seconds < rest)
        return 0.0f;

    // A clip without length is a pose: looping it must not complete it again and again.
    _completed = !_current.loop || clip.duration <= 0.0f;
    // The new round is set up before the completion is raised, so a handler's own jump or start is
    // not overwritten.
    if (!_completed)
    {
        _roundTime = 0.0f;
        _nextEvent = 0;
    }
    ClipCompleted.RaiseGuarded(clip.name);
    if (changes != _changes)
        return 0.0f;
    // This also ends a looping clip: the queued one takes over when the round is complete.
    if (!_queue.empty())
    {
        Start(_queue.front(), DefaultMixSeconds);
        _queue.pop_front();
    }
    return seconds - rest;
}

RigPose Rig::CurrentPose() const
{
    if (!_data)
        return {};
    RigPose pose = RigPose::Of(*_data, _current.clip, _roundTime);
    // At 0.05 s into a fade of 0.15 s the blend is a third of the way. Without a fade the test
    // fails, so nothing is divided by zero.
    if (_time < _mixSeconds)
        pose.BlendFrom(_mixFrom, _time / _mixSeconds);
    return pose;
}

std::optional<Affine> Rig::MatrixIn(const RigPose& pose, std::string_view bone) const
{
    const std::optional<int> index = _data ? _data->FindBone(bone) : std::nullopt;
    return index ? std::optional(pose.BoneMatrices(*_data)[*index]) : std::nullopt;
}

SpritePtr Rig::SpriteFor(std::string key) const
{
    // With "red" as the value of "color", the key "{color}_cup" becomes "red_cup". Names are
    // replaced in sorted order, so a value may itself contain the placeholder of a later name, but
    // not of an earlier one.
    for (const auto& [name, value] : _values)
        key = ReplaceAll(key, "{" + name + "}", value);
    return key.empty() ? nullptr : Sprites::Find(key);
}
} // namespace Pourwell

/*
 * Finds clips among the resources, remembers which channels are muted and passes the work on to
 * Speakers when a device is open. The mute set is kept here and not in the device, so a channel
 * muted before OpenDevice is still muted for clips played after it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speakers.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"

namespace Pourwell
{
namespace
{
struct AudioState
{
    // Null until OpenDevice succeeds, so each use checks it first.
    std::unique_ptr<Speakers> speakers;
    std::set<AudioChannel> muted;
    Event<const AudioPlay&> played;
};

AudioState& State()
{
    return EngineState<AudioState>();
}
} // namespace

bool Audio::OpenDevice()
{
    State().speakers = Speakers::Open();
    if (Speakers* speakers = State().speakers.get())
        Application::PauseChanged().Add(speakers, &Speakers::SetPaused);
    return State().speakers != nullptr;
}

void Audio::Play(const AudioPlay& play)
{
    const std::optional<std::filesystem::path> file = Resources::Locate("sounds/" + play.name + ".wav");
    if (!file)
    {
        FailedLookups::Record("sound", play.name);
        // A missing clip returns before Played is raised.
        return;
    }
    // A muted clip is started all the same, with its gain at zero, so that unmuting can bring it
    // in partway through.
    if (State().speakers)
        State().speakers->Play(*file, play, IsMuted(play.channel));
    State().played.Raise(play);
}

void Audio::Stop(std::string_view name)
{
    // Stops every voice that plays this clip, on either channel.
    if (State().speakers)
        State().speakers->StopIf([name](const AudioPlay& play) { return play.name == name; });
}

void Audio::StopAll(AudioChannel channel)
{
    if (State().speakers)
        State().speakers->StopIf([channel](const AudioPlay& play) { return play.channel == channel; });
}

void Audio::SetMuted(AudioChannel channel, bool muted)
{
    if (muted)
        State().muted.insert(channel);
    else
        State().muted.erase(channel);
    // The set above only affects later plays; voices that already sound must be changed too.
    if (State().speakers)
        State().speakers->SetMuted(channel, muted);
}

bool Audio::IsMuted(AudioChannel channel)
{
    return State().muted.contains(channel);
}

Event<const AudioPlay&>& Audio::Played()
{
    return State().played;
}
} // namespace Pourwell

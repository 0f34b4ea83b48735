/*
 * Plays clips through OpenAL. Play decodes a file once with libsndfile into a buffer kept by path,
 * and gives each play a source of its own, held as a voice. Nothing watches for voices that end:
 * StopIf clears them away whenever it runs, and Play runs it through MakeRoomForVoice before
 * adding a new one.
 */
#include "engine/audio/speakers.h"

#include "base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.hh>

namespace Pourwell
{
namespace
{
constexpr std::size_t MaxVoices = 48;

bool HasStopped(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // SetPaused halts the device and not the sources, so voices in a paused game still count as
    // playing and are not cleared away.
    return state != AL_PLAYING;
}

ALuint Decode(const std::filesystem::path& path)
{
    SndfileHandle file(path.c_str());
    // Only mono and stereo have a format below.
    if (file.error() != SF_ERR_NO_ERROR || file.channels() > 2)
    {
        Log::Warning("[Audio] Cannot read {0}", path.string());
        // OpenAL never gives 0 to a generated buffer, so it can stand for failure.
        return 0;
    }
    // A frame has one sample per channel: 1000 stereo frames need 2000 shorts, or 4000 bytes.
    std::vector<short> samples(static_cast<std::size_t>(file.frames() * file.channels()));
    file.readf(samples.data(), file.frames());

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), file.samplerate());
    return buffer;
}
} // namespace

std::unique_ptr<Speakers> Speakers::Open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context)
    {
        // No Speakers will exist to close the device, so it is closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Speakers>(device, context);
}

Speakers::~Speakers()
{
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. The
    // context is then released before it is destroyed, and the device closes last.
    StopIf([](const AudioPlay&) { return true; });
    for (const auto& [file, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Speakers::Play(const std::filesystem::path& file, const AudioPlay& play, bool muted)
{
    const ALuint buffer = BufferOf(file);
    if (buffer == 0)
        return;
    MakeRoomForVoice();

    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, play.channel == AudioChannel::Music ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, muted ? 0.0f : play.volume);
    alSourcef(source, AL_PITCH, play.pitch);
    alSourcef(source, AL_SEC_OFFSET, play.offset);
    alSourcePlay(source);
    _voices.push_back({source, play});
}

void Speakers::StopIf(const std::function<bool(const AudioPlay&)>& matches)
{
    for (const Voice& voice : _voices)
    {
        if (matches(voice.play))
            alSourceStop(voice.source);
    }
    // Takes out the voices just stopped and also those that ended by themselves, whatever the
    // predicate said. The source is deleted here because its voice is about to go.
    std::erase_if(_voices, [](const Voice& voice) {
        const bool stopped = HasStopped(voice.source);
        if (stopped)
            alDeleteSources(1, &voice.source);
        return stopped;
    });
}

void Speakers::SetMuted(AudioChannel channel, bool muted)
{
    for (const Voice& voice : _voices)
    {
        // The voice keeps its play, so unmuting can restore the volume it was started with.
        if (voice.play.channel == channel)
            alSourcef(voice.source, AL_GAIN, muted ? 0.0f : voice.play.volume);
    }
}

void Speakers::SetPaused(bool paused)
{
    if (paused)
        alcDevicePauseSOFT(_device);
    else
        alcDeviceResumeSOFT(_device);
}

unsigned Speakers::BufferOf(const std::filesystem::path& file)
{
    // A new entry starts at 0. A failed decode leaves it there, so an unreadable file is tried and
    // logged just once.
    const auto [entry, isNew] = _buffers.try_emplace(file);
    if (isNew)
        entry->second = Decode(file);
    return entry->second;
}

void Speakers::MakeRoomForVoice()
{
    // When all voices are taken, the oldest effect gives way.
    bool mustStopOne = _voices.size() >= MaxVoices;
    // Called even when there is room, because StopIf also clears away finished voices.
    StopIf([&](const AudioPlay& play) {
        // The exchange is reached for effects only and yields true once at most, so with voices in
        // order of age just the oldest effect stops. Music never gives way, so with nothing but
        // music the count can pass MaxVoices.
        return play.channel == AudioChannel::Effects && std::exchange(mustStopOne, false);
    });
}
} // namespace Pourwell

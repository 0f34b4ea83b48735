#pragma once

#include "engine/audio/audio.h"

#include <AL/alc.h>

#include <filesystem>
#include <map>

namespace Pourwell
{
/// An open sound device, its decoded clips and its voices. Private to this folder.
class Speakers : public Tracked
{
public:
    /// Null when there is no device.
    static std::unique_ptr<Speakers> Open();

    Speakers(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    void Play(const std::filesystem::path& file, const AudioPlay& play, bool muted);
    void StopIf(const std::function<bool(const AudioPlay&)>& matches);
    void SetMuted(AudioChannel channel, bool muted);
    void SetPaused(bool paused);

private:
    struct Voice
    {
        unsigned source = 0;
        AudioPlay play;
    };

    /// 0 for a file that cannot be read.
    unsigned BufferOf(const std::filesystem::path& file);
    void MakeRoomForVoice();

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::filesystem::path, unsigned> _buffers;
    /// Oldest first.
    std::vector<Voice> _voices;
};
} // namespace Pourwell

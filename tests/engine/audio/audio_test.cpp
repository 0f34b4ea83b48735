/*
 * Checks sound output by letting the audio library write a wave file in place of playing through a
 * speaker, then measuring the loudest sample in it. A second test runs without a device and checks
 * which plays are announced and which names are recorded as missing.
 */
#include "base/files.h"
#include "engine/audio/audio.h"
#include "engine/system/failed_lookups.h"
#include "support/engine/engine_test.h"

#include <sndfile.hh>
#include <thread>

namespace Pourwell
{
namespace
{
constexpr int FramesToHear = 16000;
// Two channels of 16 bits each, as the device settings below ask for; the two must change
// together.
constexpr int BytesPerFrame = 4;
// At 5 milliseconds a poll, waiting ends after about 10 seconds even if the file stops growing.
constexpr int MaxPolls = 2000;

class AudioTest : public EngineTest
{
protected:
    /// The loudest sample of a play's beginning, heard through a device that writes a file.
    int PeakOf(const AudioPlay& play, bool muted = false)
    {
        const Files::Path output = DataFolder() / "output.wav";
        const Files::Path settings = DataFolder() / "device.conf";
        Files::Write(settings,
                     "drivers=wave\nchannels=stereo\nsample-type=int16\ndither=false\n[wave]\nfile=" + output.string());
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        // This variable would take precedence over the drivers named in the settings file, so it
        // is cleared before the device opens.
        unsetenv("ALSOFT_DRIVERS");
        EXPECT_TRUE(Audio::OpenDevice());

        Audio::SetMuted(play.channel, muted);
        Audio::Play(play);
        // Measured after the play has begun, so the wait covers 16000 * 4 = 64000 further bytes,
        // whatever was written before.
        const auto enough = std::filesystem::file_size(output) + FramesToHear * BytesPerFrame;
        for (int poll = 0; poll < MaxPolls && std::filesystem::file_size(output) < enough; ++poll)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The file is read only after the restart, because a wave file's header is not complete
        // while its writer is still at work.
        RestartEngine();

        SndfileHandle file(output.c_str());
        int peak = 0;
        // Reads frame by frame to the end and looks at the first channel only.
        for (short frame[2]; file.readf(frame, 1) == 1;)
            peak = std::max(peak, std::abs(frame[0]));
        return peak;
    }
};

// One test, because the sound library reads its settings once a process.
TEST_F(AudioTest, VolumeAndMutingReachTheDevice)
{
    const int full = PeakOf({.name = "Coin"});
    // Without this floor, a silent device would pass the next check, with 0 close to half of 0. A
    // peak of 10000 would allow 4000 to 6000 there.
    EXPECT_GT(full, 1000);
    EXPECT_NEAR(PeakOf({.name = "Coin", .volume = 0.5f}), full / 2, full / 10);
    EXPECT_EQ(PeakOf({.name = "Coin"}, true), 0);
}

TEST_F(AudioTest, WithoutADeviceClipsPlayInSilenceAndMissingOnesAreRecorded)
{
    std::vector<std::string> played;
    Audio::Played().Add([&](const AudioPlay& play) { played.push_back(play.name); });
    Audio::Play({.name = "Coin"});
    Audio::Play({.name = "Absent"});
    Audio::StopAll(AudioChannel::Effects);
    // Only the clip that exists is announced, even with no device to play it.
    EXPECT_EQ(played, std::vector<std::string>{"Coin"});
    EXPECT_EQ(FailedLookups::Take(), std::vector<std::string>{"sound: Absent"});
}
} // namespace
} // namespace Pourwell

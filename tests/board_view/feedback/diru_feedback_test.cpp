/*
 * Feeds suctioned grains into a game session's event and records what the haptic and sound
 * controllers make of them. The fixture poses as the device's vibrator and listens to the audio
 * events, so pulses land in a list of strengths and sounds in a counter. Both controllers react to
 * the same event once they are bound to the session.
 */
#include "app/settings/setting.h"
#include "board_view/feedback/block_clear_haptic.h"
#include "board_view/feedback/diru_flow_haptic_controller.h"
#include "board_view/feedback/diru_flow_sfx_controller.h"
#include "engine/audio/audio.h"
#include "engine/system/resources.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"
#include "support/puzzle/sample_levels.h"
#include "support/services/services_test.h"

#include <gmock/gmock.h>

namespace Pourwell::View
{
namespace
{
using testing::ElementsAre;

class DiruFeedbackTest : public ServicesTest, private IVibrator
{
protected:
    DiruFeedbackTest()
    {
        Setting::Initialized();
        Setting::SetHaptic(true);
        Haptic::SetVibrator(this);
        Audio::Played().Add([this](const AudioPlay& play) { _diruSounds += play.name == "Diru"; });
        _haptics.Bind(_session, *Resources::LoadSettings<DiruFlowHapticConfigSO>(DiruFlowHapticConfigSO::ResourcePath));
        _sound.Bind(_session);
    }

    void Pour(int frames, int grainsPerFrame)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            _session.DiruSuctioned.Raise(grainsPerFrame);
            Step();
        }
    }

    // Must stay above the session, which is built from it during member initialisation.
    Core::LevelData _level = Core::TinyLevel().Build();
    Core::GameSession _session{_level, Core::TestShapes(), Core::StageFrameFactory::Create(_level, 1), 1};
    DiruFlowHapticController& _haptics = SceneObject::Create("Haptics").Add<DiruFlowHapticController>();
    DiruFlowSfxController& _sound = SceneObject::Create("Sound").Add<DiruFlowSfxController>();
    std::vector<int> _amplitudes;
    int _diruSounds = 0;

private:
    // Keeps the strength of the pattern's last segment, so one entry stands for one whole pulse.
    void Play(std::span<const Segment> pattern) override { _amplitudes.push_back(pattern.back().amplitude); }
};

TEST_F(DiruFeedbackTest, AStrongFlowIsFeltAsFourWeakPulsesAndASoftOneAndThenDiesAway)
{
    Pour(18, 100);
    EXPECT_THAT(_amplitudes, ElementsAre(40, 40, 40, 40, 65, 40));

    // Lets pulses that are still due play out before the list is cleared, so the following second
    // tests for real silence.
    RunFor(0.22);
    _amplitudes.clear();
    RunFor(1.0);
    EXPECT_THAT(_amplitudes, ElementsAre());

    Pour(30, 1);
    EXPECT_THAT(_amplitudes, testing::AllOf(testing::Each(40), testing::SizeIs(testing::Le(7u))));
}

TEST_F(DiruFeedbackTest, TheSoundRestartsOnlyForGrainsThatComeAfterItHasPlayed)
{
    Pour(1, 5);
    RunFor(1.0);
    // These grains arrive about a second after the sound began and do not start it again. They are
    // not saved up either, as the count is still 1 a second later.
    Pour(1, 5);
    RunFor(1.0);
    EXPECT_EQ(_diruSounds, 1);

    Pour(120, 5);
    EXPECT_EQ(_diruSounds, 3);
}

TEST_F(DiruFeedbackTest, StoppedControllersAreQuietUntilTheyAreBoundAgain)
{
    Pour(1, 100);
    _haptics.Stop();
    _sound.Stop();
    Pour(120, 100);
    EXPECT_EQ(_amplitudes.size(), 1u);
    EXPECT_EQ(_diruSounds, 1);

    // With haptics switched off, binding both again must add a sound but no pulse.
    Setting::SetHaptic(false);
    _haptics.Bind(_session, {});
    _sound.Bind(_session);
    Pour(1, 100);
    EXPECT_EQ(_amplitudes.size(), 1u);
    EXPECT_EQ(_diruSounds, 2);
}

TEST_F(DiruFeedbackTest, ClearsCloseTogetherAreFeltAsOne)
{
    // The pulses are asked for at 0, 0.1 and 0.25 s. The second comes too soon after the first and
    // is dropped, which leaves two.
    for (const double pause : {0.1, 0.15, 0.0})
    {
        BlockClearHaptic::Pulse();
        RunFor(pause);
    }
    EXPECT_THAT(_amplitudes, ElementsAre(120, 120));
}
} // namespace
} // namespace Pourwell::View

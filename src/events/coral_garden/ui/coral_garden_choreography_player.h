#pragma once

#include "app/settings/audio_library.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"
#include "events/coral_garden/ui/coral_garden_bubbles.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Pourwell
{
class UiRig;
}

namespace Pourwell::CoralGarden
{
/// Plays the tower's sounds.
class ICoralGardenSfx
{
public:
    virtual ~ICoralGardenSfx() = default;
    virtual void Play(CoralGardenSfxKind kind) = 0;
};

/// The game's sound effects for the tower's sounds; the same sound asked twice in one frame plays once.
class CoralGardenSfxAdapter final : public ICoralGardenSfx
{
public:
    void Play(CoralGardenSfxKind kind) override;
    /// The sound of a kind that makes one; false, with no sound, for a silent kind.
    static bool TryMap(CoralGardenSfxKind kind, AudioLibrarySounds& sound);

private:
    CoralGardenSfxKind _lastKind = CoralGardenSfxKind::None;
    int _lastFrame = -1;
};

/// Silent.
class NullCoralGardenSfx final : public ICoralGardenSfx
{
public:
    void Play(CoralGardenSfxKind) override {}
};

/// Plays a choreography of the tower as one sequence, against what the panel gives it to move.
class CoralGardenChoreographyPlayer final : public Component
{
public:
    /// A sound that a skip has passed by more than this stays silent.
    static constexpr float SfxLateTolerance = 0.15f;
    static constexpr std::string_view ChestOpening = "Open_Ani";
    static constexpr std::string_view ChestOpen = "Open";
    static constexpr std::string_view SubmarineIdle = "C_Idle";

    struct Parts
    {
        std::function<void(float level)> applySubmarineLevel;
        Ref<UiRig> submarine;
        Ref<UiRect> submarineRect;
        /// The chest of a row, none outside the rows.
        std::function<UiRig*(int rewardIndex)> chestAnimationAt;
        std::function<void(int rewardIndex)> flyReward;
        std::function<void(float level)> applyCameraLevel;
        Ref<CoralGardenBubbleTrail> bubbleTrail;
        /// Without one the choreography is silent.
        std::shared_ptr<ICoralGardenSfx> sfx;
    };

    void Configure(Parts parts);
    bool IsConfigured() const { return _configured; }
    /// Discards a running one without its completion. An empty one completes at once.
    void Play(const CoralGardenChoreography& choreography, std::function<void()> onComplete);
    bool IsPlaying() const { return _sequence.IsActive(); }
    /// Jumps to the end with every callback, the completion too.
    void Skip();
    void ResetPose();
    /// Opens one chest on its own, with its sound, and leaves it open.
    void PlayChestOpen(int rewardIndex);
    void StartSubmarineWobble(float centerDegrees);

private:
    void OnDisable() override;
    void Insert(Sequence& sequence, const CoralGardenStep& step);
    void PlayChest(int rewardIndex, std::string_view clip, bool loop);
    void PlaySubmarine(const std::string& clip, bool loop);

    std::function<void(float level)> _applySubmarineLevel;
    std::function<void(float level)> _applyCameraLevel;
    Ref<UiRig> _submarine;
    Ref<UiRect> _submarineRect;
    Ref<CoralGardenBubbleTrail> _bubbleTrail;
    std::function<UiRig*(int rewardIndex)> _chestAnimationAt;
    std::function<void(int rewardIndex)> _flyReward;
    std::shared_ptr<ICoralGardenSfx> _sfx = std::make_shared<NullCoralGardenSfx>();
    bool _configured = false;
    Tween _sequence;
    Tween _submarineWobble;
};
} // namespace Pourwell::CoralGarden

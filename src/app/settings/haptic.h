#pragma once

#include <span>

namespace Pourwell
{
/// The device's vibration motor.
class IVibrator
{
public:
    /// An amplitude is 0 to 255, or this.
    static constexpr int DefaultAmplitude = -1;

    struct Segment
    {
        int milliseconds = 0;
        int amplitude = DefaultAmplitude;
    };

    virtual ~IVibrator() = default;

    /// Replaces what is playing. An empty pattern stops the motor.
    virtual void Play(std::span<const Segment> pattern) = 0;
};

/// Vibration, as far as the player's setting allows it.
class Haptic
{
public:
    /// Without a vibrator nothing is felt. It must outlive the game.
    static void SetVibrator(IVibrator* vibrator);
    static void Initialize();
    static bool IsInitialized();

    static bool Using();
    static void SetUsing(bool enabled);

    static void Weak();
    static void Soft();
    static void Selection();
    static void Medium();
    static void Hard();
    static void Pulse(int milliseconds, int amplitude = IVibrator::DefaultAmplitude);
    static void Play(std::span<const IVibrator::Segment> pattern);
};
} // namespace Pourwell

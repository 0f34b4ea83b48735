#pragma once

#include "base/json.h"

namespace Pourwell::View
{
/// How pouring diru feels. Times are seconds, and amplitudes go from 1 to 255.
struct DiruFlowHapticConfigSO
{
    static constexpr std::string_view ResourcePath = "Settings/DiruFlowHapticConfig";

    /// At full energy, and at none.
    float minPulseInterval = 0.045f;
    float maxPulseInterval = 0.075f;
    float gainPerGrain = 0.01f;
    /// From full energy to none, without new diru.
    float releaseSeconds = 0.22f;
    /// The energy from which a pulse may be soft instead of weak.
    float softThreshold = 0.8f;
    int minWeakPulsesBetweenSoft = 4;
    float cadenceVariation = 0.12f;
    int androidPulseMilliseconds = 8;
    int androidWeakAmplitude = 40;
    int androidSoftAmplitude = 65;
    float iosSoftIntensity = 0.3f;

    POURWELL_JSON_FIELDS(minPulseInterval, maxPulseInterval, gainPerGrain, releaseSeconds, softThreshold,
                         minWeakPulsesBetweenSoft, cadenceVariation, androidPulseMilliseconds, androidWeakAmplitude,
                         androidSoftAmplitude, iosSoftIntensity)
};
} // namespace Pourwell::View

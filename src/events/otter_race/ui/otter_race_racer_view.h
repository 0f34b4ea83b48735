#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "events/otter_race/otter_race_snapshot.h"

namespace Pourwell
{
class Image;
class Label;
class UiRect;
class UiRig;
} // namespace Pourwell

namespace Pourwell::OtterRace
{
/// One lane of the race's track: its otter swims from the start towards the finish as its racer wins.
class OtterRaceRacerView final : public Component
{
public:
    static constexpr float LaneHeight = 196.0f;
    static constexpr float SwimSeconds = 0.8f;

    static OtterRaceRacerView& Build(UiRect& track, int lane, float width);

    /// At once, for so many wins of the target.
    void Bind(const OtterRaceRacerSnapshot& racer, int targetWins, int shownWins, int rank,
              const std::string& playerName);
    /// To the racer's present wins; the rank follows at the end.
    Tween SwimTo(int wins, int rank);
    void SetRank(int rank);

private:
    float XFor(int wins) const;
    void ShowWins(int wins);

    Ref<UiRect> _otter;
    Ref<UiRig> _rig;
    Ref<Label> _name;
    Ref<Label> _wins;
    Ref<Label> _rank;
    Ref<Image> _place;
    Ref<Image> _avatar;
    int _lane = 0;
    int _target = 0;
    float _width = 0.0f;
};
} // namespace Pourwell::OtterRace

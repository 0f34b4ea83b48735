#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "events/otter_race/otter_race_snapshot.h"

#include <string>
#include <string_view>

namespace Pourwell
{
class Image;
class Label;
class UiRect;
class UiRig;
} // namespace Pourwell

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell::OtterRace
{
/// One racer on the panel's track: its otter, which swims up its lane as the racer wins, the bubble above it with the
/// wins, and the racer's card under the track.
class OtterRaceRacerView final : public Component
{
public:
    /// Over the whole track, which is of the reference height.
    static OtterRaceRacerView& Build(UiRect& track, int lane);

    void Bind(int lane, const OtterRaceRacerSnapshot& racer, int targetWins, const Profile::ProfileService* profile,
              const std::string& playerName);
    /// With so many wins shown, which may be fewer than the racer has.
    void BindAt(int lane, const OtterRaceRacerSnapshot& racer, int targetWins, const Profile::ProfileService* profile,
                const std::string& playerName, int displayWins);
    /// The card and the bubble.
    void SetDetailsVisible(bool visible);
    /// The otter and its bubble at that height of the track.
    void SetY(float y);
    void SetWinsLabel(int wins);
    /// A loop that runs already keeps its phase.
    void PlayAnimation(std::string_view name, bool loop);
    void ApplySkin(int lane);

    int Lane() const { return _lane; }
    /// The last height given, before the track stretches it.
    float CurrentY() const { return _currentY; }
    UiRect& ShakeTarget() const;

private:
    Ref<UiRect> _otterRoot;
    Ref<UiRig> _otter;
    Ref<UiRect> _bubbleRoot;
    Ref<Label> _winsLabel;
    Ref<Image> _cardBg;
    Ref<Image> _avatar;
    Ref<Image> _frame;
    Ref<Label> _nameLabel;
    int _lane = 0;
    float _currentY = 0.0f;
};
} // namespace Pourwell::OtterRace

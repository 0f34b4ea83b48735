#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "events/otter_race/ui/otter_race_presenters.h"

#include <string>

namespace Pourwell
{
class Image;
class Label;
class UiRect;
} // namespace Pourwell

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell::OtterRace
{
/// One racer's card on the stage-cleared board: its rank, its looks and name, and its wins of the target.
class OtterRaceBoardCard final : public Component
{
public:
    static OtterRaceBoardCard& Build(UiRect& parent, int lane, Vec2 size);

    /// At the place of its rank before the clear, with its present wins.
    void Bind(const OtterRaceBoardCardModel& model, const Profile::ProfileService* profile,
              const std::string& playerName);
    void SetRank(int rank);
    void SetWins(int wins);
    void SetX(float x);

    /// Shows the sprite, or hides the image without one.
    static void Set(Image* image, SpritePtr sprite);

private:
    Ref<UiRect> _root;
    Ref<Image> _bg;
    Ref<Label> _rankLabel;
    Ref<UiRect> _firstMedal;
    Ref<Image> _rankBadge;
    Ref<Image> _avatar;
    Ref<Image> _frame;
    Ref<Label> _nameLabel;
    Ref<Label> _progressLabel;
    int _target = 0;
};
} // namespace Pourwell::OtterRace

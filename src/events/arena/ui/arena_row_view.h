#pragma once

#include "account/profile/profile_service.h"
#include "events/arena/arena_results.h"
#include "events/arena/ui/arena_presenter.h"
#include "ui/kit/kit.h"

namespace Pourwell::Arena
{
/// One row of the league: rank and medal, the avatar in its frame, the name, the medals and the rank's reward.
class ArenaRowView final : public UiComponent
{
public:
    /// The pitch of the rows, which stand right under each other.
    static constexpr float Height = 178.0f;
    static constexpr Vec2 Size{960.0f, 160.0f};
    /// Above and below the card, within its pitch.
    static constexpr float Margin = (Height - Size.y) / 2.0f;

    /// Hangs from the parent's top edge.
    static ArenaRowView& Create(UiRect& parent, std::string name);

    void Bind(const ArenaRowSnapshot& row, const ArenaRowPresentation& p, const Profile::ProfileService* profile);
    const std::string& BoundUserId() const { return _boundUserId; }
    Ref<UiRect> MedalBoxRect() const { return _medalBox; }
    Ref<Label> MedalCountLabel() const { return _medalCount; }

    /// Keeps the sprite's aspect; nothing without an image or a sprite.
    static void SetRewardIcon(const Ref<Image>& image, SpritePtr sprite);
    /// The image shows exactly when it has a sprite.
    static void SetSprite(const Ref<Image>& image, SpritePtr sprite);

private:
    friend struct ArenaRowViewParts;

    Ref<Image> _background;
    Ref<Image> _rankMedal;
    Ref<Label> _rankText;
    Ref<Image> _avatar;
    Ref<Image> _frame;
    Ref<Label> _nickname;
    Ref<UiRect> _medalBox;
    Ref<Label> _medalCount;
    Ref<UiRect> _rewardChip;
    Ref<Label> _rewardText;
    Ref<Image> _rewardIcon;
    std::string _boundUserId;
};
} // namespace Pourwell::Arena

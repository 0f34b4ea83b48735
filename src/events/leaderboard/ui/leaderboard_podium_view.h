#pragma once

#include "events/leaderboard/leaderboard_snapshot.h"
#include "ui/kit/kit.h"

#include <array>
#include <vector>

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell::Leaderboard
{
/// The first three of a board on their steps: the winner in the middle, the second on the left, the third on the right.
class LeaderboardPodiumView final : public UiComponent
{
public:
    struct Slot
    {
        Ref<UiRect> root;
        Ref<Image> avatar;
        Ref<Image> frame;
        Ref<Label> nickname;
    };

    /// Fills the rectangle.
    static LeaderboardPodiumView& Create(UiRect& parent, const Kit::Box& box);

    void Bind(const std::vector<LeaderboardRowSnapshot>& rows, const Profile::ProfileService* profile);
    /// By rank, from the first.
    const std::array<Slot, 3>& Slots() const { return _slots; }
    Ref<UiRect> Boxes() const { return _boxes; }

private:
    std::array<Slot, 3> _slots;
    Ref<UiRect> _boxes;
};
} // namespace Pourwell::Leaderboard

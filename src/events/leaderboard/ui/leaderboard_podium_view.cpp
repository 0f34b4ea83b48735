/*
 * Builds a three-step podium once in Create and refills it in Bind whenever the rows change.
 * Create stores the nodes of each place in a slot, indexed by rank from 0, and Bind writes row i
 * into slot i. The rows must therefore arrive in rank order, since the rank inside a row is not
 * consulted.
 */
#include "events/leaderboard/ui/leaderboard_podium_view.h"

#include "account/profile/profile_service.h"
#include "events/common/ui/leaderboard_profile_icons.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"

namespace Pourwell::Leaderboard
{
namespace
{
struct Step
{
    float x;
    float height;
    Tone tone;
};

/// By rank: the winner's step is the tallest.
constexpr std::array<Step, 3> Steps{
    {{0.0f, 100.0f, Tone::Gold}, {-310.0f, 70.0f, Tone::Blue}, {310.0f, 50.0f, Tone::Violet}}};
constexpr float BadgeSize = 140.0f;
/// The badge and the name above a step.
constexpr float SlotHeight = 230.0f;
// The steps stand 310 apart, which leaves a gap of 20 between them.
constexpr float StepWidth = 290.0f;
} // namespace

LeaderboardPodiumView& LeaderboardPodiumView::Create(UiRect& parent, const Kit::Box& box)
{
    UiRect& rect = Kit::Node(parent, "Podium", box);
    LeaderboardPodiumView& view = rect.Add<LeaderboardPodiumView>();
    // Positions are centres with y pointing up, so half the height below zero is the bottom edge,
    // and the steps stand 8 above it. A box 500 high puts the floor at -242, the winner's step
    // centre at -192 and its top at -142.
    const float floor = -box.size.y / 2.0f + 8.0f;
    UiRect& boxes = Kit::Node(rect, "Boxes", {{}, box.size});
    view._boxes = boxes;
    for (std::size_t rank = 0; rank < Steps.size(); ++rank)
    {
        const Step& step = Steps[rank];
        // Node names and the printed rank count from 1, while the medal and the slot use the index
        // from 0.
        const std::string index = std::to_string(rank + 1);
        UiRect& stepRect = Kit::Card(boxes, "Step" + index,
                                     {{step.x, floor + step.height / 2.0f}, {StepWidth, step.height}}, step.tone);
        Kit::Picture(stepRect, "Medal", {}, {{0, 0}, {86, 86}}).SetSprite(MedalSprite(static_cast<int>(rank)));
        Kit::Text(stepRect, "Rank", index, {{0, 2}, {86, 60}}, 44);

        const float top = floor + step.height;
        // The slot hangs on the podium rather than on its step, so Boxes holds the steps alone. It
        // starts 12 above the step's top: for a top at -142 its centre is at -142 + 12 + 115 =
        // -15.
        UiRect& root =
            Kit::Node(rect, "Slot" + index, {{step.x, top + 12.0f + SlotHeight / 2.0f}, {StepWidth, SlotHeight}});
        Slot& slot = view._slots[rank];
        slot.root = root;
        slot.avatar = Kit::Picture(root, "Avatar", {}, {{0, 35}, {BadgeSize * 0.8f, BadgeSize * 0.8f}});
        slot.frame = Kit::Picture(root, "Frame", "profile/frame_plain", {{0, 35}, {BadgeSize, BadgeSize}});
        slot.nickname = Kit::Text(root, "Nickname", "", {{0, -82}, {StepWidth, 56}}, 40);
    }
    return view;
}

void LeaderboardPodiumView::Bind(const std::vector<LeaderboardRowSnapshot>& rows,
                                 const Profile::ProfileService* profile)
{
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        const Slot& slot = _slots[i];
        if (!slot.root)
            continue;
        // With fewer than three rows the remaining slots are hidden; rows past the third are
        // ignored.
        const bool shown = i < rows.size();
        slot.root->Object().SetActive(shown);
        if (!shown)
            continue;
        const LeaderboardRowSnapshot& row = rows[i];
        if (slot.avatar)
        {
            SpritePtr avatar = LeaderboardProfileIcons::Find(profile, Profile::ProfileItemKind::Avatar, row.AvatarId);
            // The null test has to come before the move below, which empties the pointer. An image
            // without a sprite is switched off.
            slot.avatar->SetEnabled(avatar != nullptr);
            slot.avatar->SetSprite(std::move(avatar));
        }
        if (slot.frame)
            slot.frame->SetEnabled(slot.frame->GetSprite() != nullptr);
        if (slot.nickname)
            slot.nickname->SetText(row.Nickname);
    }
}
} // namespace Pourwell::Leaderboard

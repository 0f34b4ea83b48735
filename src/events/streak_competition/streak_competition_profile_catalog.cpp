/*
 * Collects the avatar and frame ids from which the rivals' looks are drawn. FromProfile reads them
 * from the profile service, and the constructor tidies both lists the same way, so neither is ever
 * empty.
 */
#include "events/streak_competition/streak_competition_profile_catalog.h"

#include "account/profile/profile_runtime.h"
#include "base/strings.h"

#include <algorithm>

namespace Pourwell::StreakCompetition
{
namespace
{
// Drops blank and repeated ids and keeps the order in which they first appear: "a", "", "a", "b"
// becomes "a", "b".
std::vector<std::string> NormalizeIds(const std::vector<std::string>& ids, std::string_view fallback,
                                      std::string_view defaultId)
{
    std::vector<std::string> result;
    for (const std::string& id : ids)
    {
        if (!IsBlank(id) && std::ranges::find(result, id) == result.end())
            result.push_back(id);
    }
    // The fallback is used only when no id is left, and the default only when the fallback is
    // blank as well.
    if (result.empty())
        result.emplace_back(IsBlank(fallback) ? defaultId : fallback);
    return result;
}
} // namespace

StreakCompetitionProfileCatalog::StreakCompetitionProfileCatalog(const std::vector<std::string>& avatarIds,
                                                                 const std::vector<std::string>& frameIds,
                                                                 std::string_view fallbackAvatarId,
                                                                 std::string_view fallbackFrameId)
    : _avatarIds(NormalizeIds(avatarIds, fallbackAvatarId, "avatar_default")),
      _frameIds(NormalizeIds(frameIds, fallbackFrameId, "frame_default"))
{
}

StreakCompetitionProfileCatalog StreakCompetitionProfileCatalog::FromProfile()
{
    const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
    const auto idsOf = [&](Profile::ProfileItemKind kind) {
        std::vector<std::string> ids;
        std::ranges::transform(profile.GetItems(kind), std::back_inserter(ids), &Profile::ProfileItemDefinition::Id);
        return ids;
    };
    // The player's own selection is the fallback. It is passed as a view, which need only last
    // through this call, since NormalizeIds copies what it keeps.
    return {idsOf(Profile::ProfileItemKind::Avatar), idsOf(Profile::ProfileItemKind::Frame),
            profile.SelectedAvatar().Id, profile.SelectedFrame().Id};
}
} // namespace Pourwell::StreakCompetition

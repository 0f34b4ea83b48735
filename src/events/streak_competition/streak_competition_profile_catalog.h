#pragma once

#include <string>
#include <vector>

namespace Pourwell::StreakCompetition
{
/// The avatars and frames that simulated players wear, in every event. Neither list is ever empty.
class StreakCompetitionProfileCatalog
{
public:
    /// Drops blank and repeated ids. A list that is left empty gets its fallback, or else the default item.
    StreakCompetitionProfileCatalog(const std::vector<std::string>& avatarIds, const std::vector<std::string>& frameIds,
                                    std::string_view fallbackAvatarId = {}, std::string_view fallbackFrameId = {});
    /// Every item of the game's profile catalog.
    static StreakCompetitionProfileCatalog FromProfile();

    const std::vector<std::string>& AvatarIds() const { return _avatarIds; }
    const std::vector<std::string>& FrameIds() const { return _frameIds; }

    /// One draw each, from any source with Next(limit).
    template <typename Source>
    const std::string& DrawAvatar(Source& random) const
    {
        return _avatarIds[random.Next(static_cast<int>(_avatarIds.size()))];
    }

    template <typename Source>
    const std::string& DrawFrame(Source& random) const
    {
        return _frameIds[random.Next(static_cast<int>(_frameIds.size()))];
    }

private:
    std::vector<std::string> _avatarIds;
    std::vector<std::string> _frameIds;
};
} // namespace Pourwell::StreakCompetition

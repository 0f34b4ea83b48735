#pragma once

#include "base/json.h"
#include "engine/tasks/task.h"

namespace Pourwell::RewardApp
{
POURWELL_ENUM(RewardAppMissionType, SCORE, STAGE);

struct RewardAppConfig
{
    static constexpr std::string_view ResourcePath = "Settings/RewardAppConfig";

    /// Empty means the game server, which answers the two calls in the service's place.
    std::string baseUrl;
    /// The tracking link that installs or opens the rewards app; empty while there is none.
    std::string rewardAppLink;

    POURWELL_JSON_FIELDS(baseUrl, rewardAppLink)
};

/// Reports progress to the mission service of a rewards app, which knows the device by its advertising id and names
/// one target after another. Nothing is stored: each launch asks anew.
class RewardAppAuthManager
{
public:
    static constexpr std::string_view LoginAPI = "/external/v2/check";
    static constexpr std::string_view PostBackAPI = "/external/v2/postback";
    static constexpr int ServerTimeoutSec = 3;

    /// Asks for the target, and reports at once if it has been reached. Answers IsRegistered.
    static Task<bool> InitializeAsync();
    /// Sends nothing below the target. Answers whether the service replied.
    static Task<bool> PostbackAsync(RewardAppMissionType type, int bestValue);

    static std::string Guid();
    static bool IsRegistered() { return Value() > 0; }
    /// The target.
    static int Value();
};
} // namespace Pourwell::RewardApp

#pragma once

#include "base/enum.h"
#include "base/json.h"

namespace Pourwell::Analytics
{
POURWELL_ENUM(MediationResourceType, Coins);

/// The named events of the ads mediation. Nothing is sent before it has started, and its failures are only logged.
class MediationEventTracker
{
public:
    static constexpr const char* ValueKey = "value";
    static constexpr const char* ResourceTypeKey = "resource_type";

    static void RewardedAdOpportunity() { Send("rewarded_ad_opportunity"); }
    static void AdView() { Send("ad_view"); }
    static void AdClicked() { Send("ad_clicked"); }
    static void TutorialComplete() { Send("tutorial_complete"); }
    static void EnergyDepleted() { Send("energy_depleted"); }
    static void UseProp() { Send("use_prop"); }
    static void GameShopEnter() { Send("game_shop_enter"); }
    static void LevelStart(int level) { SendLevel("level_start", level); }
    static void LevelComplete(int level) { SendLevel("level_complete", level); }
    /// The amount is negative for spending.
    static void VirtualResourceTransaction(int amount, MediationResourceType type);

    /// Reports the views and clicks of all ads from now on.
    static void SubscribeAdCallbacks();

private:
    static void SendLevel(const std::string& name, int level);
    static void Send(const std::string& name, const Json& parameters = {});
};
} // namespace Pourwell::Analytics

#pragma once

#include "engine/system/resources.h"
#include "events/common/feature_reporter.h"
#include "support/services/services_test.h"

#include <gmock/gmock.h>

namespace Pourwell
{
/// For a live event's service that reports through a FeatureReporter.
class FeatureTest : public ServicesTest
{
protected:
    /// Keeps each event as its name without the prefix, and its values: "step 1 1".
    FeatureReporter::Channel Recorder(std::string prefix)
    {
        return [this, prefix](const std::string& name, const FeatureReporter::Parameters& parameters) {
            std::string line = name.starts_with(prefix) ? name.substr(prefix.size()) : name;
            for (const Analytics::GameEventIntParameter& parameter : parameters)
                line += " " + std::to_string(parameter.Value);
            _events.push_back(line);
        };
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    /// Runs the command while saves fail, and checks that it changed and reported nothing.
    template <typename Command>
    auto WithFailingSaves(Command command)
    {
        const std::string player = PlayerJson();
        const WalletSnapshot wallet = Wallet();
        TakeEvents();
        FailSaves();
        auto result = command();
        FailSaves(false);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Durable save failed")));
        EXPECT_EQ(PlayerJson(), player);
        EXPECT_EQ(Wallet(), wallet);
        EXPECT_THAT(TakeEvents(), testing::IsEmpty());
        return result;
    }

    /// Checks that the wallet has gained exactly this since it was captured.
    static void ExpectPaid(const WalletSnapshot& before, const Reward& reward)
    {
        WalletSnapshot expected = before;
        expected.Gold += reward.Gold;
        for (std::size_t index = 0; index < expected.ItemCounts.size(); ++index)
            expected.ItemCounts[index] += reward.GetItemCount(Core::DiruItemTypes::All[index]);
        const WalletSnapshot actual = Wallet();
        EXPECT_EQ(actual.Gold, expected.Gold);
        EXPECT_EQ(actual.ItemCounts, expected.ItemCounts);
        EXPECT_EQ(std::max(Now(), actual.HeartUnlimitedTime) - std::max(Now(), before.HeartUnlimitedTime),
                  reward.UnlimitedHeartMinutes * SecondsPerMinute);
    }

private:
    std::vector<std::string> _events;
};
} // namespace Pourwell

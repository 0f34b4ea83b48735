/*
 * Checks how ad settings are read from layers of sources, where a bad value in one layer falls
 * through to the next, and how cooldown tables and stage times are worked out from the level.
 */
#include "platform/ads/policy/ads_policy.h"

#include "support/engine/engine_test.h"

namespace Pourwell::Platform
{
namespace
{
using namespace AdsPolicyResolver;
using AdsPolicyTest = EngineTest;

AdPolicySources Over(std::string_view json)
{
    return {NodeSource(AdsPolicyNode::FromJson(json), "top"), LocalDefaultSource()};
}

TEST_F(AdsPolicyTest, BadValuesAreLeftToTheNextLayer)
{
    // The negative level, the multiplier of 1.6, the list and the 7 are all skipped, so the
    // defaults of 10 and 1.0 show through. A minimum level of 0 is a valid value and stays with
    // the top layer.
    const AdPolicySources sources = Over(R"({"banner_min_level":-3,"time_multiplier":1.6,"time_min_level":[],
        "reward_clear_min_level":0,"interstitial_fail":7,"interstitial_retry":{"no_show":false}})");

    EXPECT_EQ(BannerMinLevel(sources), 10);
    EXPECT_EQ(TimeMultiplier(sources), 1.0f);
    EXPECT_EQ(RewardMinLevel(sources, RewardAdKind::StageClear), 0);
    EXPECT_FALSE(InterstitialNoShow(sources, InterstitialKind::Retry));
    EXPECT_EQ(InterstitialPolicySource(sources, InterstitialKind::Retry), "top");
    EXPECT_EQ(InterstitialPolicySource(sources, InterstitialKind::Clear), "local");
    EXPECT_EQ(RewardPolicySource(sources, RewardAdKind::StageClear), "top");
    EXPECT_THROW(RewardMinLevel(sources, RewardAdKind::Item), RangeError);
    EXPECT_TRUE(Logged("[AdsPolicy] node field skip: "));
    EXPECT_EQ(BannerMinLevel(Over("{oops")), 10);
}

TEST_F(AdsPolicyTest, CooldownsAreStepsOverTheLevel)
{
    // The highest step not above the level counts: 29 still gives 60 and 30 gives 45, while level
    // 0 takes the lowest step. One bad key voids the whole table. In a list the first value is for
    // level 1, and the last one holds for later levels.
    const std::tuple<const char*, int, float> cases[] = {
        {R"({"30":45,"1":"60"})", 0, 60}, {R"({"30":45,"1":60})", 29, 60},
        {R"({"30":45,"1":60})", 30, 45},  {R"({"1":60,"x":45})", 5, 0},
        {R"({"1":"NaN"})", 5, 0},         {"[10,null,30]", 1, 10},
        {"[10,null,30]", 9, 30},          {"60", 5, 0},
    };
    for (const auto& [cooldown, level, seconds] : cases)
    {
        const AdPolicySources sources = Over(std::string(R"({"interstitial_clear":{"cooldown":)") + cooldown + "}}");
        EXPECT_EQ(InterstitialCooldownSec(sources, InterstitialKind::Clear, level), seconds) << cooldown << level;
    }
    EXPECT_EQ(CooldownTable::Of({{20, 60}, {5, 30}})->DescribeRanges(), "1~19=30초, 20+=60초");
}

TEST_F(AdsPolicyTest, StageTimesScaleInWholeSeconds)
{
    // Results are whole seconds: 45 * 0.7 = 31.5 gives 32. A level below the minimum, 5 against
    // 10, or a multiplier of 1.6 leaves the time as it was.
    EXPECT_EQ(StageTimeScale::Scaled(95, 10, 1.2f, 10), 114);
    EXPECT_EQ(StageTimeScale::Scaled(45, 10, 0.7f, 10), 32);
    EXPECT_EQ(StageTimeScale::Scaled(1, 10, 0.5f, 0), 1);
    EXPECT_EQ(StageTimeScale::Scaled(60, 5, 1.2f, 10), 60);
    EXPECT_EQ(StageTimeScale::Scaled(60, 5, 1.6f, 0), 60);
}
} // namespace
} // namespace Pourwell::Platform

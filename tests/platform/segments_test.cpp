#include "app/feature/feature_registry.h"
#include "engine/system/preferences.h"
#include "levels/sources/stage_ab_session.h"
#include "platform/ads/ads_manager.h"
#include "platform/campaign/attribution_cache.h"
#include "platform/campaign/campaign_resolver.h"
#include "platform/campaign/campaign_server_props.h"
#include "platform/device/device_id_store.h"
#include "platform/segments/ab_experiments.h"
#include "platform/segments/game_segments.h"
#include "platform/segments/player_server_props.h"
#include "platform/startup/cloud_services_initializer.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Platform
{
namespace
{
using Desktop::StandInFiles::RemoteConfig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct SegmentsTest : StandInsTest
{
    // Takes the members of a JSON object without its braces. There must be at least one, as the
    // comma before them is fixed. The same body serves the login and up to five refreshes, so a
    // refresh does not replace the segments under test.
    void LogInWith(const std::string& segments)
    {
        const std::string body = R"({"token":"t","userId":"abc",)" + segments + "}";
        Answer("POST /auth/login", body);
        for (int refresh = 0; refresh < 5; ++refresh)
            Answer("GET /segments", body);
        LogIn();
        Step(5);
    }

    std::string SentProps()
    {
        std::string bodies;
        for (const HttpRequest& request : Sent("POST /props"))
            bodies += request.body;
        return bodies;
    }
};

TEST_F(SegmentsTest, DataWinsOverLabelsAndSwitchesHideBoth)
{
    LogInWith(R"("segments":{"ads":"on","iap":"t3","noads":"n2","noads_popup":"off","ladder":"low"},
        "segmentData":{"iap":{"tier":"5","_ab":2},"noads":{"tier":9,"campaign":" c "},"ladder":{"_ab":"b"}})");

    EXPECT_EQ(GameSegments::IapTier(), 3);
    EXPECT_FALSE(GameSegments::IapTierProvisional());
    // The data's 9 is not passed on, and the label n2 does not step in for it either.
    EXPECT_EQ(GameSegments::NoAdsTier(), 0);
    EXPECT_TRUE(GameSegments::NoAdsAutoPopupBlocked());
    // The ladder's data holds only a variant, so its label still counts.
    EXPECT_EQ(GameSegments::LadderSegment(), "low");
    EXPECT_EQ(GameSegments::ServerCampaign(), "c");
    EXPECT_EQ(AdsManager::GetRewardPolicySource(RewardAdKind::Item), "seg:ads:on");
    EXPECT_THAT(GameSegments::AbVariants(), ElementsAre(Pair("segment_ab_iap", "2"), Pair("segment_ab_ladder", "b")));

    // The login's segments are not changed here. A switch that is off hides the tier or label
    // together with the variant.
    for (const char* key : {"segment_ads_enabled", "segment_iap_enabled", "segment_ladder_enabled"})
        RemoteConfig.Set(key, false);
    Await(CloudServicesInitializer::Initialized());
    EXPECT_EQ(GameSegments::IapTier(), 0);
    EXPECT_TRUE(GameSegments::IapTierProvisional());
    EXPECT_EQ(GameSegments::LadderSegment(), "default");
    EXPECT_FALSE(AdsManager::CanShowReward(RewardAdKind::Item));
    EXPECT_TRUE(GameSegments::AbVariants().empty());
}

TEST_F(SegmentsTest, ExperimentBucketsAreStableAndReachTheServer)
{
    LogInWith(R"("segments":{})");
    AbExperiments::SetRemote(" exp ,Exp,exp,new_shop,9x");
    Step(5);

    // Five entries leave two keys: spaces are trimmed, a repeat counts once and 9x is refused. The
    // exact numbers pin the bucketing, since a change to it would move players to other groups.
    EXPECT_EQ(AbExperiments::Describe(), "ab_bucket=31, ab_exp=97, ab_new_shop=51");
    EXPECT_THAT(SentProps(), HasSubstr(R"("ab_exp":97)"));
    EXPECT_THAT(SentProps(), HasSubstr(R"("is_payer":0)"));
    EXPECT_FALSE(PlayerServerProps::PushBuckets());
    EXPECT_EQ(AbExperiments::ParseKeys("a,b,c,d,e,f,g,h,i,j,k").size(), 10u);
}

TEST_F(SegmentsTest, AFailedFetchOrReceiverLeavesTheLaterValuesAlone)
{
    RemoteConfig.Set("Is_Stage_AB_Group_B", true);
    RemoteConfig.Set("segment_ladder_enabled", "perhaps");
    RemoteConfig.Set("ab_experiment_keys", "exp");
    // Only the last round reads the values. There the stage value arrives, but "perhaps" is not a
    // valid switch and stops the hand-out before the experiment keys, so those stay empty in all
    // four rounds.
    for (const Outcome outcome : {Outcome::Fail, Outcome::Throw, Outcome::Hang, Outcome::Succeed})
    {
        KillAndLaunch();
        Script::Next(Call::RemoteFetch, outcome);
        Await(CloudServicesInitializer::Initialized());
        EXPECT_TRUE(CloudServicesInitializer::IsInitialized());
        EXPECT_EQ(Core::StageAbSession::Shared().Snapshot().RemoteValue, outcome == Outcome::Succeed);
        EXPECT_TRUE(AbExperiments::Keys().empty());
    }
}

TEST_F(SegmentsTest, AServiceThatNeverFindsItsDependenciesHoldsTheStartForItsTimeLimitOnly)
{
    RemoteConfig.Set("Is_Stage_AB_Group_B", true);
    KillAndLaunch();
    Script::Next(Call::CloudStart, Outcome::Hang);
    const Task<> start = CloudServicesInitializer::Initialized();
    // Stops half a second short of the limit, where the start must still be waiting. The Await
    // below then crosses it.
    RunFor(CloudServicesInitializer::DependencyCheckTimeoutSeconds - 0.5);
    EXPECT_FALSE(start.IsDone());

    Await(start, 1.0);
    EXPECT_TRUE(TakeError("did not answer within 10 s"));
    EXPECT_FALSE(CloudServicesInitializer::IsInitialized());
    EXPECT_FALSE(Core::StageAbSession::Shared().Snapshot().RemoteValue) << "Without the service, no remote values.";
}

TEST_F(SegmentsTest, AFeatureIsGivenItsOwnKeyOnlyWhenItIsNotBlank)
{
    std::vector<std::string> applied;
    FeatureRegistry::Register("Fixture").RemoteConfig(
        {.key = "fixture_config", .apply = [&](const std::string& text) { applied.push_back(text); }});
    RemoteConfig.Set("fixture_config", " ");
    KillAndLaunch();
    Await(CloudServicesInitializer::Initialized());
    EXPECT_TRUE(applied.empty());

    RemoteConfig.Set("fixture_config", R"({"on":true})");
    KillAndLaunch();
    Await(CloudServicesInitializer::Initialized());
    EXPECT_THAT(applied, ElementsAre(R"({"on":true})"));
    // The callback refers to the local vector, so it must not stay registered after the test. The
    // registration outlasts KillAndLaunch, which is why one serves both launches.
    FeatureRegistry::Unregister("Fixture");
}

TEST_F(SegmentsTest, TheCampaignIsLookedForUntilTheDatabaseKnowsIt)
{
    CaptureEvents();
    LogInWith(R"("segments":{})");
    AdsBootstrap::OnAppStart();
    RunFor(CampaignResolver::FirstAttemptDelay + 1.0);
    EXPECT_EQ(CampaignResolver::LastResult(), "fail:rtdb_miss");
    EXPECT_THAT(SentProps(), HasSubstr(R"("campaign_type":"unresolved")"));

    Desktop::AttributeDeviceTo("Hybrid_IAP");
    // Directly after a miss it is too early to ask again. A minute later, a return to the app sets
    // off the next attempt.
    EXPECT_FALSE(CampaignResolver::ShouldRetryNow());
    Advance(60);
    Script::Next(Call::DatabaseRead, Outcome::Hang);
    LeaveAndReturn();
    RunFor(6.0);
    EXPECT_TRUE(Logged("[CampaignResolver] query failed (key="));
    Advance(60);
    LeaveAndReturn();
    RunFor(1.0);

    EXPECT_EQ(CampaignResolver::LastResult(), "success:Hybrid_IAP(rtdb)");
    EXPECT_THAT(SentProps(), HasSubstr(R"("campaign_type":"hybrid")"));
    // The miss, the hanging read and the success make three attempts.
    EXPECT_EQ(captured["kt_campaign_resolve"].back()["try_index"], 3);
    EXPECT_TRUE(CampaignResolver::IsDailyPhaseNow());
}

TEST_F(SegmentsTest, ARealCampaignOutlastsAnOrganicAnswerAndAnOverride)
{
    AttributionCache::Set("adroas_install");
    Preferences::SetInt("CAMPAIGN_ATTR_FIRST_DONE", 1);
    LogInWith(R"("segmentData":{"ads":{"campaign":"unattributed"}})");
    AdsBootstrap::OnAppStart();
    RunFor(1.0);
    EXPECT_EQ(CampaignResolver::LastResult(), "kept:adroas_install(organic-blocked,server)");

    // Two overrides in a row, then a blank one that ends them. The type must go back to the cached
    // campaign; if the second override had saved the value it replaced, "one" would come back
    // instead.
    for (const char* override : {"one", "two", " "})
        AttributionCache::DevSetCampaign(override);
    EXPECT_EQ(CampaignServerProps::CurrentType(), "adroas");
}

TEST_F(SegmentsTest, AHangingIdReadHoldsNobodyForLong)
{
    DeviceIdStore::Set(DeviceIdStore::GaidKey, "0000-0000");
    DeviceIdStore::Set(DeviceIdStore::AsidKey, " ABC ");
    Script::Next(Call::AppSetId, Outcome::Hang);
    AdsBootstrap::OnAppStart();
    Await(AdsBootstrap::DeviceIdsCollected(), AdsBootstrap::CollectTimeout + 1.0);

    EXPECT_EQ(CampaignResolver::LastResult(), "scheduled(5min)");
    // The stored id is trimmed and put in lower case, " ABC " to "abc", and the device's own id
    // comes last.
    EXPECT_THAT(DeviceIdStore::LookupCandidates(), ElementsAre("abc", DeviceIdStore::OwnDeviceId()));
}
} // namespace
} // namespace Pourwell::Platform

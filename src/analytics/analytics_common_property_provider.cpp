/*
 * Gathers the common analytics properties from player data, segments, experiments and the current
 * screen. They come in a static and a dynamic half, which FullSnapshot joins into one object.
 * AnalyticsEventHub gives the full set to its router and the dynamic half to the telemetry batch.
 * Nothing is cached here, so a snapshot shows the state at the moment of the call.
 */
#include "analytics/analytics_common_property_provider.h"

#include "account/profile/profile_runtime.h"
#include "analytics/analytics_event_context.h"
#include "analytics/analytics_screen_context.h"
#include "analytics/analytics_session_clock.h"
#include "app/player/player_data.h"
#include "base/format.h"
#include "levels/sources/stage_ab_session.h"
#include "platform/campaign/campaign_server_props.h"
#include "platform/platform_hooks.h"
#include "platform/segments/ab_experiments.h"
#include "platform/segments/game_segments.h"
#include "platform/segments/player_server_props.h"
#include "server/resources/server_resource_manager.h"

namespace Pourwell::Analytics
{
using Platform::GameSegments;
using Server::SegmentCategory;

AnalyticsProperties AnalyticsCommonPropertyProvider::StaticSnapshot()
{
    return Json::Object({
        {"nick_name", Profile::ProfileRuntime::Names().DisplayName()},
        {"is_paying_user", PlayerData::IsPayingUser()},
    });
}

AnalyticsProperties AnalyticsCommonPropertyProvider::DynamicSnapshot()
{
    const Core::StageAbSnapshot& stageAb = Core::StageAbSession::Shared().Snapshot();
    // The stage id is the cleared level as text, while current_level is a number and usually runs
    // ahead of it. With 12 levels cleared and no level set in the context, they are "12" and 13.
    AnalyticsProperties properties = Json::Object({
        {"current_coin", PlayerData::Gold()},
        {"current_heart", PlayerData::Heart()},
        {"current_stage_id", ToString(PlayerData::ClearLevel())},
        {"current_level", CurrentLevel()},
        {"session_duration_seconds", AnalyticsSessionClock::ElapsedSeconds()},
        {"stage_ab_group", EnumName(stageAb.EffectiveVariant)},
        {"stage_ab_status", stageAb.FetchStatus},
        {"stage_data_version", Server::ServerResourceManager::VersionStatus().AppliedVersion.value_or("")},
        {"current_screen", AnalyticsScreenContext::Resolve(Platform::PlatformHooks::Get().topPopupName())},
        {"segment_ads", GameSegments::Get(SegmentCategory::ads)},
        {"segment_noads_popup", GameSegments::Get(SegmentCategory::noads_popup)},
        {"segment_iap", GameSegments::Get(SegmentCategory::iap)},
        {"segment_ladder", LadderSegmentValue()},
        {"ab_bucket", Platform::PlayerServerProps::AbBucket()},
        {"campaign_type", Platform::CampaignServerProps::CurrentType()},
    });
    // These keys come from the experiments and are not fixed in code. An event property with the
    // same name makes the router's merge throw, just as with the fixed keys above.
    for (const auto& [key, bucket] : Platform::AbExperiments::Snapshot())
        properties.Set(key, bucket);
    for (const auto& [key, variant] : GameSegments::AbVariants())
        properties.Set(key, variant);
    return properties;
}

AnalyticsProperties AnalyticsCommonPropertyProvider::FullSnapshot()
{
    AnalyticsProperties properties = StaticSnapshot();
    // A named value keeps the object alive while the loop walks its members.
    const AnalyticsProperties dynamic = DynamicSnapshot();
    for (const auto& [key, value] : dynamic.Members())
        properties.Set(key, value);
    return properties;
}

int AnalyticsCommonPropertyProvider::CurrentLevel()
{
    // A suppressed context holds no level either, so it also falls back to the next level to play.
    return AnalyticsEventContext::TryGetCurrentLevel().value_or(PlayerData::ClearLevel() + 1);
}

std::string AnalyticsCommonPropertyProvider::LadderSegmentValue()
{
    const std::string segment = GameSegments::LadderSegment();
    // An empty ladder segment is sent as "default", so the property always has a value.
    return segment.empty() ? std::string(DefaultSegment) : segment;
}
} // namespace Pourwell::Analytics

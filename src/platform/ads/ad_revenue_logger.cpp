/*
 * Reports the revenue of one impression to three receivers in turn: attribution, the cloud
 * analytics and the game server. The format decides how attribution is told and which format the
 * server gets, while the amount is passed on unchanged to each.
 */
#include "platform/ads/ad_revenue_logger.h"

#include "analytics/attribution_analytics_bridge.h"
#include "base/format.h"
#include "platform/startup/cloud_services_initializer.h"
#include "server/game_server.h"

namespace Pourwell::Platform
{
using Analytics::AttributionAnalyticsBridge;

namespace
{
// Whatever is neither a banner nor rewarded is reported to the server as an interstitial.
Server::AdFormat ServerFormatOf(AdUnitFormat format)
{
    if (format == AdUnitFormat::Banner)
        return Server::AdFormat::Banner;
    return format == AdUnitFormat::Rewarded ? Server::AdFormat::Rewarded : Server::AdFormat::Interstitial;
}
} // namespace

void AdRevenueLogger::Send(AdUnitFormat format, const AdInfo& info)
{
    // Banner revenue goes through a call of its own that takes just the amount. Other formats are
    // named by vendor and placement, with "Reward" for rewarded ads and "Interstitial" for the
    // rest.
    if (format == AdUnitFormat::Banner)
    {
        AttributionAnalyticsBridge::AddBannerAdRevenue(info.revenue);
    }
    else
    {
        const char* placement = format == AdUnitFormat::Rewarded ? "Reward" : "Interstitial";
        AttributionAnalyticsBridge::AdRevenue(Format("{0}_{1}", MediationVendorName, placement), Currency,
                                              info.revenue);
    }

    const Json impression = Json::Object({
        {"ad_platform", MediationVendorName},
        {"ad_source", info.networkName},
        {"ad_unit_name", info.adUnitId},
        {"ad_format", info.adFormat},
        {"currency", Currency},
        {"value", info.revenue},
    });
    CloudServicesInitializer::LogEvent("ad_impression", impression);

    // The country is asked of the mediation SDK at each send, as AdInfo is not its source here.
    const std::string country = Sdk<IMediationSdk>::Get().CountryCode();
    Server::GameServer::LogAdRevenue(ServerFormatOf(format), info.revenue, country, info.networkName);
}
} // namespace Pourwell::Platform

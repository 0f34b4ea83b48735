#pragma once

#include "base/json.h"
#include "engine/system/resources.h"

namespace Pourwell::Platform
{
/// The ids and addresses that the outside services issued for this build.
struct SdkSettings
{
    static constexpr std::string_view ResourcePath = "SettingSO/SdkSettings";

    std::string telemetryAppId;
    std::string telemetryServer;
    std::string campaignDatabaseUrl;
    std::string adFraudConfigEndpoint;

    POURWELL_JSON_FIELDS(telemetryAppId, telemetryServer, campaignDatabaseUrl, adFraudConfigEndpoint)

    /// All empty while the asset is missing.
    static SdkSettings Load() { return Resources::LoadSettings<SdkSettings>(ResourcePath).value_or(SdkSettings()); }
};
} // namespace Pourwell::Platform

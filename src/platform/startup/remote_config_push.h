#pragma once

#include "platform/sdk/cloud_services_sdk.h"

/// The one place that reads the remote configuration: its keys, and the feature that each goes to.
namespace Pourwell::Platform::RemoteConfigPush
{
/// What a key reads as unless the remote side sets it.
Json Defaults();
/// A receiver that throws ends it, and what was pushed before stays applied.
void Apply(const IRemoteConfig& config);
} // namespace Pourwell::Platform::RemoteConfigPush

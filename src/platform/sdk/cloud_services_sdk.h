#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "base/json.h"
#include "engine/tasks/task.h"
#include "platform/sdk/sdk.h"

namespace Pourwell::Platform
{
POURWELL_ENUM(CloudDependencyStatus, Available, Unavailable);
POURWELL_ENUM(RemoteValueSource, StaticValue, DefaultValue, RemoteValue);
POURWELL_ENUM(RemoteFetchStatus, Pending, Success, Failure);

/// Values that the maker can change without a new build. A value that does not read as the type asked for throws.
class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;

    virtual Task<> SetDefaults(Json defaults) = 0;
    virtual Task<> Fetch(int cacheAgeSeconds) = 0;
    virtual Task<> Activate() = 0;
    virtual RemoteFetchStatus LastFetchStatus() const = 0;

    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual RemoteValueSource SourceOf(std::string_view key) const = 0;
};

/// One node of the hosted database.
class IDatabaseNode
{
public:
    virtual ~IDatabaseNode() = default;

    /// Null when there is no such child.
    virtual Task<Json> ReadChild(std::string name) = 0;
};

/// The cloud services: remote configuration, a hosted database, analytics and push messaging.
class ICloudServicesSdk
{
public:
    Event<const std::string&> TokenReceived;
    Event<const Json&> MessageReceived;

    virtual ~ICloudServicesSdk() = default;

    virtual Task<CloudDependencyStatus> CheckAndFixDependencies() = 0;
    virtual IRemoteConfig& RemoteConfig() = 0;
    virtual std::shared_ptr<IDatabaseNode> OpenDatabaseNode(const std::string& url, const std::string& name) = 0;
    virtual void LogEvent(const std::string& eventName, const Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};
} // namespace Pourwell::Platform

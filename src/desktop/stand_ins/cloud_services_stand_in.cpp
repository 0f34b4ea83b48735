/*
 * Answers for remote configuration, the campaign database and analytics from local files.
 * Configuration values pass through three stages: defaults set by the game, values fetched from
 * the file, and active values, which the getters prefer over the defaults. A fetch alone changes
 * nothing that the getters return until Activate is called. Events and user properties go to a
 * journal.
 */
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/tasks/wait.h"
#include "platform/sdk/cloud_services_sdk.h"

namespace Pourwell::Desktop
{
using namespace Platform;

namespace
{
/// As the real service does, a fetch gives up by itself.
constexpr double FetchTimeoutSeconds = 10.0;

class RemoteConfigStandIn final : public IRemoteConfig
{
public:
    Task<> SetDefaults(Json defaults) override
    {
        _defaults = std::move(defaults);
        return Wait::NextFrame();
    }

    Task<> Fetch(int) override
    {
        // Failure is set before the wait, so a fetch that ends in an exception leaves it standing.
        // The values of an earlier fetch stay as they were.
        _status = RemoteFetchStatus::Failure;
        if (!co_await Wait::AtMost(StandInScript::AnswerAsync(StandInCall::RemoteFetch), FetchTimeoutSeconds))
            throw Error("The fetch timed out.");
        _fetched = StandInFiles::RemoteConfig.ReadOverShipped();
        _status = RemoteFetchStatus::Success;
    }

    Task<> Activate() override
    {
        // Copied rather than moved, so activating again without a new fetch keeps the same values.
        _active = _fetched;
        return Wait::NextFrame();
    }

    RemoteFetchStatus LastFetchStatus() const override { return _status; }
    bool GetBool(std::string_view key) const override { return FromJson<bool>(ValueOf(key), {.lenient = true}); }

    std::int64_t GetLong(std::string_view key) const override
    {
        return FromJson<std::int64_t>(ValueOf(key), {.lenient = true});
    }

    /// A feature's document may stand in the file as it is, without being quoted as a text.
    std::string GetString(std::string_view key) const override
    {
        // A text comes back as it is, without quotes. Other values come back as their JSON, and
        // null as an empty text.
        const Json& value = ValueOf(key);
        return value.IsNull() ? "" : value.StringOr(value.Dump());
    }

    RemoteValueSource SourceOf(std::string_view key) const override
    {
        // The order must match ValueOf, or the source named here would not be the one that the
        // value came from.
        if (_active.Has(key))
            return RemoteValueSource::RemoteValue;
        return _defaults.Has(key) ? RemoteValueSource::DefaultValue : RemoteValueSource::StaticValue;
    }

private:
    const Json& ValueOf(std::string_view key) const { return _active.Has(key) ? _active[key] : _defaults[key]; }

    Json _defaults;
    Json _fetched;
    Json _active;
    RemoteFetchStatus _status = RemoteFetchStatus::Pending;
};

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
// The file is read after the wait, so a campaign set in the meantime is still found.
Task<Json> ReadCampaignNode(std::string deviceId)
{
    co_await StandInScript::AnswerAsync(StandInCall::DatabaseRead);
    co_return StandInFiles::CampaignDatabase.ReadOverShipped()[deviceId];
}

class CampaignNodeStandIn final : public IDatabaseNode
{
public:
    Task<Json> ReadChild(std::string name) override { return ReadCampaignNode(std::move(name)); }
};

class CloudServicesStandIn final : public ICloudServicesSdk
{
public:
    Task<CloudDependencyStatus> CheckAndFixDependencies() override
    {
        const CompletionSource<CloudDependencyStatus> status;
        // The lambda's copy of the completion source completes the task that is returned below,
        // whichever way the script answers.
        StandInScript::Answer(StandInCall::CloudStart, [status](bool ok) {
            status.TrySetResult(ok ? CloudDependencyStatus::Available : CloudDependencyStatus::Unavailable);
        });
        return status.GetTask();
    }

    IRemoteConfig& RemoteConfig() override { return _remoteConfig; }

    std::shared_ptr<IDatabaseNode> OpenDatabaseNode(const std::string&, const std::string&) override
    {
        StandInScript::Accept(StandInCall::DatabaseOpen);
        return std::make_shared<CampaignNodeStandIn>();
    }

    void LogEvent(const std::string& eventName, const Json& parameters) override
    {
        EventJournal("cloud").Record(eventName, parameters);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        // Properties share the journal of the events, under an event name of their own.
        LogEvent("user_property", Json::Object({{name, value}}));
    }

private:
    RemoteConfigStandIn _remoteConfig;
};
} // namespace

void InstallCloudServicesStandIn()
{
    Sdk<ICloudServicesSdk>::Install(std::make_shared<CloudServicesStandIn>());
}

void AttributeDeviceTo(const std::string& campaign)
{
    // The record is stored under the advertising id, so ReadChild finds it when it is asked for
    // that same id.
    StandInFiles::CampaignDatabase.Set(AdvertisingId(), Json::Object({{"campaign", campaign}}));
}
} // namespace Pourwell::Desktop

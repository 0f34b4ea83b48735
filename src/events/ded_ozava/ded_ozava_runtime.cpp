/*
 * Builds the race service on demand and keeps it, with the player's presence, the remote text and
 * the clock offset, in one engine-wide state. The configuration is layered, settings first, then
 * the built-in text, then the remote one, and must validate before a service is composed from it.
 * A new remote text or a reload composes a new service around the same presence object, so what is
 * known about the player's whereabouts carries over.
 */
#include "events/ded_ozava/ded_ozava_runtime.h"

#include "account/profile/profile_runtime.h"
#include "app/application_event_system.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/common/feature_config.h"
#include "events/ded_ozava/ded_ozava_server_config.h"
#include "events/streak_competition/streak_competition_profile_catalog.h"
#include "levels/sources/stage_source_mode_repository.h"
#include "levels/sources/test_stage_package_repository.h"
#include "server/resources/server_resource_manager.h"
#include "server/time/server_time.h"

namespace Pourwell::DedOzava
{
namespace
{
constexpr std::string_view FeatureName = "Ded Ozava";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct RuntimeState : Tracked
{
    RuntimeState()
    {
        ApplicationEventSystem::OnAppStateBackground.Add(this, [this] { NotifyForeground(false); });
        ApplicationEventSystem::OnAppStateForeground.Add(this, [this] { NotifyForeground(true); });
    }

    // Does not build the service, since before first use there is nothing to bring up to date. A
    // failure ends as a warning here, not in the event that called.
    void NotifyForeground(bool foreground) const
    {
        if (service)
            Guarded(
                "[DedOzava] foreground notify failed", [&] { service->NotifyForeground(foreground); },
                LogLevel::Warning);
    }

    std::shared_ptr<DedOzavaService> service;
    std::shared_ptr<DedOzavaPresence> presence;
    std::string remoteJson;
    std::int64_t devClockOffsetSeconds = 0;
};

RuntimeState& State()
{
    return EngineState<RuntimeState>();
}

// Apply returns its base for an unusable text, so a bad layer costs its own values and leaves
// those beneath it.
DedOzavaConfig BuildConfig()
{
    auto config = RequireSettings<DedOzavaConfig>(FeatureName, DedOzavaRuntime::ConfigResourcePath);
    config = DedOzavaServerConfig::Apply(
        config, Resources::TryReadText(DedOzavaServerConfig::BuiltinResourcePath).value_or(""));
    config = DedOzavaServerConfig::Apply(config, State().remoteJson);
    RequireValidConfig(FeatureName, config.Validate());
    return config;
}

DedOzavaBotLooks LoadBotLooks()
{
    const auto profiles = StreakCompetition::StreakCompetitionProfileCatalog::FromProfile();
    return {DedOzavaNameCatalog::LoadDefault(), profiles.AvatarIds(), profiles.FrameIds()};
}

std::shared_ptr<DedOzavaService> Compose(DedOzavaConfig config)
{
    // The offset is read inside the lambda, so a changed offset needs no new service.
    const EventClock clock([] { return Server::ServerTime::NowUnix() + State().devClockOffsetSeconds; });
    // Made once, because its launch time counts everything earlier as time away. A new one with
    // each service would make a reload look like a fresh launch.
    if (!State().presence)
        State().presence = std::make_shared<DedOzavaPresence>(clock.NowUnix());
    return std::make_shared<DedOzavaService>(
        std::move(config),
        DedOzavaService::Sources{.clock = clock,
                                 .currentLevel = [] { return Core::StageSourceModeRepository().ProductionLevel(); },
                                 .userNickname = [] { return Profile::ProfileRuntime::Names().DisplayName(); },
                                 .p50 = DedOzavaPaceRecorder::Table(),
                                 .looks = LoadBotLooks(),
                                 .presence = State().presence});
}

std::optional<std::string> ReadSourceFile(const std::string& fileName)
{
    using Server::ServerResourceManager;
    // While the test source is on, its answer is final: a file absent there is not looked up in
    // the downloaded pack.
    if (Core::StageSourceModeRepository().Source() == Core::StageSourceKind::Test)
        return Core::TestStagePackageRepository::ReadInstalledRootFile(fileName);
    if (ServerResourceManager::ListFiles(fileName).empty())
        return std::nullopt;
    const std::optional<Bytes> bytes = ServerResourceManager::Get<Bytes>(fileName);
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}
} // namespace

DedOzavaService& DedOzavaRuntime::Service()
{
    if (!State().service)
    {
        PlayerData::Initialized();
        // If this throws, no service is stored and the next call tries again.
        State().service = Compose(BuildConfig());
    }
    return *State().service;
}

DedOzavaDevActions DedOzavaRuntime::CreateDevActions()
{
    Service();
    return DedOzavaDevActions(State().service);
}

void DedOzavaRuntime::SetRemoteConfigJson(std::string json)
{
    State().remoteJson = std::move(json);
    // Without a service the text just waits in the state for the first build. The new service is
    // complete before it is assigned, so an exception leaves the old one in place.
    if (State().service && Resources::Exists(ConfigResourcePath))
        State().service = Compose(BuildConfig());
}

void DedOzavaRuntime::ReloadServerFiles()
{
    // The table must be dropped first, as Compose asks for it again. The configuration is taken
    // over from the current service, not read anew.
    DedOzavaPaceRecorder::ResetTable();
    if (State().service)
        State().service = Compose(Config());
}

std::optional<std::string> DedOzavaRuntime::ReadServerText(const std::string& fileName)
{
    // Declared outside the guarded call, so a read that throws leaves it empty and the caller gets
    // nullopt.
    std::optional<std::string> text;
    Guarded(
        Format("[DedOzava] server {0} could not be read", fileName), [&] { text = ReadSourceFile(fileName); },
        LogLevel::Warning);
    // The mark would otherwise stick to the first field or brace of the text.
    if (text && text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return text;
}

std::int64_t DedOzavaRuntime::DevClockOffsetSeconds()
{
    return State().devClockOffsetSeconds;
}

void DedOzavaRuntime::SetDevClockOffsetSeconds(std::int64_t seconds)
{
    State().devClockOffsetSeconds = seconds;
}
} // namespace Pourwell::DedOzava

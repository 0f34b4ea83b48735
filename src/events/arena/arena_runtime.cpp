/*
 * Composes the arena service from the settings, the stage list, the leaderboard and the player's
 * data. Parts builds it lazily for the current stage source and discards it when that source
 * differs. Compose chooses between the test package's table and the regular one, and checks that a
 * roster can be drawn. SourcesFor supplies the callbacks through which the service reads progress,
 * identity and time. An unusable table or roster leaves an empty list, which disables the arena,
 * while bad settings throw.
 */
#include "events/arena/arena_runtime.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/system/device.h"
#include "events/arena/arena_rivals.h"
#include "events/arena/arena_table_csv.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "levels/sources/level_text_source.h"
#include "levels/sources/stage_source_mode_repository.h"
#include "levels/sources/test_stage_package_repository.h"
#include "server/resources/server_resource_manager.h"
#include "server/time/server_time.h"

namespace Pourwell::Arena
{
using Core::LevelTextSource;
using Core::StageSourceKind;
using Leaderboard::LeaderboardRuntime;
using Server::ServerResourceManager;

namespace
{
constexpr int DevPoolSize = 30;

void Warn(const std::string& message)
{
    Log::Warning("[Arena] {0}", message);
}

StageSourceKind CurrentSource()
{
    return Core::StageSourceModeRepository().Source();
}

ArenaLoopList BuildDevLoop(std::vector<int> mainLevels)
{
    // An empty list becomes levels 1 to 30 before the cut below, so this pool is never empty. A
    // list of 12 levels keeps its 12, and one of 200 keeps the first 30.
    if (mainLevels.empty())
    {
        mainLevels.resize(DevPoolSize);
        std::iota(mainLevels.begin(), mainLevels.end(), 1);
    }
    mainLevels.resize(std::min(DevPoolSize, CountOf(mainLevels)));
    return ArenaLoopList::FromLevels(mainLevels);
}

std::string ReadServerFile(const std::string& name)
{
    // A file that cannot be had reads as an empty string.
    const Bytes bytes = ServerResourceManager::Get<Bytes>(name).value_or(Bytes());
    return {bytes.begin(), bytes.end()};
}

ArenaLoopList BuildLoop(const LevelTextSource& levels)
{
    const std::vector<int>& mainLevels = levels.ProductionStageIndices();
    const std::vector<int>& arenaLevels = levels.ArenaStageIndices();
    if (ArenaRuntime::Dev().DevUseMainStagesAsPool)
        return BuildDevLoop(mainLevels);

    const auto levelExists = [&](int level) {
        // With no index of either kind there is nothing to search, so the level's resource itself
        // is probed.
        if (mainLevels.empty() && arenaLevels.empty())
            return Resources::Exists(Format("{0}{1}", LevelTextSource::ResourcePrefix, level));
        return std::ranges::count(mainLevels, level) + std::ranges::count(arenaLevels, level) > 0;
    };
    return ArenaLoopLoader::Load({.serverFiles = ServerResourceManager::ListFiles("*.csv"),
                                  .readServer = ReadServerFile,
                                  .builtin = Resources::TryReadText(ArenaTableCsv::BuiltinResourcePath).value_or("")},
                                 levelExists, Warn);
}

ArenaLoopList BuildTestLoop()
{
    const Core::TestStagePackageRepository package;
    std::string error;
    const std::optional<Core::TestStageCatalog> catalog = package.TryOpenCached(error);
    // A missing package and a missing table both end in a warning and an empty list; the regular
    // table is not used in their place.
    if (!catalog)
    {
        Warn("Test-stage package unavailable; Arena disabled. " + error);
        return {};
    }
    const std::string table = package.ReadArenaTable().value_or("");
    if (table.empty())
    {
        Warn("TestStage.zip has no arena*.csv; Arena disabled.");
        return {};
    }
    // Checks the rows against the package's own catalog, since the test levels need not match the
    // regular ones.
    return ArenaTableCsv::Parse(table, [&catalog](int level) { return catalog->Contains(level); }, Warn);
}

ArenaCompetitor Me()
{
    const Leaderboard::LeaderboardPlayer player = LeaderboardRuntime::Player();
    const auto country = Leaderboard::LeaderboardCountryResolver::FromSystemLanguage(Device::Language());
    return {player.userId, player.nickname, player.avatarId, player.frameId, country};
}

ArenaSources SourcesFor(const ArenaConfig& config, const LevelTextSource& levels)
{
    const bool isTest = levels.Source() == StageSourceKind::Test;
    const std::vector<int>& mainLevels = levels.ProductionStageIndices();
    // The last entry of the production list is the level that must be cleared to finish the main
    // stages.
    const int mainLastLevel = mainLevels.empty() ? config.FallbackMainLastLevel : mainLevels.back();
    // The callbacks outlive this function, so they copy what they need. Player progress and the
    // developer switches are read inside them on each call, and so take effect without composing
    // the service again.
    const auto isMainCompleted = [=] {
        return isTest || ArenaRuntime::Dev().DevForceUnlocked || PlayerData::ClearLevel() >= mainLastLevel;
    };
    // A new generator is started from the seed on each call, so drawing again for the same seed
    // repeats the roster as long as the config and pool are the same.
    const auto createRoster = [config](int seed) {
        CountedRandom rng(seed);
        return ArenaRoster::Create(config, LeaderboardRuntime::VirtualPool(), rng);
    };
    // On test stages the main levels count as completed and the clear level as 0, so a cutline in
    // the test table is never marked as passed in the player's record.
    return {.isMainCompleted = isMainCompleted,
            .clearLevel = [isTest] { return isTest ? 0 : PlayerData::ClearLevel(); },
            .me = Me,
            .createRoster = createRoster,
            .clock =
                EventClock([] { return Server::ServerTime::NowUnix() + ArenaRuntime::Dev().DevClockOffsetSeconds; })};
}

ArenaService Compose(StageSourceKind source)
{
    const auto config = RequireSettings<ArenaConfig>("Arena", ArenaConfig::ResourcePath);
    RequireValidConfig("arena", config.Validate());

    const LevelTextSource levels(source);
    ArenaLoopList loop = source == StageSourceKind::Test ? BuildTestLoop() : BuildLoop(levels);
    const int displayCount = LeaderboardRuntime::Config().DisplayCount;
    // Runs after the list is built, so that it can be replaced by an empty one. The service still
    // exists then and answers its callers, but it has no stages.
    if (const auto obstacle = ArenaRoster::FindObstacle(config, LeaderboardRuntime::VirtualPool(), displayCount))
    {
        Log::Error("[Arena] Roster config invalid; Arena disabled. {0}", obstacle);
        loop = {};
    }
    return {config, std::move(loop), SourcesFor(config, levels)};
}

struct ArenaParts
{
    // Must stay above service: members are initialized in the order of their declaration, and
    // Compose reads source.
    StageSourceKind source = CurrentSource();
    ArenaService service = Compose(source);
};

ArenaParts& Parts()
{
    // The comparison with the current source happens on each access, so a changed source takes
    // effect at the next call. References obtained earlier from Service must not be used after
    // that.
    if (const ArenaParts* built = LazyRuntime<ArenaParts>::IfBuilt(); built && built->source != CurrentSource())
        ArenaRuntime::ResetService();
    return LazyRuntime<ArenaParts>::Get();
}
} // namespace

const ArenaService& ArenaRuntime::Service()
{
    return Parts().service;
}

int ArenaRuntime::MainStageCap()
{
    try
    {
        const ArenaParts& parts = Parts();
        // Test stages must not hold back the main levels, so they report no cap.
        return parts.source == StageSourceKind::Test ? 0 : parts.service.MainStageCap();
    }
    catch (const std::exception& error)
    {
        // Broken arena settings must not lock the main game, so a failure to compose or query the
        // service counts as no cap.
        Warn(Format("Cutline unavailable; main progression uncapped. {0}", error));
        return 0;
    }
}

ArenaDevSwitches& ArenaRuntime::Dev()
{
    return EngineState<ArenaDevSwitches>();
}

void ArenaRuntime::ResetService()
{
    LazyRuntime<ArenaParts>::Reset();
}
} // namespace Pourwell::Arena

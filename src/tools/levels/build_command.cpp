/*
 * Compiles the stage sources in parallel into memory, then derives the outputs from that one list:
 * loose documents for the built-in assets, a pace table, a pool of fallback stages and two zip
 * packages. Since they share the list, the packages and the built-in files cannot disagree about a
 * stage. Writing goes through one output object, which remembers the paths it was given so that
 * leftover documents can be removed afterwards.
 */
#include "tools/levels/build_command.h"

#include "base/format.h"
#include "base/hashes.h"
#include "base/json.h"
#include "base/zip.h"
#include "engine/system/resources.h"
#include "levels/model/level_json.h"
#include "levels/sources/stage_ab_manifest.h"
#include "tools/levels/level_workshop.h"
#include "tools/levels/parallel.h"

#include <set>

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// The test-stage package holds the main levels up to this one, and the arena.
constexpr int LastTestLevel = 30;
constexpr int VersionDigits = 16;

// A typical clear takes this share of the time limit, and the popups around it a few seconds more.
constexpr double TypicalTimeShare = 0.65;
constexpr int SecondsBetweenStages = 15;

struct BuiltStage
{
    StageName name;
    StageDifficulty difficulty = StageDifficulty::Normal;
    int timeLimit = 0;
    std::string document;
};

// The member names become the keys of the JSON file, so renaming one changes the format.
struct FallbackPool
{
    std::vector<int> normal;
    std::vector<int> hard;
    std::vector<int> veryHard;

    POURWELL_JSON_FIELDS(normal, hard, veryHard)
};

struct PackVersion
{
    std::string version;

    POURWELL_JSON_FIELDS(version)
};

/// Writes below one folder. A file that has not changed is left alone, and a running game never sees half of one.
class Output
{
public:
    explicit Output(Files::Path folder) : _folder(std::move(folder)) {}

    void Write(const std::string& path, std::string_view content)
    {
        const Files::Path file = _folder / path;
        // Noted before the comparison, so an unchanged file also counts as written and is not
        // removed as stale.
        _written.insert(file);
        if (Files::TryRead(file) == content)
            return;
        // The part file lies beside its target, which keeps the rename within one folder. The
        // target gets its new content only once that is complete.
        const Files::Path unfinished = file.string() + ".part";
        Files::CreateFolders(file.parent_path());
        Files::Write(unfinished, content);
        std::filesystem::rename(unfinished, file);
    }

    /// Removes the documents of stages whose sources are gone.
    void RemoveStaleDocuments(const std::string& path) const
    {
        for (const Files::Path& file : Files::List(_folder / path))
        {
            // The shape catalog is not written by this build, so it is exempt by name.
            if (!_written.contains(file) && file.filename() != "ShapeCatalog.json")
                Files::Remove(file);
        }
    }

private:
    Files::Path _folder;
    std::set<Files::Path> _written;
};

std::vector<BuiltStage> BuildStages(int threads)
{
    const LevelWorkshop workshop;
    const std::vector<StageName> names = LevelWorkshop::StageNames();
    // Sized in advance so that each task fills its own slot. The threads need no lock, and the
    // stages keep the order of their names however the work is spread.
    std::vector<BuiltStage> stages(names.size());
    RunInParallel(CountOf(names), threads, [&](int index) {
        const LevelData level = workshop.Compile(names[index]);
        stages[index] = {names[index], level.Difficulty, level.TimeLimit, LevelJson::Write(level).Dump()};
    });
    return stages;
}

std::string PaceTableOf(const std::vector<BuiltStage>& stages)
{
    std::string table = "level,variant,p50\n";
    for (const BuiltStage& stage : stages)
    {
        if (!stage.name.IsMain())
            continue;
        // A limit of 100 seconds gives 65 + 15 = 80.
        const int seconds = RoundToInt(stage.timeLimit * TypicalTimeShare) + SecondsBetweenStages;
        table += Format("{0},{1},{2}\n", stage.name.Index, stage.name.IsVariantB ? "B" : "A", seconds);
    }
    return table;
}

FallbackPool FallbackPoolOf(const std::vector<BuiltStage>& stages)
{
    FallbackPool pool;
    // The difficulty's number picks the list, so this order must follow the enumeration: normal,
    // hard, very hard. A value beyond the three throws.
    const std::array lists{&pool.normal, &pool.hard, &pool.veryHard};
    for (const BuiltStage& stage : stages)
    {
        if (stage.name.IsFallback())
            lists.at(static_cast<size_t>(stage.difficulty))->push_back(stage.name.Index);
    }
    return pool;
}

/// The stage pack and the test-stage package are laid out alike.
Bytes PackOf(const std::vector<BuiltStage>& stages, int lastMainLevel, std::vector<ZipFile> files)
{
    std::vector<int> variants;
    for (const BuiltStage& stage : stages)
    {
        const StageName name = stage.name;
        // The limit applies to main levels only; other stages that are not fallbacks go in
        // whatever their index. With a limit of 30, main level 31 is left out in both variants.
        if (name.IsFallback() || (name.IsMain() && name.Index > lastMainLevel))
            continue;
        // Variant B shares its index with variant A, and the folder keeps the two apart:
        // "AB/12.json" and "12.json".
        files.push_back({Format("{0}{1}.json", name.IsVariantB ? "AB/" : "", name.Index), stage.document});
        if (name.IsVariantB)
            variants.push_back(name.Index);
    }
    // Lists just the variants packed here, so the manifest names no stage that the limit has cut.
    files.push_back({"StageAB.json", StageAbManifest::Serialize(variants)});
    return WriteZip(files);
}

void WriteBuiltInDocuments(Output& output, const std::vector<BuiltStage>& stages)
{
    for (const BuiltStage& stage : stages)
    {
        // Variant B documents are not built in; they travel in the packages alone.
        if (stage.name.IsFallback())
            output.Write(Format("LevelData_Dummy/{0}/{1}.json", stage.difficulty, stage.name), stage.document);
        else if (!stage.name.IsVariantB)
            output.Write(Format("LevelData/{0}.json", stage.name), stage.document);
    }
    // Must come after the writes above: before them, every current document would look stale.
    output.RemoveStaleDocuments("LevelData");
    for (const StageDifficulty difficulty : EnumValues<StageDifficulty>())
        output.RemoveStaleDocuments(Format("LevelData_Dummy/{0}", difficulty));
}
} // namespace

void RunBuild(const BuildOptions& options)
{
    const std::vector<BuiltStage> stages = BuildStages(options.threads);
    const std::string arenaTable = Files::Read(LevelWorkshop::SourceFile("levels/arena.csv"));
    const std::string paceTable = PaceTableOf(stages);

    Output output(options.output.empty() ? Resources::BakedFolder() : Files::Path(options.output));
    WriteBuiltInDocuments(output, stages);
    output.Write("Arena/Arena.csv", arenaTable);
    output.Write("TextAsset/DedOzavaP50.csv", paceTable);
    output.Write("settings/FallbackStagePool.json", ToJsonText(FallbackPoolOf(stages)));

    const std::vector<ZipFile> tables{{"Arena.csv", arenaTable}, {"DedOzavaP50.csv", paceTable}};
    // The largest integer as the limit keeps all main levels.
    const Bytes pack = PackOf(stages, MaxInt, tables);
    // Taken from the pack's own bytes, so the same pack keeps its version and a changed one gets a
    // new one.
    const PackVersion version{Sha256Hex(AsText(pack)).substr(0, VersionDigits)};
    // The pack goes out before its version, so whoever reads the new version finds the new pack in
    // place.
    output.Write("data_server/Kettleby/Stage_v4.zip", AsText(pack));
    output.Write("data_server/Kettleby/Version.json", ToJsonText(version));
    output.Write("data_server/Kettleby/TestStage.zip", AsText(PackOf(stages, LastTestLevel, tables)));
}
} // namespace Pourwell::Authoring

#include "tools/levels/validate_command.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/uuid.h"
#include "levels/model/level_json.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;
using namespace testing;

TEST(ValidateCommand, ReportsEveryBoardAndNamesTheLevelsThatFail)
{
    const Files::Path folder = Files::Path(TempDir()) / NewUuid();
    Files::CreateFolders(folder);
    const ScopeExit cleanUp([&folder] { Files::Remove(folder); });
    LevelData deep{.SchemaVersion = LevelData::SupportedSchemaVersion, .Index = 10, .TimeLimit = 60};
    deep.Boards.assign(2, {TinyLevel(10).Build()});
    Files::Write(folder / "10.json", LevelJson::Write(deep).Dump());
    Files::Write(folder / "2.json", "{");
    Files::Write(folder / "3.json", TinyLevel(3).Block(ColorType::Red, "O2", {2, 0}).TimeLimit(1).Text());
    Files::Write(folder / "ShapeCatalog.json", "[]");
    const std::string csv = (folder / "report.csv").string();

    EXPECT_THAT(
        [&] { RunValidate({.paths = {folder.string()}, .csv = csv, .threads = 2}); },
        ThrowsMessage<Error>(AllOf(HasSubstr("2.json: invalid"), HasSubstr("3.json: board 1 is not cleared: Timeout"),
                                   Not(HasSubstr("10.json")))));

    EXPECT_THAT(SplitLines(Trim(Files::Read(csv))),
                ElementsAre(StartsWith("level,"), StartsWith("2,,Error,"), StartsWith("3,Normal,Timeout,"),
                            ContainsRegex("^10,Normal,Cleared,[0-9.]+,60,"),
                            ContainsRegex("^10,Normal,Cleared,[0-9.]+,5.,")));
    EXPECT_NO_THROW(RunValidate({.paths = {(folder / "10.json").string()}, .csv = csv}));
}
} // namespace
} // namespace Pourwell::Authoring

#pragma once

// The tables of live events that a package of test stages may carry beside its levels. The levels know none of them:
// each event hands over its own when it is registered, and reads it back from the installed package.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
struct TestStageTable
{
    /// How a refusal calls it, "arena table" for one.
    std::string description;
    /// Whether a file at the package's root is this table, whatever its name there.
    std::function<bool(std::string_view name)> isTable;
    /// The name under which it is installed and read back.
    std::string installedName;
    /// An entry that is the table under another name than the installed one is refused.
    bool requiresInstalledName = false;
    /// A second entry that is the table is refused.
    bool single = false;
    /// What is wrong with its text, which refuses the package. May be empty.
    std::function<std::vector<std::string>(std::string_view text)> problems;
};

namespace TestStageTables
{
/// Throws InvalidOperationError for a table whose installed name is taken already.
void Add(TestStageTable table);
/// Takes a table out again, as a test does with a table of its own.
void Remove(std::string_view installedName);
/// In the order in which they were added.
const std::vector<TestStageTable>& All();
/// The table that an entry at the package's root is; none for a level or any other file.
const TestStageTable* Find(std::string_view entryName);
/// A file of an installed package that is one of the tables.
bool IsInstalledTable(std::string_view fileName);
} // namespace TestStageTables
} // namespace Pourwell::Core

/*
 * Keeps one list of tables for the whole process. Adding keeps the installed names unique, and
 * lookups scan the list in the order of addition.
 */
#include "levels/sources/test_stage_tables.h"

#include "base/errors.h"
#include "base/format.h"

#include <algorithm>

namespace Pourwell::Core
{
namespace
{
std::vector<TestStageTable>& Tables()
{
    // Created on first use, so a table can be added even during the static initialisation of
    // another source file.
    static std::vector<TestStageTable> tables;
    return tables;
}
} // namespace

void TestStageTables::Add(TestStageTable table)
{
    if (IsInstalledTable(table.installedName))
        throw InvalidOperationError(Format("The test-stage table {0} is added already", table.installedName));
    Tables().push_back(std::move(table));
}

void TestStageTables::Remove(std::string_view installedName)
{
    std::erase_if(Tables(), [&](const TestStageTable& table) { return table.installedName == installedName; });
}

const std::vector<TestStageTable>& TestStageTables::All()
{
    return Tables();
}

const TestStageTable* TestStageTables::Find(std::string_view entryName)
{
    // The first match wins. The pointer leads into the vector, so the next Add or Remove can leave
    // it dangling.
    const auto found =
        std::ranges::find_if(Tables(), [&](const TestStageTable& table) { return table.isTable(entryName); });
    return found == Tables().end() ? nullptr : &*found;
}

bool TestStageTables::IsInstalledTable(std::string_view fileName)
{
    return std::ranges::any_of(Tables(), [&](const TestStageTable& table) { return table.installedName == fileName; });
}
} // namespace Pourwell::Core

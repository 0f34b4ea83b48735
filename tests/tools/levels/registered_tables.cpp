#include "events/arena/arena_test_stage_table.h"
#include "events/ded_ozava/ded_ozava_test_stage_table.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
/// The package of test stages carries the tables that the features hand over at registration, as in the game.
class RegisteredTables : public testing::Environment
{
public:
    void SetUp() override
    {
        Core::TestStageTables::Add(DedOzava::DedOzavaTestStageTable());
        Core::TestStageTables::Add(Arena::ArenaTestStageTable());
    }
};

[[maybe_unused]] testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new RegisteredTables);
} // namespace
} // namespace Pourwell

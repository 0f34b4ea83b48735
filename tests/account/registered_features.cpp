#include "app/boot/registration.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
/// The cloud's layout is made of what the features register, as in the game.
class RegisteredFeatures : public testing::Environment
{
public:
    void SetUp() override { RegisterAllFeatures(); }
};

[[maybe_unused]] testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new RegisteredFeatures);
} // namespace
} // namespace Pourwell

/*
 * Wraps the player record, the preferences and exception types in small helpers, with fallback
 * values where data is missing.
 */
#include "platform/platform_support.h"

#include "app/player/player_data.h"
#include "base/class_name.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/system/preferences.h"

namespace Pourwell::Platform
{
int ClearLevelOrZero()
{
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
}

bool AreAdsRemoved()
{
    return PlayerData::IsInitialized() && PlayerData::AdsRemove();
}

std::int64_t StoredLong(std::string_view key)
{
    return ParseLong(Preferences::GetString(key)).value_or(0);
}

void StoreLong(std::string_view key, std::int64_t value)
{
    Preferences::SetString(key, ToString(value));
}

std::string ErrorTypeName(const std::exception& error)
{
    // The reference is to a polymorphic class, so typeid gives the class that was thrown, not
    // std::exception.
    return ClassNameOf(typeid(error));
}

std::string DescribeError(const std::exception& error)
{
    return ErrorTypeName(error) + " " + error.what();
}
} // namespace Pourwell::Platform

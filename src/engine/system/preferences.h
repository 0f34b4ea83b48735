#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
/// Small typed values by key, in a file of the data folder that only its owner can read. A key that holds another
/// type reads as the fallback. Changes reach the disk with Save, and when the app pauses or quits.
class Preferences
{
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Replaces the file atomically if anything has changed. A failure is logged and answers false; the changes then
    /// wait for the next save.
    static bool Save();
};
} // namespace Pourwell

#pragma once

#include <string>

namespace Pourwell::Platform
{
/// Tells the server what only the client knows of the player, and has the segments worked out anew when it changes.
class PlayerServerProps
{
public:
    static constexpr const char* PropIsPayer = "is_payer";
    static constexpr const char* PropAbBucket = "ab_bucket";

    static void Hook();
    static void OnSynced();
    static void OnExperimentKeysChanged();
    static void OnPayingStateChanged();

    /// These two queue their properties, and answer whether the server has not heard them for this user yet.
    static bool PushPayer();
    static bool PushBuckets();

    /// 0 to 99, or -1 without a user id.
    static int AbBucket();
    static int BucketOf(const std::string& userId);
};
} // namespace Pourwell::Platform

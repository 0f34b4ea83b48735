#pragma once

#include "base/enum.h"

#include <functional>
#include <string>
#include <vector>

namespace Pourwell
{
/// What becomes of the server identity: it stays, it is forgotten, or the one that has just logged in stays.
POURWELL_ENUM(LocalResetScope, KeepAccount, ForgetAccount, AdoptNewAccount);

/// Returns the device to a new player's state. The records stay the same objects.
class LocalDataReset
{
public:
    enum class PrefKind
    {
        String,
        Int,
        Float
    };

    /// A preference that survives a wipe.
    struct KeptPref
    {
        std::string Key;
        PrefKind Kind = PrefKind::String;
    };

    static std::vector<KeptPref> KeepAcrossAccountDeletion();
    static std::vector<KeptPref> KeepAcrossAccountAdoption();

    static void Run(LocalResetScope scope);
    /// The records and preferences. Throws, with nothing changed, while the mailbox is in the middle of a claim or
    /// when the save cannot be written.
    static void ResetSavedState(LocalResetScope scope);
    /// What the features hold in memory, a line for each.
    static void ResetRuntimeState();
    static void WipePreferences(const std::vector<KeptPref>& keep);
};
} // namespace Pourwell

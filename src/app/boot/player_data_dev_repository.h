#pragma once

namespace Pourwell
{
/// Replaces the saved records as a whole.
class PlayerDataDevRepository
{
public:
    /// Overwrites them with a new player's and saves, all or nothing. Throws InvalidOperationError with the mailbox's
    /// reason while the economy may not be replaced.
    static void ResetLocalData(bool keepAccount);
};
} // namespace Pourwell

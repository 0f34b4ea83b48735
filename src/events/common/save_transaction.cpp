/*
 * Runs a change and its durable save as one guarded step and takes both back in memory when either
 * fails.
 */
#include "events/common/save_transaction.h"

#include "app/save/save_controller.h"
#include "base/log.h"
#include "events/common/wallet.h"

namespace Pourwell::SaveTransaction
{
bool TryCommit(std::string_view failureText, const std::function<void()>& apply, const std::function<void()>& undo)
{
    return SaveController::ExecuteWithSaveGate([&] {
        const WalletSnapshot wallet = RewardSink::Capture();
        const bool committed = Guarded(failureText, [&] {
            apply();
            SaveController::SaveDurably();
        });
        if (!committed)
        {
            if (undo)
                undo();
            // Runs after undo, so the snapshot taken before apply has the last word on the wallet.
            RewardSink::Restore(wallet);
        }
        return committed;
    });
}
} // namespace Pourwell::SaveTransaction

#include "app/boot/hook_bindings.h"

#include "app/boot/initializer.h"
#include "app/boot/local_data_reset.h"
#include "server/server_hooks.h"

namespace Pourwell
{
namespace
{
void BindRestarts()
{
    Server::ServerHooks& hooks = Server::ServerHooks::Get();
    hooks.restartToTitle = [] { Initializer::Instance()->RestartToTitle(); };
    hooks.restartWithLocalReset = [](std::function<void()> reset) {
        Initializer::Instance()->RestartWithLocalReset(std::move(reset));
    };
    hooks.resetSavedState = [](Server::AccountWipe wipe) {
        const bool forgets = wipe == Server::AccountWipe::ForgetAccount;
        LocalDataReset::ResetSavedState(forgets ? LocalResetScope::ForgetAccount : LocalResetScope::AdoptNewAccount);
    };
    hooks.resetRuntimeState = LocalDataReset::ResetRuntimeState;
}
} // namespace

void BindHooks()
{
    BindRestarts();
}
} // namespace Pourwell

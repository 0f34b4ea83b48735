/*
 * Looks for listed mails whose expiry has passed and starts one forced refresh for all of them
 * together. What was already asked for is kept per service in engine state, so all callers share
 * it.
 */
#include "mailbox/ui/mailbox_expiry_refresh.h"

#include "engine/system/engine_state.h"
#include "mailbox/mailbox_service.h"

#include <map>

namespace Pourwell::Mailbox
{
namespace
{
struct State
{
    /// By mail id: the expiry for which a refresh was asked.
    std::map<std::string, std::int64_t> Requested;
};

struct States
{
    std::map<const MailboxService*, State> byService;
};
} // namespace

void MailboxExpiryRefresh::Tick(MailboxService* service, std::int64_t nowUnix)
{
    if (!service)
        return;
    const MailboxSnapshot snapshot = service->Snapshot();
    // Leaving before anything is recorded keeps an expired mail due for a later tick.
    if (snapshot.Busy || snapshot.ListState != MailboxListState::Ready)
        return;
    State& state = EngineState<States>().byService[service];
    bool needed = false;
    for (const MailboxEntry& entry : snapshot.Entries)
    {
        // Expiry is in milliseconds and the clock in seconds: 5000 falls due when nowUnix reaches
        // 5. Zero or less means no expiry.
        if (entry.ExpiresAtMs <= 0 || nowUnix * 1000 < entry.ExpiresAtMs)
            continue;
        const auto [requested, added] = state.Requested.try_emplace(entry.Id, entry.ExpiresAtMs);
        if (added || requested->second != entry.ExpiresAtMs)
        {
            requested->second = entry.ExpiresAtMs;
            needed = true;
        }
    }
    if (needed)
        service->RefreshAsync(true);
}
} // namespace Pourwell::Mailbox

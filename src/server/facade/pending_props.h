#pragma once

#include "server/api/report_records.h"

namespace Pourwell::Server
{
/// The changes of user properties that the server has not taken yet.
struct PendingProps
{
    AmountMap add;
    JsonMap set;
    JsonMap setOnce;

    POURWELL_JSON_FIELDS(add, set, setOnce)

    bool IsEmpty() const { return add.empty() && set.empty() && setOnce.empty(); }
    /// A copy of the first entries.
    PropsRequest Take(int max) const;
    /// Takes a batch out, and keeps what changed while it was under way.
    void Remove(const PropsRequest& sent);
};
} // namespace Pourwell::Server

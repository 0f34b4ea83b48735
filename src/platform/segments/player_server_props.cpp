/*
 * Queues the payer flag and the experiment buckets as server properties, and flushes them when the
 * server has not been told yet. The sync event and a change of the experiment keys flush on news,
 * while a change of the paying state flushes regardless. What was sent is remembered in the
 * preferences under a marker that holds the user id, so another account on the device starts
 * afresh.
 */
#include "platform/segments/player_server_props.h"

#include "app/player/player_data.h"
#include "base/hashes.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/preferences.h"
#include "platform/segments/ab_experiments.h"
#include "server/game_server.h"

namespace Pourwell::Platform
{
using Server::GameServer;

namespace
{
void FlushAndRefreshSegments()
{
    GameServer::FlushPropsAsync(true);
}
} // namespace

void PlayerServerProps::Hook()
{
    GameServer::OnSynced().Add(&PlayerServerProps::OnSynced);
}

void PlayerServerProps::OnSynced()
{
    // Both calls run before the test, since an || between them would skip the buckets whenever the
    // payer flag had changed.
    const bool payerChanged = PushPayer();
    const bool bucketsChanged = PushBuckets();
    if (payerChanged || bucketsChanged)
        FlushAndRefreshSegments();
}

void PlayerServerProps::OnExperimentKeysChanged()
{
    if (GameServer::IsLoggedIn() && PushBuckets())
        FlushAndRefreshSegments();
}

void PlayerServerProps::OnPayingStateChanged()
{
    PushPayer();
    FlushAndRefreshSegments();
}

bool PlayerServerProps::PushPayer()
{
    int isPayer = 0;
    const auto read = [&isPayer] { isPayer = PlayerData::IsPayingUser() ? 1 : 0; };
    // If the flag cannot be read, nothing is queued, so a payer is not reported as 0.
    if (!Guarded("[PlayerServerProps] is_payer skipped", read, LogLevel::Warning))
        return false;
    GameServer::SetProp(PropIsPayer, isPayer);

    const std::string marker = "PlayerServerProps.PayerSent." + GameServer::UserId();
    if (GameServer::UserId().empty() || Preferences::GetString(marker) == ToString(isPayer))
        return false;
    Preferences::SetString(marker, ToString(isPayer));
    return true;
}

bool PlayerServerProps::PushBuckets()
{
    if (GameServer::UserId().empty())
        return false;
    std::vector<std::string> keys{PropAbBucket};
    GameServer::SetProp(PropAbBucket, AbBucket());
    for (const auto& [key, bucket] : AbExperiments::Snapshot())
    {
        GameServer::SetProp(key, bucket);
        keys.push_back(key);
    }

    const std::string marker = "PlayerServerProps.BucketsSent." + GameServer::UserId();
    const std::vector<std::string> sent = Split(Preferences::GetString(marker), ',');
    // With ab_bucket and x already sent, a further key y leads to a flush, whereas losing x does
    // not.
    if (std::ranges::all_of(keys, [&sent](const std::string& key) { return std::ranges::count(sent, key) > 0; }))
        return false;
    Preferences::SetString(marker, Join(keys, ","));
    return true;
}

int PlayerServerProps::AbBucket()
{
    return BucketOf(GameServer::UserId());
}

int PlayerServerProps::BucketOf(const std::string& userId)
{
    return userId.empty() ? -1 : static_cast<int>(Fnv1a32OfUtf16(userId) % AbExperiments::BucketCount);
}
} // namespace Pourwell::Platform

#pragma once

#include "app/player/player_data.h"
#include "engine/canvas/label.h"
#include "events/common/wallet.h"
#include "server/time/server_time.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
/// A new player in a temporary folder, on a synced server clock that starts at StartTime and moves only when told to
/// (or with frames).
class ServicesTest : public EngineTest
{
protected:
    ServicesTest();
    ~ServicesTest() override;

    static std::int64_t Now() { return Server::ServerTime::NowUnix(); }
    /// Moves the server's and the device's clock together, without running a frame.
    static void SetNow(DateTime utc);
    static void Advance(std::int64_t seconds);
    /// Expects a label of time left that reads "2m" to count down a minute at a time while its screen stays up as the
    /// server's clock moves, and to read "0m" once the time is over; whyNoTimeLeft tells the last step's failure.
    void ExpectTimeLeftCountsDownFromTwoMinutes(const Label& remaining, const std::string& whyNoTimeLeft);

    /// While on, every write of the save file fails. Claim the logged failure with TakeError.
    static void FailSaves(bool fail = true);
    /// As after a kill and a boot: what was not saved is gone, all runtimes are dropped, and the clock is synced again.
    void Restart();

    static WalletSnapshot Wallet() { return RewardSink::Capture(); }
    /// The whole player record as text, to check that nothing has changed.
    static std::string PlayerJson();
};
} // namespace Pourwell

#pragma once

#include "app/save/save_controller.h"
#include "events/common/save_transaction.h"
#include "events/common/wallet.h"

namespace Pourwell
{
/// What a mutation wants done with its change: nothing, store it for the next save, or store it and save now.
POURWELL_ENUM(SaveMode, Skip, Deferred, Durable);

/// A feature's record in the save, changed only through transactions. A mutation works on a copy and says whether it
/// changed anything; the copy is then normalised, stored, paid for and saved, or all of that is undone. What a mutation
/// throws goes to the caller with nothing changed.
template <typename Data>
class SaveRepository
{
public:
    using Mutation = std::function<bool(Data&)>;

    /// live is the record's accessor, such as PlayerData::Feature<CoralGarden::CoralGardenSaveData>. migrate runs on it
    /// before every use. A failure is logged as "[<area>] Durable save failed: <message>".
    SaveRepository(std::string_view area, Data& (*live)(), std::function<void(Data&)> migrate = {})
        : _failureText("[" + std::string(area) + "] Durable save failed"), _live(live), _migrate(std::move(migrate))
    {
    }

    /// A normalised copy.
    Data Read() const
    {
        Data copy = Live();
        copy.Normalize();
        return copy;
    }

    // These answer true only when the change was stored.

    bool TryMutateAndSave(const Mutation& mutation) const { return TryCommit(mutation, {}); }

    /// For a change that does not say whether it did anything: it is saved when the record differs afterwards.
    bool TryChange(const std::function<void(Data&)>& change) const
    {
        return TryMutateAndSave([&](Data& data) {
            const Data before = data;
            change(data);
            return data != before;
        });
    }

    bool TryClaimAndSave(const Reward& reward, const Mutation& mutation) const
    {
        return TryCommit(mutation, [&] { RewardSink::Grant(reward); });
    }

    /// For payments that are no plain Reward, or that the mutation decides: pay runs once the copy is stored, and
    /// whatever it does to the wallet is undone with the rest.
    bool TryCommit(const Mutation& mutation, const std::function<void()>& pay) const
    {
        return Run([&](Data& data) { return mutation(data) ? SaveMode::Durable : SaveMode::Skip; }, pay);
    }

    bool TryMutate(const std::function<SaveMode(Data&)>& mutation) const { return Run(mutation, {}); }

private:
    Data& Live() const
    {
        Data& data = _live();
        if (_migrate)
            _migrate(data);
        return data;
    }

    bool Run(const std::function<SaveMode(Data&)>& mutation, const std::function<void()>& pay) const
    {
        return SaveController::ExecuteWithSaveGate([&] {
            const Data before = Read();
            Data working = before;
            const SaveMode mode = mutation(working);
            if (mode == SaveMode::Skip)
                return false;

            working.Normalize();
            if (mode == SaveMode::Deferred)
            {
                _live() = working;
                SaveController::MarkAsSaveIsRequired();
                return true;
            }

            const auto apply = [&] {
                _live() = working;
                if (pay)
                    pay();
            };
            return SaveTransaction::TryCommit(_failureText, apply, [&] { _live() = before; });
        });
    }

    std::string _failureText;
    Data& (*_live)();
    std::function<void(Data&)> _migrate;
};
} // namespace Pourwell

/*
 * Remembers which fallback stage each slot was given and which stages were used, and keeps both as
 * one line of text. The constructor loads that text through the store, Record changes both lists
 * and saves them at once, and TryParse reads what Serialize writes. Without a store the history
 * lives in memory only.
 */
#include "levels/sources/fallback_stage_history.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/preferences.h"

namespace Pourwell::Core
{
namespace
{
/// Digits only, and at least 1.
std::optional<int> ParseIndex(const std::string& text)
{
    const std::optional<int> value = ParseInt(text);
    // An empty value fails the comparison with 1, so text that is no number gives nothing, as do
    // "0" and "+5".
    return value >= 1 && text.find_first_not_of("0123456789") == std::string::npos ? value : std::nullopt;
}

std::vector<std::string> Pieces(const std::string& list)
{
    std::vector<std::string> pieces = Split(list, ',');
    // An empty half of the text thus gives no entries, and "5,,7" reads as 5 and 7.
    std::erase(pieces, "");
    return pieces;
}
} // namespace

std::string EnginePrefsFallbackStageHistoryStore::Load() const
{
    return Preferences::GetString(Key);
}

void EnginePrefsFallbackStageHistoryStore::Save(const std::string& text)
{
    Preferences::SetString(Key, text);
    Preferences::Save();
}

FallbackStageHistory::FallbackStageHistory(std::shared_ptr<IFallbackStageHistoryStore> store) : _store(std::move(store))
{
    if (_store && !TryParse(_store->Load()))
    {
        // TryParse fills the members while it reads, so a fault late in the text leaves earlier
        // entries behind.
        _stageBySlot.clear();
        _used.clear();
    }
}

bool FallbackStageHistory::IsUsed(int stage) const
{
    return std::ranges::count(_used, stage) > 0;
}

std::optional<int> FallbackStageHistory::TryGetAssigned(int slot) const
{
    const int* stage = _stageBySlot.Find(slot);
    return stage ? std::optional(*stage) : std::nullopt;
}

void FallbackStageHistory::Record(int slot, int stage, const std::vector<int>& restartedCycle)
{
    for (const int restarted : restartedCycle)
        std::erase(_used, restarted);
    // Erased, then added at the end, so that LastUsed gives this stage and it stands there once:
    // 4,7,9 with stage 4 becomes 7,9,4.
    std::erase(_used, stage);
    _used.push_back(stage);

    // Removed first so that a slot recorded again counts as the newest and is not the next to be
    // dropped.
    _stageBySlot.Remove(slot);
    _stageBySlot.Set(slot, stage);
    if (CountOf(_stageBySlot) > MaxAssignments)
    {
        // Copied out, because Remove destroys the entry that holds the key.
        const int oldestSlot = _stageBySlot.begin()->first;
        _stageBySlot.Remove(oldestSlot);
    }
    if (_store)
        _store->Save(Serialize());
}

std::string FallbackStageHistory::Serialize() const
{
    std::vector<std::string> assignments;
    for (const auto& [slot, stage] : _stageBySlot)
        assignments.push_back(Format("{0}:{1}", slot, stage));
    std::vector<std::string> used;
    for (const int stage : _used)
        used.push_back(ToString(stage));
    return Join(assignments, ",") + "|" + Join(used, ",");
}

bool FallbackStageHistory::TryParse(const std::string& text)
{
    const std::vector<std::string> halves = Split(text, '|');
    if (halves.size() != 2)
        return false;

    for (const std::string& assignment : Pieces(halves.front()))
    {
        const std::vector<std::string> numbers = Split(assignment, ':');
        const std::optional<int> slot = ParseIndex(numbers.front());
        const std::optional<int> stage = ParseIndex(numbers.back());
        // A piece without a colon has the same front and back, so only the size check turns away
        // "12". A repeated slot is a fault, while a repeated used stage is merely skipped below.
        if (numbers.size() != 2 || !slot || !stage || _stageBySlot.Contains(*slot))
            return false;
        _stageBySlot.Set(*slot, *stage);
    }
    for (const std::string& number : Pieces(halves.back()))
    {
        const std::optional<int> stage = ParseIndex(number);
        if (!stage)
            return false;
        if (!IsUsed(*stage))
            _used.push_back(*stage);
    }
    return true;
}
} // namespace Pourwell::Core

#pragma once

#include "base/ordered_map.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell::Core
{
class IFallbackStageHistoryStore
{
public:
    virtual ~IFallbackStageHistoryStore() = default;

    virtual std::string Load() const = 0;
    virtual void Save(const std::string& text) = 0;
};

class EnginePrefsFallbackStageHistoryStore final : public IFallbackStageHistoryStore
{
public:
    static constexpr const char* Key = "Pourwell.FallbackStageHistory";

    std::string Load() const override;
    void Save(const std::string& text) override;
};

/// Which fallback stage each broken stage (its slot) was given, and which ones the current cycle has used.
class FallbackStageHistory
{
public:
    static constexpr int MaxAssignments = 64;

    /// A stored text with any fault is ignored as a whole.
    explicit FallbackStageHistory(std::shared_ptr<IFallbackStageHistoryStore> store = nullptr);

    /// 0 when none is used.
    int LastUsed() const { return _used.empty() ? 0 : _used.back(); }
    bool IsUsed(int stage) const;
    std::optional<int> TryGetAssigned(int slot) const;
    /// The stages of a restarted cycle count as unused again.
    void Record(int slot, int stage, const std::vector<int>& restartedCycle = {});
    /// "slot:stage,slot:stage|used,used"
    std::string Serialize() const;

private:
    bool TryParse(const std::string& text);

    std::shared_ptr<IFallbackStageHistoryStore> _store;
    /// Oldest first, as is _used.
    OrderedMap<int, int> _stageBySlot;
    std::vector<int> _used;
};
} // namespace Pourwell::Core

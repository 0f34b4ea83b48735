#pragma once

#include "game_scene/ui/tutorial_rules.h"

namespace Pourwell::Game
{
struct DiruItemTutorialConfigSO
{
    static constexpr std::string_view ResourcePath = "Settings/DiruItemTutorialConfig";

    std::vector<DiruItemTutorialRule> rules;
    POURWELL_JSON_FIELDS(rules)
};

/// Which items a stage allows, and which of them is to be introduced.
class DiruItemUnlockService
{
public:
    using ItemTest = std::function<bool(Core::DiruItemType)>;

    /// Throws ArgumentError for a rule without an item or a level, and for two rules of one item.
    explicit DiruItemUnlockService(std::vector<DiruItemTutorialRule> rules);

    bool IsUnlocked(Core::DiruItemType item, int levelIndex) const { return levelIndex >= GetUnlockLevel(item); }
    /// The largest int for an item without a rule.
    int GetUnlockLevel(Core::DiruItemType item) const;
    /// The one that unlocked first; null when there is none.
    const DiruItemTutorialRule* FindPending(int levelIndex, const ItemTest& isCompleted) const;

private:
    std::vector<DiruItemTutorialRule> _rules;
};

POURWELL_ENUM(DiruItemTutorialStep, Inactive, Reveal, SelectItem, SelectTarget, Completing);

/// Follows an item's tutorial from its popup to its first use, which it records. What does not fit the present step
/// is ignored.
class DiruItemTutorialCoordinator
{
public:
    DiruItemTutorialCoordinator(const DiruItemUnlockService& unlockService,
                                Store::IDiruItemTutorialProgressRepository& progress)
        : _unlockService(unlockService), _progress(progress)
    {
    }

    Event<> Changed;

    DiruItemTutorialStep Step() const { return _step; }
    const DiruItemTutorialRule* CurrentRule() const { return _currentRule; }
    bool MatchesCurrentItem(Core::DiruItemType item) const { return _currentRule && _currentRule->item == item; }

    /// An item that is skipped stays pending, and lets the next have its turn.
    bool TryBegin(int levelIndex, const DiruItemUnlockService::ItemTest& isSkipped = {});
    void ConfirmReveal();
    /// These two answer whether the tutorial has just completed.
    bool NotifyItemRequest(Core::DiruItemType item, bool success);
    bool NotifyTargetUse(Core::DiruItemType item, bool success);
    void Abort();
    void SetStep(DiruItemTutorialStep step);

private:
    void Complete();

    const DiruItemUnlockService& _unlockService;
    Store::IDiruItemTutorialProgressRepository& _progress;
    const DiruItemTutorialRule* _currentRule = nullptr;
    DiruItemTutorialStep _step = DiruItemTutorialStep::Inactive;
};
} // namespace Pourwell::Game

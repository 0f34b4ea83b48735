/*
 * Orders the rules by unlock level once, then moves one tutorial at a time through its steps. The
 * coordinator asks the service for a pending rule and advances as the player's actions are
 * reported to it. It keeps a pointer into the service's own rules, so the service must outlive it.
 */
#include "game_scene/tutorials/diru_item_unlock_service.h"

#include <set>

namespace Pourwell::Game
{
using Core::DiruItemType;
using enum DiruItemTutorialStep;

DiruItemUnlockService::DiruItemUnlockService(std::vector<DiruItemTutorialRule> rules) : _rules(std::move(rules))
{
    std::set<DiruItemType> items;
    for (const DiruItemTutorialRule& rule : _rules)
    {
        if (rule.item == DiruItemType::None)
            throw ArgumentError("Rules cannot target DiruItemType.None.");
        if (rule.unlockLevel < 1)
            throw ArgumentError("Rule unlock levels must be at least 1.");
        if (!items.insert(rule.item).second)
            throw ArgumentError(Format("Duplicate rule for {0}.", rule.item));
    }
    // The sort is stable, so rules that share a level keep their configured order, and FindPending
    // can stop at its first match.
    std::ranges::stable_sort(_rules, {}, &DiruItemTutorialRule::unlockLevel);
}

int DiruItemUnlockService::GetUnlockLevel(DiruItemType item) const
{
    const auto rule = std::ranges::find(_rules, item, &DiruItemTutorialRule::item);
    return rule != _rules.end() ? rule->unlockLevel : MaxInt;
}

const DiruItemTutorialRule* DiruItemUnlockService::FindPending(int levelIndex, const ItemTest& isCompleted) const
{
    for (const DiruItemTutorialRule& rule : _rules)
    {
        // With rules at levels 3 and 5 and a level index of 5, the rule of level 3 is returned
        // until its item counts as completed.
        if (rule.unlockLevel <= levelIndex && !isCompleted(rule.item))
            return &rule;
    }
    return nullptr;
}

bool DiruItemTutorialCoordinator::TryBegin(int levelIndex, const DiruItemUnlockService::ItemTest& isSkipped)
{
    if (_step != Inactive)
        return false;
    _currentRule = _unlockService.FindPending(
        levelIndex, [&](DiruItemType item) { return _progress.IsCompleted(item) || (isSkipped && isSkipped(item)); });
    if (!_currentRule)
        return false;
    SetStep(Reveal);
    return true;
}

void DiruItemTutorialCoordinator::ConfirmReveal()
{
    if (_step == Reveal)
        SetStep(SelectItem);
}

bool DiruItemTutorialCoordinator::NotifyItemRequest(DiruItemType item, bool success)
{
    // A failed request leaves the step as it is, so the player can try again.
    if (_step != SelectItem || !MatchesCurrentItem(item) || !success)
        return false;
    const bool needsTarget = item != DiruItemType::FreezeTimer;
    if (needsTarget)
        SetStep(SelectTarget);
    else
        Complete();
    return !needsTarget;
}

bool DiruItemTutorialCoordinator::NotifyTargetUse(DiruItemType item, bool success)
{
    if (_step != SelectTarget || !MatchesCurrentItem(item) || !success)
        return false;
    Complete();
    return true;
}

void DiruItemTutorialCoordinator::Abort()
{
    if (_step == Inactive)
        return;
    // Cleared before the step changes, so a Changed handler that sees Inactive finds no rule.
    _currentRule = nullptr;
    SetStep(Inactive);
}

void DiruItemTutorialCoordinator::SetStep(DiruItemTutorialStep step)
{
    _step = step;
    Changed.Raise();
}

void DiruItemTutorialCoordinator::Complete()
{
    // Completion is recorded before Changed is raised. Handlers can still read the rule during
    // Completing; it is cleared before Inactive is announced.
    _progress.MarkCompleted(_currentRule->item);
    SetStep(Completing);
    _currentRule = nullptr;
    SetStep(Inactive);
}
} // namespace Pourwell::Game

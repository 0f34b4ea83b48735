#pragma once

#include "game_scene/ui/tutorial_rules.h"
#include "levels/model/level_data.h"

#include <deque>

namespace Pourwell::Game
{
struct DiruGimmickTutorialConfigSO
{
    static constexpr std::string_view ResourcePath = "Settings/DiruGimmickTutorialConfig";

    std::vector<DiruGimmickTutorialRule> rules;
    POURWELL_JSON_FIELDS(rules)
};

/// Works out which gimmicks of a board have yet to be explained.
class DiruGimmickTutorialService
{
public:
    using Type = Store::DiruGimmickTutorialType;

    /// Throws ArgumentError for an incomplete rule, and for a type or an order that is used twice.
    explicit DiruGimmickTutorialService(std::vector<DiruGimmickTutorialRule> rules);

    /// Nothing for a gimmick without a tutorial of its own.
    static std::optional<Type> TryMap(Core::ContainerGimmickType source);
    /// In their order. Only a rule's own type counts as its completion.
    std::vector<DiruGimmickTutorialRule> FindPending(const Core::LevelData& level,
                                                     const std::function<bool(Type)>& isCompleted) const;

private:
    std::vector<DiruGimmickTutorialRule> _rules;
};

POURWELL_ENUM(DiruGimmickTutorialStep, Inactive, Reveal);

/// Walks through the pending rules of a board, and records each as it is confirmed.
class DiruGimmickTutorialCoordinator
{
public:
    DiruGimmickTutorialCoordinator(DiruGimmickTutorialService service,
                                   Store::IDiruGimmickTutorialProgressRepository& progress)
        : _service(std::move(service)), _progress(progress)
    {
    }

    DiruGimmickTutorialStep Step() const;
    /// Null while inactive.
    const DiruGimmickTutorialRule* CurrentRule() const { return _pending.empty() ? nullptr : &_pending.front(); }

    /// The rules that a walk through this board would show, in their order; a walk under way is not changed.
    std::vector<DiruGimmickTutorialRule> FindPending(const Core::LevelData& level) const;
    /// These two answer whether a new rule is current.
    bool TryBegin(const Core::LevelData& level);
    bool ConfirmCurrent();
    void Abort() { _pending.clear(); }

private:
    DiruGimmickTutorialService _service;
    Store::IDiruGimmickTutorialProgressRepository& _progress;
    /// The current rule first.
    std::deque<DiruGimmickTutorialRule> _pending;
};
} // namespace Pourwell::Game

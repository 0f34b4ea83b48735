#pragma once

#include "authoring/planner/plan_action_generator.h"

#include <deque>
#include <unordered_set>

namespace Pourwell::Authoring
{
/// The distinct states that a search has met, each with the move that first led to it.
class SearchTree
{
public:
    struct Node
    {
        PlanState State;
        /// Null for the root.
        const Node* Parent = nullptr;
        PlanMove Move;
    };

    explicit SearchTree(PlanState root);
    SearchTree(const SearchTree&) = delete;
    SearchTree& operator=(const SearchTree&) = delete;

    const Node& Root() const { return _nodes.front(); }
    /// Null when the state was met before.
    const Node* TryAdd(const Node& parent, PlanMove move, PlanState state);
    /// The moves from the root to the node, and then the given one.
    static std::vector<PlanMove> PathThrough(const Node& node, PlanMove last);

private:
    struct StateHash
    {
        std::size_t operator()(const PlanState* state) const
        {
            return static_cast<std::uint32_t>(state->GetHashCode());
        }
    };

    struct StateEqual
    {
        bool operator()(const PlanState* a, const PlanState* b) const { return *a == *b; }
    };

    std::deque<Node> _nodes;
    std::unordered_set<const PlanState*, StateHash, StateEqual> _visited;
};
} // namespace Pourwell::Authoring

/*
 * Stores search states in a deque and indexes them by pointer in a set that compares their
 * contents, so each distinct state is kept once.
 */
#include "authoring/planner/search_tree.h"

namespace Pourwell::Authoring
{
SearchTree::SearchTree(PlanState root)
{
    _nodes.push_back({std::move(root), nullptr, {}});
    _visited.insert(&Root().State);
}

const SearchTree::Node* SearchTree::TryAdd(const Node& parent, PlanMove move, PlanState state)
{
    // Stored before the test because the set points into the deque; popping a repeat leaves all
    // other nodes where they are.
    _nodes.push_back({std::move(state), &parent, move});
    if (_visited.insert(&_nodes.back().State).second)
        return &_nodes.back();
    _nodes.pop_back();
    return nullptr;
}

std::vector<PlanMove> SearchTree::PathThrough(const Node& node, PlanMove last)
{
    std::vector<PlanMove> moves{last};
    for (const Node* step = &node; step->Parent; step = step->Parent)
        moves.push_back(step->Move);
    std::ranges::reverse(moves);
    return moves;
}
} // namespace Pourwell::Authoring

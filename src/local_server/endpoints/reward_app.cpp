#include "local_server/endpoints/call.h"

// In place of a rewards app's mission service. Every device is on the same mission, and nothing is stored.
namespace Pourwell::LocalServer
{
namespace
{
constexpr int MaxIdLength = 128;
constexpr int StageTargets[] = {10, 25, 50, 100, 150};

/// 0 ends the mission.
Json TargetAbove(const Call& call, int reached)
{
    call.Text("guid", 1, MaxIdLength);
    call.Text("gameId", 1, MaxIdLength);
    const int* next = std::ranges::upper_bound(StageTargets, reached);
    return Json::Object({{"value", next == std::end(StageTargets) ? 0 : *next}});
}

Json Check(Call& call)
{
    return TargetAbove(call, 0);
}

Json Postback(Call& call)
{
    if (call.Text("type", 1, MaxIdLength) != "STAGE")
        throw Refusal::Invalid("type names no mission of this game.");
    return TargetAbove(call, call.body["value"].AsInt());
}
} // namespace

Routes RewardAppRoutes()
{
    return {
        {"POST", "external/v2/check", Check, false},
        {"POST", "external/v2/postback", Postback, false},
    };
}
} // namespace Pourwell::LocalServer

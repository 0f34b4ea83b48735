#include "engine/system/engine_state.h"

#include <vector>

namespace Pourwell::EngineDetail
{
namespace
{
std::vector<void (*)()>& Discarders()
{
    static auto* discarders = new std::vector<void (*)()>();
    return *discarders;
}
} // namespace

void RegisterState(void (*discard)())
{
    Discarders().push_back(discard);
}

void DiscardStates()
{
    // A destructor may bring another state back to life; it is then the youngest.
    while (!Discarders().empty())
    {
        const auto discard = Discarders().back();
        Discarders().pop_back();
        discard();
    }
}
} // namespace Pourwell::EngineDetail

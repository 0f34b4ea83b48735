#pragma once

namespace Pourwell
{
namespace EngineDetail
{
void RegisterState(void (*discard)());
/// Discards every state, the youngest first.
void DiscardStates();
} // namespace EngineDetail

/// The one T of the running engine: made on first use, and discarded by Engine::Reset, so that each test starts
/// afresh. Static facades, the game's too, keep their state in one. Main thread only.
///
///     struct MusicState { float volume = 1.0f; };
///     EngineState<MusicState>().volume = 0.5f;
template <typename T>
T& EngineState()
{
    static T* state = nullptr;
    if (!state)
    {
        state = new T();
        EngineDetail::RegisterState([] {
            const T* discarded = state;
            state = nullptr;
            delete discarded;
        });
    }
    return *state;
}
} // namespace Pourwell

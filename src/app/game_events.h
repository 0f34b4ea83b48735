#pragma once

#include "app/static_event.h"

namespace Pourwell
{
/// Notifications about the flow of play. Nothing is queued or replayed.
class GameEvents
{
public:
    static inline StaticEvent<> OnGameReady;
    static inline StaticEvent<> OnGameStart;
    /// A panel, a popup or the rewards app's screen has come up.
    static inline StaticEvent<> OnGamePause;
    /// The last of them has gone.
    static inline StaticEvent<> OnGameResume;
    static inline StaticEvent<> OnGameContinue;
    static inline StaticEvent<> OnGameClear;
    static inline StaticEvent<> OnGameOver;
    /// After the stage's results have been recorded.
    static inline StaticEvent<> OnLevelCleared;
    static inline StaticEvent<> OnLevelFailed;
    /// With the container's id.
    static inline StaticEvent<int> OnContainerFilled;
};
} // namespace Pourwell

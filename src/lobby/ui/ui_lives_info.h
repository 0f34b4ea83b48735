#pragma once

#include "lobby/ui/balance_counter.h"

#include <cstdint>

namespace Pourwell::Lobby
{
/// The heart counter with its refill timer, and where flying hearts land.
class UI_LivesInfo final : public BalanceCounter
{
public:
    /// Adds a counter named "LivesInfo".
    static UI_LivesInfo& Create(UiRect& parent, const Kit::Box& box);

    /// Starts following the hearts.
    void Set();
    UiRect& FlyTargetRect() const;
    /// Does nothing while unlimited hearts are still on their way to the counter.
    void UpdateUI();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void RefreshHearts();

    Ref<Label> _txtCount;
    Ref<Label> _txtTimer;
    /// The game clock's second that the timer was last worked out for.
    std::int64_t _shownSecond = 0;
};
} // namespace Pourwell::Lobby

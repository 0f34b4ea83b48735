#pragma once

#include "lobby/ui/balance_counter.h"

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
    float _accumulated = 0.0f;
};
} // namespace Pourwell::Lobby

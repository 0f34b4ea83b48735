#pragma once

#include "engine/canvas/ui_rect.h"

#include <vector>

namespace Pourwell::RuruzuzaZirur
{
class RuruzuzaZirurMultiplierGauge;

/// The multiplier on the failed popup's continue offers, standing in for part of them while the streak is at risk.
class RuruzuzaZirurContinuePanel final : public UiComponent
{
public:
    /// Builds the panel over the whole slot, hidden, in place of the objects given while it shows.
    static RuruzuzaZirurContinuePanel& Create(UiRect& slot, std::vector<Ref<SceneObject>> replaces);
    /// Leaving the stage now would break the streak.
    static bool ShouldShow();

    /// Shows the current multiplier while the streak is at risk, and hides otherwise.
    void Refresh();
    void Show(int multiplier);
    void Hide();

private:
    void SetReplacedActive(bool active) const;

    Ref<RuruzuzaZirurMultiplierGauge> _gauge;
    std::vector<Ref<SceneObject>> _replaces;
};
} // namespace Pourwell::RuruzuzaZirur

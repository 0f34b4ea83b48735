#pragma once

#include "ui/ui_popup.h"

namespace Pourwell::Game
{
/// A popup that is open once at a time, and may be answered by an ad long after it has closed.
class StagePopup : public UI_Popup
{
public:
    bool AllowDuplicate() const override { return false; }
    void OnRelease() override;

protected:
    static constexpr float FadeDuration = 0.15f;

    GroupAlpha& Group();
    void FadeIn();
    void FadeTo(float alpha, float seconds);

private:
    Tween _fade;
};
} // namespace Pourwell::Game

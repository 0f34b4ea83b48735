#pragma once

#include "engine/animation/ui_particles.h"
#include "engine/scene/templates.h"
#include "store/ui/showcase/reward_showcase_popup.h"

namespace Pourwell::FreeCash
{
/// What the rewards app's link or missions paid, under a fountain of money.
class FreeCashRewardPopup final : public Store::RewardShowcasePopup
{
public:
    static constexpr float FountainParticleScale = 200.0f;

    FreeCashRewardPopup();

    bool AllowDuplicate() const override { return false; }
    void OnRelease() override;

protected:
    bool UseFireworks() const override { return false; }
    void OnOpenComplete() override;

private:
    void CreateFountain();

    Template _moneyFountainTemplate;
    Ref<UiParticles> _moneyFountain;
};
} // namespace Pourwell::FreeCash

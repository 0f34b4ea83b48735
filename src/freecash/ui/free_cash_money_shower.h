#pragma once

#include "engine/animation/ui_particles.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/templates.h"

namespace Pourwell::FreeCash
{
/// Banknotes that fall across the whole width of a popup, behind its content, while it is open.
class FreeCashMoneyShower
{
public:
    static constexpr float ParticleScale = 100.0f;

    /// The falling banknotes that the rewards app's popups play.
    static Template BillsTemplate();

    explicit FreeCashMoneyShower(Template effect);
    FreeCashMoneyShower(const FreeCashMoneyShower&) = delete;
    FreeCashMoneyShower& operator=(const FreeCashMoneyShower&) = delete;
    ~FreeCashMoneyShower();

    /// Plays the popup's shower, made on first use; nothing without a template.
    static void PlayFor(std::unique_ptr<FreeCashMoneyShower>& shower, const Template& effect, UiRect& host);
    static void StopFor(const std::unique_ptr<FreeCashMoneyShower>& shower);

    /// Makes the effect on the first play, under the host. Nothing without a template or a host.
    void Play(const Ref<UiRect>& host);
    void Stop();
    /// Destroys the effect.
    void Dispose();

private:
    void Create(UiRect& host);

    Template _template;
    Ref<UiParticles> _particle;
};

/// The burst of banknotes and coins that pours over the reward of the rewards app.
Template MoneyFountainTemplate();
} // namespace Pourwell::FreeCash

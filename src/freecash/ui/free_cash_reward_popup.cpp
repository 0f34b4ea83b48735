/*
 * Adds a money fountain to the reward showcase once its opening has finished. The constructor
 * fetches the particle template, OnOpenComplete builds the fountain when there is none yet and
 * restarts it, and OnRelease stops and clears it before the base class releases the popup. The
 * built fountain stays in _moneyFountain, so a later opening of the same popup replays it.
 */
#include "freecash/ui/free_cash_reward_popup.h"

#include "freecash/ui/free_cash_money_shower.h"

namespace Pourwell::FreeCash
{
namespace
{
constexpr Vec2 TopCentre{0.5f, 1.0f};
constexpr Vec2 FountainOffset{0.0f, 50.0f};
constexpr RandomRange FountainSpeed{7.0f, 9.0f};
constexpr RandomRange FountainSize{0.7f, 1.0f};
constexpr RandomRange FountainLifetime = 2.2f;
/// Half the cone's opening, to either side.
constexpr float FountainAngle = 45.0f;
} // namespace

FreeCashRewardPopup::FreeCashRewardPopup() : _moneyFountainTemplate(MoneyFountainTemplate()) {}

void FreeCashRewardPopup::OnOpenComplete()
{
    RewardShowcasePopup::OnOpenComplete();
    // Without a template the popup still opens, only with no fountain.
    if (!_moneyFountainTemplate)
        return;
    if (!_moneyFountain)
        CreateFountain();
    _moneyFountain->Clear();
    _moneyFountain->Play();
}

void FreeCashRewardPopup::CreateFountain()
{
    SceneObject& root = RootRect().Object();
    UiRect& effect = UiRect::Create("MoneyFountain", root);
    // Behind what is shown, but over the showcase's own shade.
    const Ref<SceneObject> content = root.TryFind("Popup");
    effect.Object().SetSiblingIndex(content ? content->SiblingIndex() : 0);
    effect.SetPivot(TopCentre);
    effect.SetAnchor(TopCentre);
    effect.SetAnchoredPosition(FountainOffset);
    _moneyFountain = effect.Object().Add<UiParticles>(FountainParticleScale);
    SceneObject& system = _moneyFountainTemplate.Instantiate(effect.Object());
    system.SetLocalScale(1.0f);
    if (const Ref<ParticleEmitter> emitter = system.Get<ParticleEmitter>())
    {
        // These values go only to the emitter on the system's own object, while the loop below
        // covers the emitters that _moneyFountain lists. The spread is the whole cone: 45 * 2 =
        // 90.
        ParticleSettings& settings = emitter->Settings();
        settings.unscaledTime = true;
        settings.speed = FountainSpeed;
        settings.size = FountainSize;
        settings.lifetime = FountainLifetime;
        settings.spread = FountainAngle * 2.0f;
    }
    for (const Ref<ParticleEmitter>& each : _moneyFountain->Emitters())
        each->Settings().unscaledTime = true;
}

void FreeCashRewardPopup::OnRelease()
{
    // Null when the popup is released before its opening finished, or had no template.
    if (_moneyFountain)
    {
        _moneyFountain->Stop();
        _moneyFountain->Clear();
    }
    RewardShowcasePopup::OnRelease();
}

} // namespace Pourwell::FreeCash

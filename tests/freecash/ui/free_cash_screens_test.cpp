#include "freecash/ui/free_cash_money_shower.h"
#include "support/services/services_test.h"
#include "ui/kit/kit.h"

namespace Pourwell::FreeCash
{
namespace
{
using FreeCashScreensTest = ServicesTest;

TEST_F(FreeCashScreensTest, TheMoneyShowerFallsAcrossItsHostBehindItsContentAndStopsClean)
{
    UiRect& host = Canvas::Create("Popup").GetRect();
    Kit::Node(host, "Card", {{}, {900, 1200}});
    FreeCashMoneyShower shower(FreeCashMoneyShower::BillsTemplate());
    shower.Play(host);

    SceneObject& effect = host.Object().Child(0);
    ASSERT_EQ(effect.Name(), "MoneyShower");
    const std::vector<Ref<ParticleEmitter>> emitters = effect.Get<UiParticles>()->Emitters();
    ASSERT_EQ(emitters.size(), 1u);
    ParticleEmitter& emitter = *emitters.front();
    EXPECT_FLOAT_EQ(emitter.Settings().shapeSize.x, host.Width() / FreeCashMoneyShower::ParticleScale);
    EXPECT_LT(emitter.Settings().speed.highest, 0.0f);

    emitter.Simulate(1.0f);
    EXPECT_GT(emitter.ParticleCount(), 0);
    shower.Stop();
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsEmitting());

    // Played again, it uses the same effect.
    shower.Play(host);
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_EQ(host.Object().ChildCount(), 2);
}

TEST_F(FreeCashScreensTest, APopupWithoutATemplateHasNoShower)
{
    UiRect& host = Canvas::Create("Popup").GetRect();
    std::unique_ptr<FreeCashMoneyShower> shower;
    FreeCashMoneyShower::PlayFor(shower, {}, host);
    EXPECT_EQ(shower, nullptr);
    EXPECT_EQ(host.Object().ChildCount(), 0);
}
} // namespace
} // namespace Pourwell::FreeCash

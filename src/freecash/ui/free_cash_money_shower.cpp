/*
 * Makes two money effects: a shower of notes that falls behind a popup, and a template for a
 * fountain of notes and coins. A popup holds the shower in a pointer that PlayFor fills on first
 * use. Play builds the emitters under the host once, fits them to its width and restarts them.
 * Stop keeps them for the next play, while Dispose destroys them.
 */
#include "freecash/ui/free_cash_money_shower.h"

#include "engine/render/sprite.h"

namespace Pourwell::FreeCash
{
namespace
{
constexpr Vec2 TopCentre{0.5f, 1.0f};
/// Just above the host's top edge, so that the notes fall in from outside it.
constexpr Vec2 ShowerOffset{0.0f, 60.0f};
constexpr float ShowerTimeScale = 1.3f;
constexpr RandomRange ShowerLifetime = 7.0f;
/// Down from the top edge.
constexpr RandomRange ShowerSpeed = -1.8f;
constexpr RandomRange ShowerSize{0.9f, 1.35f};
constexpr float StandardGravity = 9.81f;
// 0.08 of 9.81, about 0.78, so the notes gain speed slowly.
constexpr float ShowerGravity = 0.08f * StandardGravity;
// At 18 notes a second with a lifetime of 7, about 126 are in the air at once, below the cap of
// 200 in BillsTemplate. Raise the rate or the lifetime only with that cap in mind.
constexpr float ShowerRate = 18.0f;
/// The emitter is a line as wide as the host.
constexpr float ShowerLineThickness = 0.01f;

// The settings are captured by value, so the template can be instantiated long after this call.
Template EmitterTemplate(std::string name, ParticleSettings settings)
{
    return {std::move(name), [settings](SceneObject& root) { root.Add<ParticleEmitter>(settings); }};
}
} // namespace

Template FreeCashMoneyShower::BillsTemplate()
{
    // Gives the look alone; Create sets speed, size, lifetime, gravity and rate on the emitters. A
    // note fades in over the first 0.05 of its life.
    return EmitterTemplate("MoneyShowerBills", {.sprites = {Sprites::Find("freecash/bill")},
                                                .loop = true,
                                                .maxParticles = 200,
                                                .shape = EmitterShape::Box,
                                                .spread = 0.0f,
                                                .rotation = {-30.0f, 30.0f},
                                                .spin = {-60.0f, 60.0f},
                                                .flutter = {0.3f, 0.9f},
                                                .alphaOverLife = {{0.0f, 0.0f}, {0.05f, 1.0f}}});
}

void FreeCashMoneyShower::PlayFor(std::unique_ptr<FreeCashMoneyShower>& shower, const Template& effect, UiRect& host)
{
    if (!effect)
        return;
    // The template counts only here; later calls replay the effect made from the first one.
    if (!shower)
        shower = std::make_unique<FreeCashMoneyShower>(effect);
    shower->Play(host);
}

void FreeCashMoneyShower::StopFor(const std::unique_ptr<FreeCashMoneyShower>& shower)
{
    if (shower)
        shower->Stop();
}

FreeCashMoneyShower::FreeCashMoneyShower(Template effect) : _template(std::move(effect)) {}

FreeCashMoneyShower::~FreeCashMoneyShower()
{
    Dispose();
}

void FreeCashMoneyShower::Play(const Ref<UiRect>& host)
{
    if (!_template || !host)
        return;
    if (!_particle)
        Create(*host);
    // Measured on each play, so a host that has changed its width is still covered. A host 1080
    // wide gives a line of 10.8 at a scale of 100.
    const Vec2 lineSize{host->Width() / ParticleScale, ShowerLineThickness};
    for (const Ref<ParticleEmitter>& emitter : _particle->Emitters())
        emitter->Settings().shapeSize = lineSize;
    // Drops what is left of an earlier play before starting again.
    _particle->Clear();
    _particle->Play();
}

void FreeCashMoneyShower::Create(UiRect& host)
{
    UiRect& effect = UiRect::Create("MoneyShower", host.Object());
    // Siblings are drawn in order, so the first one lies behind the popup's content.
    effect.Object().SetAsFirstSibling();
    effect.SetPivot(TopCentre);
    effect.SetAnchor(TopCentre);
    effect.SetAnchoredPosition(ShowerOffset);
    _particle = effect.Object().Add<UiParticles>(ParticleScale);
    _template.Instantiate(effect.Object());
    // Has to come after Instantiate, which adds the emitters that are set here.
    for (const Ref<ParticleEmitter>& emitter : _particle->Emitters())
    {
        emitter->Object().SetLocalScale(1.0f);
        ParticleSettings& settings = emitter->Settings();
        // Play alone starts the emitters, once the line has its width. Unscaled time keeps the
        // notes falling while game time stands still.
        settings.playOnEnable = false;
        settings.unscaledTime = true;
        settings.timeScale = ShowerTimeScale;
        settings.lifetime = ShowerLifetime;
        settings.speed = ShowerSpeed;
        settings.size = ShowerSize;
        settings.gravity = ShowerGravity;
        settings.rate = ShowerRate;
    }
}

void FreeCashMoneyShower::Stop()
{
    if (!_particle)
        return;
    // Stopping ends the emission; clearing also takes away the notes still in the air.
    _particle->Stop();
    _particle->Clear();
}

void FreeCashMoneyShower::Dispose()
{
    if (_particle)
        _particle->Object().Destroy();
    // Emptied so that a second Dispose does nothing and a later Play builds the effect again.
    _particle = {};
}

Template MoneyFountainTemplate()
{
    // Opens with 12 notes at once, then adds 10 a second; each fades out over the last fifth of
    // its life.
    const ParticleSettings notes{.sprites = {Sprites::Find("freecash/bill")},
                                 .loop = true,
                                 .maxParticles = 120,
                                 .rate = 10.0f,
                                 .bursts = {{0.0f, 12}},
                                 .direction = -90.0f,
                                 .rotation = {0.0f, 360.0f},
                                 .spin = {-120.0f, 120.0f},
                                 .flutter = {0.5f, 1.5f},
                                 .drag = 0.6f,
                                 .alphaOverLife = {{0.8f, 1.0f}, {1.0f, 0.0f}}};
    // The coins ride along with the notes, smaller than the reward that they celebrate.
    ParticleSettings coins = notes;
    // What isn't set here stays as for the notes: the loop, the cap, the spin, the drag and the
    // fade. A change to those above therefore reaches the coins too.
    coins.sprites = {Sprites::Find("common/coin")};
    coins.lifetime = 2.2f;
    coins.speed = {7.0f, 9.0f};
    coins.spread = 90.0f;
    coins.size = {0.3f, 0.42f};
    coins.rate = 4.0f;
    coins.bursts = {{0.0f, 6}};
    coins.flutter = {};
    return {"MoneyFountain", [notes, coins](SceneObject& root) {
                root.Add<ParticleEmitter>(notes);
                SceneObject& coinEmitter = SceneObject::Create("Coins", root);
                coinEmitter.Add<ParticleEmitter>(coins);
            }};
}
} // namespace Pourwell::FreeCash

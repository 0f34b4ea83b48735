/*
 * Builds particle templates in code and plays them as short-lived objects on a canvas. UiBurst
 * turns its counts into star and confetti templates and hands them to UiParticlePoof::Play, which
 * creates the object, switches its emitters to unscaled time and restarts them. Each such object
 * is destroyed after Lifetime, or sooner through EndsWith when the object it is linked to is
 * hidden.
 */
#include "ui/effects/ui_bursts.h"

#include "engine/animation/ui_particles.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
namespace
{
/// Destroys its object as soon as another is no longer shown.
class EndsWith final : public Component
{
public:
    explicit EndsWith(Ref<SceneObject> link) : _link(std::move(link)) {}

protected:
    void OnLateUpdate() override
    {
        // A link that is null counts as hidden.
        if (!_link || !_link->IsActiveInHierarchy())
            Object().Destroy();
    }
    // A poof that is itself disabled is destroyed, so it does not come back half played when its
    // parent is shown again.
    void OnDisable() override { Object().Destroy(); }

private:
    Ref<SceneObject> _link;
};

Template EmitterTemplate(std::string name, ParticleSettings settings)
{
    // The settings are captured by value, because the template is instantiated after this function
    // has returned.
    return {std::move(name), [settings](SceneObject& root) { root.Add<ParticleEmitter>(settings); }};
}

// The particle limit equals the burst, so that all the stars can be alive at once. They keep full
// size for the first 0.6 of their life and then shrink to nothing. The longest life, 1 second, has
// to stay below UiParticlePoof::Lifetime, or the stars would be cut off.
Template Stars(Color tint, int count)
{
    return EmitterTemplate("ShopEntranceStars", {.sprites = {Sprites::Find("particles/star")},
                                                 .maxParticles = count,
                                                 .bursts = {{0.0f, count}},
                                                 .lifetime = {0.6f, 1.0f},
                                                 .speed = {6.0f, 14.0f},
                                                 .size = {0.4f, 0.8f},
                                                 .spin = {-240.0f, 240.0f},
                                                 .colors = {tint},
                                                 .gravity = 3.0f,
                                                 .drag = 3.0f,
                                                 .sizeOverLife = {{0.6f, 1.0f}, {1.0f, 0.0f}}});
}

// Unlike the stars, confetti ignores the caller's tint, and it fades out over the last 0.3 of its
// life instead of shrinking. Its longest life of 1.7 seconds is close to the 2 seconds after which
// the poof is destroyed, so there is little room to lengthen it.
Template Confetti(int count)
{
    return EmitterTemplate("ShopEntranceConfetti", {.sprites = {Sprites::Find("particles/confetti")},
                                                    .maxParticles = count,
                                                    .bursts = {{0.0f, count}},
                                                    .spread = 200.0f,
                                                    .lifetime = {1.1f, 1.7f},
                                                    .speed = {7.0f, 16.0f},
                                                    .size = {0.24f, 0.4f},
                                                    .rotation = {0.0f, 360.0f},
                                                    .spin = {-300.0f, 300.0f},
                                                    .flutter = {1.0f, 3.0f},
                                                    .gravity = 9.0f,
                                                    .drag = 2.5f,
                                                    .alphaOverLife = {{0.7f, 1.0f}, {1.0f, 0.0f}}});
}
} // namespace

void UiBurst::Play(const Ref<UiRect>& anchor, Color tint, int stars, int confetti, Vec2 offset)
{
    if (!anchor)
        return;
    // The offset is in the anchor's own space and counts from the centre of its rectangle,
    // wherever its pivot is.
    const Vec2 place = anchor->LocalRect().Center() + offset;
    const auto play = [&](const Template& effect) {
        // No link is given, so the burst ends early when the anchor is hidden, the anchor being
        // its parent. The two effects are separate poofs, and a count of 0 or less leaves its
        // effect out.
        UiParticlePoof::Play(effect, anchor->Object(), place, {}, {}, UiParticles::DefaultParticleScale);
    };
    if (stars > 0)
        play(Stars(tint, stars));
    if (confetti > 0)
        play(Confetti(confetti));
}

Template UiParticlePoof::Puff()
{
    return EmitterTemplate("Puff", {.sprites = {Sprites::Find("common/puff")},
                                    .bursts = {{0.0f, 10}},
                                    .lifetime = {0.4f, 0.6f},
                                    .speed = {3.5f, 6.0f},
                                    .size = {0.8f, 1.3f},
                                    .rotation = {0.0f, 360.0f},
                                    .drag = 4.0f,
                                    .sizeOverLife = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.0f}}});
}

Template UiParticlePoof::Sparkles()
{
    return EmitterTemplate("Sparkles", {.sprites = {Sprites::Find("particles/sparkle")},
                                        .bursts = {{0.0f, 12}},
                                        .lifetime = {0.45f, 0.8f},
                                        .speed = {3.0f, 7.0f},
                                        .size = {0.4f, 0.8f},
                                        .colors = {Color::White(), Color::Hex(0xffe066)},
                                        .drag = 3.5f,
                                        .sizeOverLife = {{0.0f, 0.3f}, {0.3f, 1.0f}, {1.0f, 0.0f}}});
}

void UiParticlePoof::Play(const Template& effect, const Ref<SceneObject>& parent, Vec2 localPosition,
                          const Ref<SceneObject>& behind, const Ref<SceneObject>& link, float scale)
{
    if (!effect || !parent)
        return;
    SceneObject& poof = UiRect::Create(effect.name + "_Poof", parent).Object();
    poof.SetLocalPosition(localPosition);
    // Taking the sibling index of `behind` moves that one up: if it was at 3, the poof is now at 3
    // and it is at 4, drawn later and so on top. An index under another parent would mean nothing
    // here, hence the check.
    if (behind && behind->Parent() == parent)
        poof.SetSiblingIndex(behind->SiblingIndex());

    auto& host = poof.Add<UiParticles>(scale);
    // The host comes first and the template fills the same object, so that Emitters below can find
    // what the template added.
    effect.Instantiate(poof);
    for (const Ref<ParticleEmitter>& emitter : host.Emitters())
        emitter->Settings().unscaledTime = true;
    // Restarted only after the switch to unscaled time, so the whole burst runs on that clock,
    // even while the game is paused.
    host.Restart();

    // The delay is unscaled like the particles. On scaled time a paused game would keep the
    // finished poof around.
    Tween::DelayedCall(poof, Lifetime, [&poof] { poof.Destroy(); }).Unscaled();
    // Without a link the parent stands in for it, so there is always something to watch.
    poof.Add<EndsWith>(link ? link : parent);
}
} // namespace Pourwell

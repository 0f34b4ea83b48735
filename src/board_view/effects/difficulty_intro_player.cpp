/*
 * Shows the intro for a hard stage and reports when it is over. Play makes an instance of the
 * template, keeps one variant and lays an input blocker over it. From then on OnUpdate watches the
 * variant's emitters, destroys the instance and calls back once. Cancel takes the same way out
 * without the callback.
 */
#include "board_view/effects/difficulty_intro_player.h"

#include "base/log.h"
#include "board_view/effects/difficulty_intro_layout.h"
#include "engine/animation/particle_emitter.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace Pourwell::View
{
using Core::StageDifficulty;

namespace
{
/// Switches off all other children.
Ref<SceneObject> KeepVariant(SceneObject& instance, std::string_view name)
{
    // Stays empty when no child has the name, and Play then gives up. Switching the match on is
    // also what starts its animation.
    Ref<SceneObject> variant;
    for (SceneObject* child : instance.Children())
    {
        child->SetActive(child->Name() == name);
        if (child->IsActiveSelf())
            variant = child;
    }
    return variant;
}
} // namespace

bool DifficultyIntroPlayer::HasIntro(StageDifficulty difficulty)
{
    return difficulty == StageDifficulty::Hard || difficulty == StageDifficulty::VeryHard;
}

std::string_view DifficultyIntroPlayer::VariantName(StageDifficulty difficulty)
{
    // Gives the hard variant for every other difficulty too, so Play asks HasIntro first.
    return difficulty == StageDifficulty::VeryHard ? VeryHardVariantName : HardVariantName;
}

Ref<DifficultyIntroPlayer> DifficultyIntroPlayer::Play(SceneObject& parent, StageDifficulty difficulty,
                                                       std::function<void()> onComplete)
{
    if (!HasIntro(difficulty))
        return {};
    if (!Templates::Exists(PrefabPath))
        Templates::Register(PrefabPath, DifficultyIntroLayout::Build);

    SceneObject& instance = *Templates::Instantiate(PrefabPath, parent);
    const Ref<SceneObject> variant = KeepVariant(instance, VariantName(difficulty));
    if (!variant)
    {
        Log::Error("[DifficultyIntroPlayer] 연출 자식을 찾지 못했다: {0}", VariantName(difficulty));
        instance.Destroy();
        return {};
    }
    if (const Ref<Canvas> canvas = instance.Get<Canvas>())
        canvas->SetSortingOrder(SortingOrder);
    // Comes after KeepVariant, which would switch the blocker off as a child with another name.
    CreateInputBlocker(UiRect::Of(instance));

    DifficultyIntroPlayer& player = instance.Add<DifficultyIntroPlayer>();
    player._particles = variant->GetAllInChildren<ParticleEmitter>(Search::IncludeInactive);
    player._onComplete = std::move(onComplete);
    return player;
}

Image& DifficultyIntroPlayer::CreateInputBlocker(UiRect& parent)
{
    // The image is clear but still a hit target, so it catches touches without hiding the intro.
    Image& blocker = parent.CreateChild(std::string(InputBlockerName)).Stretch().Add<Image>(Color::Clear());
    blocker.SetHitTarget(true);
    return blocker;
}

void DifficultyIntroPlayer::Cancel()
{
    _onComplete = {};
    Object().Destroy();
}

void DifficultyIntroPlayer::OnUpdate()
{
    _elapsed += Time::UnscaledDelta();
    // Before 0.25 s it stays even if no particle lives. After that it stays while one does, but at
    // 6 s it ends in any case.
    if (_elapsed < MinSeconds || (_elapsed < MaxSeconds && HasLiveParticles()))
        return;
    Object().Destroy();
    // Taking the callback out of the member first means that it cannot run a second time.
    if (const std::function<void()> onComplete = std::exchange(_onComplete, {}))
        onComplete();
}

bool DifficultyIntroPlayer::HasLiveParticles() const
{
    return std::ranges::any_of(_particles,
                               [](const Ref<ParticleEmitter>& emitter) { return emitter && emitter->IsPlaying(); });
}
} // namespace Pourwell::View

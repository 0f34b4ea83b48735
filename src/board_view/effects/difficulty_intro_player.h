#pragma once

#include "engine/canvas/image.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell
{
class ParticleEmitter;
}

namespace Pourwell::View
{
/// Announces a hard or very hard stage over the whole screen, and swallows all touches until its particles are gone.
class DifficultyIntroPlayer final : public Component
{
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Effects/Level_FX";
    static constexpr std::string_view HardVariantName = "Hard Level";
    static constexpr std::string_view VeryHardVariantName = "Super Hard Level";
    static constexpr std::string_view InputBlockerName = "InputBlocker";
    static constexpr int SortingOrder = 800;
    static constexpr float MinSeconds = 0.25f;
    static constexpr float MaxSeconds = 6.0f;

    static bool HasIntro(Core::StageDifficulty difficulty);
    static std::string_view VariantName(Core::StageDifficulty difficulty);
    /// Empty when there is no intro; onComplete is then never called. It goes under the parent, because the active
    /// scene may be one that is about to leave.
    static Ref<DifficultyIntroPlayer> Play(SceneObject& parent, Core::StageDifficulty difficulty,
                                           std::function<void()> onComplete);
    static Image& CreateInputBlocker(UiRect& parent);

    /// Ends it without calling back.
    void Cancel();

protected:
    void OnUpdate() override;

private:
    bool HasLiveParticles() const;

    std::vector<Ref<ParticleEmitter>> _particles;
    std::function<void()> _onComplete;
    float _elapsed = 0.0f;
};
} // namespace Pourwell::View

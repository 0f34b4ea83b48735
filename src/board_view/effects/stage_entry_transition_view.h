#pragma once

#include "engine/scene/component.h"

namespace Pourwell::View
{
class DiruGridView;

/// The entry of a stage's first board: its pictures rain in and its pieces pop up. It runs on unscaled time, and
/// removes itself.
class StageEntryTransitionView final : public Component
{
public:
    /// The entry waits while holds answers true. Settled is called once: at the end, or when the view is destroyed.
    static StageEntryTransitionView& Begin(SceneObject& host, const Rect& boardCells,
                                           const std::vector<Ref<SceneObject>>& actors,
                                           const std::vector<Ref<DiruGridView>>& dirus, int seed,
                                           std::function<bool()> holds, std::function<void()> settled);

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Settle(); }

private:
    /// A container inside an actor, which would otherwise put itself back on its cells.
    struct Member
    {
        Ref<SceneObject> target;
        Vec2 position;
    };

    struct Piece
    {
        Ref<SceneObject> target;
        Vec2 scale;
        Vec2 position;
        /// A share of the wave.
        float delay = 0.0f;
        std::vector<Member> members;

        void Place(float scaleFactor, float height) const;
    };

    void AddActors(const Rect& boardCells, const std::vector<Ref<SceneObject>>& actors);
    void Advance();
    void ApplyActors();
    void SettleActors();
    void Settle();

    std::vector<Piece> _actors;
    std::vector<Ref<DiruGridView>> _dirus;
    std::function<bool()> _holds;
    std::function<void()> _settled;
    /// Negative during the opening wait.
    float _elapsed = 0.0f;
    int _frames = 0;
};
} // namespace Pourwell::View

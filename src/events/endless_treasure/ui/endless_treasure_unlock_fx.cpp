/*
 * Puts all key flights of one run into a single overlapping sequence on unscaled time. Play builds
 * it, reports each cell through onUnlocked as its lock opens, and calls onDone after everything
 * has been tidied up. The keys created and the locks touched are recorded in _keys and _locks, so
 * Cleanup can undo a run at any moment, whether it finished, was cancelled or was replaced by
 * another Play.
 */
#include "events/endless_treasure/ui/endless_treasure_unlock_fx.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_tween.h"
#include "events/endless_treasure/ui/endless_treasure_cell_view.h"
#include "ui/effects/reward_sounds.h"

namespace Pourwell::EndlessTreasure
{
// With the default timings the first key pops until 0.18, holds until 0.33 and arrives at 0.88;
// its lock swells from 0.98 and the cell is reported at 1.18. Each later cell follows 0.15 behind.
void EndlessTreasureUnlockFx::Play(const Cells& cells, std::function<void(EndlessTreasureCellView&)> onUnlocked,
                                   std::function<void()> onDone)
{
    Cancel();
    if (cells.empty())
    {
        // Called before Play returns, so the caller must be ready for it by then.
        if (onDone)
            onDone();
        return;
    }
    _onDone = std::move(onDone);
    // Positions are the keys' anchored ones: from the layer's centre.
    const Vec2 centre{};
    const float count = static_cast<float>(cells.size());
    Sequence sequence(*this);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const Ref<EndlessTreasureCellView> cell = cells[i];
        const Ref<UiRect> lock = cell ? cell->LockBadge() : nullptr;
        if (lock)
            _locks.push_back(lock);
        const float index = static_cast<float>(i);
        // Centres the row whatever the count: three keys stand at -60, 0 and 60, a single one at
        // 0.
        const Vec2 from{centre.x + (index - (count - 1.0f) / 2.0f) * KeySpacing, centre.y};
        UiRect& key = CreateKey(from);
        const float t = KeyStagger * index;
        sequence.InsertCallback(t, [] { CenterFlySfx::PlayAppear(); });
        sequence.Insert(t, Tween::Scale(key.Object(), 1.0f, PopDuration).Ease(Ease::OutBack));
        const float flight = t + PopDuration + HoldDuration;
        const Ref<UiRect> keyRef = key;
        sequence.Insert(flight, Tween::Progress(key, FlyDuration, [this, keyRef, cell, lock, from](float p) {
                                    if (!keyRef || !cell)
                                        return;
                                    // Worked out again at every step, so the key still lands on
                                    // the lock if the cell moves during the flight. A cell without
                                    // a lock is met at its own centre.
                                    const Vec2 target = Target(lock ? *lock : cell->Rect());
                                    const Vec2 arc{0.0f, 4.0f * ArcHeight * p * (1.0f - p)};
                                    keyRef->SetAnchoredPosition(from + (target - from) * p + arc);
                                }).Ease(Ease::InOutCubic));
        sequence.Insert(flight, Tween::Scale(key.Object(), 0.6f, FlyDuration).Ease(Ease::InQuad));
        const float arrival = flight + FlyDuration;
        sequence.InsertCallback(arrival, [keyRef] {
            if (keyRef)
                keyRef->SetActive(false);
            CenterFlySfx::PlayArrive();
        });
        if (lock)
        {
            sequence.Insert(arrival, Tween::PunchRotation(lock->Object(), 25.0f, 0.2f, 8, 0.6f));
            sequence.Insert(arrival + 0.1f, Tween::Scale(lock->Object(), 1.5f, OpenDuration).Ease(Ease::OutQuad));
            if (const Ref<Image> picture = lock->Object().Get<Image>())
                sequence.Insert(arrival + 0.1f, UiTween::Fade(*picture, 0.0f, 0.2f));
        }
        sequence.InsertCallback(arrival + 0.3f, [lock, cell, onUnlocked] {
            // Restored before the callback, so that whatever the handler does to the lock is not
            // overwritten. The wait of 0.3 is the 0.1 delay plus OpenDuration.
            Restore(lock);
            if (cell && onUnlocked)
                onUnlocked(*cell);
        });
    }
    _sequence = sequence
                    .OnComplete([this] {
                        _sequence = {};
                        Cleanup();
                        // Moved out of the member before the call, so that onDone may start
                        // another Play, which resets _onDone, without destroying the function that
                        // is running.
                        if (auto done = std::exchange(_onDone, nullptr))
                            done();
                    })
                    .Unscaled();
}

void EndlessTreasureUnlockFx::Cancel()
{
    _onDone = nullptr;
    // The sequence has to die before Cleanup destroys the keys, since its tweens work on them.
    _sequence.Kill();
    _sequence = {};
    Cleanup();
}

UiRect& EndlessTreasureUnlockFx::CreateKey(Vec2 localPosition)
{
    UiRect& key = GetRect().CreateChild("EndlessKeyFly");
    key.Place(Anchor::Center, localPosition, KeySize);
    Image& image = key.Add<Image>("endless_treasure/key");
    image.SetHitTarget(false);
    image.SetPreserveAspect();
    // Unseen until its turn in the stagger, as all keys are created at once.
    key.Object().SetLocalScale(0.0f);
    _keys.emplace_back(key.Object());
    return key;
}

Vec2 EndlessTreasureUnlockFx::Target(const UiRect& target) const
{
    // In the layer's frame, from its centre as the keys are placed.
    const Vec2 world = target.WorldRect().Center();
    const Vec2 local = GetRect().Object().WorldMatrix().Inverse().MapPoint(world);
    // Anchored positions count from the rect's centre, while the mapped point counts from its
    // origin.
    return local - GetRect().LocalRect().Center();
}

void EndlessTreasureUnlockFx::Restore(const Ref<UiRect>& lock)
{
    if (!lock)
        return;
    // Running tweens go first, or they would overwrite the values set here. The fade runs on the
    // image and not on the object, so it is killed separately.
    Tween::KillAll(lock->Object());
    lock->Object().SetLocalScale(1.0f);
    lock->Object().SetLocalRotation(0.0f);
    if (const Ref<Image> picture = lock->Object().Get<Image>())
    {
        Tween::KillAll(*picture);
        picture->SetAlpha(1.0f);
    }
}

void EndlessTreasureUnlockFx::Cleanup()
{
    // Taking the lists out leaves the members empty, so a second Cleanup finds nothing to do.
    // Locks already restored by their own callback are simply set to the same values again.
    for (const Ref<UiRect>& lock : std::exchange(_locks, {}))
        Restore(lock);
    for (const Ref<SceneObject>& key : std::exchange(_keys, {}))
    {
        if (key)
            key->Destroy();
    }
}
} // namespace Pourwell::EndlessTreasure

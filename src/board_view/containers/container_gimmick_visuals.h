#pragma once

#include "board_view/containers/container_fill_display.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
class ContainerPayloadVisuals;

/// What holds a container back: ice, the hidden cover, a lock and a move axis, with their counts. It also decides what
/// else of the container these cover.
class ContainerGimmickVisuals : public Tracked
{
public:
    ContainerGimmickVisuals(ContainerParts& parts, WorldSprite& body, ContainerFillDisplay& fill,
                            ContainerPayloadVisuals& payloads);

    Vec2 LockWorldPosition() const { return (_lock ? _lock->Object() : _parts.Root()).Position(); }
    /// What the fill label must leave in sight, in the view's space: the arrow, the lock and its count.
    void AppendMarks(std::vector<Rect>& marks) const;
    void RefreshGimmickVisibility();

private:
    const Core::ContainerGimmicks& Gimmicks() const { return _parts.Model().Gimmicks(); }
    void BuildCovers();
    void BuildArrow(Core::ContainerMoveAxis axis);
    Rect LockCountBounds() const;
    void RefreshCount(bool showsLock);

    void OnIceChanged(int left);
    void OnHiddenChanged(int left);
    void OnLockChanged(int left);
    void OnAxisCountdownChanged(int left);
    void PlayLockBlocked();
    void PlayLockOpen();

    ContainerParts& _parts;
    WorldSprite& _body;
    ContainerFillDisplay& _fill;
    ContainerPayloadVisuals& _payloads;
    Ref<WorldSprite> _ice;
    Ref<WorldSprite> _hidden;
    Ref<WorldSprite> _lock;
    Ref<WorldSprite> _arrow;
    /// Shared by ice, lock and hidden cover.
    Ref<WorldText> _count;
    Ref<WorldText> _axisCountdown;
    Tween _lockFeedbackTween;
    Tween _hiddenRevealTween;
};
} // namespace Pourwell::View

#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

#include <map>
#include <vector>

namespace Pourwell
{
class GroupAlpha;

/// One part of a panel that assembles itself as it opens: it slides back to its rest from an offset, or grows to its
/// rest scale from a smaller or larger one, starting at a time of the opening.
struct PanelRigStep
{
    Ref<UiRect> target;
    float at = 0.0f;
    float duration = 0.0f;
    Vec2 offset{};
    Vec2 fromScale{1.0f, 1.0f};
    Ease slideEase = Ease::OutCubic;
    /// Without one, out-back when it grows and out-cubic when it shrinks.
    std::optional<Ease> scaleEase;

    bool Slides() const;
    bool Scales() const;
    float End() const { return at + duration; }
};

/// How a panel's parts fade and drift when it opens and closes.
struct PanelRigTiming
{
    float openFade = 0.22f;
    float closeFade = 0.16f;
    float closeMove = 0.2f;
    /// The share of its offset that a sliding part drifts back while the panel closes.
    float closeDrift = 0.5f;
    /// Plays the opening this many times faster.
    float speed = 1.0f;
};

/// Plays a panel's opening and closing from its parts. The rests of the parts are taken the first time, so that an
/// opening cut short never shifts where the next one ends.
class PanelOpenRig
{
public:
    static float TotalDuration(const std::vector<PanelRigStep>& steps);

    void CaptureRests(const std::vector<PanelRigStep>& steps);
    /// Puts every part back at its rest.
    void SnapRests(const std::vector<PanelRigStep>& steps);
    bool HasRests() const { return !_rests.empty() || !_restScales.empty(); }

    /// The group's alpha rises from 0 as the parts come in. onComplete runs only when the opening ends by itself.
    Tween PlayOpen(const Tracked& owner, GroupAlpha& group, const std::vector<PanelRigStep>& steps,
                   const PanelRigTiming& timing, std::function<void()> onComplete);
    Tween PlayClose(const Tracked& owner, GroupAlpha& group, const std::vector<PanelRigStep>& steps,
                    const PanelRigTiming& timing, std::function<void()> onComplete);
    /// Stops the running opening or closing without its completion.
    void Kill();
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    Vec2 RestOf(const UiRect& rect) const;
    Vec2 RestScaleOf(const UiRect& rect) const;

    std::map<const UiRect*, Vec2> _rests;
    std::map<const UiRect*, Vec2> _restScales;
    Tween _sequence;
};
} // namespace Pourwell

/*
 * Shows a barricade as a base with a row of segments, and keeps a box collider over the cells
 * still covered. Bind builds it from the model; after that each change of the remaining count
 * arrives through OnRemainingChanged. The collider changes at once, while the segments slide after
 * it. When nothing remains, the base fades and the object is destroyed.
 */
#include "board_view/gimmicks/barricade_view.h"

#include "app/settings/audio_library.h"
#include "base/format.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
namespace
{
// Below the base, so that a segment sliding in disappears behind it.
constexpr int BodySortingOrder = 12;
constexpr int BaseSortingOrder = 13;
constexpr const char* BaseRed = "Barricade_R";
constexpr const char* BaseGreen = "Barricade_G";
} // namespace

void BarricadeView::Bind(std::shared_ptr<Core::BarricadeModel> model)
{
    _model = std::move(model);
    Object().SetPosition(_model->Origin().ToVec2());
    _base = GimmickParts::Add(Object(), "Base", BaseRed, BaseSortingOrder);
    BuildSegments();
    ApplyCollider();
    _model->RemainingChanged.Add(this, &BarricadeView::OnRemainingChanged);
    SetActive(!_model->IsGone());
}

void BarricadeView::BuildSegments()
{
    const Core::CellPos step = _model->Step();
    // Index 0 would be the base's own cell, so segments start one step away and the last one is
    // the tip.
    for (int index = 1; index <= _model->Remaining(); ++index)
    {
        const bool isTip = index == _model->Remaining();
        // A horizontal arm uses "Barricade_Width01" for its tip and "Barricade_Width02" for the
        // rest.
        const std::string drawing = Format("Barricade_{0}0{1}", IsHorizontal() ? "Width" : "Height", isTip ? 1 : 2);
        WorldSprite& segment = GimmickParts::Add(Object(), isTip ? "Tip" : Format("Body_{0}", index), drawing,
                                                 BodySortingOrder, (step * index).ToVec2());
        segment.SetFlip(step.x < 0, step.y < 0);
        _segments.emplace_back(segment.Object());
    }
}

void BarricadeView::ApplyCollider()
{
    if (_blocker)
    {
        // Disabled first, so that the old box does not block alongside the new one.
        _blocker->SetEnabled(false);
        _blocker->DestroyComponent();
    }
    if (_model->IsGone())
        return;
    const Vec2 reach = (_model->Step() * _model->Remaining()).ToVec2();
    // The extra 1 is the base's cell. Three cells left in direction (0, -1) give a box of 1 by 4
    // centred at (0, -1.5).
    _blocker = Object().Add<BoxCollider>(Vec2{std::abs(reach.x) + 1.0f, std::abs(reach.y) + 1.0f}, reach * 0.5f);
}

void BarricadeView::OnRemainingChanged(int remaining)
{
    ApplyCollider();
    GimmickParts::PlayOncePerFrame(AudioLibrarySounds::Barricade);
    SlideIntoBase();
    // The last segment gets its full slide before the base starts to fade.
    if (remaining > 0)
        FlashBase();
    else
        Tween::DelayedCall(*this, ShrinkSeconds, [this] { Vanish(); });
}

void BarricadeView::SlideIntoBase()
{
    // Ends a slide still under way, so that the next relative move starts from whole cells.
    _shrink.Complete();
    if (_segments.empty())
        return;
    const Sequence slide(*this);
    for (const Ref<SceneObject>& segment : _segments)
        slide.Insert(0.0f, Tween::LocalMoveBy(*segment, -_model->Step().ToVec2(), ShrinkSeconds).Ease(Ease::InOutSine));
    // The segment nearest the base ends up on it and is destroyed. It is captured by value, since
    // it leaves the list right away.
    _shrink = slide.OnComplete([entering = _segments.front()] { entering->Destroy(); });
    _segments.erase(_segments.begin());
}

void BarricadeView::FlashBase()
{
    // An older timer would turn the base red too early in the new flash.
    _flash.Kill();
    _base->SetSprite(GimmickParts::Find(BaseGreen));
    _flash = Tween::DelayedCall(*this, FlashSeconds, [this] {
                 // Once the arm is gone the base stays green while it fades.
                 if (!_model->IsGone())
                     _base->SetSprite(GimmickParts::Find(BaseRed));
             }).Unscaled();
}

void BarricadeView::Vanish()
{
    _base->SetSprite(GimmickParts::Find(BaseGreen));
    WorldTween::Fade(*_base, 0.0f, VanishSeconds).OnComplete([this] { Object().Destroy(); });
}
} // namespace Pourwell::View

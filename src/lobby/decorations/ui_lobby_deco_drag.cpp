/*
 * Lets the player drag lobby decorations, plant them on the diru and wiggle them by a press.
 * Picking one up moves all decorations under a shared depth root, when that is active, and puts
 * the held one in front; dropping it clamps the position, piles up its mound and sorts it in by
 * its foot. Leaving the home tab sends the decorations back to their first parents. OnCreate must
 * record the rest state before a drag, because later steps restore parents, scales and colours
 * from it.
 */
#include "lobby/decorations/ui_lobby_deco_drag.h"

#include "app/root/game_services.h"
#include "engine/canvas/ui_tween.h"
#include "lobby/decorations/lobby_deco_rules.h"
#include "lobby/tabs/ui_lobby_tabs.h"

namespace Pourwell::Lobby
{
namespace
{
// As a share of PlantDuration this is 0.132 s, so the mound is opaque before it has finished
// growing.
constexpr float MoundFadeShare = 0.6f;

void PlayDig()
{
    GameServices::Sound().PlaySFX(AudioLibrarySounds::Dig);
    Setting::HapticSoft();
}
} // namespace

void UI_LobbyDecoDrag::ReturnToRest()
{
    // Does nothing before OnCreate has recorded a parent, or when the decoration is already home.
    if (!_restRoot || Parent() == _restRoot.Get())
        return;
    MoveUnder(*_restRoot);
    // The saved indices count among the first parent's children, so they apply only after the
    // move.
    Object().SetSiblingIndex(_restIndex);
    if (_diruMound)
        _diruMound->Object().SetSiblingIndex(_moundRestIndex);
}

void UI_LobbyDecoDrag::OnDragBegin(const PointerEvent& event)
{
    if (!Parent())
        return;
    _tween.Kill();
    // An inactive depth root is skipped, since moving the decorations there would hide them.
    if (_depthRoot && _depthRoot->Object().IsActiveInHierarchy())
    {
        for (const Ref<UI_LobbyDecoDrag>& deco : Siblings())
            deco->MoveUnder(*_depthRoot);
    }
    // Minus infinity sorts the held decoration last, and so in front, wherever it is on the
    // screen.
    OrderDepth(-std::numeric_limits<float>::infinity());

    // Must follow the reparenting: both terms are in the current parent's coordinates. The offset
    // keeps the grabbed point under the finger.
    _grabOffset = GetRect().AnchoredPosition() - Parent()->ScreenToLocal(event.position);
    // Scales from the rest scale, not the current one, so quick repeated grabs do not add up.
    _tween = Sequence(*this)
                 .Append(Tween::Scale(Object(), _restScale * PickScale, PickDuration))
                 .Join(Tween::Rotate(Object(), TiltDegrees, PickDuration));
    _moundTween.Kill();
    if (_diruMound)
        _diruMound->SetColor(_moundRestColor.WithAlpha(0.0f));
}

void UI_LobbyDecoDrag::OnDrag(const PointerEvent& event)
{
    if (Parent())
        GetRect().SetAnchoredPosition(Parent()->ScreenToLocal(event.position) + _grabOffset);
}

void UI_LobbyDecoDrag::OnDragEnd(const PointerEvent&)
{
    if (!Parent())
        return;
    _tween.Kill();
    // The area is converted to the parent's coordinates, as the anchored position is. Without an
    // area the whole parent counts.
    const Rect diru = _diruArea ? _diruArea->RectIn(Parent()->Object()) : Parent()->LocalRect();
    const Vec2 target = LobbyDecoPlacement::Clamp(GetRect().AnchoredPosition(), diru, GetRect().Size());
    _tween = Sequence(*this)
                 .Append(UiTween::Move(GetRect(), target, PlantDuration).Ease(Ease::OutBack))
                 .Join(Tween::Scale(Object(), _restScale, PlantDuration).Ease(Ease::OutBack))
                 .Join(Tween::Rotate(Object(), 0.0f, PlantDuration).Ease(Ease::OutBack));
    PileMound(target);
    // The move to the target has only begun, so the foot is worked out from the target; Bottom()
    // would still give the drop point.
    OrderDepth(target.y - GetRect().Height() / 2.0f);
    PlayDig();
}

void UI_LobbyDecoDrag::OnCreate()
{
    _restRoot = Parent();
    _restIndex = Object().SiblingIndex();
    _restScale = Object().LocalScale();
    if (!_diruMound)
        return;
    _moundRestIndex = _diruMound->Object().SiblingIndex();
    // Measured while both pieces still have their original layout; PileMound adds it to each new
    // target.
    _moundOffset = _diruMound->GetRect().AnchoredPosition() - GetRect().AnchoredPosition();
    _moundRestScale = _diruMound->Object().LocalScale();
    _moundRestColor = _diruMound->GetColor();
}

void UI_LobbyDecoDrag::OnDisable()
{
    // A killed tween stops midway, so scale and tilt are written back by hand. The mound's colour
    // is too, since a drag leaves it transparent.
    _tween.Kill();
    Object().SetLocalScale(_restScale);
    Object().SetLocalRotation(0.0f);
    if (!_diruMound)
        return;
    _moundTween.Kill();
    _diruMound->Object().SetLocalScale(_moundRestScale);
    _diruMound->SetColor(_moundRestColor);
}

std::vector<Ref<UI_LobbyDecoDrag>> UI_LobbyDecoDrag::Siblings() const
{
    std::vector<Ref<UI_LobbyDecoDrag>> siblings;
    // Decorations may be under either root, depending on whether a drag has moved them. One found
    // twice does no harm, as MoveUnder ignores the second call.
    for (const UiRect* root : {_diruArea ? _diruArea->Parent() : nullptr, _depthRoot.Get()})
    {
        if (root)
            std::ranges::copy(root->Object().GetAllInChildren<UI_LobbyDecoDrag>(Search::IncludeInactive),
                              std::back_inserter(siblings));
    }
    return siblings;
}

std::vector<SceneObject*> UI_LobbyDecoDrag::Pieces() const
{
    std::vector<SceneObject*> pieces{&Object()};
    if (_diruMound)
        pieces.push_back(&_diruMound->Object());
    return pieces;
}

void UI_LobbyDecoDrag::MoveUnder(UiRect& parent)
{
    if (Parent() == &parent)
        return;
    // The mound goes along, because its offset and its slot in the order count only under the same
    // parent.
    for (SceneObject* piece : Pieces())
        piece->SetParent(parent.Object(), Keep::World);
}

void UI_LobbyDecoDrag::OrderDepth(float ownBottom)
{
    // Callers make sure that there is a parent. Example: children A, A's mound, a label, B, B's
    // mound give slots 0, 1, 3, 4. If B's foot is higher, B and its mound take 0 and 1, A and its
    // mound take 3 and 4, and the label stays at 2.
    std::vector<SceneObject*> children = Parent()->Object().Children();
    std::vector<Ref<UI_LobbyDecoDrag>> decos;
    std::vector<float> bottoms;
    std::vector<int> slots;
    for (const SceneObject* child : children)
    {
        const Ref<UI_LobbyDecoDrag> deco = child->Get<UI_LobbyDecoDrag>();
        if (!deco)
            continue;
        decos.push_back(deco);
        bottoms.push_back(deco.Get() == this ? ownBottom : deco->Bottom());
        for (const SceneObject* piece : deco->Pieces())
            slots.push_back(piece->SiblingIndex());
    }
    if (decos.size() < 2)
        return;

    // The whole order is worked out first: moving one child at a time would shift those that are no decorations.
    std::ranges::sort(slots);
    auto slot = slots.begin();
    for (const int index : LobbyDecoDepth::FarToNear(bottoms))
    {
        for (SceneObject* piece : decos[index]->Pieces())
            children[*slot++] = piece;
    }
    // Sending each child to the end in turn leaves them in exactly the order of the list.
    for (SceneObject* child : children)
        child->SetAsLastSibling();
}

void UI_LobbyDecoDrag::PileMound(Vec2 target)
{
    if (!_diruMound)
        return;
    _moundTween.Kill();
    // The mound jumps to the target at once, but OnDragBegin made it transparent, so it shows only
    // when the fade starts after about 0.1 s.
    _diruMound->GetRect().SetAnchoredPosition(target + _moundOffset);
    _diruMound->Object().SetLocalScale(_moundRestScale * MoundGrowFrom);
    _moundTween = Sequence(*this)
                      .AppendInterval(PlantDuration * MoundDelayRatio)
                      .Append(Tween::Scale(_diruMound->Object(), _moundRestScale, PlantDuration).Ease(Ease::OutBack))
                      .Join(UiTween::Fade(*_diruMound, _moundRestColor.a, MoundFadeShare * PlantDuration));
}

UI_LobbyDecoDepthHost::UI_LobbyDecoDepthHost(UI_LobbyTabs& tabs) : _tabs(tabs) {}

void UI_LobbyDecoDepthHost::OnCreate()
{
    // Collected once, so decorations that later move out from under this object can still be sent
    // back.
    _decos = Object().GetAllInChildren<UI_LobbyDecoDrag>(Search::IncludeInactive);
}

void UI_LobbyDecoDepthHost::OnEnable()
{
    _tabs->Selected.Add(this, &UI_LobbyDecoDepthHost::OnTabSelected);
}

void UI_LobbyDecoDepthHost::OnDisable()
{
    // The tabs may be destroyed before this component is disabled.
    if (_tabs)
        _tabs->Selected.Remove(this);
}

void UI_LobbyDecoDepthHost::OnTabSelected(int index)
{
    if (index == UI_LobbyTabs::HomeTabIndex)
        return;
    for (const Ref<UI_LobbyDecoDrag>& deco : _decos)
    {
        if (deco)
            deco->ReturnToRest();
    }
}

void UI_LobbyDecoWiggle::OnPointerDown(const PointerEvent&)
{
    // A press during a wiggle is ignored, so that a new punch does not start from a tilted pose.
    if (_tween.IsPlaying())
        return;
    _tween = Tween::PunchRotation(Object(), Angle, Duration, Vibrato, Elasticity);
    PlayDig();
}

void UI_LobbyDecoWiggle::OnCreate()
{
    UiRect& rect = GetRect();
    const Vec2 foot{rect.Pivot().x, PivotY};
    // Worked out before SetPivot, while the old pivot can still be read. Moving from 0.5 to 0.12
    // at height 100 and scale 1 shifts the position by -38.
    const Vec2 shift = LobbyDecoPivot::Compensate(rect.Pivot(), foot, rect.Size(), Object().LocalScale());
    rect.SetPivot(foot).SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

void UI_LobbyDecoWiggle::OnDisable()
{
    // Stopping a punch midway would otherwise leave the decoration tilted when it is shown again.
    _tween.Kill();
    Object().SetLocalRotation(0.0f);
}
} // namespace Pourwell::Lobby

#include "events/otter_race/ui/otter_race_racer_view.h"

#include "account/profile/profile_runtime.h"
#include "account/profile/profile_service.h"
#include "base/format.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/common/ui/otter_race_looks.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::OtterRace
{
namespace
{
constexpr float StartInset = 230.0f;
constexpr float NameInset = 130.0f;
constexpr float FinishInset = 110.0f;
constexpr Vec2 OtterSize{120.0f, 150.0f};
constexpr Vec2 RigSize{380.0f, 560.0f};

std::string PlaceSprite(int rank)
{
    return rank == 1 ? "otter_race/place_gold" : (rank == 2 ? "otter_race/place_blue" : "otter_race/place_grey");
}
} // namespace

OtterRaceRacerView& OtterRaceRacerView::Build(UiRect& track, int lane, float width)
{
    UiRect& root = Kit::Node(track, Format("Lane_{0}", lane), {{}, {width, LaneHeight}});
    auto& view = root.Add<OtterRaceRacerView>();
    view._lane = lane;
    view._width = width;
    Kit::Capsule(root, "Water", Sprites::Find("otter_race/lane"), {{0, -30}, {width, 96}});
    Kit::Picture(root, "Finish", "otter_race/finish", {{-FinishInset + 30, -30}, {24, 96}, Anchor::Right});
    UiRect& place = Kit::Node(root, "Place", {{56, -10}, {96, 96}, Anchor::Left});
    view._place = Kit::Picture(place, "Rosette", "otter_race/place_grey", {{}, {96, 96}});
    view._rank = Kit::Text(place, "Rank", "5", {{0, 8}, {70, 60}}, 46);
    UiRect& otter = Kit::Node(root, "Otter", {{0, -6}, OtterSize, Anchor::Bottom});
    view._otter = otter;
    // The rig is drawn at its own size, which the lobby's otter has; the lanes show it smaller.
    UiRect& rigRoot = Kit::Node(otter, "Rig", {{0, 0}, RigSize, Anchor::Bottom});
    rigRoot.Object().SetLocalScale(OtterSize.y / RigSize.y);
    UiRig& rig = rigRoot.Add<UiRig>("otter");
    view._rig = rig;
    view._avatar = Kit::Picture(root, "Avatar", {}, {{NameInset, 58}, {64, 64}, Anchor::Left});
    view._name = Kit::Text(root, "Name", "", {{NameInset + 50, 58}, {330, 54}, Anchor::Left}, 40);
    view._name->GetRect().SetPivot({0.0f, 0.5f});
    view._wins = Kit::Text(root, "Wins", "", {{-20, 58}, {160, 54}, Anchor::Right}, 44, Tone::Gold);
    return view;
}

void OtterRaceRacerView::Bind(const OtterRaceRacerSnapshot& racer, int targetWins, int shownWins, int rank,
                              const std::string& playerName)
{
    _target = std::max(1, targetWins);
    _rig->SetSkin(OtterRaceRacerSkins::ForLane(_lane));
    _rig->Play(OtterRaceRacerSkins::IdleAnimationForLane(_lane), true);
    if (racer.IsPlayer)
    {
        _name->SetText(playerName.empty() ? Loc::Get(LocKey::Common_You) : playerName);
        const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
        _avatar->SetSpriteKey(profile.SelectedAvatar().Icon);
    }
    else
    {
        _name->SetText(racer.Nickname);
        _avatar->SetSprite(OtterRaceProfileIcons::Find(Profile::ProfileItemKind::Avatar, racer.AvatarId));
    }
    Tween::KillAll(_otter->Object());
    _otter->SetAnchoredX(XFor(shownWins));
    ShowWins(shownWins);
    SetRank(rank);
}

Tween OtterRaceRacerView::SwimTo(int wins, int rank)
{
    Tween::KillAll(_otter->Object());
    ShowWins(wins);
    return UiTween::MoveX(*_otter, XFor(wins), SwimSeconds).Ease(Ease::InOutCubic).Unscaled().OnComplete([this, rank] {
        SetRank(rank);
    });
}

void OtterRaceRacerView::SetRank(int rank)
{
    _rank->SetText(std::to_string(rank));
    _place->SetSpriteKey(PlaceSprite(rank));
}

float OtterRaceRacerView::XFor(int wins) const
{
    const float share = Clamp01(static_cast<float>(wins) / static_cast<float>(_target));
    const float start = -_width / 2 + StartInset;
    const float finish = _width / 2 - FinishInset;
    return start + (finish - start) * share;
}

void OtterRaceRacerView::ShowWins(int wins)
{
    _wins->SetText(Format("{0}/{1}", std::max(0, wins), _target));
}
} // namespace Pourwell::OtterRace

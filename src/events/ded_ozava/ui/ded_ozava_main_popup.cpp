/*
 * Runs the race's main popup and the matching popup that leads into it. The main popup applies a
 * snapshot when it is set and again on its ticks, and compares the fish with the counts last
 * presented in this process to animate new catches. A pending result waits for the catch
 * animation, then covers the popup until a tap acknowledges it and opens what comes next. The
 * matching popup spins through avatars, reveals the rival and opens the main popup. Release undoes
 * what may still be under way, since Set can prepare the same popup again.
 */
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"

#include "account/profile/profile_runtime.h"
#include "base/log.h"
#include "base/seeded_random.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "engine/system/engine_state.h"
#include "events/common/ui/language_bound_text.h"
#include "events/common/ui/otter_race_looks.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_fishing_line.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/ded_ozava/ui/ded_ozava_reward_slots.h"
#include "lobby/ui/ui_lobby_character_idle.h"
#include "localization/loc.h"
#include "localization/loc_key.h"
#include "localization/localize_provider.h"
#include "store/ui/common/offer_kit.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::DedOzava
{
namespace
{
// How far above the surface, or above its rest if that is higher, the caught fish ends up hanging.
constexpr float LeapHang = 110.0f;
constexpr float LeapOvershoot = 45.0f;
constexpr float LeapWindup = 25.0f;
// The leap's four times add up to 1.5 seconds: 0.17 down, 0.38 up, 0.35 to settle and 0.6 to
// dangle.
constexpr float LeapWindupTime = 0.17f;
constexpr float LeapRiseTime = 0.38f;
constexpr float LeapSettleTime = 0.35f;
constexpr float LeapDangleTime = 0.6f;
constexpr float SurfaceColorTime = 0.08f;
constexpr float ResultFadeTime = 0.25f;
// Its alpha is also the end value of the dim's fade in ShowResult.
constexpr Color ResultDimColor = Color::Hex(0x0b1030, 0.72f);
/// The end of the rod, on the otter's rod bone.
constexpr Vec2 RodTipOnBone{594.0f, 0.0f};
constexpr Color LineColor = Color::Hex(0x27305e);
/// The hooked fish under water, before it leaps out.
constexpr Color UnderwaterTint{0.62f, 0.82f, 0.95f, 0.9f};
// The lanes are placed 420 apart and each well is 20 lower than that, which leaves a gap of 20.
constexpr float LaneHeight = 420.0f;
// Endings of sprite keys; PickFish puts them after "ded_ozava/fish_".
constexpr std::array FishColours{"gold", "red", "blue", "green", "violet"};

/// What a popup of the race last showed in this process, so that a reopened one animates only the new catches.
struct Presented
{
    std::int64_t cycleId = -1;
    int displayRound = -1;
    int userFish = 0;
    int botFish = 0;
};

Presented& LastPresented()
{
    return EngineState<Presented>();
}

// Gives null when the profile or its icon cannot be had, and callers then keep the picture already
// shown.
SpritePtr PlayerAvatar()
{
    try
    {
        return Sprites::Find(Profile::ProfileRuntime::Profile().SelectedAvatar().Icon);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

// A failed lookup gives null too, so a rival without an icon does not stop the popup.
SpritePtr RivalIcon(Profile::ProfileItemKind kind, const std::string& id)
{
    try
    {
        return OtterRaceProfileIcons::Find(kind, id);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

/// Where the rod ends with the otter at rest, in the line's space, which is where the line starts.
Vec2 RestingRodTip(const UiRig& otter, const SceneObject& line)
{
    // Takes the bone name from default settings, so it matches a line whose settings leave rodBone
    // alone, as BuildLane's do.
    const std::optional<Affine> bone = otter.RestBoneMatrix(DedOzavaFishingLineSettings{}.rodBone);
    if (!bone)
        return {};
    return line.WorldToLocal(otter.Object().LocalToWorld(bone->MapPoint(RodTipOnBone)));
}

// Without a snapshot the list is empty, and OnChestTapped's range check then ignores the tap.
std::vector<DedOzavaMilestoneView> MilestonesOf(const OptionalSnapshot& snapshot)
{
    return snapshot ? snapshot->Milestones : std::vector<DedOzavaMilestoneView>{};
}
} // namespace

namespace DedOzavaOtterSkeleton
{
const std::vector<std::string>& Skins()
{
    static const std::vector<std::string> skins{"Ded Ozava/DedOzava_Beige",   "Ded Ozava/DedOzava_Blue",
                                                "Ded Ozava/DedOzava_Caramel", "Ded Ozava/DedOzava_Cocoa",
                                                "Ded Ozava/DedOzava_Pink",    "Ded Ozava/DedOzava_Diru"};
    return skins;
}

// Prefers the profile's lobby skin and falls back to the lobby character's current one when the
// profile fails or names none. The presenter turns that into one of the race's skins.
std::string CurrentPlayerSkin()
{
    std::string lobbySkin;
    try
    {
        lobbySkin = Profile::ProfileRuntime::Profile().SelectedAvatar().LobbyCharacterSkin;
    }
    catch (const std::exception&)
    {
    }
    if (lobbySkin.empty())
        lobbySkin = Lobby::UI_LobbyCharacterIdle::CurrentSkin();
    return DedOzavaUiPresenter::PlayerSkin(lobbySkin, Skins(), PlayerSkin);
}

// A skin the rig lacks leaves the current one on; one already worn is not set again.
void SetSkin(UiRig& rig, std::string_view skin)
{
    if (!skin.empty() && rig.HasSkin(skin) && rig.SkinName() != skin)
        rig.SetSkin(skin);
}

// Ignores a clip the rig lacks. After a clip that plays once, thenLoop is queued so the otter does
// not stop on its last frame.
void Play(UiRig& rig, std::string_view clip, bool loop, std::string_view thenLoop)
{
    if (clip.empty() || !rig.HasClip(clip))
        return;
    // Leaves a running loop alone, so reopening the popup does not jump back to the clip's start.
    if (loop && rig.IsLooping() && rig.ClipName() == clip)
        return;
    rig.Play(clip, loop);
    if (!loop && !thenLoop.empty())
        rig.Queue(thenLoop, true);
}
} // namespace DedOzavaOtterSkeleton

// Forgets the presented counts, so the next popup animates its fish from 0.
void DedOzavaMainPopup::ResetStatics()
{
    LastPresented() = {};
}

// Builds one lane and hands back references to the parts that change. The order matters: the otter
// needs its scale and rig before the line can measure the resting rod tip, and the line needs the
// bobber and the hook eye.
DedOzavaMainPopup::Lane DedOzavaMainPopup::BuildLane(UiRect& parent, std::string name, float y, Tone tone)
{
    UiRect& well = Kit::Well(parent, std::move(name), {{0, y}, {860, LaneHeight - 20}});
    Lane lane;
    UiRect& head = Kit::Node(well, "Head", {{30, -20}, {800, 100}, Anchor::TopLeft});
    head.SetPivot(Anchor::TopLeft);
    lane.avatar = Kit::Picture(head, "Avatar", "common/coin", {{50, 0}, {96, 96}, Anchor::Left});
    lane.name = Kit::Text(head, "Name", {}, {{160, 0}, {330, 70}, Anchor::Left}, 46, tone);
    lane.name->GetRect().SetPivot({0.0f, 0.5f});
    lane.name->SetAlign(TextAlign::Left);
    lane.count = Kit::Text(head, "Count", {}, {{-20, 0}, {200, 70}, Anchor::Right}, 52, Tone::Gold);
    lane.count->GetRect().SetPivot({1.0f, 0.5f});
    lane.fill = Kit::Progress(well, "Fill", {{0, -140}, {780, 44}, Anchor::Top}, tone);

    Kit::Capsule(well, "Water", Sprites::Find("ded_ozava/water"), {{90, 20}, {640, 180}, Anchor::Bottom});
    UiRect& otter = Kit::Node(well, "Otter", {{-340, -185}, {}});
    otter.Object().SetLocalScale(0.34f);
    lane.otter = otter.Add<UiRig>(DedOzavaOtterSkeleton::Rig);
    UiRect& line = Kit::Fill(well, "Line");
    Image& bobber = Kit::Picture(well, "Bobber", "ded_ozava/bobber", {{-92, -12}, {56, 56}});
    lane.catchRoot = Kit::Node(well, "Catch", {{-92, -115}, {120, 120}});
    lane.fish = Kit::Picture(*lane.catchRoot, "Fish", "ded_ozava/fish_gold", {{}, {120, 120}});
    // ResetCatch later records this tint as the fish's colour under water.
    lane.fish->SetColor(UnderwaterTint);
    // A child of the catch, so the lower end of the line follows the fish as it moves and turns.
    UiRect& hookEye = Kit::Node(*lane.catchRoot, "HookEye", {{-28, 16}, {8, 8}});
    lane.line = line.Add<DedOzavaFishingLine>(
        bobber.GetRect(), hookEye, DedOzavaFishingLine::Settings{.rodTip = RestingRodTip(*lane.otter, line.Object())});
    lane.line->SetColor(LineColor);
    // The leap starts from this place, and ResetCatch returns to it.
    lane.catchRest = lane.catchRoot->AnchoredPosition();
    return lane;
}

void DedOzavaMainPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(),
        {.title = Kit::Key(LocKey::DedOzava_Title), .size = {980, 1640}, .footerHeight = 60, .tone = Tone::Blue});
    _close = frame.closeButton;
    _info = Kit::RoundButton(frame.body, "InfoButton", "common/glyph_question", {{40, -40}, {96, 96}, Anchor::TopLeft});
    _remaining = Store::OfferKit::Timer(frame.card, {0, -20}, Anchor::Top);

    UiRect& board = Kit::Node(frame.card, "RewardBoard", {{0, -110}, {860, 260}, Anchor::Top});
    _rewardBoard = board;
    _rewardBoardGroup = board.Add<GroupAlpha>();
    _track = Kit::Progress(board, "Track", {{0, -40}, {760, 40}}, Tone::Gold);
    for (size_t i = 0; i < ChestPositions.size(); ++i)
    {
        // The track is 760 wide around the centre: a position of 0.5 lies at 0, and the chest is
        // put 40 to the left of it, at -40.
        const float x = -380.0f + 760.0f * ChestPositions[i];
        _chests.emplace_back(DedOzavaMilestoneChest::Create(board, "Chest" + std::to_string(i), {x - 40.0f, 50}));
    }
    _player = BuildLane(frame.card, "PlayerLane", 90, Tone::Green);
    _rival = BuildLane(frame.card, "RivalLane", -330, Tone::Red);

    UiRect& result = Kit::Fill(RootRect(), "Result");
    // Covers the whole popup, so a tap anywhere on the result counts; the dim takes no hits for
    // the same reason.
    _resultTap = Kit::MakeButton(result);
    _resultDim = Kit::Fill(result, "Dim").Add<Image>(ResultDimColor);
    _resultDim->SetHitTarget(false);
    UiRect& content = Kit::Fill(result, "Content");
    _resultGroup = content.Add<GroupAlpha>();
    _resultContent = content;
    Kit::Rays(content, {0, -60}, 900).SetHitTarget(false);
    UiRect& otter = Kit::Node(content, "Otter", {{0, -300}, {}});
    _resultOtter = otter.Add<UiRig>(DedOzavaOtterSkeleton::Rig);
    _resultTitle = Kit::Ribbon(content, "Banner", {}, {{0, 290}, {820, 200}});
    _resultLabel = Kit::Text(content, "Wins", {}, {{0, -560}, {800, 110}}, 80, Tone::Gold);
    Kit::Text(content, "TapToContinue", Kit::Key(LocKey::Common_TapToContinue), {{0, -720}, {800, 90}}, 56,
              Tone::Cream);
    _resultRoot = result;
    result.SetActive(false);

    _details = RuruzuzaZirurRewardDetails::Create(RootRect(), 3, frame.card);
}

// Brings a new or reused popup to a known state and then applies the first snapshot. Old results
// and catches are cleared before Apply, which may start new ones at once.
void DedOzavaMainPopup::Set()
{
    Initialize();
    _close->ClearEvents().SetEvent(this, &DedOzavaMainPopup::Close);
    _info->ClearEvents().AddEvent([] { DedOzavaUiActions::OpenInfo(); });
    _resultTap->ClearEvents().SetEvent(this, &DedOzavaMainPopup::OnResultTapped);
    // Removed before it is added, so setting the popup again leaves a single subscription.
    LocalizeProvider::OnLanguageChanged.Remove(this);
    LocalizeProvider::OnLanguageChanged.Add(this, &DedOzavaMainPopup::ApplyResultTexts);
    CancelQueuedResult();
    // Apply skips the result while this is set, so a flag left from an earlier showing would hide
    // the next one.
    _resultShown = false;
    _shownResult.reset();
    _acknowledging = false;
    _details->Hide();
    DedOzavaUiActions::TryMarkRedDotSeen();
    ResetCatch(_player);
    ResetCatch(_rival);
    DedOzavaOtterSkeleton::SetSkin(*_player.otter, DedOzavaOtterSkeleton::CurrentPlayerSkin());
    DedOzavaOtterSkeleton::Play(*_player.otter, DedOzavaOtterSkeleton::Idle, true);
    DedOzavaOtterSkeleton::Play(*_rival.otter, DedOzavaOtterSkeleton::Idle, true);
    PickFish();
    Apply(DedOzavaUiActions::TrySnapshot(), true);
    _ticking = true;
}

// Ticking starts at the end of Set and stops on Close, so a closing popup applies no further
// snapshots.
void DedOzavaMainPopup::OnUpdate()
{
    if (_ticking && _ticker.Tick())
        Apply(DedOzavaUiActions::TrySnapshot(), true);
}

void DedOzavaMainPopup::OnOpenComplete()
{
    // The end of the opening gives the popup its taps back; a catch that is still to show its result keeps them.
    if (_resultQueued)
        SetReceivesInput(false);
}

void DedOzavaMainPopup::PickFish()
{
    const int count = static_cast<int>(FishColours.size());
    const int a = Random::Range(0, count);
    // Starts at 1 so the two fish differ: a = 3 and b = 4 give green for the player and (3 + 4) %
    // 5 = 2, blue, for the rival.
    const int b = Random::Range(1, count);
    _player.fish->SetSpriteKey(std::string("ded_ozava/fish_") + FishColours[a]);
    _rival.fish->SetSpriteKey(std::string("ded_ozava/fish_") + FishColours[(a + b) % count]);
}

// Puts the fish back under water, at rest and with its water colours, and lowers the hoist.
void DedOzavaMainPopup::ResetCatch(Lane& lane)
{
    // Tweens go first, or a running leap would move the fish away from its rest again.
    Tween::KillAll(lane.catchRoot->Object());
    lane.catchRoot->SetAnchoredPosition(lane.catchRest);
    lane.catchRoot->Object().SetLocalRotation(0.0f);
    // Recorded once, on the first reset and before any leap has tinted the graphics; recording
    // later could take white for the water colour.
    if (lane.catchGraphics.empty())
    {
        for (const Ref<Graphic>& graphic : lane.catchRoot->Object().GetAllInChildren<Graphic>(Search::IncludeInactive))
            lane.catchGraphics.emplace_back(graphic, graphic->GetColor());
    }
    SetCatchColor(lane, false);
    lane.line->ResetHoist();
}

// Out of water the graphics fade to white, which shows a sprite's own colours; back under water
// the recorded colour returns at once.
void DedOzavaMainPopup::SetCatchColor(Lane& lane, bool outOfWater)
{
    for (const auto& [graphic, waterColor] : lane.catchGraphics)
    {
        if (!graphic)
            continue;
        // A tint still running would overwrite the colour set below.
        Tween::KillAll(*graphic);
        if (outOfWater)
            UiTween::TintTo(*graphic, Color::White(), SurfaceColorTime).Unscaled();
        else
            graphic->SetColor(waterColor);
    }
}

// Brings the popup up to a snapshot; without one, what is on screen stays. Repeated calls with the
// same counts start no animation.
void DedOzavaMainPopup::Apply(const OptionalSnapshot& snapshot, bool animate)
{
    if (!snapshot)
        return;
    const DedOzavaSnapshot& s = *snapshot;
    _remaining->SetText(DedOzavaUiPresenter::Remaining(snapshot));
    ApplyMilestones(s);
    // A copy, since the stored record is replaced below.
    const Presented presented = LastPresented();
    // In a new round or cycle the old counts say nothing, so both lanes start from 0. Within a
    // round, going from 2 fish to 3 animates just the last step.
    const bool sameRound = presented.cycleId == s.CycleId && presented.displayRound == s.DisplayRound;
    const bool playerCaught =
        ApplyLane(_player, Loc::Get(LocKey::Common_You), PlayerAvatar(), s.UserFish, sameRound ? presented.userFish : 0,
                  s.TargetFish, animate, s.PendingResult == DedOzavaRoundResult::Win);
    // The player's skin goes into the choice as well, and the rival's nickname then picks from the
    // resulting list.
    const std::vector<std::string> rivalSkins =
        DedOzavaUiPresenter::RivalSkins(DedOzavaOtterSkeleton::Skins(), DedOzavaOtterSkeleton::CurrentPlayerSkin());
    if (const auto skin = DedOzavaUiPresenter::RivalSkin(s.BotNickname, rivalSkins))
        DedOzavaOtterSkeleton::SetSkin(*_rival.otter, *skin);
    const bool rivalCaught = ApplyLane(
        _rival, s.BotNickname, RivalIcon(Profile::ProfileItemKind::Avatar, s.BotAvatarId), s.BotFish,
        sameRound ? presented.botFish : 0, s.TargetFish, animate, s.PendingResult == DedOzavaRoundResult::Lose);
    // Stored after both lanes have used the old values; the next tick then finds no increase and
    // stays still.
    LastPresented() = {s.CycleId, s.DisplayRound, s.UserFish, s.BotFish};

    // Apply runs again on later ticks, so a result already shown or queued must not start a second
    // time.
    if (s.PendingResult == DedOzavaRoundResult::None || _resultShown || _resultQueued)
        return;
    // Waits for the longer of the new catches; with none, the wait is 0 and the result shows at
    // once, as when the popup reopens on a catch already presented.
    const float wait =
        std::max(playerCaught ? CatchDuration(_player) : 0.0f, rivalCaught ? CatchDuration(_rival) : 0.0f);
    if (wait > 0.0f)
        QueueResult(s, wait);
    else
        ShowResult(s);
}

// Updates one lane and returns whether a new catch began to play. The winner's fish leaps out of
// the water; another catch just bounces on the hook.
bool DedOzavaMainPopup::ApplyLane(Lane& lane, const std::string& name, SpritePtr avatar, int fish, int fromFish,
                                  int target, bool animate, bool winner)
{
    // Repeated on each refresh, which costs little once the line is bound to this otter.
    lane.line->FollowRod(*lane.otter);
    lane.name->SetText(name);
    if (avatar)
        lane.avatar->SetSprite(avatar);
    lane.count->SetText(DedOzavaUiPresenter::FishLabel(fish, target));
    const float end = DedOzavaUiPresenter::FishFill(fish, target);
    // A count that stays equal or falls is set directly, with no sound or movement.
    const bool animates = animate && fromFish < fish;
    // Otherwise an earlier fill animation would keep writing over the new value.
    Tween::KillAll(*lane.fill);
    lane.fill->SetValue(animates ? DedOzavaUiPresenter::FishFill(fromFish, target) : end);
    if (!animates)
        return false;
    Tween::To<float>(
        *lane.fill, [fill = lane.fill] { return fill->Value(); },
        [fill = lane.fill](float value) { fill->SetValue(value); }, end, 0.5f)
        .Ease(Ease::OutCubic)
        .Unscaled();
    DedOzavaSfx::Play(AudioLibrarySounds::DedOzava_Catch);
    Tween::KillAll(lane.catchRoot->Object(), true);
    lane.line->Tug();
    if (winner)
        Leap(lane);
    else
        Tween::PunchPosition(lane.catchRoot->Object(), {0.0f, 60.0f}, 0.6f, 6, 0.6f).Unscaled();
    DedOzavaOtterSkeleton::Play(*lane.otter, DedOzavaOtterSkeleton::Catch, false, DedOzavaOtterSkeleton::Idle);
    return true;
}

// Plays the winning catch: a dip, a rise past the final height, a settling and a short swing.
void DedOzavaMainPopup::Leap(Lane& lane)
{
    const float surface = lane.line ? lane.line->SurfaceAnchoredY() : lane.catchRest.y;
    ResetCatch(lane);
    UiRect& rect = *lane.catchRoot;
    // With a rest at -115 and a surface at -12, top is 98; the fish dips to -140, rises to 143 and
    // settles at 98.
    const float top = std::max(lane.catchRest.y, surface) + LeapHang;
    // Shared with the update callback, so the colour changes once, on the first frame at or above
    // the surface.
    auto surfaced = std::make_shared<bool>(false);
    Sequence(rect)
        .Append(UiTween::MoveY(rect, lane.catchRest.y - LeapWindup, LeapWindupTime).Ease(Ease::InOutSine))
        .AppendCallback([line = lane.line] {
            // The hoist starts after the dip, so the bobber goes up together with the fish; its
            // default 0.35 seconds fit within the rise.
            if (line)
                line->Hoist();
        })
        .Append(UiTween::MoveY(rect, top + LeapOvershoot, LeapRiseTime)
                    .Ease(Ease::OutQuad)
                    .OnUpdate([this, &lane, surfaced, surface] {
                        // The lane is held by reference and must outlive the sequence; the lanes
                        // passed in are members of the popup.
                        if (!*surfaced && lane.catchRoot->AnchoredPosition().y >= surface)
                        {
                            *surfaced = true;
                            SetCatchColor(lane, true);
                        }
                    }))
        .Join(Tween::Rotate(rect.Object(), -18.0f, LeapRiseTime).Ease(Ease::OutQuad))
        .Append(UiTween::MoveY(rect, top, LeapSettleTime).Ease(Ease::OutBack))
        .Join(Tween::Rotate(rect.Object(), 0.0f, LeapSettleTime).Ease(Ease::OutBack))
        .Append(Tween::PunchRotation(rect.Object(), 14.0f, LeapDangleTime, 7, 0.5f))
        .Unscaled();
}

// A missing otter, or a clip without length, gives the fixed fallback time.
float DedOzavaMainPopup::CatchDuration(const Lane& lane) const
{
    const float duration = lane.otter ? lane.otter->ClipDuration(DedOzavaOtterSkeleton::Catch) : 0.0f;
    return duration > 0.0f ? duration : CatchRevealFallback;
}

void DedOzavaMainPopup::ApplyMilestones(const DedOzavaSnapshot& snapshot)
{
    // Pairs chests and milestones in order and stops at the shorter list; chests beyond it are not
    // touched.
    const size_t count = std::min(_chests.size(), snapshot.Milestones.size());
    std::vector<int> thresholds;
    for (size_t i = 0; i < count; ++i)
    {
        const DedOzavaMilestoneView& view = snapshot.Milestones[i];
        // Gathered in chest order, because MilestoneFill matches them with ChestPositions.
        thresholds.push_back(view.Wins);
        _chests[i]->Set(view, [this, index = view.Index] { OnChestTapped(index); });
    }
    _track->SetValue(DedOzavaUiPresenter::MilestoneFill(snapshot.TotalWins, thresholds, ChestPositions));
}

// A claimable chest leaves this popup for the reward; the others show their contents in a bubble
// beside the chest. Taps are ignored once the result is up.
void DedOzavaMainPopup::OnChestTapped(int milestone)
{
    // Read again on the tap, as the milestone's state may have changed since the chest was drawn.
    const std::vector<DedOzavaMilestoneView> milestones = MilestonesOf(DedOzavaUiActions::TrySnapshot());
    if (milestone < 0 || milestone >= static_cast<int>(milestones.size()) || _resultShown)
        return;
    const DedOzavaMilestoneView& view = milestones[milestone];
    if (view.State == DedOzavaMilestoneState::Claimable)
    {
        Close();
        DedOzavaUiActions::OpenReward(milestone);
        return;
    }
    DedOzavaRewardSlots* icons = nullptr;
    std::vector<RuruzuzaZirurRewardDetails::Entry> entries;
    for (const DedOzavaRewardEntry& entry : DedOzavaRewardContent::Compose(view.Reward))
    {
        // Gold and unlimited hearts have fixed icons; the remaining kinds look theirs up by item.
        SpritePtr icon = entry.Kind == DedOzavaRewardKind::Gold             ? Sprites::Find("common/coin")
                         : entry.Kind == DedOzavaRewardKind::UnlimitedHeart ? Sprites::Find("common/heart_unlimited")
                                                                            : DedOzavaRewardSlots::ItemIcon(entry.Item);
        entries.emplace_back(std::move(icon), entry.Label);
    }
    (void)icons;
    _details->Show(entries, _chests[milestone]->ChestRect());
}

// Holds the result back until the catch has played. Taps are off meanwhile, so the popup is not
// closed before its result appears.
void DedOzavaMainPopup::QueueResult(const DedOzavaSnapshot& snapshot, float wait)
{
    _resultQueued = true;
    SetReceivesInput(false);
    // The callback owns a copy of the snapshot, because the caller's may be gone by the time it
    // runs.
    _resultDelay = Tween::DelayedCall(*this, wait, [this, snapshot] {
                       _resultDelay = {};
                       // Cleared before the result shows, so a tap on the dim reaches
                       // OnResultTapped instead of being ignored.
                       _resultQueued = false;
                       SetReceivesInput(true);
                       ShowResult(snapshot);
                   }).Unscaled();
}

void DedOzavaMainPopup::CancelQueuedResult()
{
    // Stops the delayed call, which would otherwise show an old result on a popup that has been
    // reset or released.
    _resultDelay.Kill();
    _resultDelay = {};
    // Gives back only the taps that a queued result took: an opening under way keeps its own lock.
    if (std::exchange(_resultQueued, false))
        SetReceivesInput(true);
}

void DedOzavaMainPopup::ShowResult(const DedOzavaSnapshot& snapshot)
{
    // ApplyResultTexts does nothing until the flag and the stored snapshot are both set, so they
    // come before it.
    _resultShown = true;
    _shownResult = snapshot;
    _details->Hide();
    const bool won = snapshot.PendingResult == DedOzavaRoundResult::Win;
    ApplyResultTexts();
    DedOzavaOtterSkeleton::SetSkin(*_resultOtter, DedOzavaOtterSkeleton::CurrentPlayerSkin());
    DedOzavaOtterSkeleton::Play(*_resultOtter, won ? DedOzavaOtterSkeleton::Win : DedOzavaOtterSkeleton::Lose, true);
    DedOzavaSfx::Play(won ? AudioLibrarySounds::OtterRace_Win : AudioLibrarySounds::OtterRace_Lose);
    _resultRoot->SetActive(true);
    // The board moves under the result's root and not its content, so it neither fades nor scales
    // with the rest.
    LiftRewardBoard();
    _resultGroup->SetAlpha(0.0f);
    UiTween::Fade(*_resultGroup, 1.0f, ResultFadeTime).Unscaled();
    _resultDim->SetAlpha(0.0f);
    UiTween::Fade(*_resultDim, ResultDimColor.a, ResultFadeTime).Unscaled();
    for (const Ref<SceneObject>& child : _resultContent->Object().Children())
    {
        // Tweens from an earlier showing would fight the new scale.
        Tween::KillAll(*child);
        child->SetLocalScale(0.85f);
        Tween::Scale(*child, 1.0f, 0.35f).Ease(Ease::OutBack).Unscaled();
    }
}

// Also runs when the language changes, and so reads the stored snapshot; with no result on screen
// it leaves the labels alone.
void DedOzavaMainPopup::ApplyResultTexts()
{
    if (!_resultShown || !_shownResult)
        return;
    const DedOzavaSnapshot& shown = *_shownResult;
    const bool won = shown.PendingResult == DedOzavaRoundResult::Win;
    _resultTitle->SetText(Loc::Get(won ? LocKey::DedOzava_Victory : LocKey::DedOzava_Defeat));
    _resultLabel->SetText(Loc::Get(LocKey::DedOzava_ResultWins,
                                   DedOzavaUiPresenter::FishLabel(shown.UserFish, shown.TargetFish), shown.TotalWins));
}

// Moves the board above the dim, so the player sees the milestones together with the result.
// HideResult undoes it.
void DedOzavaMainPopup::LiftRewardBoard()
{
    // A set home means the board is already lifted; going on would record the result screen as its
    // home.
    if (_boardHome)
        return;
    SceneObject& board = _rewardBoard->Object();
    _boardHome = board.Parent();
    _boardHomeIndex = board.SiblingIndex();
    board.SetParent(_resultRoot->Object(), Keep::World);
    board.SetSiblingIndex(_resultDim->Object().SiblingIndex() + 1);
    // The chests stop taking taps, which go to the result's own button instead.
    _rewardBoardGroup->SetInteractable(false);
    _rewardBoardGroup->SetBlocksHits(false);
}

// Works without a result too, as OnRelease needs: a board that was not lifted stays where it is.
void DedOzavaMainPopup::HideResult()
{
    _resultRoot->SetActive(false);
    if (!_boardHome)
        return;
    SceneObject& board = _rewardBoard->Object();
    board.SetParent(_boardHome, Keep::World);
    // The index counts among the home's children, so it is set after the board is back there.
    board.SetSiblingIndex(_boardHomeIndex);
    _boardHome = nullptr;
    _rewardBoardGroup->SetInteractable(true);
    _rewardBoardGroup->SetBlocksHits(true);
}

void DedOzavaMainPopup::OnResultTapped()
{
    // Set by the first tap, so a second one during closing does not acknowledge again. Set and
    // OnRelease clear it.
    if (!_resultShown || std::exchange(_acknowledging, true))
        return;
    // Stays empty when the service throws, which is then handled like a failed save.
    std::optional<DedOzavaCommandResult> result;
    try
    {
        result = DedOzavaRuntime::Service().AcknowledgeResult();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzavaMainPopup] acknowledge failed: {0}", error.what());
    }
    HideResult();
    Close();
    // A result that could not be saved waits for the next opening: routing now would bring this popup back.
    if (!result || result->Failure == DedOzavaFailureReason::SaveFailed)
        return;
    DedOzavaUiActions::OpenNext(result->Snapshot);
}

// While a result waits, the dim does nothing; once it shows, the dim acts as a tap on the result.
void DedOzavaMainPopup::OnDimClicked()
{
    if (_resultQueued)
        return;
    if (_resultShown)
        return OnResultTapped();
    Close();
}

void DedOzavaMainPopup::Close()
{
    _ticking = false;
    _details->Hide();
    UI_Popup::Close();
    // The lobby icon may have missed changes made while the popup was open, such as an
    // acknowledged result.
    DedOzavaLobbyIcon::RefreshActive();
}

void DedOzavaMainPopup::OnRelease()
{
    UI_Popup::OnRelease();
    LocalizeProvider::OnLanguageChanged.Remove(this);
    _ticking = false;
    CancelQueuedResult();
    // Puts the board back before reuse, even when the popup is released with the result still
    // open.
    HideResult();
    _resultShown = false;
    _shownResult.reset();
    _acknowledging = false;
}

// The coin picture is a placeholder until Set or the spin puts an avatar in.
DedOzavaMatchingPopup::Card DedOzavaMatchingPopup::BuildCard(UiRect& parent, std::string name, float x, Tone tone)
{
    UiRect& root = Kit::Panel(parent, std::move(name), {{x, 60}, {380, 460}}, tone);
    Card card{root, Kit::Picture(root, "Avatar", "common/coin", {{0, 50}, {240, 240}}),
              Kit::Text(root, "Name", {}, {{0, -150}, {340, 80}}, 48, Tone::Cream)};
    return card;
}

void DedOzavaMatchingPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::DedOzava_Title),
                                                          .size = {980, 1100},
                                                          .footerHeight = 60,
                                                          .hasCloseButton = false,
                                                          .tone = Tone::Blue});
    _player = BuildCard(frame.card, "PlayerCard", -215, Tone::Green);
    _rival = BuildCard(frame.card, "RivalCard", 215, Tone::Red);
    Label& vs = Kit::Sticker(frame.card, "Versus", Kit::Key(LocKey::DedOzava_VS), {{0, 60}, {170, 170}});
    _vs = vs.GetRect().Parent();
    _description = Kit::Paragraph(frame.card, "Description", {}, {{0, 50}, {800, 200}, Anchor::Bottom}, 50);
    _tap = Kit::MakeButton(Kit::Fill(RootRect(), "TapArea"));
}

// Starts the search from the beginning. The phase stays Idle during the setup and turns to
// Spinning once the avatars and timers are ready.
void DedOzavaMatchingPopup::Set(const DedOzavaSnapshot& snapshot)
{
    Initialize();
    _snapshot = snapshot;
    _tap->ClearEvents().SetEvent(this, &DedOzavaMatchingPopup::OnTap);
    _phase = Phase::Idle;
    _revealSequence.Kill();
    SetLanguageBoundText(*_player.name, [] { return Loc::Get(LocKey::Common_You); });
    if (const SpritePtr avatar = PlayerAvatar())
        _player.avatar->SetSprite(avatar);
    SetLanguageBoundText(*_rival.name, &DedOzavaUiPresenter::SearchingLabel);
    _rival.root->Object().SetLocalScale(1.0f);
    _vs->SetActive(false);
    // The text function holds its own copy of the snapshot, so it can be called again later.
    SetLanguageBoundText(*_description,
                         [snapshot = _snapshot] { return DedOzavaUiPresenter::MatchingDescription(snapshot); });
    _avatarPool.clear();
    try
    {
        for (const Profile::ProfileItemDefinition& item :
             Profile::ProfileRuntime::Profile().GetItems(Profile::ProfileItemKind::Avatar))
        {
            // Items without an icon are left out. If the whole lookup fails, the rival's picture
            // stays still while the spin runs its time.
            if (const SpritePtr icon = Sprites::Find(item.Icon))
                _avatarPool.push_back(icon);
        }
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzavaMatchingPopup] profile icons unavailable: {0}", error.what());
    }
    _phase = Phase::Spinning;
    _last = -1;
    _elapsed = 0.0f;
    // Zero lets the first face appear on the first update.
    _nextFace = 0.0f;
}

void DedOzavaMatchingPopup::OnUpdate()
{
    if (_phase != Phase::Spinning)
        return;
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < _nextFace)
        return;
    // Checked when a face is due, so the reveal may come up to one interval after SpinDuration.
    if (_elapsed >= SpinDuration)
        return Reveal();
    ShowRandom();
    DedOzavaSfx::Play(AudioLibrarySounds::SelectBox);
    const float t = _elapsed / SpinDuration;
    // The gaps grow with the square of the time: halfway through, a gap has gone a quarter of the
    // way from the first interval to the last.
    _nextFace = _elapsed + SpinStartInterval + (SpinEndInterval - SpinStartInterval) * std::min(t * t, 1.0f);
}

void DedOzavaMatchingPopup::ShowRandom()
{
    if (_avatarPool.empty())
        return;
    const int count = static_cast<int>(_avatarPool.size());
    int index = Random::Range(0, count);
    // Avoids the same face twice in a row: with 5 faces, drawing 4 after 4 gives 0. A single face
    // has to repeat.
    if (count > 1 && index == _last)
        index = (_last + 1) % count;
    _last = index;
    _rival.avatar->SetSprite(_avatarPool[index]);
}

// Ends the spin with the rival's real name and avatar; if the avatar is not found, the last face
// of the spin stays.
void DedOzavaMatchingPopup::Reveal()
{
    if (_phase == Phase::Revealed || _phase == Phase::Leaving)
        return;
    _phase = Phase::Revealed;
    SetLanguageBoundText(*_rival.name, [name = _snapshot ? _snapshot->BotNickname : std::string()] { return name; });
    if (_snapshot)
    {
        if (const SpritePtr avatar = RivalIcon(Profile::ProfileItemKind::Avatar, _snapshot->BotAvatarId))
            _rival.avatar->SetSprite(avatar);
    }
    DedOzavaSfx::Play(AudioLibrarySounds::DedOzava_RewardPop);
    _vs->SetActive(true);
    _vs->Object().SetLocalScale(2.4f);
    // The insert at 0 runs the sign's shrinking beside the card's punch. The popup leaves by
    // itself after the punch, 0.35 seconds, and the hold.
    _revealSequence = Sequence(*this)
                          .Append(Tween::PunchScale(_rival.root->Object(), {0.25f, 0.25f}, 0.35f, 6, 0.6f))
                          .Insert(0.0f, Tween::Scale(_vs->Object(), 1.0f, 0.3f).Ease(Ease::OutBack))
                          .AppendInterval(HoldAfterReveal)
                          .OnComplete([this] { Leave(); })
                          .Unscaled();
}

void DedOzavaMatchingPopup::OnTap()
{
    // Taps during the spin are ignored, so the rival is shown before the popup can leave.
    if (_phase == Phase::Revealed)
        Leave();
}

void DedOzavaMatchingPopup::Leave()
{
    // Both a tap and the end of the sequence lead here; the first one wins, and the main popup
    // opens once.
    if (std::exchange(_phase, Phase::Leaving) == Phase::Leaving)
        return;
    _revealSequence.Kill();
    UI_Popup::Close();
    DedOzavaUiActions::OpenMain();
    DedOzavaSfx::Play(AudioLibrarySounds::Fight);
}

void DedOzavaMatchingPopup::OnRelease()
{
    UI_Popup::OnRelease();
    // Stops the pending leave, so a popup released early does not open the main popup afterwards.
    _revealSequence.Kill();
    _phase = Phase::Idle;
}
} // namespace Pourwell::DedOzava

/*
 * Shows the race full screen and runs its actions: start, claim and continue. Apply is the centre:
 * it stores a snapshot, derives texts and deadlines, binds the racers at the wins already
 * presented and plays the choreography towards the current ones. CompletePresentation then frees
 * the header and marks the race presented a frame later. A version number, raised by Apply and
 * OnRelease, makes completions of an earlier snapshot count for nothing. The service is reached
 * through hooks that BindDefaultHooks fills, and calls to them are guarded so that a failure
 * leaves the panel standing.
 */
#include "events/otter_race/ui/otter_race_panel.h"

#include "account/profile/profile_name_service.h"
#include "account/profile/profile_runtime.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "engine/tasks/wait.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_choreography.h"
#include "events/otter_race/ui/otter_race_choreography_player.h"
#include "events/otter_race/ui/otter_race_lobby_icon.h"
#include "events/otter_race/ui/otter_race_open_choreography.h"
#include "events/otter_race/ui/otter_race_popups.h"
#include "events/otter_race/ui/otter_race_racer_view.h"
#include "events/otter_race/ui/otter_race_ranking.h"
#include "events/otter_race/ui/otter_race_reward_widgets.h"
#include "events/otter_race/ui/otter_race_stage_art.h"
#include "events/otter_race/ui/otter_race_track_layout.h"
#include "events/otter_race/ui/otter_race_water_motion.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"
#include "ui/ui_below_edge.h"
#include "ui/ui_manager.h"
#include "ui/ui_safe_area.h"

namespace Pourwell::OtterRace
{
namespace
{
using namespace OtterRacePresentationTiming;

/// The track's own units, of the reference height, stand this much above the panel's middle.
constexpr float TrackRise = 80.0f;
/// The leader's medal over the finish line, this far under the header where the screen leaves room for it.
constexpr float MedalY = 320.0f;
constexpr float MedalBelowHeader = 20.0f;
constexpr float FinishLineY = OtterRaceTrackLayout::FinishY + 100.0f;
constexpr float WinnerCardY = -260.0f;
constexpr Vec2 WinnerCardSize{192.0f, 240.0f};
constexpr float WinnerCardSideMargin = 28.0f;
/// What the action keeps clear of the panel's sides when it stands under the winner's card.
constexpr float ActionMargin = 12.0f;
/// The action in the footer; under the winner's card it is as wide as the card, so that it stays in that lane and
/// leaves the next lane's counter in sight.
constexpr Vec2 ActionButtonSize{500.0f, 140.0f};
constexpr float ActionRootPadding = 20.0f;
// The action is drawn scaled down there, so the width is divided by the scale first: a scale of
// 0.6, say, would need 320 units to be drawn 192 wide.
constexpr float WinnerActionWidth = WinnerCardSize.x / OtterRaceTrackLayout::WinnerActionScale;
constexpr float LaneWidth = 150.0f;
constexpr float ChestBounce = 0.2f;
/// The footer's lower edge above the bottom of the safe area.
constexpr float FooterRise = 80.0f;
constexpr float FooterHeight = 170.0f;
/// The header's top below the top of the safe area.
constexpr float HeaderDrop = 190.0f;
constexpr Vec2 HeaderSize{1000.0f, 300.0f};
/// Where the action stands when the rivals' cards fill the footer's row: under the header, beside the leader's medal,
/// narrower so that it keeps clear of a medal over the middle lane.
constexpr float ActionBelowHeader = 30.0f;
constexpr float ActionBesideMedalWidth = 400.0f;
constexpr float ActionBesideMedalX = 300.0f;

std::vector<int> WinsOf(const OtterRaceSnapshot& snapshot)
{
    std::vector<int> wins;
    for (const OtterRaceRacerSnapshot& racer : snapshot.Racers)
        wins.push_back(racer.Wins);
    return wins;
}

/// The header's chest picture and the scene behind it, of each stage.
constexpr Vec2 SceneSize{370, 240};
constexpr Vec2 ChestSize{200, 175};
constexpr Vec2 SceneCentre{-300, 4};

std::shared_ptr<IOtterRaceSfx> Sfx()
{
    // Made on the first call and shared from then on, so wiring the panel again hands over the
    // same adapter.
    static const std::shared_ptr<IOtterRaceSfx> sfx = std::make_shared<OtterRaceSfxAdapter>();
    return sfx;
}
} // namespace

void OtterRacePanel::BuildLayout()
{
    // The whole screen, whatever its shape.
    UiRect& body = Kit::Panel(RootRect(), "Popup", {}, Tone::Blue).Stretch();
    _body = body;
    _openGroup = body.Object().Add<GroupAlpha>();
    // Built before the other parts, so it lies behind them and gets the taps that no control in
    // front takes.
    UiRect& catcher = Kit::Fill(body, "TapCatcher");
    _tapCatcher = Kit::MakeButton(catcher);
    _tapCatcher->SetOptions({.playClickSound = false, .playHaptic = false, .pressAnimation = false});
    UiRect& safe = Kit::SafeArea(body);
    Label& title = Kit::Ribbon(safe, "Title", Kit::Key(LocKey::Otter_Title), {{0, -40}, {720, 150}, Anchor::Top});
    _title = *UiRect::Of(title.Object()).Parent();
    _closeButton = Kit::CloseButton(safe, {-20, -40});
    _infoButton =
        Kit::RoundButton(safe, "InfoButton", "common/glyph_question", {{40, -50}, {120, 120}, Anchor::TopLeft});

    UiRect& header = Kit::Card(safe, "Header", {{0, -HeaderDrop}, HeaderSize, Anchor::Top});
    _header = header;
    BuildHeaderSets(header);
    _stageLabel = Kit::Text(header, "Stage", "", {{60, -36}, {440, 70}, Anchor::Top}, 58, Tone::Cream);
    _remainingLabel = Kit::Tag(header, "Remaining", "", {{-30, -36}, {230, 64}, Anchor::TopRight}, Tone::Blue);
    Kit::Text(header, "FirstPlace", Kit::Key(LocKey::Otter_FirstPlaceRewards), {{SceneCentre.x, -100}, {340, 56}}, 36);
    _noticeLabel = Kit::Paragraph(header, "Notice", "", {{190, -40}, {560, 170}}, 42);
    _tooltip = OtterRaceRewardTooltip::Build(safe, "Tooltip", {-200, 170});

    UiRect& track = Kit::Node(body, "Track", {{0, TrackRise}, {1080, OtterRaceTrackLayout::ReferenceHeight}});
    _track = track;
    const float laneTop = OtterRaceTrackLayout::FinishY + 110.0f;
    const float laneBottom = OtterRaceTrackLayout::StartY - 110.0f;
    for (int lane = 0; lane < OtterRaceTrackLayout::LaneCount; ++lane)
    {
        Kit::Capsule(
            track, Format("Water_{0}", lane), Kit::ToneSprite("bar", Tone::Blue),
            {{OtterRaceTrackLayout::LaneX(lane), (laneTop + laneBottom) / 2}, {LaneWidth, laneTop - laneBottom}});
    }
    Kit::Capsule(track, "FinishLine", Kit::ToneSprite("bar", Tone::Gold), {{0, FinishLineY}, {1020, 16}});
    UiRect& medal = Kit::Node(track, "Medal", {{OtterRaceTrackLayout::LaneX(0), MedalY}, {100, 100}});
    Kit::Picture(medal, "Rosette", "otter_race/place_gold", {{}, {100, 100}});
    // Clear of the header that hangs from the safe area, down to the finish line; the track's place at rest is used,
    // since its opening moves the track but not where it stands.
    medal.Add<UiBelowEdge>(UiBelowEdge::Placement{.edge =
                                                      [safeArea = Ref<UiRect>(safe)](const UiRect& medalRect) {
                                                          const UiRect& trackParent = *medalRect.Parent()->Parent();
                                                          const float safeTop =
                                                              safeArea->RectIn(trackParent.Object()).YMax();
                                                          // Steps from the safe area's top to the header's
                                                          // lower edge, 190 + 300 down, then 80 more because
                                                          // the track's zero lies that much above its
                                                          // parent's. A safe top at 960 gives 390 in the
                                                          // medal's units.
                                                          return safeTop - HeaderDrop - HeaderSize.y - TrackRise;
                                                      },
                                                  .gapBelowEdge = MedalBelowHeader,
                                                  .preferred = MedalY,
                                                  .lowest = FinishLineY});
    _medalButton = Kit::MakeButton(medal);
    // In front of the medal, so that on a short screen, where the medal comes down onto the finish line, the winner's
    // count stays in sight.
    for (int lane = 0; lane < OtterRaceTrackLayout::LaneCount; ++lane)
        _racers.emplace_back(OtterRaceRacerView::Build(track, lane));
    _medalTooltip = OtterRaceRewardTooltip::Build(track, "MedalTooltip", {0, MedalY - 200});

    UiRect& winner = Kit::Card(track, "WinnerCard", {{0, WinnerCardY}, WinnerCardSize}, Tone::Gold);
    _winnerCard = winner;
    Image& crown = Kit::Picture(winner, "Crown", "season_pass/crown", {{0, 70}, {120, 90}});
    _winnerCardChest = Kit::Picture(winner, "Chest", "common/chest", {{0, -30}, {150, 130}});
    winner.Add<OtterRaceWaterMotionDriver>().SetTargets({crown.GetRect(), _winnerCardChest->GetRect()});
    winner.Object().SetActive(false);

    // Above the system's bar and the banner, as the title stands below the notch, and over the track, whose cards it
    // may reach on a wide screen.
    UiRect& footerArea = Kit::Fill(body, "FooterArea").Add<UiSafeArea>().GetRect();
    _footer = Kit::Node(footerArea, "Footer", {{0, FooterRise}, {1080, FooterHeight}, Anchor::Bottom});
    _actionRoot = Kit::Node(*_footer, "Action", {{}, ActionButtonSize + Vec2{ActionRootPadding, 10.0f}});
    const Kit::ButtonParts action = Kit::TextButton(*_actionRoot, "ActionButton", "-", {{}, ActionButtonSize});
    _actionButton = action.button;
    _actionLabel = action.label;
    // The margin the kit leaves around the label at full width, kept so that SetActionWidth can
    // hold the same margin at other widths.
    _actionTextInset = ActionButtonSize.x - UiRect::Of(action.label->Object()).Width();
    _giftBadge = AddOtterRaceStartGiftBadge(*_actionRoot);

    _player = body.Object().Add<OtterRaceChoreographyPlayer>();
    BindDefaultHooks();
}

void OtterRacePanel::BuildHeaderSets(UiRect& header)
{
    // One set for each stage, all hidden until ApplyHeaderSet picks one. Sets and chest sprites
    // are added in pairs, so an index that is valid for one list is valid for the other.
    for (int stage = 0; stage < OtterRaceStageArt::StageCount; ++stage)
    {
        UiRect& root = Kit::Node(header, Format("HeaderSet_{0}", stage), {{}, header.Size()});
        Kit::Picture(root, "Scene", OtterRaceStageArt::SceneKey(stage), {SceneCentre, SceneSize});
        Image& chest = Kit::Picture(root, "Chest", OtterRaceStageArt::ChestKey(stage),
                                    {{SceneCentre.x, SceneCentre.y + 6}, ChestSize});
        _headerSets.push_back({root.Object(), Kit::MakeButton(chest.GetRect()), chest});
        _chestSprites.push_back(OtterRaceStageArt::ChestKey(stage));
        root.Object().SetActive(false);
    }
}

void OtterRacePanel::BindDefaultHooks()
{
    // The hooks look their service up when they are called, not here, so binding them reads
    // nothing of the race.
    SnapshotLookup = [] { return std::optional(OtterRaceRuntime::Service().Snapshot()); };
    StartHook = [] { return OtterRaceRuntime::Service().Start(); };
    RetryHook = [] { return OtterRaceRuntime::Service().Retry(); };
    MarkPresentedHook = [] { OtterRaceRuntime::Service().MarkPresented(); };
    ProfileLookup = [] { return &Profile::ProfileRuntime::Profile(); };
    PlayerNameLookup = [] { return Profile::ProfileRuntime::Names().DisplayName(); };
    RewardLookup = [](int stage) -> std::optional<Reward> {
        const std::vector<OtterRaceStageConfig>& stages = OtterRaceRuntime::Config().Stages;
        if (stages.empty())
            return std::nullopt;
        // An out-of-range stage takes the nearest one: with three stages, 7 reads index 2 and -1
        // reads index 0. Without any stages the answer is none, which shows no tooltip and gives
        // the reward popup an empty reward.
        return stages[std::clamp<int>(stage, 0, static_cast<int>(stages.size()) - 1)].Reward;
    };
    OpenStartPopupHook = [] {
        if (const Ref<OtterRaceStartPopup> popup = GameServices::UI().OpenPopup<OtterRaceStartPopup>())
            popup->Set();
    };
    OpenRewardPopupHook = [](int stage, const std::optional<Reward>& reward) {
        if (const Ref<OtterRaceRewardPopup> popup = GameServices::UI().OpenPopup<OtterRaceRewardPopup>())
            popup->Set(stage, reward.value_or(Reward{}));
    };
    PresentedWinsLookup = [](const std::optional<OtterRaceSnapshot>& snapshot) {
        return snapshot ? snapshot->PresentedWins : std::vector<int>{};
    };
}

void OtterRacePanel::Set()
{
    // Comes first because Wire and Refresh use the controls without checking them.
    // PlayOpenAnimation calls it too, so it has to bear being called twice.
    Initialize();
    Wire();
    Refresh();
}

void OtterRacePanel::Wire()
{
    _closeButton->Rebind([this] { OnClose(); });
    _infoButton->Rebind([this] { OnInfo(); });
    for (const HeaderSet& set : _headerSets)
        set.chest->Rebind([this] { OnChestTapped(); });
    _medalButton->Rebind([this] { OnMedalTapped(); });
    _tapCatcher->Rebind([this] { OnTapCatcher(); });
    _actionButton->Rebind([this] { OnAction(); });
    _player->Configure([this](int lane) { return RacerAt(lane); }, [this](int lane) { ShowWinnerCard(lane); },
                       [this] { RevealAction(); }, [this] { BounceChest(); }, Sfx());
    // Removed before it is added, so a panel that is set again does not listen twice.
    LocalizeProvider::OnLanguageChanged.Remove(this);
    LocalizeProvider::OnLanguageChanged.Add(this, &OtterRacePanel::ApplyTexts);
}

void OtterRacePanel::Refresh()
{
    Apply(TryGet(SnapshotLookup));
}

std::optional<OtterRaceCommandResult> OtterRacePanel::Run(const std::function<OtterRaceCommandResult()>& command)
{
    // Stays empty when the command is unset or throws, which lets callers tell that from a command
    // that ran and was refused.
    std::optional<OtterRaceCommandResult> result;
    if (command)
        Guarded("[OtterRacePanel] command threw", [&] { result = command(); });
    return result;
}

void OtterRacePanel::TryRun(const std::function<void()>& action)
{
    if (action)
        Guarded("[OtterRacePanel] hook failed", action, LogLevel::Warning);
}

Ref<OtterRaceRacerView> OtterRacePanel::RacerAt(int lane) const
{
    // A lane outside the list gives null, and callers have to check for it as OpenSteps does.
    return lane >= 0 && lane < static_cast<int>(_racers.size()) ? _racers[lane] : nullptr;
}

void OtterRacePanel::Apply(const std::optional<OtterRaceSnapshot>& snapshot)
{
    // Raised before the skip: should the skip fire the old play's completion, that one carries the
    // old version and is dropped, so it cannot mark the race presented while the new snapshot is
    // being applied.
    const int version = ++_presentationVersion;
    SkipPresentation();
    _snapshot = snapshot;
    const bool running = snapshot && snapshot->IsActive && snapshot->RemainingSeconds > 0;
    // The remaining time becomes a fixed end: 90 seconds left at clock 1000 gives 1090, and zero
    // means no deadline. This one needs an active race and the race day's start an inactive one,
    // so at most one of the two is set.
    _raceEndUnix = running ? Server::ServerTime::NowUnix() + snapshot->RemainingSeconds : 0;
    const bool waitsForRaceDay = snapshot && !snapshot->IsActive && snapshot->SecondsUntilNextRace > 0;
    _raceDayStartUnix = waitsForRaceDay ? Server::ServerTime::NowUnix() + snapshot->SecondsUntilNextRace : 0;
    // Needs the snapshot and both deadlines in place, and everything below reads the presentation
    // it makes: the chest, the winner's lane and the action.
    ApplyTexts();
    const int chest = _presentation.ChestIndex;
    const bool hasChestSprite = chest >= 0 && chest < static_cast<int>(_chestSprites.size());
    ApplyHeaderSet(chest);
    if (hasChestSprite)
    {
        // Safe to index only after ApplyHeaderSet has chosen the active set; with the chest in
        // range, that is the chest's own index.
        _headerSets[_activeHeaderSet].chestImage->SetSpriteKey(_chestSprites[chest]);
        _winnerCardChest->SetSpriteKey(_chestSprites[chest]);
    }
    HideTooltips();
    _winnerCard->Object().SetActive(false);
    HideAction();

    std::vector<int> displayed;
    if (PresentedWinsLookup)
    {
        Guarded(
            "[OtterRacePanel] lookup failed", [&] { displayed = PresentedWinsLookup(snapshot); }, LogLevel::Warning);
    }
    // Binds the wins the player has already been shown, the same list the plan is made from. With
    // 1 presented and 2 now, a racer stands at 1 until the choreography moves it.
    BindRacers(snapshot, displayed);
    const OtterRaceChoreography plan = OtterRaceChoreographer::Plan(snapshot, displayed);
    if (plan.IsEmpty())
    {
        // Nothing is left to play, so the empty list makes BindRacers fall back to the snapshot's
        // own wins.
        BindRacers(snapshot, {});
        // The card has to come before the action, because PlaceAction checks whether the card is
        // active to decide where the button stands.
        ShowWinnerCard(_presentation.WinnerLane);
        if (_presentation.Action != OtterRaceActionKind::None)
            RevealAction();
        return CompletePresentation(version);
    }
    // Set before Play, so that a completion arriving during the call is not overwritten and the
    // panel left locked.
    _presenting = true;
    SetHeaderInteractable(false);
    _player->Play(plan, [this, version] { CompletePresentation(version); });
}

void OtterRacePanel::ApplyTexts()
{
    // Works from the stored snapshot, so a change of language rewrites the texts without reading
    // the race again or disturbing a running choreography.
    _presentation = OtterRacePanelPresenter::Present(_snapshot);
    _stageLabel->SetText(_presentation.StageLabel);
    ShowRemaining();
    _noticeLabel->SetText(_presentation.Notice);
    _actionLabel->SetText(_presentation.ActionLabel);
}

void OtterRacePanel::OnUpdate()
{
    // With neither deadline set there is nothing to count, and a closing panel must not refresh
    // itself.
    if ((_raceEndUnix == 0 && _raceDayStartUnix == 0) || IsClosing())
        return;
    const std::int64_t now = Server::ServerTime::NowUnix();
    // Lets one frame through for each new second. The test is for a different second rather than a
    // later one, so a clock that is set back still updates the label.
    if (now == _lastTickSecond)
        return;
    _lastTickSecond = now;
    TickRemaining();
}

void OtterRacePanel::TickRemaining()
{
    ShowRemaining();
    // The label goes on counting during a choreography, but the refresh waits, as it would cut the
    // play short. The deadline tests use >=, so a later tick still catches a deadline that passed
    // meanwhile.
    if (_presenting)
        return;
    const std::int64_t now = Server::ServerTime::NowUnix();
    // The race's day is over while the panel is open: it shows what the day's end made of the race. Or a race day has
    // begun under it, and it shows the new race.
    const bool raceDayEnded = _raceEndUnix != 0 && now >= _raceEndUnix;
    const bool raceDayBegun = _raceDayStartUnix != 0 && now >= _raceDayStartUnix;
    if (raceDayEnded || raceDayBegun)
        Refresh();
}

void OtterRacePanel::ShowRemaining()
{
    // Without a running race the presenter's label stands. With one, the label counts down to 1
    // second and then turns to the ended text, at 0 and below.
    if (_raceEndUnix == 0)
    {
        _remainingLabel->SetText(_presentation.RemainingLabel);
        return;
    }
    const std::int64_t left = _raceEndUnix - Server::ServerTime::NowUnix();
    _remainingLabel->SetText(left >= 1 ? CoralGardenPanelPresenter::RemainingLabel(left)
                                       : Loc::Get(LocKey::Time_Ended));
}

void OtterRacePanel::BindRacers(const std::optional<OtterRaceSnapshot>& snapshot, std::span<const int> displayedWins)
{
    // The displayed wins count only with one entry for each racer, since they are read by lane
    // below. An empty or outdated list falls back to the snapshot's wins, which keeps wins[lane]
    // in range.
    const bool useDisplayed = snapshot && displayedWins.size() == snapshot->Racers.size();
    const std::vector<int> wins = useDisplayed ? std::vector<int>(displayedWins.begin(), displayedWins.end())
                                               : (snapshot ? WinsOf(*snapshot) : std::vector<int>{});
    PlaceMedal(wins);
    const Profile::ProfileService* profile = TryGet(ProfileLookup);
    const std::string name = TryGet(PlayerNameLookup);
    for (int lane = 0; lane < static_cast<int>(_racers.size()); ++lane)
    {
        OtterRaceRacerView& view = *_racers[lane];
        if (snapshot && lane < static_cast<int>(snapshot->Racers.size()))
        {
            view.Object().SetActive(true);
            view.BindAt(lane, snapshot->Racers[lane], snapshot->TargetWins, profile, name, wins[lane]);
        }
        else if (lane == 0)
        {
            // The player's own lane is shown even when there is no snapshot or no racer in it,
            // with 0 wins of 0.
            view.Object().SetActive(true);
            view.BindAt(lane, {.IsPlayer = true}, 0, profile, name, 0);
        }
        else if (snapshot && snapshot->State == OtterRaceState::Finished)
        {
            // In a finished race, lanes without a racer keep an empty card with its details
            // hidden; in other states such lanes are switched off.
            view.Object().SetActive(true);
            view.BindAt(lane, {}, snapshot->TargetWins, profile, name, 0);
            view.SetDetailsVisible(false);
        }
        else
            view.Object().SetActive(false);
    }
}

void OtterRacePanel::CompletePresentation(int version)
{
    if (version != _presentationVersion)
        return;
    // BindRacers may have placed the medal by the displayed wins; once the play is over, it
    // belongs to the leader by the real ones.
    PlaceMedal(_snapshot ? WinsOf(*_snapshot) : std::vector<int>{});
    _presenting = false;
    SetHeaderInteractable(true);
    MarkPresentedNextFrameAsync(version);
}

Task<> OtterRacePanel::MarkPresentedNextFrameAsync(int version)
{
    // A race with nothing to move completes as the panel opens: its save is kept out of the opening's frame. One that
    // ends sooner, as the panel closes, has marked it already.
    co_await Wait::NextFrame(DestroyToken());
    // If another Apply came during the awaited frame, its own completion marks the race instead.
    if (version == _presentationVersion)
        TryRun(MarkPresentedHook);
}

void OtterRacePanel::PlaceMedal(std::span<const int> wins)
{
    UiRect& medal = _medalButton->GetRect();
    // Only the x is set here; the height belongs to the UiBelowEdge component on the medal.
    medal.SetAnchoredX(OtterRaceTrackLayout::LaneX(OtterRaceRanking::LeaderLane(wins)));
}

void OtterRacePanel::SetHeaderInteractable(bool enabled)
{
    const bool finished = _snapshot && _snapshot->State == OtterRaceState::Finished;
    // Closing depends on the choreography alone, so a finished race can still be left, while its
    // info, chest and medal stay off. During a play, the tap catcher is the way to cut it short.
    _closeButton->SetInteractable(enabled);
    _infoButton->SetInteractable(enabled && !finished);
    for (const HeaderSet& set : _headerSets)
        set.chest->SetInteractable(enabled && !finished);
    _medalButton->SetInteractable(enabled && !finished);
}

void OtterRacePanel::ApplyHeaderSet(int index)
{
    if (_headerSets.empty())
        return;
    // An index out of range still shows a set: -1 gives the first one and a too large index the
    // last.
    _activeHeaderSet = std::clamp<int>(index, 0, static_cast<int>(_headerSets.size()) - 1);
    for (int set = 0; set < static_cast<int>(_headerSets.size()); ++set)
    {
        SceneObject& root = *_headerSets[set].root;
        if (root.IsActiveSelf() != (set == _activeHeaderSet))
            root.SetActive(set == _activeHeaderSet);
    }
}

void OtterRacePanel::ShowWinnerCard(int lane)
{
    // Ends a fade still running on the card, so that it is back at its full scale before it is
    // hidden or faded in again.
    CancelReveal(*_winnerCard);
    _winnerCard->Object().SetActive(lane >= 0);
    if (lane < 0)
        return;
    // An outer lane's card would lie on the panel's rim.
    const float reach = (_body->Width() - WinnerCardSize.x) / 2 - WinnerCardSideMargin;
    // On a body 1080 wide the reach is (1080 - 192) / 2 - 28 = 416, so a lane at -450 would put
    // its card at -416.
    _winnerCard->SetAnchoredX(std::clamp(OtterRaceTrackLayout::LaneX(lane), -reach, reach));
    FadeIn(*_winnerCard);
}

void OtterRacePanel::RevealAction()
{
    // Has to come before PlaceAction, which stores the button's scale as its home on the first
    // call; in the middle of a fade it would store a shrunken one.
    CancelReveal(*_actionRoot);
    const bool shown = _presentation.Action != OtterRaceActionKind::None;
    if (shown)
        PlaceAction();
    _actionRoot->Object().SetActive(shown);
    // Fades in only after placing, because FadeIn takes the scale it finds as the one to end at,
    // and under the winner's card that is the smaller one.
    if (shown)
        FadeIn(*_actionRoot);
    _actionLabel->SetText(_presentation.ActionLabel);
    _giftBadge->Object().SetActive(shown && _presentation.ShowsGiftBadge);
    _actionButton->SetInteractable(shown);
}

void OtterRacePanel::PlaceAction()
{
    UiRect& action = *_actionRoot;
    // Taken once, before any branch below has moved or scaled the button, so later calls can
    // return it to the footer.
    if (!_actionHome)
        _actionHome = std::pair{action.AnchoredPosition(), action.Object().LocalScale()};
    if (_winnerCard->Object().IsActiveSelf())
    {
        // Under the winner's card, smaller.
        SetActionWidth(WinnerActionWidth);
        // The card lives in the track and the action in the footer, so the place is passed through
        // world space.
        const Vec2 below = _winnerCard->Object().LocalToWorld({0.0f, OtterRaceTrackLayout::WinnerActionOffsetY});
        action.Object().SetPosition(below);
        action.Object().SetLocalScale(OtterRaceTrackLayout::WinnerActionScale);
        // An outer lane's card would push it past the panel's side.
        const float reach =
            (_body->Width() - action.Width() * OtterRaceTrackLayout::WinnerActionScale) / 2 - ActionMargin;
        action.SetAnchoredX(std::clamp(action.AnchoredPosition().x, -reach, reach));
        return;
    }
    // The button may come from under the winner's card, where it was scaled down; both places
    // below use the home scale.
    action.Object().SetLocalScale(_actionHome->second);
    if (RivalsInTheFooterRow())
    {
        SetActionWidth(ActionBesideMedalWidth);
        action.SetAnchoredPosition(BesideTheMedal());
        return;
    }
    SetActionWidth(ActionButtonSize.x);
    action.SetAnchoredPosition(_actionHome->first);
}

bool OtterRacePanel::RivalsInTheFooterRow() const
{
    // Before a race only the player's card stands in that row; once it has begun, the rivals' cards stand beside it.
    return _snapshot && _snapshot->State != OtterRaceState::Waiting;
}

Vec2 OtterRacePanel::BesideTheMedal() const
{
    // Worked out in the footer's own space, which the open animation moves with the action in it.
    const float safeHeight = _footer->Parent()->Height();
    const float headerBottom = safeHeight - HeaderDrop - HeaderSize.y;
    // Heights count from the safe area's bottom. At 1920 high, the header ends at 1430 and the
    // action, 150 high, centres at 1430 - 30 - 75 = 1325. The footer's centre is 80 + 85 = 165, so
    // the button rises 1160 above its home.
    const float actionCentre = headerBottom - ActionBelowHeader - _actionRoot->Height() / 2;
    const float footerCentre = FooterRise + FooterHeight / 2;
    // A medal over the middle lane counts as left, which sends the action to the right.
    const bool medalOnTheLeft = _medalButton->GetRect().AnchoredPosition().x <= 0.0f;
    return {_actionHome->first.x + (medalOnTheLeft ? ActionBesideMedalX : -ActionBesideMedalX),
            _actionHome->first.y + actionCentre - footerCentre};
}

void OtterRacePanel::SetActionWidth(float width)
{
    // Root, button and label are sized together: a width of 400 gives a root of 420, a button of
    // 400 and a label narrower by the stored inset.
    _actionRoot->SetWidth(width + ActionRootPadding);
    UiRect::Of(_actionButton->Object()).SetWidth(width);
    UiRect::Of(_actionLabel->Object()).SetWidth(width - _actionTextInset);
}

void OtterRacePanel::HideAction()
{
    CancelReveal(*_actionRoot);
    _actionRoot->Object().SetActive(false);
}

void OtterRacePanel::FadeIn(UiRect& target)
{
    CancelReveal(target);
    SceneObject& object = target.Object();
    Ref<GroupAlpha> group = object.Get<GroupAlpha>();
    if (!group)
        group = object.Add<GroupAlpha>();
    // Read after CancelReveal, which has settled any earlier fade; otherwise a half-grown scale
    // would become the new end value and the part would shrink with each reveal.
    const Vec2 scale = object.LocalScale();
    group->SetAlpha(0.0f);
    object.SetLocalScale(scale * RevealFromScale);
    // Puts the target at its end values when the fade is killed, so a cut fade leaves nothing half
    // transparent. The references are tested because the object may be gone by then.
    const auto settle = [group, object = Ref<SceneObject>(object), scale] {
        if (group)
            group->SetAlpha(1.0f);
        if (object)
            object->SetLocalScale(scale);
    };
    const Tween fade = Sequence(object)
                           .Insert(0.0f, UiTween::Fade(*group, 1.0f, RevealFadeDuration).Ease(Ease::OutCubic))
                           .Insert(0.0f, Tween::Scale(object, scale, RevealFadeDuration).Ease(Ease::OutCubic))
                           .Unscaled()
                           .OnKill([this, settle, key = &target] {
                               settle();
                               _revealTweens.erase(key);
                           });
    _revealTweens[&target] = fade;
}

void OtterRacePanel::CancelReveal(UiRect& target)
{
    const auto found = _revealTweens.find(&target);
    if (found == _revealTweens.end())
        return;
    const Tween fade = found->second;
    // The entry is copied and erased before the kill, since the kill's callback erases the same
    // key and would otherwise remove the entry this iterator still points at.
    _revealTweens.erase(found);
    fade.Kill();
}

void OtterRacePanel::BounceChest()
{
    if (_activeHeaderSet < 0 || !_headerSets[_activeHeaderSet].chestImage)
        return;
    SceneObject& chest = _headerSets[_activeHeaderSet].chestImage->Object();
    // Bounces can follow each other closely; stopping the last one and returning to scale 1 keeps
    // them from adding up.
    Tween::KillAll(chest);
    chest.SetLocalScale(1.0f);
    Tween::PunchScale(chest, {ChestBounce, ChestBounce}, ClaimBounceDuration, 6, 0.7f).Unscaled();
}

void OtterRacePanel::ShowTooltip(OtterRaceRewardTooltip& tooltip)
{
    if (_presenting)
        return;
    // Noted before both tooltips are hidden: a tap on the source of an open tooltip closes it, and
    // a tap on the other source switches over.
    const bool wasShown = tooltip.IsShown();
    HideTooltips();
    if (wasShown)
        return;
    const int stage = _snapshot ? _snapshot->Stage : 0;
    const std::optional<Reward> reward = TryGet<std::optional<Reward>>([this, stage] { return RewardLookup(stage); });
    if (reward)
        tooltip.Show(*reward);
}

void OtterRacePanel::HideTooltips()
{
    _tooltip->Hide();
    _medalTooltip->Hide();
}

void OtterRacePanel::OnClose()
{
    // The version is not raised here, so a completion fired by the skip still counts as the
    // current one.
    SkipPresentation();
    Close();
}

void OtterRacePanel::OnInfo()
{
    if (const Ref<OtterRaceInfoPopup> info = GameServices::UI().OpenPopup<OtterRaceInfoPopup>())
        info->Set();
}

void OtterRacePanel::OnChestTapped()
{
    ShowTooltip(*_tooltip);
}

void OtterRacePanel::OnMedalTapped()
{
    ShowTooltip(_medalTooltip ? *_medalTooltip : *_tooltip);
}

void OtterRacePanel::OnTapCatcher()
{
    // During a play the tap only skips it; tooltips are hidden by a tap when nothing plays.
    if (_player->IsPlaying())
        return SkipPresentation();
    HideTooltips();
}

void OtterRacePanel::OnAction()
{
    if (_presenting)
        return;
    switch (_presentation.Action)
    {
    case OtterRaceActionKind::Start:
    {
        const std::optional<OtterRaceCommandResult> result = Run(StartHook);
        // A successful start brings its own snapshot; when it was refused or threw, the race is
        // read again so that the panel shows its actual state.
        Apply(result && result->Succeeded ? std::optional(result->Snapshot) : TryGet(SnapshotLookup));
        break;
    }
    case OtterRaceActionKind::Claim:
    {
        // A negative claim stage falls back to the snapshot's stage, or to 0 without one. Stage
        // and reward are settled before Close, so the popup opened afterwards does not depend on
        // the panel's state.
        const int stage = _presentation.ClaimStage >= 0 ? _presentation.ClaimStage : (_snapshot ? _snapshot->Stage : 0);
        const std::optional<Reward> reward =
            TryGet<std::optional<Reward>>([this, stage] { return RewardLookup(stage); });
        Close();
        TryRun([this, stage, reward] { OpenRewardPopupHook(stage, reward); });
        break;
    }
    case OtterRaceActionKind::Continue:
    {
        // The panel closes whether or not the retry worked, but the start popup follows only a
        // successful one.
        const std::optional<OtterRaceCommandResult> result = Run(RetryHook);
        Close();
        if (result && result->Succeeded)
            TryRun(OpenStartPopupHook);
        break;
    }
    case OtterRaceActionKind::None:
        break;
    }
}

void OtterRacePanel::SkipPresentation()
{
    _player->Skip();
}

std::vector<PanelRigStep> OtterRacePanel::OpenSteps(bool withRacers) const
{
    const int racers = withRacers ? static_cast<int>(_racers.size()) : 0;
    std::vector<PanelRigStep> steps;
    for (const OtterRaceOpenStep& step : OtterRaceOpenChoreography::Plan(racers))
    {
        const PanelRigStep timing{.at = step.At, .duration = step.Duration, .offset = step.Offset};
        switch (step.Part)
        {
        case OtterRaceOpenPart::Header:
            // The title moves with the header on the same timing, so one planned step becomes two:
            // with five racers, 8 planned steps make 9 for the rig.
            for (const Ref<UiRect>& part : {_header, _title})
            {
                steps.push_back(timing);
                steps.back().target = part;
            }
            break;
        case OtterRaceOpenPart::Track:
        case OtterRaceOpenPart::Footer:
            steps.push_back(timing);
            steps.back().target = step.Part == OtterRaceOpenPart::Track ? _track : _footer;
            break;
        case OtterRaceOpenPart::Racer:
            if (const Ref<OtterRaceRacerView> racer = RacerAt(step.Index))
            {
                steps.push_back(timing);
                steps.back().target = Ref<UiRect>(racer->ShakeTarget());
                steps.back().fromScale = {step.FromScale, step.FromScale};
            }
            break;
        }
    }
    return steps;
}

void OtterRacePanel::PlayOpenAnimation()
{
    Initialize();
    // Stops an opening or closing that still runs, so that two of them do not move the same parts.
    _openRig.Kill();
    _openRig.PlayOpen(*this, *_openGroup, OpenSteps(true), {}, [this] { OnOpenComplete(); });
}

void OtterRacePanel::PlayCloseAnimation(std::function<void()> onComplete)
{
    // Input goes off at once, so nothing can be tapped while the panel leaves; OnRelease turns it
    // on again. The parts close without steps for the racers, which go out with the track that
    // holds them.
    SetReceivesInput(false);
    _openRig.Kill();
    _openRig.PlayClose(*this, *_openGroup, OpenSteps(false), {}, std::move(onComplete));
}

void OtterRacePanel::OnRelease()
{
    _openRig.Kill();
    // An opening cut short can leave parts off their places, so they are put back to rest, racers
    // included, before the panel is shown again.
    if (_openRig.HasRests())
        _openRig.SnapRests(OpenSteps(true));
    SetReceivesInput(true);
    // Raised before the skip, so that neither a completion nor a mark waiting for its frame acts
    // on a released panel; the mark is made directly below instead.
    ++_presentationVersion;
    LocalizeProvider::OnLanguageChanged.Remove(this);
    SkipPresentation();
    _presenting = false;
    SetHeaderInteractable(true);
    HideTooltips();
    TryRun(MarkPresentedHook);
    // Follows the mark, so the lobby icon reads the race after it has been marked presented.
    Guarded("[OtterRacePanel] icon refresh failed", [] { OtterRaceLobbyIcon::RefreshActive(); }, LogLevel::Warning);
    UI_Popup::OnRelease();
}
} // namespace Pourwell::OtterRace

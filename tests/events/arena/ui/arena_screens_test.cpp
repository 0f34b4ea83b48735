/*
 * Opens the Arena's screens and lobby pieces on hooks that supply their snapshots, rows and
 * command results, then advances time and reads the scene as a player would see it. The tests
 * follow the way from the play button through the intro to the board and its claim, including what
 * happens when a read fails, a season ends or a screen is taken away midway. Layout is measured
 * over several screen shapes. The tests at the end check the opening's timing and the planning of
 * silhouette trips by numbers alone, without a scene.
 */
#include "app/feature/lobby_presence.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/errors.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_layout.h"
#include "engine/render/screen.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_board_open_choreography.h"
#include "events/arena/ui/arena_entrance.h"
#include "events/arena/ui/arena_feature.h"
#include "events/arena/ui/arena_lobby_presence.h"
#include "events/arena/ui/arena_lobby_scenery.h"
#include "events/arena/ui/arena_play_button_view.h"
#include "events/arena/ui/arena_presenter.h"
#include "events/arena/ui/arena_row_view.h"
#include "events/arena/ui/arena_screens.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"
#include "support/services/services_test.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Arena
{
namespace
{
using Core::DiruItemType;

class ArenaScreens : public ServicesTest
{
protected:
    // The screens are registered before any test body runs, since the tests open them by type
    // through the UI manager.
    ArenaScreens() { RegisterArenaScreens(); }

    static ArenaSnapshot Joined()
    {
        return {.IsUnlocked = true, .IsAvailable = true, .State = ArenaState::Active, .HasJoined = true};
    }

    /// A board of thirty rows ranked from the first.
    static std::vector<ArenaRowSnapshot> RankedBoard()
    {
        std::vector<ArenaRowSnapshot> board(30);
        for (std::size_t i = 0; i < board.size(); ++i)
            board[i].Rank = static_cast<int>(i) + 1;
        return board;
    }

    /// The board panel opened on a season in that state with its guide seen, showing the rows (which must outlive
    /// it), once its opening has played.
    Ref<ArenaBoardPanel> OpenBoard(ArenaState state, const std::vector<ArenaRowSnapshot>& board)
    {
        const Ref<ArenaBoardPanel> panel = GameServices::UI().OpenPanel<ArenaBoardPanel>();
        // The state is copied into the hook because the hook is still called after this method
        // returns. The rows are only referred to, so a test can change them between openings.
        panel->SnapshotHook = [state] {
            ArenaSnapshot snapshot = Joined();
            snapshot.State = state;
            snapshot.GuideSeen = true;
            return snapshot;
        };
        panel->BoardHook = [&board] { return board; };
        // The hooks are in place before this call, which fills the panel from them.
        panel->Set();
        RunFor(1.0);
        return panel;
    }
};

TEST_F(ArenaScreens, RowsAndRewardsRead)
{
    // Gold takes precedence over items: it is shown as a bare number with no item type, and the
    // two Split items are left out. An item alone reads as "x" and its count.
    EXPECT_EQ(ArenaPresenter::DescribeReward({.Gold = 1500, .Items = {{DiruItemType::Split, 2}}}),
              std::pair(DiruItemType::None, std::string("1500")));
    EXPECT_EQ(ArenaPresenter::DescribeReward({.Items = {{DiruItemType::Vacuum, 3}}}),
              std::pair(DiruItemType::Vacuum, std::string("x3")));
    EXPECT_EQ(ArenaPresenter::DescribeReward({}), std::pair(DiruItemType::None, std::string()));

    // Ranks 1 to 3 map to medals 0 to 2, and other ranks, 0 included, have -1 for no medal.
    for (const auto& [rank, medal] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, -1}, {0, -1}})
    {
        ArenaRowSnapshot row;
        row.Rank = rank;
        EXPECT_EQ(ArenaPresenter::PresentRow(row).MedalIndex, medal) << rank;
        EXPECT_EQ(ArenaPresenter::PresentRow(row).RankText, std::to_string(rank));
    }
    // A rank below 1 gives no number here, although the row's own rank text still prints 0.
    EXPECT_EQ(ArenaPresenter::RankNumber(0), "");
    EXPECT_EQ(ArenaPresenter::RankNumber(-3), "");
    // Rounds are counted from 0 and shown from 1.
    EXPECT_EQ(ArenaPresenter::RoundLabel(0), "Round 1");
    EXPECT_FALSE(ArenaPresenter::UsesEnterLook(std::nullopt));
    EXPECT_FALSE(ArenaPresenter::UsesEnterLook(Joined()));
    // The enter look is for a player who may enter but has not joined; a missing snapshot does not
    // have it.
    EXPECT_TRUE(ArenaPresenter::UsesEnterLook(ArenaSnapshot{.IsUnlocked = true}));

    const RewardFlyRequests flights = ArenaRewardIcons::Flights({.Gold = 600, .Items = {{DiruItemType::Split, 2}}});
    // Unlike the one-line description, the flights carry both parts of the reward, gold first and
    // then the item.
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].Target, FlyTarget::Gold());
    EXPECT_EQ(flights[1].Target, FlyTarget::Item(DiruItemType::Split));
}

TEST_F(ArenaScreens, ThePlayButtonFollowsTheSeason)
{
    using enum ArenaPlayAction;
    ArenaSnapshot pending = Joined();
    pending.State = ArenaState::ResultPending;
    // A result that waits to be claimed comes before everything else, even for a player to whom
    // the Arena is now locked.
    pending.IsUnlocked = false;
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(pending, false, true), ResultPanel);
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(std::nullopt, false, true), MainPlay);
    // The second argument alone turns an open Arena back to the main levels.
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(ArenaSnapshot{.IsUnlocked = true, .IsAvailable = true}, true, true),
              MainPlay);
    // With the last argument false the refill comes first, before even the intro is offered.
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(ArenaSnapshot{.IsUnlocked = true, .IsAvailable = true}, false, false),
              HeartRefill);
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(ArenaSnapshot{.IsUnlocked = true, .IsAvailable = true}, false, true),
              Intro);
    // Only HasJoined differs from the case before: a joined player starts a run at once, and
    // others see the intro first.
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(ArenaSnapshot{.IsUnlocked = true, .IsAvailable = true, .HasJoined = true},
                                            false, true),
              StartRun);
    EXPECT_EQ(ArenaLobbyRouting::PlayAction(ArenaSnapshot{.IsUnlocked = true}, false, true), ComingSoon);
    // The button needs a season that is running as well as an unlocked Arena; it does not need the
    // player to have joined.
    EXPECT_TRUE(
        ArenaLobbyRouting::UsesArenaButton(ArenaSnapshot{.IsUnlocked = true, .State = ArenaState::Active}, false));
    EXPECT_FALSE(ArenaLobbyRouting::UsesArenaButton(ArenaSnapshot{.IsUnlocked = true}, false));
}

TEST_F(ArenaScreens, AnOpenBoardTurnsToTheResultWhenTheSeasonEndsUnderIt)
{
    const std::vector<ArenaRowSnapshot> board = RankedBoard();
    ArenaState state = ArenaState::Active;
    const Ref<ArenaBoardPanel> panel = GameServices::UI().OpenPanel<ArenaBoardPanel>();
    // The hook reads the state by reference, so the test can end the season while the panel stays
    // open.
    panel->SnapshotHook = [&state] {
        ArenaSnapshot snapshot = Joined();
        snapshot.State = state;
        snapshot.GuideSeen = true;
        snapshot.LastRank = 4;
        return snapshot;
    };
    panel->BoardHook = [&board] { return board; };
    panel->Set();
    RunFor(1.0);
    const SceneObject& root = panel->Object();
    ASSERT_TRUE(root.Find("Panel/SafeArea/CloseButton")->IsActiveSelf());
    ASSERT_FALSE(root.Find("Panel/SafeArea/ListGroup/ResultTop")->IsActiveSelf());

    state = ArenaState::ResultPending;
    // Set is not called again here. The panel has to notice the new state by itself as time
    // passes.
    RunFor(1.5);
    EXPECT_EQ(root.Find<Label>("Panel/SafeArea/Remain/Text")->Text(), "Finished");
    EXPECT_FALSE(root.Find("Panel/SafeArea/CloseButton")->IsActiveSelf()) << "The result is left by its claim.";
    EXPECT_TRUE(root.Find("Panel/SafeArea/ListGroup/ResultTop")->IsActiveSelf());
    EXPECT_EQ(root.Find<Label>("Panel/SafeArea/ListGroup/ResultTop/Rank")->Text(), "#4");
}

TEST_F(ArenaScreens, AResultPanelWhoseReadFailsKeepsItsWayOut)
{
    ArenaBoardPanel& panel = UiRect::Create("Board").Add<ArenaBoardPanel>();
    // The panel is built by hand, outside the UI manager, so the layout must be made before the
    // panel is used.
    panel.BuildLayout();
    int claims = 0;
    int completed = 0;
    panel.Completed.Add([&] { ++completed; });
    panel.ClaimHook = [&] {
        ++claims;
        return ArenaCommandResult::Ok();
    };
    panel.SnapshotHook = []() -> ArenaSnapshot { throw std::runtime_error("the season cannot be read"); };

    panel.OnAction();
    EXPECT_TRUE(TakeError("[ArenaBoardPanel] Claim failed"));
    // The failure is logged and the acting mark is cleared. If the mark stayed, the button would
    // be dead and the player could not leave the result.
    EXPECT_FALSE(panel.IsActing());
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(completed, 0);

    // Once the season can be read, the same button claims, once.
    panel.SnapshotHook = [] { return ArenaSnapshot{.State = ArenaState::ResultPending}; };
    panel.OnAction();
    // No reward is pending, so nothing flies and the end is raised without any time passing. The
    // second press finds the claim already made.
    panel.OnAction();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(ArenaScreens, AClaimWhoseRewardIsStillFlyingWhenTheScreensAreTakenAwayLeadsNowhere)
{
    // A return to the title takes the screens away while the reward flies; the panel goes back to the pool and may
    // be opened again, and the old landing must neither close that opening nor raise its end.
    const std::vector<ArenaRowSnapshot> board = RankedBoard();
    UiRect& counter = Canvas::Create("Screen").GetRect().CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
    // The gold needs a registered target to fly to, or there would be no landing to arrive late.
    FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
    const Ref<ArenaBoardPanel> panel = OpenBoard(ArenaState::ResultPending, board);
    int claims = 0;
    panel->SnapshotHook = [] {
        ArenaSnapshot snapshot = Joined();
        snapshot.State = ArenaState::ResultPending;
        snapshot.GuideSeen = true;
        snapshot.PendingReward = {.Gold = 300};
        return snapshot;
    };
    panel->ClaimHook = [&] {
        ++claims;
        return ArenaCommandResult::Ok();
    };
    panel->OnAction();
    ASSERT_EQ(claims, 1);
    // Two frames start the flight but do not finish it, so the screens are cleared in the middle
    // of it.
    Step(2);
    GameServices::UI().Clear();
    RunFor(1.0);

    const Ref<ArenaBoardPanel> again = OpenBoard(ArenaState::Active, board);
    int completed = 0;
    // The handler is added to the new opening only, so a count above 0 could come only from the
    // old claim.
    again->Completed.Add([&] { ++completed; });
    // This is long enough for the old reward to have landed if its flight were still running.
    RunFor(4.0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(again->IsActiveAndEnabled());
    EXPECT_FALSE(again->IsClosing());
}

TEST_F(ArenaScreens, ThePlayButtonWearsTheArenaLooksAndItsBadgeStaysSquare)
{
    UiRect& button = UiRect::Create("PlayButton");
    ArenaPlayButtonView::Build(button);
    ArenaPlayButtonView& face = *button.Object().FindDescendant("ArenaFace")->Get<ArenaPlayButtonView>();
    const SceneObject& enter = *button.Object().FindDescendant("Enter");
    const SceneObject& round = *button.Object().FindDescendant("Round");

    // Unlocked but not joined: the face invites the player to enter and shows no round.
    face.Refresh(ArenaSnapshot{.IsUnlocked = true, .IsAvailable = true});
    EXPECT_TRUE(face.Object().IsActiveSelf());
    EXPECT_TRUE(face.IsEnterLook());
    EXPECT_TRUE(enter.IsActiveSelf());
    EXPECT_FALSE(round.IsActiveSelf());

    face.Refresh(
        ArenaSnapshot{.IsUnlocked = true, .IsAvailable = true, .State = ArenaState::Active, .HasJoined = true});
    EXPECT_FALSE(face.IsEnterLook());
    EXPECT_TRUE(round.IsActiveSelf());
    EXPECT_EQ(button.Object().FindDescendant("RoundLabel")->Get<Label>()->Text(), "Round 1");
    // A change of language reaches the shown face at once.
    LocalizeInitializer::Initialized();
    LocalizeProvider::ApplyLocale("ko");
    EXPECT_EQ(button.Object().FindDescendant("RoundLabel")->Get<Label>()->Text(), "라운드 1");
    LocalizeProvider::ApplyLocale("en");

    UiRect& badge = UiRect::Of(*button.Object().FindDescendant("Badge"));
    // The badge is given a shape that is not square. After a step its width has followed its
    // height, from 40 to 90.
    badge.SetSizeDelta({40.0f, 90.0f});
    Step();
    EXPECT_FLOAT_EQ(badge.Width(), 90.0f);

    // A locked Arena gives the button back to the lobby.
    face.Refresh(ArenaSnapshot{});
    EXPECT_FALSE(face.Object().IsActiveSelf());
}

TEST_F(ArenaScreens, TheEntranceLightDimsAlongItsCurvesAndResets)
{
    UiRect& scene = UiRect::Create("Scene");
    ArenaEntranceLight& light = scene.Add<ArenaEntranceLight>();
    for (Ref<UiRect>* part : {&light.DimLight, &light.Trophy})
    {
        UiRect& rect = scene.CreateChild("Part");
        rect.Add<Image>().SetMaterial(std::make_shared<Material>("Light"));
        *part = rect;
    }
    // The material is taken before the dimming starts, so this pointer names the one set on the
    // image and not a copy made later.
    const MaterialPtr shared = light.Trophy->Object().Get<Image>()->GetMaterial();

    light.DimLightOn();
    // The two curves do not run together. After 1.05 seconds the length is down to 0.2 while the
    // leak is still at its start of -0.1; by 2.25 seconds the leak has reached 0.6.
    RunFor(1.05);
    EXPECT_NEAR(light.LightLength(), 0.2f, 0.01f);
    EXPECT_NEAR(light.LightLeak(), -0.1f, 0.01f);
    RunFor(1.2);
    EXPECT_NEAR(light.LightLeak(), 0.6f, 1e-4f);
    // The copies change, never the material that the screen shares.
    EXPECT_EQ(shared->GetFloat(ArenaEntranceLight::LeakPropertyId), 0.0f);

    light.DimReset();
    EXPECT_EQ(light.LightLength(), 1.0f);
    EXPECT_EQ(light.LightLeak(), -0.1f);
    // Without a duration the final values are set at once, with no frame run in between.
    light.Duration = 0.0f;
    light.DimLightOn();
    EXPECT_NEAR(light.LightLength(), 0.2f, 1e-4f);
    EXPECT_NEAR(light.LightLeak(), 0.6f, 1e-4f);
}

TEST_F(ArenaScreens, TheIntroTakesNoPressUntilItHasOpened)
{
    ArenaIntroPanel& intro = UiRect::Create("Intro").Add<ArenaIntroPanel>();
    intro.BuildLayout();
    // The opening is started before Set, and until it has played both buttons refuse presses, so a
    // tap meant for the screen below cannot enter or close the intro.
    intro.PlayOpenAnimation();
    intro.Set([](bool) {});
    const Ref<UI_Button> enter = intro.Object().FindDescendant("EnterButton")->Get<UI_Button>();
    const Ref<UI_Button> close = intro.Object().FindDescendant("CloseButton")->Get<UI_Button>();
    EXPECT_FALSE(enter->IsInteractable());
    EXPECT_FALSE(close->IsInteractable());
    RunFor(1.0);
    EXPECT_TRUE(enter->IsInteractable());
    EXPECT_TRUE(close->IsInteractable());
}

TEST_F(ArenaScreens, TheEntrancePlaysItsClipLightsAtItsCueAndResets)
{
    // As a screen template builds it: it starts once its layout is there, and wires its buttons then.
    UiRect& rect = UiRect::Create("Intro");
    rect.Object().SetActive(false);
    ArenaIntroPanel& intro = rect.Add<ArenaIntroPanel>();
    intro.BuildLayout();
    rect.Object().SetActive(true);
    intro.PlayOpenAnimation();
    std::vector<bool> completed;
    intro.Set([&](bool joined) { completed.push_back(joined); });
    // The join is answered by the hook, so the click below starts the entrance without a season in
    // the save.
    intro.JoinHook = [] { return ArenaCommandResult::Ok(); };
    RunFor(1.0);
    const Ref<UiRig> scene = intro.Object().FindDescendant("Trophy")->Get<UiRig>();
    const Ref<ArenaEntranceLight> light = intro.Object().FindDescendant("EntranceScene")->Get<ArenaEntranceLight>();
    // The entrance lasts as long as the scene's clip.
    EXPECT_FLOAT_EQ(intro.EnterSeconds(), scene->ClipDuration(ArenaEntranceAnimator::EnterClipName));
    // A length below the fallback shows that it was read from the clip and that the fallback was
    // not used.
    EXPECT_LT(intro.EnterSeconds(), ArenaIntroPanel::FallbackEnterSeconds);

    intro.Object().FindDescendant("EnterButton")->Get<Button>()->Click();
    // The button is locked by the click itself, so a second tap during the entrance cannot join
    // again.
    EXPECT_FALSE(intro.Object().FindDescendant("EnterButton")->Get<UI_Button>()->IsInteractable());
    RunFor(0.1);
    EXPECT_EQ(scene->ClipName(), ArenaEntranceAnimator::EnterClipName);
    // The light waits for its cue: at 0.1 seconds it is still full, and by 0.7 seconds it has
    // begun to dim.
    EXPECT_EQ(light->LightLength(), 1.0f);
    RunFor(0.6);
    EXPECT_LT(light->LightLength(), 1.0f);
    EXPECT_TRUE(completed.empty());

    // A new opening starts from the first pose, with the light undimmed.
    intro.Set([](bool) {});
    EXPECT_EQ(scene->ClipName(), "");
    EXPECT_EQ(light->LightLength(), 1.0f);
    // This runs past the moment at which the first entrance would have ended. Its callback must
    // stay silent, since the new Set replaced it.
    RunFor(intro.EnterSeconds());
    EXPECT_TRUE(completed.empty());
}

TEST_F(ArenaScreens, ASilhouetteWithoutItsPictureNeverSwims)
{
    UiRect& sea = UiRect::Create("Sea");
    std::vector<Ref<Image>> slots;
    for (int i = 0; i < 2; ++i)
        slots.emplace_back(sea.CreateChild("Slot").Add<Image>());
    const std::vector<ArenaSwimLane> lanes{{.HalfWidth = 300, .MinY = 0, .MaxY = 100}};
    // The most silhouettes seen at once over a while.
    const auto mostShown = [&] {
        std::ptrdiff_t most = 0;
        // Forty samples a quarter of a second apart cover ten seconds, so a silhouette that rests
        // between trips is still caught while it swims.
        for (int step = 0; step < 40; ++step)
        {
            RunFor(0.25);
            most = std::max(
                most, std::ranges::count_if(slots, [](const auto& slot) { return slot->Object().IsActiveSelf(); }));
        }
        return most;
    };

    // The first swimmer sits on a child of its own, so it can be destroyed without taking the
    // slots with it. It has to go before the second one starts, as both drive the same slots.
    UiRect& blankSea = sea.CreateChild("Blank");
    blankSea.Add<ArenaLobbySilhouettes>(slots, std::vector<ArenaSilhouetteKind>{{nullptr, true, 80.0f}}, lanes);
    EXPECT_EQ(mostShown(), 0);
    blankSea.Object().Destroy();
    RunFor(0.1);

    const std::vector<ArenaSilhouetteKind> star{{Sprites::Find("common/star"), true, 80.0f}};
    sea.Add<ArenaLobbySilhouettes>(slots, star, lanes);
    // There are two slots but a single lane, and a lane carries one silhouette at a time.
    EXPECT_EQ(mostShown(), 1);
}

TEST_F(ArenaScreens, TheRulesComeInStepByStepAndATapAfterTheLastCloses)
{
    const Ref<ArenaInfoPopup> popup = GameServices::UI().OpenPopup<ArenaInfoPopup>();
    popup->Set();
    // Opening the rules is enough to mark the guide as seen; the player need not read to the end.
    EXPECT_TRUE(ArenaRuntime::Service().Snapshot().GuideSeen);
    const Rect card = popup->Object().Find<UiRect>("Popup/Card")->WorldRect();
    for (int step = 1; step <= 3; ++step)
    {
        const Rect shown = UiRect::Of(*popup->Object().FindDescendant("Step" + std::to_string(step))).WorldRect();
        // The rectangle's y is its lower edge, so the two checks keep each step inside the card
        // from below and from above.
        EXPECT_GE(shown.y, card.y) << step;
        EXPECT_LE(shown.YMax(), card.YMax()) << step;
    }
    const auto alpha = [&](int step) {
        return popup->Object().FindDescendant("Step" + std::to_string(step))->Get<GroupAlpha>()->Alpha();
    };
    // At 0.3 seconds the first step is fully shown and the second is still fading in, which is the
    // moment at which the taps below are tried.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(alpha(1), 1.0f);
    EXPECT_LT(alpha(2), 1.0f);
    // A tap shows the fading step and starts the next; once all are shown the next tap closes.
    popup->Continue();
    EXPECT_FLOAT_EQ(alpha(2), 1.0f);
    popup->Continue();
    EXPECT_FLOAT_EQ(alpha(3), 1.0f);
    // The second tap only completes the last step, and the popup must still be open so that its
    // text can be read.
    EXPECT_TRUE(GameServices::UI().GetPopup<ArenaInfoPopup>());
    popup->Continue();
    RunFor(0.5);
    EXPECT_FALSE(GameServices::UI().GetPopup<ArenaInfoPopup>());
}

TEST_F(ArenaScreens, TheRulesFollowAChangeOfLanguageWhileTheyAreOpen)
{
    LocalizeInitializer::Initialized();
    const Ref<ArenaInfoPopup> popup = GameServices::UI().OpenPopup<ArenaInfoPopup>();
    popup->Set();
    LocalizeProvider::ApplyLocale("ko");
    Step();
    // The expected text is looked up after the change, so it is the Korean one and a label left in
    // the old language would differ.
    EXPECT_EQ(popup->Object().FindDescendant("Step2")->Find<Label>("Text")->Text(), ArenaPresenter::Text::Info2());
    // This confirms that the language did change. Otherwise the comparison above would hold for a
    // popup that never updates.
    EXPECT_EQ(LocalizeProvider::CurrentLanguage(), "ko");
}

// As after an Arena clear that lands past the season's end: the medals still fly on the lobby's entry.
TEST_F(ArenaScreens, TheIconOpensAResultThatComesDueOnlyOnceTheLobbyIsIdle)
{
    bool homeIdle = false;
    Lobby::LobbyControls::Current().isHomeIdle = [&homeIdle] { return homeIdle; };
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    MakeArenaLobbyPresence().buildSideIcon(column);
    PlayerData::SetClearLevel(188);
    ASSERT_TRUE(ArenaRuntime::Service().Join().Succeeded);
    // Five seconds beyond the remaining time put the clock past the season's end.
    Advance(ArenaRuntime::Service().Snapshot().RemainingSeconds + 5);
    ASSERT_TRUE(ArenaRuntime::Service().Snapshot().HasPendingResult());

    // Eleven seconds give the icon ample time to notice the result, so it is the busy lobby alone
    // that holds the panel back.
    RunFor(11.0);
    EXPECT_FALSE(GameServices::UI().GetPanel<ArenaBoardPanel>()) << "The lobby's entry is still under way.";
    homeIdle = true;
    RunFor(0.5);
    EXPECT_TRUE(GameServices::UI().GetPanel<ArenaBoardPanel>());
    // The controls are shared by the whole program and hold a reference to a local variable here,
    // so they are reset before it goes out of scope.
    Lobby::LobbyControls::Current() = {};
}

TEST_F(ArenaScreens, AHiddenIconLeavesNoGapInItsColumnAndTakesNoTapsFromTheIconsOverWhichItLies)
{
    UiRect& column = UiRect::Create("Column");
    ArenaLobbyIcon::Build(column);
    ArenaLobbyIcon& icon = *column.Object().FindDescendant("ArenaIcon")->Get<ArenaLobbyIcon>();
    const Ref<LayoutElement> layout = icon.Object().Get<LayoutElement>();
    const Ref<Graphic> hitArea = icon.Object().Get<Graphic>();
    ASSERT_TRUE(hitArea);
    // With no snapshot the icon has nothing to show. It must then leave the layout and the hit
    // test separately, as either one left on would keep a gap or swallow taps.
    icon.SnapshotLookup = [] { return std::optional<ArenaSnapshot>(); };
    icon.Refresh();
    EXPECT_TRUE(layout->IgnoresLayout());
    EXPECT_FALSE(hitArea->IsHitTarget());
    icon.SnapshotLookup = [] { return std::optional(Joined()); };
    icon.Refresh();
    EXPECT_FALSE(layout->IgnoresLayout());
    EXPECT_TRUE(hitArea->IsHitTarget());
}

TEST_F(ArenaScreens, TheListShowsWholeRowsDownToTheClaimAndThePlayersRowCoversOnlyRowsThatScrollOut)
{
    std::vector<ArenaRowSnapshot> board = RankedBoard();
    const auto rectOf = [](const ArenaBoardPanel& panel, std::string_view name) {
        return UiRect::Of(*panel.Object().FindDescendant(name)).WorldRect();
    };
    const auto open = [&](ArenaState state, std::size_t me) {
        // Exactly one row is marked as the player's, and the mark of the opening before is cleared
        // on the way.
        for (ArenaRowSnapshot& row : board)
            row.IsMe = &row == &board[me];
        return OpenBoard(state, board);
    };

    // The claim button takes room from the list, so a result shows six whole rows where a running
    // season shows eight.
    for (const auto& [state, wholeRows] : {std::pair{ArenaState::ResultPending, 6}, {ArenaState::Active, 8}})
    {
        // Index 12 is rank 13, below the view in both states.
        const Ref<ArenaBoardPanel> shown = open(state, 12);
        const ArenaBoardPanel& panel = *shown;
        const Rect viewport = rectOf(panel, "Viewport");
        EXPECT_NEAR(viewport.height, wholeRows * ArenaRowView::Height, 1.0f) << wholeRows;
        if (state == ArenaState::ResultPending)
        {
            const Rect claim = rectOf(panel, "ActionButton");
            EXPECT_GE(viewport.y, claim.YMax());
            EXPECT_LT(viewport.y - claim.YMax(), 40.0f);
        }

        // Below the view the player's row covers the last row; scrolled past, the first.
        const Rect sticky = rectOf(panel, "StickyMyRow");
        EXPECT_TRUE(panel.Object().FindDescendant("StickyMyRow")->IsActiveInHierarchy());
        EXPECT_NEAR(sticky.y, viewport.y, 1.0f);
        // Position 0 is the end of the list. The last rows are then in view and the player's row
        // has left over the top.
        panel.Object().FindDescendant("List")->Get<ScrollView>()->SetNormalizedPosition(0.0f);
        RunFor(0.1);
        EXPECT_NEAR(rectOf(panel, "StickyMyRow").YMax(), viewport.YMax(), 1.0f);
        GameServices::UI().ClosePanel(shown);
        // The closing is given time to finish before the next state opens the panel again.
        RunFor(1.0);
    }

    // A player among the first rows sees them all, with no copy over any.
    const Ref<ArenaBoardPanel> top = open(ArenaState::ResultPending, 2);
    EXPECT_FALSE(top->Object().FindDescendant("StickyMyRow")->IsActiveInHierarchy());
}

TEST_F(ArenaScreens, ThePlayersPinnedRowMeetsTheListsEdgeWhateverTheScreensShape)
{
    // On a list that is not a whole number of rows high, a row pinned short of the edge would let the one under it
    // show past it.
    std::vector<ArenaRowSnapshot> board = RankedBoard();
    // The thirteenth row is outside the view at both ends of the list, so the pinned copy must
    // show each time.
    board[12].IsMe = true;
    for (const ScreenWithInsets& shape : ScreensWithInsets())
    {
        UseScreen(shape);
        const Ref<ArenaBoardPanel> panel = OpenBoard(ArenaState::Active, board);
        const auto rectOf = [&](std::string_view name) {
            // Edges are compared in screen pixels, so the tolerance of 1 means one pixel on each
            // of the shapes.
            return UiRect::Of(*panel->Object().FindDescendant(name)).ScreenRect();
        };
        const Rect viewport = rectOf("Viewport");
        ASSERT_TRUE(panel->Object().FindDescendant("StickyMyRow")->IsActiveInHierarchy());
        EXPECT_NEAR(rectOf("StickyMyRow").y, viewport.y, 1.0f) << shape.size.x << "x" << shape.size.y;

        panel->Object().FindDescendant("List")->Get<ScrollView>()->SetNormalizedPosition(0.0f);
        RunFor(0.1);
        ASSERT_TRUE(panel->Object().FindDescendant("StickyMyRow")->IsActiveInHierarchy());
        EXPECT_NEAR(rectOf("StickyMyRow").YMax(), viewport.YMax(), 1.0f) << shape.size.x << "x" << shape.size.y;
        GameServices::UI().ClosePanel(panel);
        RunFor(1.0);
    }
}

TEST_F(ArenaScreens, TheHeaderTheRankAndTheListLieClearOfEachOtherWhateverTheScreensShape)
{
    const std::vector<ArenaRowSnapshot> board = RankedBoard();
    std::vector<Vec2Int> shapes{{1080, 1920}};
    shapes.insert(shapes.end(), OtherScreenShapes.begin(), OtherScreenShapes.end());
    for (const Vec2Int shape : shapes)
    {
        Screen::SetSize(shape.x, shape.y);
        // The safe area is made the whole screen, and after the size, because it is computed from
        // it.
        Screen::SetSafeArea(Rect::FromMinMax({}, Screen::Size()));
        for (const ArenaState state : {ArenaState::Active, ArenaState::ResultPending})
        {
            const Ref<ArenaBoardPanel> panel = OpenBoard(state, board);
            const auto rectOf = [&](std::string_view name) {
                return UiRect::Of(*panel->Object().FindDescendant(name)).ScreenRect();
            };
            // The rows scroll up under the header, so its buttons keep clear of the whole list, not only of its
            // first row; in the result the rank's card lies between them.
            std::vector<std::string_view> below{"Viewport"};
            if (state == ArenaState::ResultPending)
                below.emplace_back("ResultTop");
            for (const std::string_view button : {"InfoButton", "CloseButton"})
            {
                const Ref<SceneObject> object = panel->Object().FindDescendant(button);
                // A result hides its close button, and a hidden button cannot cover anything, so
                // it is left out of the comparison.
                if (!object->IsActiveInHierarchy())
                    continue;
                for (const std::string_view other : below)
                    EXPECT_FALSE(rectOf(button).Overlaps(rectOf(other)))
                        << shape.x << "x" << shape.y << ": " << button << " over " << other;
            }
            // The rank's card exists as a separate piece only in a result, so its distance from
            // the list is checked there alone.
            if (state == ArenaState::ResultPending)
                EXPECT_FALSE(rectOf("ResultTop").Overlaps(rectOf("Viewport"))) << shape.x << "x" << shape.y;
            GameServices::UI().ClosePanel(panel);
            RunFor(1.0);
        }
    }
}

TEST_F(ArenaScreens, TheEntrancesButtonLiesClearOfItsTextsOnAShortScreenWithInsets)
{
    for (const ScreenWithInsets& shape : ScreensWithInsets())
    {
        UseScreen(shape);
        const Ref<ArenaIntroPanel> panel = GameServices::UI().OpenPanel<ArenaIntroPanel>();
        ASSERT_TRUE(panel);
        panel->Set([](bool) {});
        // The texts and the button are measured only after the opening has played, when they are
        // at rest.
        RunFor(2.0);
        const auto rectOf = [&](std::string_view name) {
            return UiRect::Of(*panel->Object().FindDescendant(name)).ScreenRect();
        };
        const Rect enter = rectOf("EnterButton");
        EXPECT_FALSE(enter.Overlaps(rectOf("Card"))) << shape.size.x << "x" << shape.size.y;
        // The button must also stay above the inset at the bottom of the screen, not only clear of
        // the card.
        EXPECT_GE(enter.y, shape.bottomInset) << shape.size.x << "x" << shape.size.y;
        GameServices::UI().ClosePanel(panel);
        RunFor(1.0);
    }
}

TEST(ArenaBoardOpening, PiecesComeInOrderAndLateRowsTogether)
{
    using namespace ArenaBoardOpenChoreography;
    // Three stars and no rows give seven steps: four fixed pieces, then the stars at 0.36, 0.42
    // and 0.48 seconds.
    const std::vector<ArenaBoardOpenStep> plan = Plan(3, 0);
    ASSERT_EQ(plan.size(), 7u);
    // The first piece comes from above and the second from below.
    EXPECT_EQ(plan[0].Offset, Vec2(0.0f, 320.0f));
    EXPECT_EQ(plan[1].Offset, Vec2(0.0f, -260.0f));
    for (int star = 0; star < 3; ++star)
    {
        EXPECT_EQ(plan[4 + star].Part, ArenaBoardOpenPart::Star);
        EXPECT_NEAR(plan[4 + star].At, 0.36f + 0.06f * static_cast<float>(star), 1e-5f);
    }
    EXPECT_NEAR(TotalDuration(Plan(0, 0)), 0.55f, 1e-5f);
    EXPECT_EQ(TotalDuration({}), 0.0f);

    const std::vector<ArenaBoardOpenStep> rows = Rows(10);
    // Rows start one after another up to index 7, at 0.65 seconds, and later ones start together
    // with it, so a long list does not lengthen the opening.
    for (const int late : {7, 8, 9})
        EXPECT_NEAR(rows[late].At, 0.65f, 1e-5f) << late;
    EXPECT_NEAR(rows[6].At, 0.6f, 1e-5f);
    // The last start at 0.65 and the 0.25 seconds that such a row takes make 0.9.
    EXPECT_NEAR(TotalDuration(rows), 0.9f, 1e-5f);
    // The four fixed pieces and ten rows.
    EXPECT_EQ(Plan(0, 10).size(), 14u);
}

TEST_F(ArenaScreens, TheBoardAssemblesItselfAndItsRowsComeInOnce)
{
    ArenaBoardPanel& panel = UiRect::Create("Board").Add<ArenaBoardPanel>();
    panel.BuildLayout();
    std::vector<ArenaRowSnapshot> board(3);
    panel.SnapshotHook = [] {
        ArenaSnapshot snapshot = Joined();
        snapshot.GuideSeen = true;
        return snapshot;
    };
    panel.BoardHook = [&] { return board; };
    // The opening is started before Set, so the rows that Set creates begin small instead of
    // appearing at full size for a moment.
    panel.PlayOpenAnimation();
    panel.Set();
    const SceneObject& firstRow = *panel.Object().FindDescendant("Row1");
    EXPECT_LT(firstRow.LocalScale().x, 1.0f);

    // The wait is taken from the plan for three stars and three rows, with a margin of 0.2
    // seconds, and so follows any change of the timing.
    RunFor(ArenaBoardOpenChoreography::TotalDuration(ArenaBoardOpenChoreography::Plan(3, 3)) + 0.2);
    EXPECT_FLOAT_EQ(firstRow.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(firstRow.Get<GroupAlpha>()->Alpha(), 1.0f);
    // A second refresh of the open panel leaves the rows where they are.
    panel.Set();
    EXPECT_FLOAT_EQ(firstRow.LocalScale().x, 1.0f);
}
} // namespace
} // namespace Pourwell::Arena

namespace Pourwell::Arena
{
namespace
{
TEST(ArenaSilhouettes, TripsCrossTheirLaneAndChangeKind)
{
    SeededRandom rng(7);
    const std::vector<ArenaSilhouetteKind> two{{nullptr, true, 80.0f}, {nullptr, false, 80.0f}};
    // The lane's lowest and highest points are equal, which fixes the height, and its scale of 0
    // counts as 1.
    const std::vector<ArenaSwimLane> lane{{.CenterX = 0, .HalfWidth = 300, .MinY = 10, .MaxY = 10, .Scale = 0}};
    for (int i = 0; i < 20; ++i)
    {
        const ArenaSilhouetteTrip trip = ArenaSilhouetteTrip::Plan(rng, two, lane, 0, 100.0f, 100.0f);
        // The trip before was of kind 0, and with two kinds to choose from the next has to be the
        // other one.
        EXPECT_EQ(trip.Kind, 1);
        // A trip starts 60 beyond the half width of 300, outside the lane, and ends as far out on
        // the other side. Those 720 units at a speed of 100 take 7.2 seconds.
        EXPECT_FLOAT_EQ(std::abs(trip.FromX), 360.0f);
        EXPECT_FLOAT_EQ(trip.ToX, -trip.FromX);
        EXPECT_FLOAT_EQ(trip.Duration, 7.2f);
        EXPECT_EQ(trip.Flip(false), trip.LeftToRight);
    }
    const ArenaSilhouetteTrip one = ArenaSilhouetteTrip::Plan(rng, {two[0]}, lane, 0, 100.0f, 100.0f);
    // With a single kind there is no other to change to, so the same one is used again.
    EXPECT_EQ(one.Kind, 0);
    EXPECT_FLOAT_EQ(ArenaSilhouetteSwim::Position(one, one.Duration, 50.0f, 0.0f).x, one.ToX);

    // A nearer lane doubles the size and the speed: the margin grows, the crossing takes less time.
    const std::vector<ArenaSwimLane> near{{.CenterX = 0, .HalfWidth = 300, .MinY = 10, .MaxY = 10, .Scale = 2}};
    const ArenaSilhouetteTrip big = ArenaSilhouetteTrip::Plan(rng, {two[0]}, near, -1, 100.0f, 100.0f);
    // At scale 2 the margin is 100, so the way is 800 long, and at a speed of 200 it takes 4
    // seconds. The -1 stands for no earlier trip.
    EXPECT_FLOAT_EQ(std::abs(big.FromX), 400.0f);
    EXPECT_FLOAT_EQ(big.Duration, 4.0f);
    // A trip cannot be planned without a kind or without a lane, and either empty list is refused
    // with an error.
    EXPECT_THROW(ArenaSilhouetteTrip::Plan(rng, {}, lane, -1, 100.0f, 100.0f), ArgumentError);
    EXPECT_THROW(ArenaSilhouetteTrip::Plan(rng, two, {}, -1, 100.0f, 100.0f), ArgumentError);
}
} // namespace
} // namespace Pourwell::Arena

/*
 * Builds the competition panel from the top down: backdrop, header, stats row, the course with its
 * island and zigzag of tubes, the profile views, and the bottom cards. Parts are stored in the
 * panel's fields, and the order in its lists carries meaning: entry n of the button and marker
 * lists is tube n, while _stepTargets is shifted by one because the island comes first. The lists
 * are only appended to here, so a second call would add duplicates behind the first set. The
 * constants at the top place the tubes and also feed the course's fit.
 */
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "events/streak_competition/ui/streak_competition_ambient_motions.h"
#include "events/streak_competition/ui/streak_competition_course_fit.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "ui/kit/kit.h"

namespace Pourwell::StreakCompetition
{
namespace
{
constexpr int TubeCount = 7;
// With the player these take slots -1 to 6, exactly the eight places in the presenter's slot
// table. A further slot would land on the table's shared fallback place.
constexpr int RepresentativeSlots = 7;
// Taller than TubeSpacing, yet tubes do not overlap: neighbours sit on opposite sides, 380 apart
// for a width of 300, and tubes on the same side are 236 apart for a height of 190.
constexpr Vec2 TubeSize{300.0f, 190.0f};
constexpr Vec2 TubeTarget{0.0f, 40.0f};
constexpr float TubeSpacing = 118.0f;
constexpr float FirstTubeY = -310.0f;
constexpr float TubeSideX = 190.0f;
constexpr Vec2 RingOffset{0.0f, -30.0f};
constexpr Vec2 RingSize{300.0f, 125.0f};
constexpr float PlayerSide = 112.0f;
constexpr float RivalSide = 92.0f;
constexpr float StatsTop = 220.0f;
constexpr float StatsHeight = 110.0f;
/// The counters' icons stand a little out of their row, below it as above.
constexpr float StatsIconOverhang = 16.0f;
/// Kept above the bottom cards, which the banner may lift.
constexpr float CourseBottom = 420.0f;
constexpr Vec2 CourseSize{1040.0f, 1200.0f};

// Climbs in a zigzag, even tubes left and odd ones right: tube 0 is at {-190, -310}, tube 3 at
// {190, 44} and tube 6 at {-190, 398}.
constexpr Vec2 TubePosition(int tube)
{
    return {tube % 2 == 0 ? -TubeSideX : TubeSideX, FirstTubeY + TubeSpacing * static_cast<float>(tube)};
}

/// How high the ring of the last tube reaches above the course's bottom edge.
constexpr float CourseReach = CourseSize.y / 2.0f + TubePosition(TubeCount - 1).y + RingOffset.y + RingSize.y / 2.0f;
} // namespace

void StreakCompetitionPanel::BuildLayout()
{
    Kit::Fill(RootRect(), "Backdrop").Add<Image>("lobby/backdrop/sky");
    UiRect& panel = Kit::Fill(RootRect(), "Panel");
    // Sits on the panel and not on the root, so the backdrop stays outside the group.
    _interactionGroup = panel.Add<GroupAlpha>();
    UiRect& safe = Kit::SafeArea(panel);

    Kit::Ribbon(safe, "Title", Kit::Key("IQ_Title"), {{0, -40}, {720, 150}, Anchor::Top});
    _closeButton = Kit::CloseButton(safe, {-30, -50});
    _infoButton = Kit::RoundButton(safe, "InfoButton", "common/glyph_info", {{30, -50}, {120, 120}, Anchor::TopLeft});

    UiRect& stats = Kit::Node(safe, "Stats", {{0, -StatsTop}, {1000, StatsHeight}, Anchor::Top});
    _levelsLabel = Kit::Counter(stats, "Levels", "common/star", {{-330, 0}, {280, 96}}).value;
    _timerLabel = Kit::Counter(stats, "Timer", "common/clock", {{0, 0}, {300, 96}}).value;
    _participantCountLabel = Kit::Counter(stats, "Participants", "common/team", {{330, 0}, {280, 96}}).value;

    UiRect& course = Kit::Node(safe, "Course", {{0, CourseBottom}, CourseSize, Anchor::Bottom});
    // The first argument is the space the header takes, 220 + 110 + 16 = 346; a change to the
    // stats row or the tube constants reaches the fit through these two values.
    course.Add<StreakCompetitionCourseFit>(StatsTop + StatsHeight + StatsIconOverhang, CourseReach);
    Kit::Picture(course, "Shark_0", "streak_competition/shark", {{-330, -140}, {130, 90}});
    Kit::Picture(course, "Shark_1", "streak_competition/shark", {{340, 120}, {110, 76}});
    UiRect& island = Kit::Node(course, "Start", {{0, -470}, {440, 210}});
    Kit::Picture(island, "Island", "streak_competition/island", {{}, {440, 210}});
    // Must be added before the tubes' targets: index 0 is the start, and step n stands on tube n -
    // 1.
    _stepTargets.emplace_back(Kit::Node(island, "Target", {{0, 10}, {10, 10}}));

    UiRect& tubes = Kit::Fill(course, "Tubes");
    for (int tube = 0; tube < TubeCount; ++tube)
    {
        // A sibling of the tube and not its child, so moving the tube's rect does not carry the
        // water along.
        Kit::Picture(tubes, Format("Water_{0}", tube + 1), "streak_competition/water",
                     {TubePosition(tube) + Vec2{0, -62}, {280, 70}});
        UiRect& rect = Kit::Node(tubes, Format("Tube_{0}", tube + 1), {TubePosition(tube), TubeSize});
        UiRect& current = Kit::Node(rect, "Current", {{0, -30}, {360, 200}});
        Kit::Rays(current, {}, 360);
        _currentBlockMarkers.emplace_back(current.Object());
        Image& ring = Kit::Picture(rect, "Ring", "streak_competition/tube", {RingOffset, RingSize});
        // Shares the ring's offset and size, so it covers the ring exactly when shown.
        Image& passed = Kit::Picture(rect, "Passed", "streak_competition/tube_passed", {RingOffset, RingSize});
        _completedBlockMarkers.emplace_back(passed.Object());
        // The badge goes on the side facing the middle of the course: right on left-hand tubes,
        // left on right-hand ones.
        Kit::Badge(rect, "Number", ToString(tube + 1), {{tube % 2 == 0 ? 150.0f : -150.0f, -40.0f}, {64, 64}},
                   Tone::Blue);
        // The tap area is the ring's 300 by 125, not the tube's whole rect.
        _tubeButtons.emplace_back(Kit::MakeButton(ring.GetRect()));
        _stepTargets.emplace_back(Kit::Node(rect, "Target", {TubeTarget, {10, 10}}));
    }
    tubes.Add<StreakCompetitionTubeFloatAnimator>();
    course.Add<StreakCompetitionSharkAnimator>();

    UiRect& sign = Kit::Node(course, "RewardSign", {{330, -450}, {220, 200}});
    Kit::Rays(sign, {}, 240);
    _rewardSignImage = Kit::Picture(sign, "Sign", "common/coin_pile_4", {{}, {200, 170}});
    _rewardSignButton = Kit::MakeButton(sign);
    UiRect& doubled = Kit::Node(sign, "DoubleRewardMarker", {{60, 70}, {100, 56}});
    Kit::Tag(doubled, "Tag", "x2", {{}, {100, 56}}, Tone::Red);
    _courseDoubleRewardMarker = doubled.Object();
    UiRect& shareNote = Kit::SpeechBubble(course, "RewardTextBox", {{230, -270}, {440, 150}}, 100);
    Kit::Paragraph(shareNote, "Text", Kit::Key("IQ_ShareNote"), {{0, 8}, {400, 120}}, 40);
    _rewardTextBox = shareNote.Object();

    _tubeDescription = Kit::SpeechBubble(course, "TubeDescription", {{}, {380, 130}});
    _tubeDescriptionLabel = Kit::Paragraph(*_tubeDescription, "Text", {}, {{0, 8}, {340, 100}}, 40);

    // Built after the tubes and parented to the course for now; placing a view on a step moves it
    // under that step's target.
    _playerView = StreakCompetitionParticipantView::Create(course, "PlayerView", PlayerSide);
    for (int slot = 0; slot < RepresentativeSlots; ++slot)
    {
        _participantViews.emplace_back(
            StreakCompetitionParticipantView::Create(course, Format("Participant_{0}", slot), RivalSide));
    }

    UiRect& rules = Kit::Card(safe, "RulesInfo", {{0, 60}, {940, 150}, Anchor::Bottom});
    _remainingLabel = Kit::Paragraph(rules, "Remaining", {}, {{}, {880, 120}}, 46);
    _rulesInfoRoot = rules.Object();
    // Takes the same rectangle as the rules card, so the two roots must not be shown together.
    UiRect& failed = Kit::Card(safe, "FailedInfo", {{0, 60}, {940, 150}, Anchor::Bottom}, Tone::Red);
    Kit::Text(failed, "Text", Kit::Key("IQ_FailedChase"), {{}, {880, 110}}, 50, Tone::Red);
    _failedInfoRoot = failed.Object();
    UiRect& failureActions = Kit::Node(safe, "FailureActions", {{0, 300}, {600, 150}, Anchor::Bottom});
    _failureContinueButton = Kit::TextButton(failureActions, "FailureContinueButton", Kit::Key("Common_Continue"),
                                             {{}, {440, 140}}, Tone::Green);
    _failureActionRoot = failureActions.Object();
}
} // namespace Pourwell::StreakCompetition

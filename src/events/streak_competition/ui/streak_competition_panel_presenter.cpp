/*
 * Holds the panel's rules as pure functions: numbers in, texts, positions or yes and no out, with
 * no state kept between calls. The profile offsets share one table of places, read through
 * PlaceOf, so a slot keeps its place in the crowd from tube to tube. ProfileOffset picks between
 * the start island and a tube by the step.
 */
#include "events/streak_competition/ui/streak_competition_panel_presenter.h"

#include "base/format.h"
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"
#include "localization/loc.h"

#include <array>

namespace Pourwell::StreakCompetition
{
namespace
{
namespace Presenter = StreakCompetitionPanelPresenter;

// The start offset is in layout units, while the two ratios are shares of the tube's size, so the
// crowd on a tube scales with it.
struct SlotPlace
{
    Vec2 startOffset;
    float columnRatio;
    float rowRatio;
};

// The order matters: index 0 is the player, front and centre, and index n is representative n - 1.
constexpr std::array<SlotPlace, 8> SlotPlaces{{
    {{0, -26}, 0.0f, Presenter::TubeFrontRowRatio},
    {{-55, 28}, 0.0f, Presenter::TubeMiddleRowRatio},
    {{-18, 36}, -Presenter::TubeSideColumnRatio, Presenter::TubeMiddleRowRatio},
    {{18, 36}, Presenter::TubeSideColumnRatio, Presenter::TubeMiddleRowRatio},
    {{55, 28}, -Presenter::TubeInnerColumnRatio, Presenter::TubeBackRowRatio},
    {{-36, 4}, Presenter::TubeInnerColumnRatio, Presenter::TubeBackRowRatio},
    {{0, 10}, -Presenter::TubeSideColumnRatio, Presenter::TubeFrontRowRatio},
    {{36, 4}, Presenter::TubeSideColumnRatio, Presenter::TubeFrontRowRatio},
}};

constexpr SlotPlace OtherSlot{{0, 0}, 0.0f, Presenter::TubeMiddleRowRatio};

const SlotPlace& PlaceOf(int slot)
{
    // Slot -1 becomes index 0 and slot 6 index 7; slot 7 or -2 falls outside the table and gets
    // OtherSlot.
    const int index = slot + 1;
    return index >= 0 && index < static_cast<int>(SlotPlaces.size()) ? SlotPlaces[static_cast<std::size_t>(index)]
                                                                     : OtherSlot;
}
} // namespace

StreakCompetitionPanelPresentation Presenter::Present(int winCount, int maxWins, int survivorCount,
                                                      std::int64_t remainingSeconds)
{
    // A maximum of at least 1 keeps the label from reading "0/0". Wins are clamped into it: 9 of 7
    // shows 7/7 with none left.
    const int most = std::max(1, maxWins);
    const int won = std::max(0, std::min(most, winCount));
    const int left = std::max(0, most - won);
    return {.LevelsLabel = Format("{0}/{1}", won, most),
            .TimerLabel = StreakCompetitionIconPresenter::FormatDuration(remainingSeconds),
            .RemainingLabel = left == 1 ? Loc::Get("IQ_RemainingOne") : Loc::Get("IQ_RemainingMany", left),
            .SurvivorLabel = Format("{0:N0}", std::max(0, survivorCount))};
}

int Presenter::VisibleRepresentativeCount(int capacity, int completedSteps)
{
    return std::max(0, std::min(capacity, capacity - std::max(0, completedSteps)));
}

bool Presenter::IsTubeTapAllowed(int tubeIndex, int winCount)
{
    // With 3 wins, tubes 0 to 2 refuse the tap and tube 3, the next to reach, takes it.
    return tubeIndex >= std::max(0, winCount);
}

Vec2 Presenter::TubeDescriptionPosition(Vec2 tubePosition, float tubeHeight, float descriptionHeight)
{
    // Heights of 190 and 130 put the description's centre 95 + 65 - 2 = 158 above the tube's.
    return {tubePosition.x, tubePosition.y + tubeHeight / 2.0f + descriptionHeight / 2.0f - TubeDescriptionOverlap};
}

Vec2 Presenter::DropDirection(int directionIndex)
{
    switch (directionIndex % 3)
    {
    case 0:
        return {-160, -120};
    case 1:
        return {0, -190};
    default:
        return {160, -120};
    }
}

bool Presenter::CanStartPendingPresentation(bool openedFromLobby, bool openComplete, bool isTopVisible)
{
    return openedFromLobby && openComplete && isTopVisible;
}

Vec2 Presenter::StartProfileOffset(int slot)
{
    return PlaceOf(slot).startOffset;
}

Vec2 Presenter::TubeProfileOffset(int slot, Vec2 tubeSize, Vec2 targetPosition)
{
    const SlotPlace& place = PlaceOf(slot);
    // The place is worked out from the tube's centre, then the target is subtracted because the
    // profile is a child of the target. For the player on the default tube: x is 0 + 20, y is 11.5
    // - 43.7 - 70 = -102.2.
    return {place.columnRatio * tubeSize.x - targetPosition.x,
            TubeCrowdCenterRatio * tubeSize.y + place.rowRatio * tubeSize.y - targetPosition.y};
}

Vec2 Presenter::ProfileOffset(int slot, int step)
{
    return step < 1 ? StartProfileOffset(slot) : TubeProfileOffset(slot, DefaultTubeSize, DefaultTubeTargetPosition);
}
} // namespace Pourwell::StreakCompetition

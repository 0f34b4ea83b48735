/*
 * Builds the pages of the rules popup and fills them with the current configuration and prize.
 * BuildLayout creates the pages with their pictures and keys, and Set then replaces each text with
 * one that carries its number.
 */
#include "events/streak_competition/ui/streak_competition_info_popup.h"

#include "base/format.h"
#include "engine/canvas/label.h"
#include "events/common/ui/language_bound_text.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "localization/loc.h"
#include "localization/loc_text.h"

namespace Pourwell::StreakCompetition
{
namespace
{
// The order is the page order: BuildLayout and Set both use the index as the page number.
constexpr std::array PageKeys{"IQ_InfoBeat", "IQ_InfoCompete", "IQ_InfoShare"};
} // namespace

void StreakCompetitionInfoPopup::BuildLayout()
{
    BuildPages(
        Kit::Key("IQ_Title"),
        {{"streak_competition/tube", PageKeys[0]}, {"common/team", PageKeys[1]}, {"common/coin_pile_5", PageKeys[2]}});
}

bool StreakCompetitionInfoPopup::Set()
{
    Initialize();
    const StreakCompetitionConfig& config = StreakCompetitionRuntime::Config();
    // A double entry is played for the double prize, and its rules say so.
    const int pool = StreakCompetitionRuntime::Service().Snapshot().RewardPool;
    // The numbers are captured by value, so a text can be built again later without asking the
    // service.
    const std::array<std::function<std::string()>, PageKeys.size()> texts{
        [wins = config.MaxWins] { return Loc::Get(PageKeys[0], wins); },
        [size = config.GroupSize] { return Loc::Get(PageKeys[1], size); },
        [pool] { return Loc::Get(PageKeys[2], Format("{0:N0}", pool)); }};
    for (std::size_t page = 0; page < texts.size(); ++page)
    {
        const Ref<SceneObject> pageObject = Object().TryFindDescendant(Format("Page_{0}", page));
        const Ref<SceneObject> text = pageObject ? pageObject->TryFind("Text") : nullptr;
        // A page without its text object is skipped, and the others are still filled.
        if (!text)
            continue;
        // Switched off first, so that it does not write its plain key over the text with the
        // number.
        if (const Ref<LocText> bound = text->Get<LocText>())
            bound->SetEnabled(false);
        if (const Ref<Label> label = text->Get<Label>())
            SetLanguageBoundText(*label, texts[page]);
    }
    // Comes after the texts, so the reveal starts with the numbers in place.
    return UI_PagedInfoPopup::Set();
}
} // namespace Pourwell::StreakCompetition

#include "events/common/ui/clear_ranking_show.h"

#include "app/letters_in_frames.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/application.h"
#include "events/common/ui/clear_ranking_popup.h"
#include "ui/ui_manager.h"

#include <set>

namespace Pourwell::ClearRanking
{
namespace
{
/// Letters rendered at a time: about a millisecond each.
constexpr std::size_t LettersPerStep = 2;

/// Each letter of the board's nicknames that draws something, once.
std::u32string NicknameLetters(const ClearRankingPlan& plan)
{
    std::set<char32_t> letters;
    for (const std::vector<ClearRankingRow>* rows : {&plan.Before, &plan.After})
    {
        for (const ClearRankingRow& row : *rows)
        {
            for (const char32_t letter : ToCodePoints(row.Nickname))
            {
                if (!IsWhiteSpace(letter) && !IsControl(letter))
                    letters.insert(letter);
            }
        }
    }
    return {letters.begin(), letters.end()};
}

/// The rivals' names come from tables of names in every language, whose letters the lobby renders only while it is
/// idle: a player who cleared a stage soon after the game started would otherwise pay for the first drawing of each
/// letter that no text has drawn yet in the popup's first frame. They are rendered in the frames of the clear, before
/// the popup opens, within each frame's budget.
Task<> RenderNicknameLettersAsync(std::u32string letters, std::stop_token cancel)
{
    return RenderLettersInFramesAsync(std::move(letters), LettersPerStep, std::move(cancel));
}
} // namespace

std::optional<ClearRankingPlan> BuildPlanGuarded(const std::function<std::optional<ClearRankingPlan>()>& build)
{
    std::optional<ClearRankingPlan> plan;
    if (!Guarded("[PourwellCompositionRoot] Clear ranking plan failed; skipping", [&] { plan = build(); }))
        return std::nullopt;
    if (plan)
        RenderNicknameLettersAsync(NicknameLetters(*plan), Application::ExitToken());
    return plan;
}

std::optional<Game::ClearRankingShow> ShowFor(std::optional<ClearRankingPlan>& plan)
{
    if (!plan)
        return std::nullopt;
    return Game::ClearRankingShow{.open = [taken = std::exchange(plan, std::nullopt)](std::function<void()> closed) {
        const Ref<ClearRankingPopup> popup = GameServices::UI().OpenPopup<ClearRankingPopup>();
        if (!popup)
            return false;
        popup->Closed.Add(std::move(closed));
        popup->Play(taken);
        return true;
    }};
}
} // namespace Pourwell::ClearRanking

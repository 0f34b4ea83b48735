/*
 * Turns warnings into a capped row of cards with a heart card at the front or the back. The names
 * of all warnings are kept beside the cards, so IsCut can tell a warning that lost its place from
 * a step that never warned.
 */
#include "game_scene/ui/exit/fail_warning_deck.h"

namespace Pourwell::Game
{
FailWarningDeck FailWarningDeck::Build(std::span<const ContentExitWarning> warnings, FailWarningOrder order, int cap)
{
    if (cap < 1)
        throw RangeError("Cap must be positive.");

    FailWarningDeck deck;
    for (const ContentExitWarning& warning : warnings)
    {
        deck._cards.push_back({FailWarningCardKind::Content, warning.StepName, warning.Presentation});
        deck._warned.push_back(warning.StepName);
    }
    // Called without a value, emplace adds a default card, which is the heart.
    deck._cards.emplace(order == FailWarningOrder::HeartThenContents ? deck._cards.begin() : deck._cards.end());
    // Cuts from the back. With three warnings and a cap of 2, HeartThenContents keeps the heart
    // and the first warning, while ContentsThenHeart keeps two warnings and no heart.
    deck._cards.resize(static_cast<size_t>(std::min(CountOf(deck._cards), cap)));
    return deck;
}

void FailWarningDeck::Reword(std::span<const ContentExitWarning> warnings)
{
    for (FailWarningCard& card : _cards)
    {
        const auto reworded = std::ranges::find(warnings, card.StepName, &ContentExitWarning::StepName);
        if (card.Kind == FailWarningCardKind::Content && reworded != warnings.end())
            card.Presentation = reworded->Presentation;
    }
}

bool FailWarningDeck::IsShown(std::string_view stepName) const
{
    return std::ranges::any_of(_cards, [&](const FailWarningCard& card) {
        return card.Kind == FailWarningCardKind::Content && card.StepName == stepName;
    });
}

bool FailWarningDeck::IsCut(std::string_view stepName) const
{
    return std::ranges::find(_warned, stepName) != _warned.end() && !IsShown(stepName);
}
} // namespace Pourwell::Game

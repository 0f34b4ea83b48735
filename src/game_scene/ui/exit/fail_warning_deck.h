#pragma once

#include "base/enum.h"
#include "game_scene/ui/exit/content_exit_chain.h"

namespace Pourwell::Game
{
POURWELL_ENUM(FailWarningCardKind, Content, Heart);
POURWELL_ENUM(FailWarningOrder, ContentsThenHeart, HeartThenContents);

/// The heart card has only its kind.
struct FailWarningCard
{
    FailWarningCardKind Kind = FailWarningCardKind::Heart;
    std::string StepName;
    ContentExitWarningPresentation Presentation;
};

/// The few cards that the player goes through before giving a stage up.
class FailWarningDeck
{
public:
    static constexpr int DefaultCap = 2;

    /// Throws RangeError for a cap below 1.
    static FailWarningDeck Build(std::span<const ContentExitWarning> warnings, FailWarningOrder order, int cap);

    const std::vector<FailWarningCard>& Cards() const { return _cards; }
    /// Takes the new wording of the warnings whose cards it holds, as after a change of language. What it holds and
    /// what it cut stay as they were.
    void Reword(std::span<const ContentExitWarning> warnings);
    bool IsShown(std::string_view stepName) const;
    /// It had a warning, but there was no room for its card.
    bool IsCut(std::string_view stepName) const;

private:
    std::vector<FailWarningCard> _cards;
    std::vector<std::string> _warned;
};
} // namespace Pourwell::Game

#pragma once

#include "app/feature/lobby_presence.h"
#include "engine/tasks/task.h"

namespace Pourwell::Lobby
{
/// What the features present on entering the lobby. The router decides on order, budget and timing.
struct LobbyPresentations
{
    /// Each answers whether it opened something.
    std::map<LobbyEntryPopup, std::function<bool()>> popups;
    /// The features' own names for the popups whose failure is skipped.
    std::map<LobbyEntryPopup, std::string> skippedPopupNames;
    std::map<LobbyIconItem, LobbyIconGain> gains;
    /// While one of these holds, the lobby takes no touches and the next popup waits.
    std::vector<std::function<bool()>> flights;
    /// While one of these holds, the lobby takes no touches.
    std::vector<std::function<bool()>> gaugeAnimations;
    /// Brings the features and their icons up to date, before anything is presented.
    std::function<void()> sync;
};

bool IsPaidOffer(LobbyEntryPopup popup);
/// Its button buys, or links an account with the rewards app.
bool IsConsequential(LobbyEntryPopup popup);
/// How the log calls one of the store's popups whose failure is skipped; a feature names its own. The failure of a
/// popup without a name ends the presentations.
std::optional<std::string_view> SkippedPopupName(LobbyEntryPopup popup);
/// For the gains whose feature logs no failure of its own.
void LogGainFailure(LobbyIconItem item, const std::exception& error);

/// At most two automatic popups for each entry, of which at most one is a paid offer.
class LobbyEntryPopupBudget
{
public:
    static constexpr int MaxPopups = 2;

    int Opened() const { return _opened; }
    bool ProductOpened() const { return _productOpened; }
    bool IsFull() const { return _opened >= MaxPopups; }
    bool Allows(bool isProduct) const { return !IsFull() && !(isProduct && _productOpened); }
    void Record(bool isProduct);

private:
    int _opened = 0;
    bool _productOpened = false;
};

namespace LobbyIconStepSchedule
{
inline constexpr float Stagger = 0.2f;

/// The distinct items in their order, each with its delay in seconds.
std::vector<std::pair<LobbyIconItem, float>> Plan(std::vector<LobbyIconItem> pending, float stagger);
} // namespace LobbyIconStepSchedule
} // namespace Pourwell::Lobby

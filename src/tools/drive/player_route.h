#pragma once

#include <optional>
#include <set>
#include <string>

namespace Pourwell::Drive
{
class Driver;

/// Plays level after level as a player would, with nothing but the pointer. Between two stages it claims the reward,
/// sits through the ads, turns down the offers and presses the lobby's play button. From a dead end it restarts
/// the stage, and says so.
class PlayerRoute
{
public:
    /// With a folder, it saves a screenshot there of each level, and of each popup when it first comes.
    PlayerRoute(Driver& driver, std::optional<std::string> pictureFolder);

    /// From the player's next level. It ends on the last level's result popup.
    void ClearUpTo(int lastLevel);
    /// Takes the way onward, past the result popup and whatever comes before or after it, until the text or path
    /// is shown.
    void WalkTo(const std::string& target);
    /// The same until the target can be tapped, with nothing over it.
    void WalkToTappable(const std::string& target);

private:
    void Reach(int level);
    void Clear(int level);
    void Play(int level, int attempt);
    void Restart();
    void TakeOneStepOnward(int level);
    void Picture(int level, const std::string& subject);

    Driver& _driver;
    std::optional<std::string> _pictureFolder;
    std::set<std::string> _popupsSeen;
};
} // namespace Pourwell::Drive

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Pourwell
{
/// The folders of drawings that a feature's screens are made of, and when they should be ready to draw, so that its
/// screens open without reading them and a player for whom it is not live does not hold them.
struct FeaturePictures
{
    /// Folders under the art, such as "coral" or "rigs/coral_chest", each without the folders in it.
    std::vector<std::string> folders;
    /// Whether they are wanted now: the feature is live for this player, or about to open a screen. Asked in frames
    /// that the player does not see, never in a stage's play; once it no longer holds, the pictures are let go.
    std::function<bool()> isWanted;
};
} // namespace Pourwell

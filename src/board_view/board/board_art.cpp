/*
 * Turns the name of a drawing into its sprite key and looks it up; wall pieces try the
 * difficulty's skin first and fall back to the plain piece.
 */
#include "board_view/board/board_art.h"

namespace Pourwell::View::BoardArt
{
namespace
{
std::string KeyOf(std::string_view name)
{
    return "board/ground/" + std::string(name);
}

std::string_view SkinMark(Core::StageDifficulty difficulty)
{
    switch (difficulty)
    {
    case Core::StageDifficulty::Hard:
        return "H_";
    case Core::StageDifficulty::VeryHard:
        return "VH_";
    default:
        return "";
    }
}
} // namespace

SpritePtr Find(std::string_view name)
{
    return Sprites::Find(KeyOf(name));
}

SpritePtr WallPiece(std::string_view pieceName, Core::StageDifficulty difficulty)
{
    // The mark goes in after the first underscore: "InnerWall_Corner" on Hard becomes
    // "InnerWall_H_Corner".
    const std::string skinned = std::string(pieceName).insert(pieceName.find('_') + 1, SkinMark(difficulty));
    const SpritePtr sprite = Sprites::TryFind(KeyOf(skinned));
    return sprite ? sprite : Find(pieceName);
}
} // namespace Pourwell::View::BoardArt

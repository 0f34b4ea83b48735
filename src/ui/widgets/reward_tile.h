#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Pourwell
{
/// One reward in a row of rewards: its picture, and its amount beneath it.
class RewardTile : public Component
{
public:
    void SetParts(Image& icon, Label& count);
    /// A tile without a picture or without an amount hides that part.
    void Show(SpritePtr icon, std::string count);

protected:
    Ref<Image> _icon;
    Ref<Label> _count;
};
} // namespace Pourwell

#pragma once

#include "base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Pourwell::Team
{
/// The chat's sprites and colours, on the team panel. The rows and the chat keyboard's send button read it; without
/// it they keep the look that they were built with.
class TeamChatSkin final : public Component
{
public:
    SpritePtr OtherBubble;
    SpritePtr OtherTail;
    SpritePtr MineBubble;
    SpritePtr MineTail;
    Color OtherText{0.42f, 0.18f, 0.16f, 1.0f};
    Color MineText{0.2f, 0.33f, 0.1f, 1.0f};
    SpritePtr SendIcon;
    SpritePtr SystemPill;
    Color SystemText{1.0f, 1.0f, 1.0f, 1.0f};
    SpritePtr JoinPill;
    Color JoinText{0.18f, 0.35f, 0.07f, 1.0f};
    SpritePtr LeavePill;
    Color LeaveTint{0.72f, 0.74f, 0.96f, 1.0f};
    Color LeaveText{0.17f, 0.23f, 0.47f, 1.0f};
};
} // namespace Pourwell::Team

#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "team/team_config.h"

namespace Pourwell::Team
{
/// When the team tab may point itself out: teams on, the level reached, never seen, not in a team, nothing open.
namespace TeamTutorialPolicy
{
bool ShouldShow(const TeamConfig& config, int clearLevel, bool seen, bool inTeam, bool anyUiOpen);
}

/// Dims the whole screen but a hole over the team tab, points at the tab and says what a team is for. One at a time.
/// It takes every touch but the tab's, so it closes itself when a panel or popup opens, which it would hold out of
/// reach; the lobby shows it again once the home page has settled.
class TeamTutorialOverlay final : public UiComponent
{
public:
    static constexpr std::string_view PointerSpriteKey = "Tutorial_Pointer";
    static constexpr std::string_view BubbleResourcePath = "Prefabs/UI/Team/TeamTutorialBubble";
    static constexpr float HoleScale = 1.35f;
    static constexpr Color DimColor{0.0f, 0.0f, 0.0f, 0.65f};
    static constexpr Vec2 PointerOffset{40.0f, -60.0f};
    static constexpr Vec2 HoleOffset{0.0f, 20.0f};
    static constexpr int SortingOrder = 4000;

    /// The bubble's template: a speech bubble with its words, standing where it will stand over the tab.
    static void RegisterBubbleTemplate();
    static bool IsOpen();
    static void Show(Ref<UiRect> tabButton, SpritePtr pointer);
    static void Close();
    /// The target's place in the canvas's own space; without a target, just above the canvas's bottom edge.
    static Vec2 ScreenPoint(const UiRect* target, const UiRect& canvasRect);
    /// The bubble from its template, kept at the template's x and lifted by the template's y above the target.
    static void ShowBubble(UiRect& root, Vec2 target);

private:
    void OnUpdate() override;
    void OnDestroy() override;
};
} // namespace Pourwell::Team

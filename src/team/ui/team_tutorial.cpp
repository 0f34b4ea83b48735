#include "team/ui/team_tutorial.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_layout.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/diru_item_tutorial_guide.h"

namespace Pourwell::Team
{
namespace
{
/// Where the bubble stands: its own x, and this far above the tab.
constexpr Vec2 BubblePlace{0.0f, 330.0f};
constexpr Vec2 BubbleSize{760.0f, 190.0f};
constexpr float BubbleFont = 50.0f;
constexpr float LowestPointAboveBottom = 120.0f;

Ref<TeamTutorialOverlay>& Current()
{
    static Ref<TeamTutorialOverlay> current;
    return current;
}
} // namespace

bool TeamTutorialPolicy::ShouldShow(const TeamConfig& config, int clearLevel, bool seen, bool inTeam, bool anyUiOpen)
{
    return config.Enabled && clearLevel >= config.UnlockClearLevel && !seen && !inTeam && !anyUiOpen;
}

bool TeamTutorialOverlay::IsOpen()
{
    return static_cast<bool>(Current());
}

void TeamTutorialOverlay::Show(Ref<UiRect> tabButton, SpritePtr pointer)
{
    Close();
    Canvas& canvas = Canvas::Create("[TeamTutorial]", SortingOrder);
    canvas.SetReferenceResolution(Canvas::DefaultReferenceResolution);
    UiRect& root = canvas.GetRect();
    Current() = root.Add<TeamTutorialOverlay>();

    auto& guide = root.CreateChild("Guide").Add<View::DiruItemTutorialGuide>();
    guide.Bind(canvas, std::move(pointer), DimColor);
    guide.ShowButton(tabButton, PointerOffset, HoleScale, HoleOffset);
    ShowBubble(root, ScreenPoint(tabButton.Get(), root));
}

void TeamTutorialOverlay::Close()
{
    if (const Ref<TeamTutorialOverlay> open = std::exchange(Current(), nullptr))
        open->Object().Destroy();
}

Vec2 TeamTutorialOverlay::ScreenPoint(const UiRect* target, const UiRect& canvasRect)
{
    if (!target)
        return {0.0f, -canvasRect.Size().y / 2.0f + LowestPointAboveBottom};
    UiLayout::Flush();
    return canvasRect.ScreenToLocal(target->ScreenRect().Center());
}

void TeamTutorialOverlay::ShowBubble(UiRect& root, Vec2 target)
{
    // The bubble keeps its own x, above the tab; its tail leans towards the tab.
    const float tailX = std::clamp(target.x - BubblePlace.x, -BubbleSize.x / 2.0f + 60.0f, BubbleSize.x / 2.0f - 60.0f);
    UiRect& bubble = Kit::SpeechBubble(root, "Bubble", {{BubblePlace.x, target.y + BubblePlace.y}, BubbleSize}, tailX);
    Kit::Paragraph(bubble, "Text", Kit::Key("Team_TutorialBubble"), {{}, BubbleSize - Vec2{60.0f, 40.0f}}, BubbleFont,
                   Kit::Cocoa);
}

void TeamTutorialOverlay::OnDestroy()
{
    if (Current().Get() == this)
        Current() = nullptr;
}
} // namespace Pourwell::Team

/*
 * Shows a one-at-a-time pointer overlay over the team tab, on a canvas of its own. A single Ref
 * behind Current() carries its life: Show closes the earlier overlay and sets the Ref, IsOpen
 * reads it, and Close or OnDestroy empties it. The bubble is a template, so RegisterBubbleTemplate
 * has to run before Show, or ShowBubble logs an error and the guide appears without words.
 */
#include "team/ui/team_tutorial.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_layout.h"
#include "engine/scene/templates.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/diru_item_tutorial_guide.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
/// Where the bubble stands: its own x, and this far above the tab.
constexpr Vec2 BubblePlace{0.0f, 330.0f};
constexpr Vec2 BubbleSize{760.0f, 190.0f};
constexpr Vec2 TextInset{60.0f, 40.0f};
constexpr float BubbleFont = 50.0f;
/// The tail leans towards the tab, but stays this far inside the bubble's ends.
constexpr float TailReach = BubbleSize.x / 2.0f - 60.0f;

void BuildBubble(SceneObject& root)
{
    UiRect& bubble = UiRect::Of(root).SetSizeDelta(BubbleSize).SetAnchoredPosition(BubblePlace);
    UiRect& back = Kit::SpeechBubble(bubble, "Back", {{}, BubbleSize});
    Kit::Paragraph(back, "Text", Kit::Key("Team_TutorialBubble"), {{}, BubbleSize - TextInset}, BubbleFont, Kit::Cocoa);
}

/// Turns the tail towards the tab below, held inside the bubble.
void LeanTail(UiRect& bubble, float targetX)
{
    const Ref<SceneObject> tail = bubble.Object().TryFind("Back/Tail");
    if (!tail)
        return;
    UiRect& rect = UiRect::Of(*tail);
    // The tail's x is relative to the bubble. With the bubble at x 0 and a tab at -450, the clamp
    // gives -320, since TailReach is 760 / 2 - 60.
    const float x = std::clamp(targetX - bubble.AnchoredPosition().x, -TailReach, TailReach);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}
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

void TeamTutorialOverlay::RegisterBubbleTemplate()
{
    Templates::Register(BubbleResourcePath, BuildBubble);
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
    // Current() is emptied before Destroy, so IsOpen is false at once and a second Close does
    // nothing.
    if (const Ref<TeamTutorialOverlay> open = std::exchange(Current(), nullptr))
        open->Object().Destroy();
}

Vec2 TeamTutorialOverlay::ScreenPoint(const UiRect* target, const UiRect& canvasRect)
{
    // On a canvas 1920 high this gives y = -960 + 120 = -840.
    if (!target)
        return {0.0f, -canvasRect.Size().y / 2.0f + LowestPointAboveBottom};
    // Pending layout is applied first, or ScreenRect could still give the tab's old place.
    UiLayout::Flush();
    return canvasRect.ScreenToLocal(target->ScreenRect().Center());
}

void TeamTutorialOverlay::ShowBubble(UiRect& root, Vec2 target)
{
    const Template* found = Templates::Find(BubbleResourcePath);
    if (!found)
    {
        Log::Error("[TeamTutorialOverlay] prefab missing: {0}", BubbleResourcePath);
        return;
    }
    SceneObject& copy = found->Instantiate(root.Object());
    copy.SetName("Bubble");
    UiRect& bubble = UiRect::Of(copy);
    // The template's position is read before the anchors move to the centre, the origin that the
    // target's coordinates use. A target at y -840 puts the bubble at -840 + 330 = -510.
    const Vec2 own = bubble.AnchoredPosition();
    bubble.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bubble.SetAnchoredPosition({own.x, target.y + own.y});
    LeanTail(bubble, target.x);
}

void TeamTutorialOverlay::OnUpdate()
{
    if (GameServices::UI().UIOpened())
        Close();
}

void TeamTutorialOverlay::OnDestroy()
{
    // Only the current overlay clears the Ref: one destroyed after its successor was set must not
    // make IsOpen forget the new one.
    if (Current().Get() == this)
        Current() = nullptr;
}
} // namespace Pourwell::Team

#include "base/format.h"
#include "dev_menu/ui_dev_popup.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/scroll_view.h"
#include "ui/kit/kit.h"

namespace Pourwell
{
namespace
{
constexpr Vec2 PanelSize{1040.0f, 1800.0f};
/// Above and below the panel, which takes the height that the screen's bars and the banner leave it.
constexpr float PanelMargin = 60.0f;
constexpr float TabBarTop = 150.0f;
constexpr float TabHeight = 104.0f;
constexpr float TabMinWidth = 112.0f;
constexpr float TabLabelSize = 34.0f;
constexpr float TabLabelMinSize = 20.0f;
/// Keeps a name that just fits from shrinking by a rounding.
constexpr float TabLabelSlack = 4.0f;
constexpr float PageTop = TabBarTop + TabHeight + 24.0f;
constexpr float StatusHeight = 110.0f;
} // namespace

Ref<UI_Button> UI_DevPopup::BuildTabButton(UiRect& bar, int index, const std::string& label)
{
    const Kit::ButtonParts parts =
        Kit::TextButton(bar, Format("Tab_{0}_{1}", index, label), label, {{}, {TabMinWidth, TabHeight}}, Tone::Grey);
    parts.label->SetAutoSize(TabLabelMinSize, TabLabelSize);
    // A tab is as wide as its name at full size, so that a long name is not shrunk beside the short ones.
    UiRect& face = parts.label->GetRect();
    const float inset = TabMinWidth - face.Width();
    const float shown = std::min(TabLabelSize, parts.label->FontSize()) / parts.label->FontSize();
    const float width = std::max(TabMinWidth, parts.label->Measure(label).x * shown + TabLabelSlack + inset);
    parts.button.GetRect().SetWidth(width);
    face.SetWidth(width - inset);
    return parts.button;
}

void UI_DevPopup::BuildLayout()
{
    // In a stage the banner lies over the bottom of the screen, and would hide the status line.
    UiRect& area = Kit::SafeArea(Kit::Fill(RootRect(), "Popup"));
    UiRect& body = Kit::Panel(area, "Body", {{}, PanelSize}, Tone::Blue);
    body.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f})
        .SetOffsets({-PanelSize.x / 2, PanelMargin}, {PanelSize.x / 2, -PanelMargin});
    _menuPanel = Kit::Fill(body, "MenuPanel");
    Kit::Text(*_menuPanel, "Title", Title, {{0, -44}, {700, 80}, Anchor::Top}, 60, Tone::Blue);
    _closeButton = Kit::CloseButton(body, {26, 34});

    UiRect& bar = Kit::Node(*_menuPanel, "TabBar", {{0, -TabBarTop}, {PanelSize.x - 40, TabHeight}, Anchor::Top});
    bar.Add<RowLayout>(StackOptions{.spacing = 8, .alignment = Anchor::Center});
    _tabBar = bar;

    UiRect& page = Kit::Well(*_menuPanel, "Page", {{0, -PageTop}, {PanelSize.x - 40, 0}, Anchor::Top}, Tone::Blue);
    page.SetAnchors({0, 0}, {1, 1}).SetOffsets({20, StatusHeight}, {-20, -PageTop});
    UiRect& viewport = Kit::Fill(page, "Scroll", {12, 12, 12, 12});
    _scrollRect = Kit::ScrollList(viewport, 12, {0, 12, 0, 24});
    _content = _scrollRect->Content();

    _statusText = Kit::Text(*_menuPanel, "Status", {}, {{0, 30}, {PanelSize.x - 80, 60}, Anchor::Bottom}, 34);
    _statusText->SetMarkup(false);
}
} // namespace Pourwell

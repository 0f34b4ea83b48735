/*
 * Builds the lobby's pages and its tab bar from a list of entries. Each entry becomes a button in
 * a row; one with a panel builder also gets a clipped page and a place in the table given to
 * UI_LobbyTabs, while one without gets a lock that shakes. The looks prepared here are the ones
 * between which UI_LobbyTabButton animates.
 */
#include "lobby/tabs/lobby_tabs_layout.h"

#include "engine/canvas/layout_groups.h"
#include "lobby/tabs/ui_lobby_tab_button.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
namespace
{
// One selected and three unselected buttons take 354 + 3 * 242 = 1080 units of the row.
constexpr Vec2 SelectedSize{354.0f, RaisedTabHeight};
constexpr Vec2 UnselectedSize{242.0f, 164.0f};
constexpr float SelectedIconSide = 176.0f;
constexpr float UnselectedIconSide = 128.0f;
constexpr float SelectedIconY = 164.0f;
constexpr float UnselectedIconY = 78.0f;
/// The bar goes on below the safe area, behind a banner or a system bar.
constexpr float BarSkirt = 600.0f;

UI_LobbyTabButton::Parts BuildButton(UiRect& row, const LobbyTabEntry& entry)
{
    Image& background = Kit::Picture(row, entry.name + "Tab", "lobby/tab_off", {{}, UnselectedSize});
    UiRect& rect = background.GetRect();
    Kit::MakeButton(rect).SetOptions({.pressAnimation = false});

    // The height of 176 stays the same in both looks, because Select changes just the icon's
    // width.
    UiRect& icon = Kit::Picture(rect, "Icon", entry.iconKey, {{}, {UnselectedIconSide, SelectedIconSide}}).GetRect();
    icon.SetAnchor(Anchor::Bottom).SetAnchoredY(UnselectedIconY);
    const Kit::Box labelBox{{0, 12}, {300, 70}, Anchor::Bottom};
    Label& label = Kit::Text(rect, "Label", Kit::Key(entry.captionKey), labelBox, 52, Tone::Blue);
    label.SetActive(false);

    // The sprite that the background was built with doubles as the unselected look.
    return {background,
            icon,
            label.Object(),
            {Sprites::Find("lobby/tab_on"), SelectedSize, SelectedIconSide, SelectedIconY},
            {background.GetSprite(), UnselectedSize, UnselectedIconSide, UnselectedIconY}};
}

void Lock(const UI_LobbyTabButton::Parts& parts)
{
    parts.icon->Object().Get<Image>()->SetColor(Color::Hex(0xa9c0e8));
    UiRect& rect = parts.background->GetRect();
    rect.Add<UI_LockedTabButton>(Kit::Picture(rect, "Lock", "common/lock", {{52, -32}, {68, 68}}).Object());
}
} // namespace

UI_LobbyTabs& BuildLobbyTabs(UiRect& root, const std::vector<LobbyTabEntry>& entries)
{
    UiRect& pages = Kit::Fill(root, "Pages");
    UiRect& bar = Kit::SafeArea(root).CreateChild("TabBar").StretchAcross(0, 0, TabBarHeight);
    Kit::Fill(bar, "Backing", {.bottom = -BarSkirt}).Add<Image>("lobby/tab_bar");
    // The top inset is 180 - 213 = -33, so the row rises 33 units above the bar to hold the
    // selected button.
    UiRect& row = Kit::Fill(bar, "Buttons", {.top = TabBarHeight - SelectedSize.y});
    row.Add<RowLayout>(StackOptions{.alignment = Anchor::Bottom});

    // Tabs are placed by index and not by the order of the entries, so each index must be unique
    // and below the number of entries; at() throws for one beyond the end. A locked entry leaves
    // its place empty, and UI_LobbyTabs then binds nothing to its button.
    std::vector<UI_LobbyTabs::Tab> tabs(entries.size());
    for (const LobbyTabEntry& entry : entries)
    {
        const UI_LobbyTabButton::Parts parts = BuildButton(row, entry);
        if (!entry.buildPanel)
        {
            Lock(parts);
            continue;
        }
        UiRect& panel = Kit::Fill(pages, entry.name + "Panel");
        panel.Add<RectClip>();
        entry.buildPanel(panel);
        // The home page is visible from the start, although no tab is current until Select is
        // called.
        panel.SetActive(entry.index == UI_LobbyTabs::HomeTabIndex);
        SceneObject& button = parts.background->Object();
        tabs.at(entry.index) = {button.Get<Button>(), panel, button.Add<UI_LobbyTabButton>(parts)};
    }
    // Comes after the loop because OnCreate reads the sibling order of the finished buttons.
    return bar.Add<UI_LobbyTabs>(std::move(tabs));
}
} // namespace Pourwell::Lobby

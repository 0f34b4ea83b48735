/*
 * Builds one row of the settings panel out of kit parts and returns its switch, through which the
 * caller reaches the row.
 */
#include "lobby/ui/settings_rows.h"

#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
UI_Toggle& SwitchRow(UiRect& column, const std::string& name, std::string_view iconKey, const char* captionKey)
{
    // The name is a stem: "Music" gives "MusicRow" and "MusicSwitch".
    UiRect& row = Kit::Well(column, name + "Row", {{}, {SettingsRowWidth, 128}});
    const Kit::Box discBox{{20, 0}, {96, 96}, Anchor::Left};
    UiRect& disc = Kit::Capsule(row, "Disc", Kit::ToneSprite("round", Tone::Blue), discBox).GetRect();
    Kit::Picture(disc, "Icon", iconKey, {{0, 5}, {64, 64}});
    Kit::Paragraph(row, "Text", Kit::Key(captionKey), {{140, 0}, {380, 80}, Anchor::Left}, 54)
        .SetAlign(TextAlign::Left);
    return Kit::Switch(row, name + "Switch", {-30, 0}, Anchor::Right);
}
} // namespace Pourwell::Lobby

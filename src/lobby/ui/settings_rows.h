#pragma once

#include "ui/kit/controls.h"

namespace Pourwell::Lobby
{
inline constexpr float SettingsRowWidth = 740.0f;

/// A row with an icon, a caption and a switch, whose parent it is.
UI_Toggle& SwitchRow(UiRect& column, const std::string& name, std::string_view iconKey, const char* captionKey);
} // namespace Pourwell::Lobby

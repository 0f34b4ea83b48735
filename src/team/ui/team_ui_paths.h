#pragma once

#include <string_view>

namespace Pourwell::Team
{
/// The child paths that the team screens share: the parts of every team popup, a list's rows inside its scroll view,
/// a button's label, and the team panel's root for each of its states.
namespace TeamUiPaths
{
inline constexpr std::string_view Popup = "Popup";
inline constexpr std::string_view Title = "Popup/Header/Text_Title";
inline constexpr std::string_view Close = "Popup/Button_Close";
inline constexpr std::string_view Content = "Popup/Content";
inline constexpr std::string_view Buttons = "Popup/Buttons";
inline constexpr std::string_view Rows = "Scroll/Viewport/Rows";
inline constexpr std::string_view ButtonText = "Text";
inline constexpr std::string_view RootDisabled = "SafeArea/Root_Disabled";
inline constexpr std::string_view RootLocked = "SafeArea/Root_Locked";
inline constexpr std::string_view RootOffline = "SafeArea/Root_Offline";
inline constexpr std::string_view RootNoTeam = "SafeArea/Root_NoTeam";
inline constexpr std::string_view RootInTeam = "SafeArea/Root_InTeam";
} // namespace TeamUiPaths
} // namespace Pourwell::Team

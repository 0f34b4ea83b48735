#pragma once

#include "ui/kit/kit.h"

namespace Pourwell
{
class TextField;
}

// Pieces that several team screens lay out alike.
namespace Pourwell::Team::TeamViewLayout
{
/// A text field in a well, with its placeholder in the player's language.
TextField& Field(UiRect& parent, std::string name, const char* placeholderKey, const Kit::Box& box);
/// A caption with "Prev", "Value" and "Next", from the parent's top.
void Stepper(UiRect& parent, std::string name, const char* captionKey, float y, float width);
/// A row for the emblems of the catalog, with its hidden "EmblemTemplate": a button with its "Icon" and its "Selected"
/// ring.
void EmblemGrid(UiRect& parent, std::string name, const Kit::Box& box, float spacing);
/// A team's card above its members: "Info" with the emblem, the name, the description and the stats "Members",
/// "Required" and "Type", then "MembersHeader" and the members' rows, whose container it returns.
UiRect& TeamCard(UiRect& card);
/// Rows in a scroll view, at "Scroll/Viewport/Rows". Returns the rows' container.
UiRect& RowsScroll(UiRect& parent, Insets insets, float spacing = 10.0f);
} // namespace Pourwell::Team::TeamViewLayout

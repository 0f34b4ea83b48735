#pragma once

#include "team/team_records.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
/// The team card of the search list, its quick-join footer, and the quick join itself.
namespace TeamPanelActions
{
inline constexpr float CardWidth = 1000.0f;
inline constexpr float PillGap = 16.0f;

/// Builds an empty card into `row`: "Emblem", "Name", "Members", "Desc", "Level" and "Button". The recipe of the
/// lists' template.
void BuildCard(UiRect& row);
void FillCard(UiRect& row, const TeamSummary& team, int clearLevel);
/// Sets the members pill just after the end of the name, and keeps the name short enough for the pill and for a
/// button anchored as the name is.
void PlaceAfterName(UiRect& row);
/// Builds the list's footer into `footer`, with its "Button_QuickJoin".
void BuildQuickJoinFooter(UiRect& footer);
/// Joins the best open team and says how it went. onJoined runs after a join.
void StartQuickJoin(std::function<void()> onJoined = {});
} // namespace TeamPanelActions
} // namespace Pourwell::Team

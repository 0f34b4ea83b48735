/*
 * Checks how a column of lobby icons scales down as it outgrows its height.
 */
#include "engine/canvas/layout_groups.h"
#include "lobby/side_icons/ui_lobby_side_icon_column_fit.h"
#include "support/engine/canvas_test.h"

namespace Pourwell::Lobby
{
namespace
{
using SideIconColumnTest = CanvasTest;

TEST_F(SideIconColumnTest, ShrinksAsIconsComeButNotBelowItsLimit)
{
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column").Place({}, {200, 500});
    column.Add<ColumnLayout>();
    column.Add<UI_LobbySideIconColumnFit>();
    // Heights add up in a column 500 high: 400 fits, 625 gives 500 / 625 = 0.8, and 1000 would
    // give 0.5 but stops at 0.6.
    for (const auto& [height, scale] : {std::pair{400.0f, 1.0f}, {225.0f, 0.8f}, {375.0f, 0.6f}})
    {
        column.CreateChild("Icon").SetHeight(height);
        Step();
        EXPECT_FLOAT_EQ(column.Object().LocalScale().y, scale);
    }
}
} // namespace
} // namespace Pourwell::Lobby

/*
 * Builds the pieces that team screens share out of Kit nodes. The names given here are a contract:
 * code that fills the screens finds the children by path, so a renamed child is silently left
 * unfilled. Positions are fixed offsets from an anchor, and the sizes in one piece depend on each
 * other.
 */
#include "team/ui/team_view_layout.h"

#include "team/ui/team_row_template.h"

#include "team/ui/team_form_state.h"

#include "engine/canvas/layout_groups.h"

#include "base/numbers.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "localization/loc_text.h"
#include "team/ui/team_emblem_catalog.h"

namespace Pourwell::Team
{
namespace
{
constexpr float FieldFont = 48.0f;
constexpr float StepperHeight = 120.0f;
} // namespace

TextField& TeamViewLayout::Field(UiRect& parent, std::string name, const char* placeholderKey, const Kit::Box& box)
{
    UiRect& well = Kit::Well(parent, std::move(name), box);
    // The field takes its taps on the well.
    well.Object().Get<Image>()->SetHitTarget(true);
    // The text is inset by 28 at the sides and 8 above and below, so it keeps clear of the well's
    // edge.
    TextField& field = TextField::Build(well, {.fontSize = FieldFont, .align = TextAlign::Left, .color = Kit::Cocoa},
                                        {}, {28, 8, 28, 8});
    field.TextLabel().SetColor(Kit::Cocoa);
    field.Placeholder().SetColor(Kit::Cocoa);
    field.Placeholder().Object().Add<LocText>(placeholderKey);
    return field;
}

void TeamViewLayout::Stepper(UiRect& parent, std::string name, const char* captionKey, float y, float width)
{
    UiRect& row = Kit::Node(parent, std::move(name), {{0, y}, {width, StepperHeight}, Anchor::Top});
    // The controls are placed from the right edge, and 580 of the width is kept for them: a
    // stepper 880 wide leaves the caption 300.
    Kit::Paragraph(row, "Caption", Kit::Key(captionKey), {{0, 0}, {width - 580, 100}, Anchor::Left}, 44)
        .SetAlign(TextAlign::Left);
    Kit::RoundButton(row, "Prev", "common/glyph_back", {{-460, 0}, {96, 96}, Anchor::Right});
    Kit::Well(row, "ValueWell", {{-130, 0}, {320, 96}, Anchor::Right});
    // The value is a child of the row and not of the well behind it, so its path is the stepper's
    // name and then "Value".
    Kit::Paragraph(row, "Value", {}, {{-140, 0}, {300, 90}, Anchor::Right}, 44);
    Kit::RoundButton(row, "Next", "common/glyph_forward", {{-20, 0}, {96, 96}, Anchor::Right});
}

void TeamViewLayout::EmblemGrid(UiRect& parent, std::string name, const Kit::Box& box, float spacing)
{
    constexpr float Gap = 8.0f;
    UiRect& grid = Kit::Node(parent, std::move(name), box);
    grid.Add<RowLayout>(StackOptions{.spacing = Gap});
    // The spacing is the distance from one slot to the next, gap included: 150 makes slots of 142
    // with 8 between them, a "Selected" picture of 150 that reaches 4 past the slot on each side,
    // and an icon of 126. It is captured by value, so the builder does not depend on this call's
    // parameters.
    TeamRowTemplate::Add(grid, TeamFormState::EmblemTemplate, [spacing](UiRect& slot) {
        slot.SetSizeDelta({spacing - Gap, spacing - Gap});
        Kit::Picture(slot, "Selected", "", {{0, 0}, {spacing, spacing}})
            .SetSprite(Kit::ToneSprite("burst", Tone::Gold));
        Kit::Picture(slot, "Icon", "", {{0, 0}, {spacing - 24, spacing - 24}});
        Kit::MakeButton(slot);
    });
}

namespace
{
constexpr float StatY = -250.0f;
// Three blocks of 250 at -290, 0 and 290 leave gaps of 40 and span 830, within the 880 of "Info".
constexpr float StatStep = 290.0f;

void StatBlock(UiRect& parent, std::string name, float x)
{
    UiRect& stat = Kit::Well(parent, std::move(name), {{x, StatY}, {250, 130}, Anchor::Top});
    // "Title" and "Value" are the names that TeamViewKit::Stat writes to.
    Kit::Paragraph(stat, "Title", {}, {{0, 30}, {230, 50}}, 34);
    Kit::Paragraph(stat, "Value", {}, {{0, -22}, {230, 60}}, 44);
}
} // namespace

UiRect& TeamViewLayout::TeamCard(UiRect& card)
{
    UiRect& info = Kit::Node(card, "Info", {{0, 0}, {880, 420}, Anchor::Top});
    Kit::Picture(info, "Emblem", "", {{10, -30}, {150, 150}, Anchor::TopLeft});
    Kit::Paragraph(info, "Name", {}, {{185, -60}, {640, 80}, Anchor::TopLeft}, 56).SetAlign(TextAlign::Left);
    Kit::Paragraph(info, "Desc", {}, {{185, -140}, {640, 90}, Anchor::TopLeft}, 36).SetAlign(TextAlign::Left);
    StatBlock(info, "Members", -StatStep);
    StatBlock(info, "Required", 0);
    StatBlock(info, "Type", StatStep);
    Kit::Paragraph(card, "MembersHeader", {}, {{60, -440}, {600, 60}, Anchor::TopLeft}, 42).SetAlign(TextAlign::Left);
    // The top inset of 490 starts the rows below "Info", which is 420 high, and the header line
    // placed at 440.
    return RowsScroll(card, {.left = 10, .bottom = 20, .right = 10, .top = 490});
}

UiRect& TeamViewLayout::RowsScroll(UiRect& parent, Insets insets, float spacing)
{
    UiRect& scroll = Kit::Fill(parent, "Scroll", insets);
    ScrollView& view = Kit::ScrollList(scroll, spacing, {.bottom = 10, .top = 10});
    // Renamed to match TeamUiPaths::Rows; under another name SyncRows would not find the list and
    // would return no rows.
    view.Content()->Object().SetName("Rows");
    return *view.Content();
}
} // namespace Pourwell::Team

#include "team/ui/team_view_layout.h"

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
    Kit::Paragraph(row, "Caption", Kit::Key(captionKey), {{0, 0}, {width - 580, 100}, Anchor::Left}, 44)
        .SetAlign(TextAlign::Left);
    Kit::RoundButton(row, "Prev", "common/glyph_back", {{-460, 0}, {96, 96}, Anchor::Right});
    Kit::Well(row, "ValueWell", {{-130, 0}, {320, 96}, Anchor::Right});
    Kit::Paragraph(row, "Value", {}, {{-140, 0}, {300, 90}, Anchor::Right}, 44);
    Kit::RoundButton(row, "Next", "common/glyph_forward", {{-20, 0}, {96, 96}, Anchor::Right});
}

void TeamViewLayout::EmblemGrid(UiRect& parent, std::string name, const Kit::Box& box, float spacing)
{
    UiRect& grid = Kit::Node(parent, std::move(name), box);
    const std::vector<std::string>& ids = TeamEmblemCatalog::Ids();
    const float middle = (static_cast<float>(CountOf(ids)) - 1.0f) / 2.0f;
    for (int index = 0; index < CountOf(ids); ++index)
    {
        const float x = (static_cast<float>(index) - middle) * spacing;
        UiRect& slot = Kit::Node(grid, "Emblem_" + ids[index], {{x, 0}, {spacing - 8, spacing - 8}});
        Kit::Picture(slot, "Selected", "", {{0, 0}, {spacing, spacing}})
            .SetSprite(Kit::ToneSprite("burst", Tone::Gold));
        Kit::Picture(slot, "Icon", TeamEmblemCatalog::SpriteKey(ids[index]), {{0, 0}, {spacing - 24, spacing - 24}});
        Kit::MakeButton(slot);
    }
}

void TeamViewLayout::RowsScroll(UiRect& parent, Insets insets, float spacing)
{
    UiRect& scroll = Kit::Fill(parent, "Scroll", insets);
    ScrollView& view = Kit::ScrollList(scroll, spacing, {.bottom = 10, .top = 10});
    view.Content()->Object().SetName("Rows");
}
} // namespace Pourwell::Team

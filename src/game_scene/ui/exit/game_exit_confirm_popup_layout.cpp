/*
 * Builds the confirm popup's parts and fills its list of losses. BuildLayout makes the frame, a
 * large card view and an empty list root, and keeps references to them. BuildList fills that root
 * with a subtitle and one row for each presentation, so it needs BuildLayout to have run first.
 */
#include "game_scene/ui/exit/fail_warning_card_view.h"
#include "game_scene/ui/exit/game_exit_confirm_popup.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
constexpr float ListSubtitleY = 235.0f;
constexpr float ListTop = 180.0f;
constexpr float ListBottom = -185.0f;
constexpr float ListRowGap = 28.0f;
constexpr float ListRowMaxHeight = 150.0f;
constexpr float ListRowWidth = 760.0f;
constexpr float ListIconX = -290.0f;
constexpr float ListLabelLeft = -205.0f;
constexpr float ListLabelWidth = 540.0f;
constexpr float ListLabelMaxSize = 64.0f;

void FillRow(UiRect& row, const ContentExitWarningPresentation& presentation)
{
    const float height = row.Height();
    // The list's own icon wins over the illustration. The broken heart stands in only when there
    // is no custom view either; with a view alone the row has no picture.
    SpritePtr icon = presentation.ListIcon ? presentation.ListIcon : presentation.Illustration;
    if (!icon && !presentation.ContentView)
        icon = Sprites::Find("common/heart_broken");
    if (icon)
    {
        const float scale = presentation.ListIconScale > 0.0f ? presentation.ListIconScale : 1.0f;
        Kit::Picture(row, "Icon", {}, {{ListIconX, 0}, Vec2{0.95f, 0.8f} * height * scale}).SetSprite(icon);
    }

    const std::string& text = presentation.ListLabel.empty() ? presentation.Message : presentation.ListLabel;
    const Kit::Box box{{ListLabelLeft + ListLabelWidth * 0.5f, 0}, {ListLabelWidth, height}};
    // Text may grow to half the row's height but not past 64: a row 103 high allows 51.5.
    Kit::Paragraph(row, "Label", text, box)
        .SetAutoSize(24, std::min(ListLabelMaxSize, height * 0.5f))
        .SetAlign(TextAlign::Left);
}
} // namespace

void GameExitConfirmPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.size = {900, 960}});
    _titleLabel = frame.title;
    _closeButton = frame.closeButton;
    _cardView = FailWarningCardView::Create(frame.card);
    _listRoot = Kit::Node(frame.card, "ExitList", {{0, -20}, frame.card.Size()});

    const Kit::ButtonParts confirm =
        Kit::TextButton(frame.footer, "ConfirmButton", {}, {{}, Kit::WideButton}, Tone::Red);
    _confirmButton = confirm;
    _confirmLabel = confirm.label;
}

void GameExitConfirmPopup::BuildList(const Presentations& presentations)
{
    _listRoot->Object().DestroyChildren();
    Kit::Paragraph(*_listRoot, "Subtitle", Loc::Get(LocKey::Fail_YouWillLose), {{0, ListSubtitleY}, {ListRowWidth, 80}},
                   54);

    const auto count = static_cast<float>(presentations.size());
    // Rows share the 365 units between top and bottom, less the gaps. Three get (365 - 56) / 3 =
    // 103 each; two would get 168.5 and are held at 150.
    const float height = std::min(ListRowMaxHeight, (ListTop - ListBottom - (count - 1.0f) * ListRowGap) / count);
    for (int index = 0; index < CountOf(presentations); ++index)
    {
        // The row's centre: three rows stand at 128.5, -2.5 and -133.5, so the last ends exactly
        // at ListBottom.
        const float y = ListTop - height * 0.5f - (height + ListRowGap) * static_cast<float>(index);
        FillRow(Kit::Well(*_listRoot, Format("Row_{0}", index), {{0, y}, {ListRowWidth, height}}),
                presentations[index]);
    }
}
} // namespace Pourwell::Game

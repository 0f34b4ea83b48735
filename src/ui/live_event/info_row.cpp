#include "ui/live_event/info_row.h"

#include "ui/kit/kit.h"

namespace Pourwell::InfoRow
{
namespace
{
constexpr float PictureSize = 140.0f;
constexpr float PictureX = -355.0f;
/// The text runs from a little right of the picture to the row's padding, so that no line reaches the row's edge.
constexpr float TextLeft = PictureX + PictureSize * 0.5f + 15.0f;
constexpr float TextRight = Width * 0.5f - 40.0f;
constexpr float TextX = (TextLeft + TextRight) * 0.5f;
constexpr float TextWidth = TextRight - TextLeft;
/// Two lines at the full size, or three at seven tenths of it, and no more.
constexpr float TextHeight = 130.0f;
constexpr float TextSize = 48.0f;
} // namespace

Label& Fill(UiRect& row, const std::string& pictureKey, const Kit::Caption& text)
{
    Kit::Picture(row, "Picture", pictureKey, {{PictureX, 0}, {PictureSize, PictureSize}});
    return Kit::Paragraph(row, "Text", text, {{TextX, 0}, {TextWidth, TextHeight}}, TextSize);
}
} // namespace Pourwell::InfoRow

#include "ui/live_event/info_row.h"

#include "ui/kit/kit.h"

namespace Pourwell::InfoRow
{
namespace
{
constexpr float PictureSize = 150.0f;
constexpr float PictureX = -355.0f;
constexpr float TextX = 82.0f;
constexpr float TextWidth = 690.0f;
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

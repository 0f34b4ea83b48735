/*
 * Derives asset and style names from the tone's enumerator, so renaming one changes them: "button"
 * with Green gives "common/button_green".
 */
#include "ui/kit/tone.h"

#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Kit
{
SpritePtr ToneSprite(std::string_view shape, Tone tone)
{
    return Sprites::Find(Format("common/{0}_{1}", shape, ToLower(EnumName(tone))));
}

TextStyle ToneOutline(Tone tone)
{
    return TextStyle::Named(tone == Tone::Grey ? "Silver" : EnumName(tone));
}
} // namespace Pourwell::Kit

/*
 * Builds the small layout pieces that offers share, by calling the Kit builders with fixed sizes
 * and returning the part that a caller goes on to change.
 */
#include "store/ui/common/offer_kit.h"

namespace Pourwell::Store::OfferKit
{
Label& Timer(UiRect& parent, Vec2 position, Vec2 anchor)
{
    return Kit::Counter(parent, "Timer", "common/clock", {position, {290, 68}, anchor}).value;
}

SceneObject& BusyBlocker(UiRect& root)
{
    UiRect& blocker = Kit::Fill(root, "BusyBlocker");
    // The hit area is what catches touches; the sheet starts inactive, so it blocks nothing until
    // a popup activates it.
    blocker.Add<HitArea>();
    blocker.SetActive(false);
    return blocker.Object();
}

UiRect& Deco(UiRect& parent, std::string_view spriteKey, Vec2 position, float side, float tilt)
{
    UiRect& deco = Kit::Picture(parent, "Deco", spriteKey, {position, {side, side}}).GetRect();
    deco.Object().SetLocalRotation(tilt);
    return deco;
}

Label& Heading(UiRect& parent, std::string name, const Kit::Caption& caption, Tone tone)
{
    return Kit::Ribbon(parent, std::move(name), caption, {{}, {760, 140}}, tone);
}
} // namespace Pourwell::Store::OfferKit

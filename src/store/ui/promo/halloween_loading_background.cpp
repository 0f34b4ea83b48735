/*
 * Puts the sale's background and logo on the loading screen when the component is created, and
 * otherwise leaves the objects that normally stand there showing.
 */
#include "store/ui/promo/halloween_loading_background.h"

#include "store/offers/halloween_pack.h"

namespace Pourwell::Store
{
void HalloweenLoadingBackground::OnCreate()
{
    const bool sale = HalloweenPackRuntime::IsSalePeriod();
    const HalloweenPackConfigSO* config = sale ? HalloweenPackRuntime::Config() : nullptr;
    const SpritePtr background =
        config && !config->loadingBackground.empty() ? Sprites::Find(config->loadingBackground) : nullptr;

    _parts.image->SetSprite(background).SetActive(background != nullptr);
    // A background key that finds no sprite brings these objects back, so the screen is not left
    // empty.
    for (const Ref<SceneObject>& object : _parts.hideWhenActive)
        object->SetActive(background == nullptr);
    if (config && !config->loadingLogo.empty())
        _parts.logo->SetSpriteKey(config->loadingLogo).SetPreserveAspect();
}
} // namespace Pourwell::Store

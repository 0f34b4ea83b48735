#pragma once

#include "engine/animation/ui_rig.h"

namespace Pourwell::Store
{
/// The otter of an offer's popup: in the player's colour, with something in its paws, and never still.
class MessageBottleOtterView final : public Component
{
public:
    static constexpr const char* FallbackBodySkin = "Beige";

    /// The first of the three that is not empty.
    static std::string ResolveBodySkin(const std::string& avatarSkin, const std::string& lobbySkin,
                                       const std::string& fallback);

    explicit MessageBottleOtterView(UiRig& animation, std::string itemSkin = "Item_Bottle",
                                    std::string loopAnimation = "C_bottle_idle");

    /// False when the rig has no such clip.
    bool Play(std::string_view animation, bool loop) const;

protected:
    void OnEnable() override;

private:
    Ref<UiRig> _animation;
    std::string _itemSkin;
    std::string _loopAnimation;
};
} // namespace Pourwell::Store

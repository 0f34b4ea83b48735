#pragma once

#include "engine/animation/ui_rig.h"

namespace Pourwell::Mailbox
{
/// The mailbox's otter: in the colour of the player's avatar, with an envelope in its paws where a bottle would be.
class MailboxOtterView final : public Component
{
public:
    static constexpr const char* FallbackBodySkin = "Beige";
    static constexpr const char* ItemSkin = "Item_Bottle";
    static constexpr const char* ItemSlot = "A_Bottle";
    static constexpr const char* LoopAnimation = "C_bottle_idle";
    static constexpr float EnvelopeWidth = 177.0f;

    explicit MailboxOtterView(UiRig& animation, std::string envelopeKey = "common/mail", Vec2 envelopeOffset = {});

protected:
    void OnEnable() override;

private:
    void HoldEnvelope() const;

    Ref<UiRig> _animation;
    std::string _envelopeKey;
    Vec2 _envelopeOffset;
};
} // namespace Pourwell::Mailbox

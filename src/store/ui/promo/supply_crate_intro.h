#pragma once

#include "engine/animation/ui_rig.h"
#include "engine/tween/tween.h"
#include "store/ui/common/reward_labels.h"

namespace Pourwell::Store
{
/// The supply drop's entrance: the crate falls, thumps and opens, the rewards arc out of it, and the price pops up.
class SupplyCrateIntro final : public Component
{
public:
    static constexpr std::string_view AnimDrop = "02_SupplyDrop_drop";
    static constexpr std::string_view AnimThump = "02_SupplyDrop_thump";
    static constexpr std::string_view AnimOpen = "01_Basic_open";
    static constexpr std::string_view AnimOpenIdle = "01_Basic_open_idle";
    static constexpr std::string_view EventRewardOut = "reward_out";

    /// The cards rest where they lie now.
    SupplyCrateIntro(UiRig& box, const std::vector<RewardTile>& cards, Ref<SceneObject> buyGroup);

    /// Hides all, and dresses the crate.
    void Prepare(const std::string& boxSkin);
    void Play();
    /// Puts all in its place.
    void Stop();
    /// From Play until the buy button stands whole, which is the popup's own opening: a finger that was on its way
    /// to the screen beneath must not find the button as it comes out. Never longer than a reveal takes, so that a
    /// crate whose clips do not end cannot keep the popup from its taps.
    bool IsRevealing() const;

private:
    struct Card
    {
        RewardTile tile;
        Vec2 rest;
    };

    void OnClipCompleted(const std::string& clip);
    void OnClipEvent(const std::string& name);
    void RevealRewards();
    void InsertFlight(const Sequence& sequence, const Card& card, float at) const;
    void StartFloating() const;

    Ref<UiRig> _box;
    std::vector<Card> _cards;
    Ref<SceneObject> _buyGroup;
    Tween _sequence;
    bool _rewardsOut = false;
    bool _revealing = false;
    float _revealStartedAt = 0.0f;
};
} // namespace Pourwell::Store

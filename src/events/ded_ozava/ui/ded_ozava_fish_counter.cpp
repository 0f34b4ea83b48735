/*
 * Shows the fish of a stage as a pill of slots and lets each caught fish leap from the board into
 * its slot. Show sets the total and the count; PlayCatch raises the count, launches a sprite in
 * the world and leaves the rest to Land, which removes the sprite and repaints the slots. The
 * flying sprites live outside the counter's own object, so they are tracked in a list and cleared
 * when the counter is hidden or destroyed.
 */
#include "events/ded_ozava/ui/ded_ozava_fish_counter.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "ui/kit/kit.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
/// As tall as the row that the stage's HUD keeps for it, right of the timer and above the board.
constexpr float SlotSide = 64.0f;
/// Between the pill's round ends and the first and last fish.
constexpr float PillEnds = 20.0f;
// How far above its starting point the fish rises, in world units, before it turns towards the
// slot.
constexpr float JumpRise = 1.2f;

/// The diru colours whose containers carry a fish of their own hue; the others carry the gold one.
std::vector<DedOzavaFishCounter::ColorFish> FishByColor()
{
    using enum Core::ColorType;
    // A colour belongs in one list at most, as FishOf takes the first match; one in no list gets
    // the fallback.
    const std::pair<std::string_view, std::vector<Core::ColorType>> tones[] = {
        {"ded_ozava/fish_red", {SvukbRed, Red, Scarlet, Cherry, Wine, Rose, Coral}},
        {"ded_ozava/fish_blue", {Blue, Sky, Cobalt, Azure, Navy, Marine, Cornflower, Aqua, Midnight}},
        {"ded_ozava/fish_green", {Green, Lime, RealGreen, Emerald, Mint, Jade, Moss, Sage, Clover, Lichen}},
        {"ded_ozava/fish_violet", {Purple, Violet, Lavender, Grape, Plum, Iris, Amethyst, Mulberry, Mauve, Magenta}},
    };
    std::vector<DedOzavaFishCounter::ColorFish> fish;
    for (const auto& [key, colors] : tones)
    {
        // One lookup serves every colour of the tone.
        const SpritePtr sprite = Sprites::Find(key);
        for (const Core::ColorType color : colors)
            fish.push_back({color, sprite});
    }
    return fish;
}
} // namespace

DedOzavaFishCounter& DedOzavaFishCounter::Create(UiRect& slot)
{
    // The pill is as wide as its slots plus both ends: 64 for each slot and 40 in all for the
    // ends.
    UiRect& root = Kit::Capsule(slot, "DedOzavaFishCounter", Sprites::Find("common/pill"),
                                {{0, 0}, {SlotSide * SlotCount + PillEnds * 2.0f, SlotSide}, Anchor::TopRight})
                       .GetRect();
    root.SetPivot(Anchor::TopRight);
    auto& counter = root.Add<DedOzavaFishCounter>();
    counter._slotOn = Sprites::Find("ded_ozava/fish_gold");
    counter._slotOff = Sprites::Find("ded_ozava/fish_slot");
    counter._boardMarker = counter._slotOn;
    counter._fallbackFish = counter._slotOn;
    counter._fishByColor = FishByColor();
    for (int i = 0; i < SlotCount; ++i)
    {
        // Slots follow one another without gaps after the left end: 20, 84, 148 and so on.
        const float x = PillEnds + SlotSide * static_cast<float>(i);
        Image& image = Kit::Picture(root, "Slot" + std::to_string(i), "ded_ozava/fish_slot",
                                    {{x, 0}, {SlotSide, SlotSide}, Anchor::Left});
        counter._slots.emplace_back(image);
    }
    root.SetActive(false);
    return counter;
}

void DedOzavaFishCounter::Show(int total, int caught)
{
    // The total is limited to the slots that exist, then the count to that total. The order
    // matters: PlayCatch uses the count as a slot index as long as it is below the total.
    _total = std::clamp(total, 0, static_cast<int>(_slots.size()));
    _shown = std::clamp(caught, 0, _total);
    SetActive(_total > 0);
    RefreshSlots();
}

void DedOzavaFishCounter::Hide()
{
    _total = 0;
    _shown = 0;
    // Called for its clean-up alone: hiding the counter wouldn't hide fish that are in flight in
    // the world.
    OnDestroy();
    SetActive(false);
}

// The landing callback of a flying fish points to this counter, so no fish may outlive it. A
// reference can already be empty, hence the test before destroying.
void DedOzavaFishCounter::OnDestroy()
{
    for (const Ref<SceneObject>& fish : _flying)
    {
        if (fish)
            fish->Destroy();
    }
    _flying.clear();
}

void DedOzavaFishCounter::PlayCatch(SceneObject& world, Vec2 worldFrom, Core::ColorType color,
                                    const Camera* worldCamera)
{
    if (_shown >= _total)
        return;
    // The count rises at launch, not on landing, so two quick catches aim at different slots: with
    // one fish shown, this one takes index 1 and the next takes index 2.
    const int slot = _shown++;
    // With no camera or slot there is nowhere to aim, so the catch is shown at once without a
    // flight.
    if (!worldCamera || !_slots[slot])
        return RefreshSlots();

    // The slot lies on the canvas and the fish in the world, so the aim goes through screen
    // coordinates. It is taken once, at launch.
    const Vec2 slotOnScreen = _slots[slot]->GetRect().LocalToScreen({});
    const Vec2 target = worldCamera->ScreenToWorld(slotOnScreen);
    const SpritePtr sprite = FishOf(color);
    WorldSprite& fish =
        WorldSprite::Create(world, "DedOzavaJumpFish", sprite, Sorting::In(JumpSortingLayer, JumpSortingOrder));
    fish.Object().SetPosition(worldFrom);
    // Brings any picture to the same width in the world: one twice as wide as JumpWorldWidth is
    // scaled by 0.5. Without a usable width the scale stays 1, which avoids dividing by zero.
    const float width = sprite ? fish.Size().x : 0.0f;
    const float scale = width > 0.0f ? JumpWorldWidth / width : 1.0f;
    fish.Object().SetLocalScale(0.6f * scale);
    _flying.emplace_back(fish.Object());
    DedOzavaSfx::Play(AudioLibrarySounds::DedOzava_FishJump);

    SceneObject& object = fish.Object();
    // Joined tweens run together: the fish grows and rises for a quarter of a second, then shrinks
    // towards the slot for half a second.
    Sequence(object)
        .Append(Tween::Scale(object, scale, 0.2f).Ease(Ease::OutBack))
        .Join(Tween::MoveY(object, worldFrom.y + JumpRise, 0.25f).Ease(Ease::OutQuad))
        .Join(Tween::Rotate(object, 20.0f, 0.25f))
        .Append(Tween::Move(object, target, 0.5f).Ease(Ease::InCubic))
        .Join(Tween::Scale(object, 0.35f * scale, 0.5f).Ease(Ease::InQuad))
        .Join(Tween::Rotate(object, -10.0f, 0.5f))
        .OnComplete([this, slot, &object] { Land(slot, object); });
}

void DedOzavaFishCounter::Land(int slot, SceneObject& fish)
{
    // Dropped from the list before it is destroyed, along with references that have gone empty, so
    // a later clean-up doesn't meet it.
    std::erase_if(_flying, [&](const Ref<SceneObject>& flying) { return !flying || flying.Get() == &fish; });
    fish.Destroy();
    RefreshSlots();
    Image& image = *_slots[slot];
    // A punch still running on this slot would leave it stretched, and the new one would start
    // from that size; so it is stopped and the scale put back to 1.
    Tween::KillAll(image.Object());
    image.Object().SetLocalScale(1.0f);
    Tween::PunchScale(image.Object(), {0.35f, 0.35f}, 0.35f, 6, 0.6f).Unscaled();
}

SpritePtr DedOzavaFishCounter::FishOf(Core::ColorType color) const
{
    // An entry without a sprite doesn't match, so a colour whose picture is missing falls back
    // just like an unlisted one.
    const auto found =
        std::ranges::find_if(_fishByColor, [&](const ColorFish& fish) { return fish.color == color && fish.sprite; });
    return found != _fishByColor.end() ? found->sprite : _fallbackFish;
}

void DedOzavaFishCounter::RefreshSlots()
{
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
    {
        if (!_slots[i])
            continue;
        // With a total of 3 and one caught, the first slot shows a fish, the next two are empty
        // and any beyond them are hidden.
        _slots[i]->SetActive(i < _total);
        _slots[i]->SetSprite(i < _shown ? _slotOn : _slotOff);
    }
}
} // namespace Pourwell::DedOzava

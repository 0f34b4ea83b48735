/*
 * Plays the reveal of a supply crate. Prepare hides the tiles and the buy button, Play drops the
 * crate, and when it opens the tiles fly out on arcs and the button grows in. The opening can be
 * signalled by a clip event or by the end of a clip, and a flag lets only the first of them start
 * the flights. Stop can end the run at any point and leaves the tiles and the button in full view.
 */
#include "store/ui/promo/supply_crate_intro.h"

#include "app/root/game_services.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"

namespace Pourwell::Store
{
namespace
{
/// In the crate's space.
constexpr Vec2 BoxMouth{0.0f, 220.0f};
constexpr float RewardInterval = 0.08f;
constexpr float FlightDuration = 0.6f;
constexpr float ArcHeight = 150.0f;
constexpr Vec2 LandingPunch{0.15f, -0.15f};
constexpr float LandingDuration = 0.25f;
constexpr float BuyDelay = 0.15f;
constexpr float BuyDuration = 0.3f;
constexpr float FloatAmplitude = 8.0f;
constexpr float FloatHalfPeriod = 1.1f;
/// The crate's fall, thump and opening, and its goods and the buy button coming out, with room to spare.
constexpr float LongestRevealSeconds = 5.0f;
} // namespace

SupplyCrateIntro::SupplyCrateIntro(UiRig& box, const std::vector<RewardTile>& cards, Ref<SceneObject> buyGroup)
    : _box(box), _buyGroup(std::move(buyGroup))
{
    // The places are read once, so the layout must be final before this object is made.
    for (const RewardTile& tile : cards)
        _cards.push_back({tile, tile.root->AnchoredPosition()});
}

void SupplyCrateIntro::Prepare(const std::string& boxSkin)
{
    // Stop comes first, because it brings the tiles, amounts and button back to full view, which
    // the lines below then undo.
    Stop();
    // Cleared nowhere else, so each new run needs a Prepare before its Play.
    _rewardsOut = false;
    for (const Card& card : _cards)
    {
        card.tile.root->Object().SetLocalScale(0.0f);
        card.tile.amount->SetActive(false);
    }
    _buyGroup->SetLocalScale(0.0f);
    if (_box->HasSkin(boxSkin))
        _box->SetSkin(boxSkin);
    _box->SetActive(false);
}

void SupplyCrateIntro::Play()
{
    _revealing = true;
    _revealStartedAt = Time::UnscaledNow();
    // A rig without the drop clip goes straight to the rewards, so the goods and the button still
    // appear.
    if (!_box->HasClip(AnimDrop))
        return RevealRewards();
    _box->SetActive(true);
    _box->Stop();
    // The listeners are added before the first clip starts, so no signal of this run is missed.
    _box->ClipCompleted.Add(this, &SupplyCrateIntro::OnClipCompleted);
    _box->ClipEvent.Add(this, &SupplyCrateIntro::OnClipEvent);
    _box->Play(AnimDrop, false, 0.0f);
    _box->Queue(AnimThump);
    _box->Queue(AnimOpen);
    _box->Queue(AnimOpenIdle, true);
    GameServices::Sound().PlaySFX(AudioLibrarySounds::SupplyDrop_Fall);
}

void SupplyCrateIntro::OnClipCompleted(const std::string& clip)
{
    // The end of one clip plays the sound of the next one in the queue.
    if (clip == AnimDrop)
        GameServices::Sound().PlaySFX(AudioLibrarySounds::SupplyDrop_Thump);
    else if (clip == AnimThump)
        GameServices::Sound().PlaySFX(AudioLibrarySounds::SupplyDrop_Open);
    else if (clip == AnimOpen)
        RevealRewards();
}

void SupplyCrateIntro::OnClipEvent(const std::string& name)
{
    if (name == EventRewardOut)
        RevealRewards();
}

void SupplyCrateIntro::RevealRewards()
{
    // The rig's event and the end of the opening clip may both arrive; the later one stops here.
    if (std::exchange(_rewardsOut, true))
        return;
    _sequence.Kill();
    GameServices::Sound().PlaySFX(AudioLibrarySounds::SupplyDrop_RewardOut);

    const Sequence sequence(*this);
    // Three tiles leave at 0, 0.08 and 0.16 seconds, and the last lands at 0.76.
    for (int index = 0; index < CountOf(_cards); ++index)
        InsertFlight(sequence, _cards[index], RewardInterval * static_cast<float>(index));
    // The appended steps wait for the last landing punch. With three tiles that ends at 1.01
    // seconds, so the button starts to grow at 1.16 and is full at 1.46.
    sequence.AppendCallback([this] { StartFloating(); })
        .AppendInterval(BuyDelay)
        .Append(Tween::Scale(*_buyGroup, 1.0f, BuyDuration).Ease(Ease::OutBack))
        .AppendCallback([this] { _revealing = false; });
    _sequence = sequence.Unscaled();
}

void SupplyCrateIntro::InsertFlight(const Sequence& sequence, const Card& card, float at) const
{
    UiRect& rect = *card.tile.root;
    const Vec2 rest = card.rest;
    // The crate and the tile have different parents, so the mouth is carried through screen space
    // into the tile's coordinates.
    const Vec2 start = rect.AnchoredPositionAt(_box->GetRect().LocalToScreen(BoxMouth));
    const Vec2 middle = (start + rest) * 0.5f;
    // Halfway along, a quadratic curve lies midway between its control point and the middle of its
    // ends, so the control point must lie beyond the height wanted. From 100 to -100 the middle is
    // 0 and the wanted height is 100 + 150 = 250; the control point at 500 brings the curve to
    // exactly 250.
    const Vec2 peak{middle.x, 2.0f * (ArcHeight + std::max(start.y, rest.y)) - middle.y};
    const auto fly = [&rect, start, peak, rest](float t) {
        rect.SetAnchoredPosition(QuadraticBezier(start, peak, rest, t));
    };
    // Moves the tile to the mouth at once, since its tween sets no position until its turn comes.
    fly(0.0f);

    sequence.Insert(at, Tween::Progress(rect, FlightDuration, fly).Ease(Ease::Linear))
        .Insert(at, Tween::Scale(rect.Object(), 1.0f, FlightDuration / 2.0f).Ease(Ease::OutBack))
        .Insert(at + FlightDuration, Tween::PunchScale(rect.Object(), LandingPunch, LandingDuration, 6, 0.6f))
        .InsertCallback(at + FlightDuration, [amount = card.tile.amount] { amount->SetActive(true); });
}

void SupplyCrateIntro::StartFloating() const
{
    for (const Card& card : _cards)
    {
        // Each tile bobs between its exact resting place and 8 above it, and a full cycle takes
        // 2.2 seconds.
        card.tile.root->SetAnchoredPosition(card.rest);
        UiTween::MoveY(*card.tile.root, card.rest.y + FloatAmplitude, FloatHalfPeriod)
            .Ease(Ease::InOutSine)
            .Loops(Tween::Forever, LoopType::Yoyo)
            .Unscaled();
    }
}

bool SupplyCrateIntro::IsRevealing() const
{
    // The time limit ends the reveal for callers even if a clip never completes and the last
    // callback never comes.
    return _revealing && Time::UnscaledNow() - _revealStartedAt < LongestRevealSeconds;
}

void SupplyCrateIntro::Stop()
{
    _revealing = false;
    _sequence.Kill();
    // With the listeners gone, a late clip signal cannot start the flights after the stop.
    _box->ClipCompleted.Remove(this);
    _box->ClipEvent.Remove(this);
    for (const Card& card : _cards)
    {
        SceneObject& object = card.tile.root->Object();
        // The floating tweens run outside the sequence, so killing that does not end them. They
        // must go before the position is reset, or they would move the tile again.
        Tween::KillAll(object);
        card.tile.root->SetAnchoredPosition(card.rest);
        object.SetLocalScale(1.0f);
        card.tile.amount->SetActive(true);
    }
    _buyGroup->SetLocalScale(1.0f);
}
} // namespace Pourwell::Store

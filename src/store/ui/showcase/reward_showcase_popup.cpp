/*
 * Set fills a slot for each reward that has an icon, starts the intro and puts the popup on top of
 * the list of shown showcases, where the others have their canvas turned off. The intro pops the
 * slots in one after another and then lets the claim button work; from there on OnUpdate adds
 * fireworks and twinkles at random intervals. A claim hands the callback the centre of the reward
 * area and closes the popup. OnRelease does that hand-over if no claim came, leaves the list and
 * stops the effects. The intro and the countdowns run on unscaled time.
 */
#include "store/ui/showcase/reward_showcase_popup.h"

#include "app/root/game_services.h"
#include "base/seeded_random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "events/common/ui/language_bound_text.h"
#include "localization/loc.h"
#include "store/ui/showcase/showcase_fireworks.h"
#include "ui/effects/ui_bursts.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Store
{
namespace
{
constexpr Color GoldTint{1.0f, 0.86f, 0.42f, 1.0f};
constexpr Color ItemTint{0.55f, 0.88f, 1.0f, 1.0f};
constexpr Color HeartTint{1.0f, 0.55f, 0.72f, 1.0f};
constexpr Color NoAdsTint{0.7f, 1.0f, 0.6f, 1.0f};

constexpr float TwinkleMin = 0.55f;
constexpr float TwinkleMax = 1.1f;
constexpr float FireworkMin = 1.2f;
constexpr float FireworkMax = 2.1f;

// The intro, in seconds from its start.
constexpr float RaysDuration = 0.55f;
constexpr float TitleAt = 0.08f;
constexpr float TitleDuration = 0.42f;
constexpr float FirstSlotAt = 0.2f;
constexpr float SlotStagger = 0.09f;
constexpr float SlotDuration = 0.4f;
constexpr float SlotBurstDelay = 0.06f;
constexpr float CountUpAt = 0.24f;
constexpr float CountUpDuration = 0.6f;
constexpr float CannonsAt = 0.3f;
constexpr std::array IntroFireworksAt{0.35f, 0.63f, 0.91f, 1.19f};
constexpr float ClaimDelay = 0.3f;
constexpr float ClaimDuration = 0.38f;
// Unlike the times above, these two do not count from the intro's start: OnUpdate runs them down
// only once the claim button works.
constexpr float FirstTwinkleIn = 0.9f;
constexpr float FirstFireworkIn = 1.6f;

constexpr float RaysStartScale = 0.4f;
constexpr Vec2 CannonOffset{430.0f, -330.0f};
constexpr float IconHeight = 18.0f;
constexpr float BobHeight = 6.0f;
constexpr float BobSpeed = 2.4f;
constexpr float BobPhaseStep = 1.3f;
constexpr float GlowPhaseStep = 1.7f;
constexpr float LoneSlotScale = 1.6f;
constexpr float PairSlotScale = 1.3f;

/// The showcases that are shown, the newest last.
struct ShownShowcases
{
    std::vector<Ref<RewardShowcasePopup>> popups;
};

/// Those shown, without any that has been destroyed meanwhile.
std::vector<Ref<RewardShowcasePopup>>& Shown()
{
    std::vector<Ref<RewardShowcasePopup>>& shown = EngineState<ShownShowcases>().popups;
    // Pruned on every access, so the callers may dereference each entry without testing it.
    std::erase_if(shown, [](const Ref<RewardShowcasePopup>& popup) { return !popup; });
    return shown;
}

float SlotTime(int index)
{
    return FirstSlotAt + SlotStagger * static_cast<float>(index);
}

void InsertPop(const Sequence& intro, SceneObject& target, float at, float duration)
{
    // Shrunk to nothing at once, not when the tween begins, so that the target stays out of sight
    // until its turn.
    target.SetLocalScale(0.0f);
    intro.Insert(at, Tween::Scale(target, 1.0f, duration).Ease(Ease::OutBack));
}

/// One reward, or two, would sit small and lost in the middle of the rays, so they are shown larger.
float RewardAreaScale(int shownSlots)
{
    if (shownSlots <= 1)
        return LoneSlotScale;
    return shownSlots == 2 ? PairSlotScale : 1.0f;
}

/// Counts down, and answers true each time that it has run out and starts anew.
bool RunsOut(float& secondsLeft, float shortest, float longest)
{
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0.0f)
        return false;
    secondsLeft = Random::Range(shortest, longest);
    return true;
}
} // namespace

void RewardShowcasePopup::Set(const StoreProductEntry& entry, Claimed onClaimed)
{
    Set(RewardDisplay::FromStoreEntry(entry), std::move(onClaimed));
}

void RewardShowcasePopup::Set(const RewardDisplay& display, Claimed onClaimed)
{
    Initialize();
    _claimButton->SetEvent(this, &RewardShowcasePopup::Claim);
    SetLanguageBoundText(
        *_titleText, display.Title ? display.Title : [] { return Loc::Get(LocKey::Common_Congratulations); });
    // An absent message is bound to an empty text, so a popup that is set again drops its earlier
    // one.
    SetLanguageBoundText(*_message, display.Message ? display.Message : [] { return std::string(); });
    _message->SetActive(static_cast<bool>(display.Message));
    _onClaimed = std::move(onClaimed);
    _allowDimClose = display.AllowDimClose;
    // Filled before the intro, which takes its timing from the number of slots and its count-up
    // from the gold.
    Fill(PurchaseCompleteSlots::Build(display), display.Gold);
    PlayIntro();
    JoinShown();
}

void RewardShowcasePopup::JoinShown()
{
    std::vector<Ref<RewardShowcasePopup>>& shown = Shown();
    // Setting a popup that is already listed moves it to the end instead of listing it twice, and
    // keeps it out of the loop that covers the others.
    std::erase(shown, Ref<RewardShowcasePopup>(this));
    for (const Ref<RewardShowcasePopup>& beneath : shown)
        beneath->SetCovered(true);
    SetCovered(false);
    shown.emplace_back(this);
}

void RewardShowcasePopup::LeaveShown()
{
    SetCovered(false);
    std::vector<Ref<RewardShowcasePopup>>& shown = Shown();
    // Read before the erase. With A, B and C shown, releasing B leaves C on top and A hidden;
    // releasing C then uncovers A.
    const bool wasNewest = !shown.empty() && shown.back() == Ref<RewardShowcasePopup>(this);
    std::erase(shown, Ref<RewardShowcasePopup>(this));
    if (wasNewest && !shown.empty())
        shown.back()->SetCovered(false);
}

void RewardShowcasePopup::SetCovered(bool covered) const
{
    if (const Ref<Canvas> canvas = GetCanvas())
        canvas->SetEnabled(!covered);
}

std::pair<SpritePtr, Color> RewardShowcasePopup::LookOf(const PurchaseCompleteSlot& slot) const
{
    switch (slot.Kind)
    {
    case PurchaseCompleteSlotKind::Gold:
        return {_icons.coin, GoldTint};
    case PurchaseCompleteSlotKind::Item:
        return {_icons.item(slot.Item), ItemTint};
    case PurchaseCompleteSlotKind::UnlimitedHeart:
        return {_icons.heart, HeartTint};
    case PurchaseCompleteSlotKind::NoAds:
        return {Sprites::Find("common/no_ads"), NoAdsTint};
    case PurchaseCompleteSlotKind::Profile:
        break;
    }
    return {Sprites::Find(slot.Icon), GoldTint};
}

void RewardShowcasePopup::Fill(const std::vector<PurchaseCompleteSlot>& slots, int gold)
{
    _shown = 0;
    _gold = gold;
    for (const PurchaseCompleteSlot& slot : slots)
    {
        // A reward whose icon is not found gets no slot, and the rest close up without a gap.
        if (const auto [icon, tint] = LookOf(slot); icon)
            AddSlot(icon, slot.Label, tint);
    }
    for (int index = 0; index < CountOf(_slots); ++index)
    {
        // Slots are kept from one Set to the next; those beyond the present count are hidden, not
        // destroyed.
        _slots[index].Root->SetActive(index < _shown);
        if (index < _shown)
            _slots[index].Root->SetAnchoredPosition(PurchaseCompleteSlots::Position(index, _shown, SlotSize + SlotGap));
    }
    _rewardArea->Object().SetLocalScale(RewardAreaScale(_shown));
}

void RewardShowcasePopup::AddSlot(SpritePtr icon, const std::string& amount, Color tint)
{
    if (_shown == CountOf(_slots))
        _slots.push_back(BuildSlot());
    Slot& slot = _slots[_shown++];
    slot.Icon->SetSprite(std::move(icon));
    slot.Amount->SetText(amount);
    slot.Tint = tint;
    slot.Glow->Configure(0.8f, 8, 0.5f, tint, static_cast<float>(_shown) * GlowPhaseStep);
}

void RewardShowcasePopup::PlayIntro()
{
    // A run still going would otherwise fire its callbacks into the new one.
    StopJuice();
    _playing = true;
    _ready = false;
    _twinkleIn = FirstTwinkleIn;
    _fireworkIn = FirstFireworkIn;
    if (UseFireworks())
        GameServices::Sound().PlaySFX(AudioLibrarySounds::PurchaseComplete_Celebrate);

    const Sequence intro(*this);
    const auto showRays = [this](float progress) {
        _rays->SetAlpha(progress);
        _rays->Object().SetLocalScale(Lerp(RaysStartScale, 1.0f, progress));
    };
    showRays(0.0f);
    intro.Insert(0.0f, Tween::Progress(*this, RaysDuration, showRays).Ease(Ease::OutCubic));
    InsertPop(intro, _title->Object(), TitleAt, TitleDuration);
    InsertRewards(intro);
    intro.InsertCallback(CannonsAt, [this] { FireCannons(); });
    for (const float at : IntroFireworksAt)
        intro.InsertCallback(at, [this] { PlayFirework(); });

    // Three slots give 0.2 + 3 * 0.09 + 0.3 = 0.77 seconds. The button takes a press from the
    // moment it starts to grow, not from when it is full size.
    const float readyAt = SlotTime(_shown) + ClaimDelay;
    InsertPop(intro, _claimButton->Object(), readyAt, ClaimDuration);
    intro.InsertCallback(readyAt, [this] { _ready = true; });
    _intro = intro.Unscaled();
}

void RewardShowcasePopup::InsertRewards(const Sequence& intro)
{
    for (int index = 0; index < _shown; ++index)
    {
        const Slot& slot = _slots[index];
        InsertPop(intro, slot.Root->Object(), SlotTime(index), SlotDuration);
        // The slot is captured by value, since a reference into the vector would dangle if the
        // vector grew before the callback ran.
        intro.InsertCallback(SlotTime(index) + SlotBurstDelay, [slot] { UiBurst::Play(slot.Root, slot.Tint, 7, 0); });
    }
    if (_shown == 0 || _gold <= 0 || !_icons.coin)
        return;
    // Writes to the front slot, so gold must come first whenever there is any and the coin icon
    // exists. The easing is fast at first: of 1000 gold, 875 show halfway through the 0.6 seconds.
    const auto countUp = [this](float progress) {
        _slots.front().Amount->SetText(ToString(RoundToInt(static_cast<double>(_gold) * progress), "N0"));
    };
    intro.Insert(CountUpAt, Tween::Progress(*this, CountUpDuration, countUp).Ease(Ease::OutCubic));
}

void RewardShowcasePopup::FireCannons() const
{
    UiBurst::Play(_rewardArea, GoldTint, 14, 26);
    for (const float side : {-1.0f, 1.0f})
        UiBurst::Play(_rect, GoldTint, 0, 18, {CannonOffset.x * side, CannonOffset.y});
}

void RewardShowcasePopup::PlayFirework() const
{
    // A lone slot can be claimed at 0.59 seconds, before the last three intro fireworks are due;
    // testing _playing keeps those from starting after the claim.
    if (IsActiveAndEnabled() && _playing && UseFireworks())
        _fireworks->PlayOne();
}

void RewardShowcasePopup::OnUpdate()
{
    if (!_playing)
        return;
    for (int index = 0; index < _shown; ++index)
    {
        // The icon's height runs from 12 to 24, and each slot is 1.3 radians ahead of the one
        // before, so they do not bob in unison.
        const float wave = std::sin(BobSpeed * Time::UnscaledNow() + BobPhaseStep * static_cast<float>(index));
        _slots[index].Icon->GetRect().SetAnchoredY(wave * BobHeight + IconHeight);
    }
    if (_shown == 0 || !_ready)
        return;
    if (RunsOut(_fireworkIn, FireworkMin, FireworkMax))
        PlayFirework();
    if (RunsOut(_twinkleIn, TwinkleMin, TwinkleMax))
    {
        const Slot& slot = _slots[Random::Range(0, _shown)];
        UiBurst::Play(slot.Root, slot.Tint, 3, 0);
    }
}

void RewardShowcasePopup::OnDimClicked()
{
    if (_allowDimClose)
        Claim();
}

void RewardShowcasePopup::Claim()
{
    // Clearing the flag in the same step makes a second press do nothing, on the button or on the
    // shade, just like one that comes before the button is ready.
    if (!std::exchange(_ready, false))
        return;
    _playing = false;
    _rays->SetAlpha(0.0f);
    FireClaimed();
    Close();
}

void RewardShowcasePopup::FireClaimed()
{
    // Emptied before the call, so a callback that ends up releasing the popup cannot be run a
    // second time.
    if (const Claimed onClaimed = std::exchange(_onClaimed, nullptr))
        onClaimed(RewardFly::WorldCenter(_rewardArea));
}

void RewardShowcasePopup::StopJuice()
{
    _intro.Kill();
    _fireworks->HideAll();
}

void RewardShowcasePopup::OnRelease()
{
    LeaveShown();
    FireClaimed();
    StopJuice();
    _playing = false;
    _ready = false;
    UI_Popup::OnRelease();
}
} // namespace Pourwell::Store

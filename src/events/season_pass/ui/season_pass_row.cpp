/*
 * Builds and updates one tier of the pass: a row with a badge and a stretch of the progress line,
 * between a free and a premium card. The widgets are built once and then filled for a tier, the
 * row through PlaceAt and SetProgress, the cards through Bind. Bind settles the card's state
 * first, and the lock, check, buttons and glow follow from it. Afterwards OnLateUpdate turns the
 * glow and spreads changes of the card's tint to the graphics on it.
 */
#include "events/season_pass/ui/season_pass_row.h"

#include "base/format.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

#include <cmath>

namespace Pourwell::SeasonPass
{
namespace
{
constexpr float CardX = 300.0f;
constexpr float SingleIcon = 160.0f;
constexpr float IconY = 30.0f;
constexpr float AmountY = -62.0f;
constexpr Vec2 PairIcon{118.0f, 140.0f};
constexpr float PairX = 55.0f;
constexpr float LineWidth = 34.0f;
constexpr float BadgeSide = 120.0f;
constexpr char StartBadge[] = "season_pass/key";
constexpr char CurrentBadge[] = "profile/star_gold";
constexpr char CompletedBadge[] = "profile/star_gold";
constexpr char FutureBadge[] = "profile/star_grey";
/// The tier that the player stands on stands out.
constexpr float CurrentBadgeScale = 1.2f;
} // namespace

SeasonPassRewardCell& SeasonPassRewardCell::Build(UiRect& parent, std::string name, Vec2 position, bool premium)
{
    UiRect& root = Kit::Node(parent, std::move(name), {position, Size});
    auto& cell = root.Add<SeasonPassRewardCell>();
    UiRect& card = Kit::Card(root, "Card", {{}, Size}, premium ? Tone::Gold : Tone::Cream);
    cell._cardButton = Kit::MakeButton(card);
    if (premium)
    {
        Image& glow = Kit::Rays(card, {0, IconY}, 300.0f);
        glow.Object().SetName("Glow");
        cell._glow = glow.GetRect();
    }
    for (std::size_t slot = 0; slot < cell._icons.size(); ++slot)
    {
        cell._icons[slot] = Kit::Picture(card, Format("Icon{0}", slot), {}, {{0, IconY}, {SingleIcon, SingleIcon}});
        cell._amounts[slot] = Kit::Text(card, Format("Amount{0}", slot), {}, {{0, AmountY}, {330, 76}}, 60);
    }
    cell._lock = Kit::Picture(card, "Lock", "common/lock", {{-24, -24}, {90, 90}, Anchor::TopRight}).GetRect();
    cell._check = Kit::Picture(card, "Check", "common/check", {{0, IconY}, {130, 130}}).GetRect();
    const Kit::ButtonParts claim =
        Kit::TextButton(root, "ClaimButton", Kit::Key(LocKey::Common_Claim), {{0, -160}, {280, 96}});
    cell._claimButton = claim.button;
    const Kit::ButtonParts info =
        Kit::RoundButton(root, "InfoButton", "common/glyph_info", {{-16, -16}, {80, 80}, Anchor::TopLeft});
    cell._infoButton = info.button;
    Label& dot = Kit::Badge(root, "RedDot", "!", {{-6, -6}, {64, 64}, Anchor::TopRight});
    // Badge returns the text inside the dot, so its parent is what has to be switched to hide the
    // whole dot.
    cell._redDot = *UiRect::Of(dot.Object()).Parent();
    cell._redDot->Object().SetActive(false);
    return cell;
}

void SeasonPassRewardCell::Bind(const SeasonPassReward& reward, int tier, bool premium,
                                const SeasonPassSnapshot& snapshot, SpritePtr art, Actions actions,
                                const SeasonPassRewardIcons& icons)
{
    _actions = std::move(actions);
    const std::vector<bool>& flags = premium ? snapshot.PremiumClaimed : snapshot.FreeClaimed;
    // A tier past the end of the flags counts as unclaimed, so a short or empty list is accepted.
    const bool claimed = tier < static_cast<int>(flags.size()) && flags[tier];
    _state = SeasonPassCellPolicy::Resolve(tier, snapshot.Level, premium, snapshot.IsPremium, claimed);

    std::vector<SeasonPassRewardIcons::Entry> entries;
    bool isChest = false;
    // Tier 0 of the premium side shows the perks and ignores the reward passed in. They come with
    // the purchase, so an owner sees them as Claimed with nothing to press; without premium the
    // card stays Locked.
    if (premium && tier == 0)
    {
        // The pass's own perks.
        if (snapshot.IsPremium)
            _state = SeasonPassCellState::Claimed;
        entries = {{icons.PremiumHeart, ""}, {icons.Profile, ""}};
    }
    else
    {
        entries = icons.Describe(reward);
        // Several kinds collapse into one chest: gold alone shows its amount, gold with a Vacuum
        // shows a chest without text. A given art wins over the default chest.
        if (entries.size() > MaxVisibleItems)
        {
            isChest = true;
            entries = {{art ? art : (premium ? icons.PremiumChest : icons.FreeChest), ""}};
        }
    }
    ShowEntries(entries);

    _lock->Object().SetActive(_state == SeasonPassCellState::Locked);
    _check->Object().SetActive(_state == SeasonPassCellState::Claimed);
    _cardButton->SetInteractable(_state != SeasonPassCellState::Claimed);
    // Build has made the children by now, so one collection serves all later binds.
    if (!std::exchange(_graphicsCollected, true))
        CollectGraphics();
    SyncCardTint();
    if (_glow)
        _glow->Object().SetActive(_state != SeasonPassCellState::Claimed);
    const bool claimable = _state == SeasonPassCellState::Claimable && !(premium && tier == 0);
    _claimButton->Object().SetActive(claimable);
    _infoButton->Object().SetActive(_actions.info && isChest);

    _cardButton->Rebind([this] {
        if (_actions.details)
            _actions.details();
    });
    _claimButton->Rebind([this] {
        // The state is tested again at the click, since the handler stays bound in every state.
        if (_state == SeasonPassCellState::Claimable && _actions.claim)
            _actions.claim();
    });
    _infoButton->Rebind([this] {
        if (_actions.info)
            _actions.info();
    });
}

void SeasonPassRewardCell::ShowEntries(const std::vector<SeasonPassRewardIcons::Entry>& entries)
{
    // Only the perks fill both slots, at -55 and 55 with narrower icons. A single entry is
    // centred, and with no entries both slots are hidden.
    const bool single = entries.size() == 1;
    for (std::size_t slot = 0; slot < _icons.size(); ++slot)
    {
        const bool active = slot < entries.size();
        _icons[slot]->Object().SetActive(active);
        _amounts[slot]->Object().SetActive(active);
        if (!active)
            continue;
        const float x = single ? 0.0f : (slot == 0 ? -PairX : PairX);
        _icons[slot]->SetSprite(entries[slot].first);
        _icons[slot]->GetRect().Place({x, IconY}, single ? Vec2{SingleIcon, SingleIcon} : PairIcon);
        _amounts[slot]->SetText(entries[slot].second);
        _amounts[slot]->GetRect().Place({x, AmountY}, {single ? 330.0f : 170.0f, 80});
    }
}

// Walks up through the parents, so a label nested in the claim button counts as part of it.
bool SeasonPassRewardCell::IsUnderClaimButton(const SceneObject& object) const
{
    for (const SceneObject* node = &object; node; node = node->Parent().Get())
    {
        if (node == &_claimButton->Object())
            return true;
    }
    return false;
}

void SeasonPassRewardCell::CollectGraphics()
{
    const Ref<Graphic> own = _cardButton->GetButton().TargetGraphic();
    for (const Ref<Graphic>& graphic : Object().GetAllInChildren<Graphic>(Search::IncludeInactive))
    {
        // The card's own graphic is the source of the tint and the claim button keeps its own
        // look, so neither may be overwritten. Inactive graphics are included, as a later bind may
        // show them.
        if (graphic != own && !IsUnderClaimButton(graphic->Object()))
            _graphics.push_back(graphic);
    }
}

void SeasonPassRewardCell::SyncCardTint()
{
    const Ref<Graphic> own = _cardButton->GetButton().TargetGraphic();
    if (!own)
        return;
    _cardTint = own->Tint();
    for (const Ref<Graphic>& graphic : _graphics)
    {
        // Only the colour is copied; each graphic keeps its own alpha, so faint parts do not turn
        // solid.
        if (graphic)
            graphic->SetTint({_cardTint.r, _cardTint.g, _cardTint.b, graphic->Tint().a});
    }
}

void SeasonPassRewardCell::OnLateUpdate()
{
    if (_glow && _glow->Object().IsActiveSelf())
    {
        SceneObject& glow = _glow->Object();
        // One turn takes six seconds, or 60 degrees a second, whatever the time scale.
        glow.SetLocalRotation(glow.LocalRotation() - 360.0f / GlowSpinSeconds * Time::UnscaledDelta());
    }
    const Ref<Graphic> own = _cardButton->GetButton().TargetGraphic();
    if (!own)
        return;
    const Color tint = own->Tint();
    // Squared distance between the colours over all four channels. The limit of 1e-10 means a
    // distance of 1e-5, so the graphics are not rewritten while the tint is at rest.
    const float distance =
        (tint.r - _cardTint.r) * (tint.r - _cardTint.r) + (tint.g - _cardTint.g) * (tint.g - _cardTint.g) +
        (tint.b - _cardTint.b) * (tint.b - _cardTint.b) + (tint.a - _cardTint.a) * (tint.a - _cardTint.a);
    if (distance >= 1e-10f)
        SyncCardTint();
}

void SeasonPassRewardCell::SetRedDot(bool shown)
{
    _redDot->Object().SetActive(shown);
}

void SeasonPassRewardCell::PlayClaim()
{
    SceneObject& check = _check->Object();
    Tween::KillAll(check);
    check.SetLocalScale(0.6f);
    Tween::Scale(check, 1.0f, 0.25f).Ease(Ease::OutBack).Unscaled().Link(*this);
}

void SeasonPassRewardCell::ResetClaimAnimation()
{
    // Killing the tween may leave the check at a scale between its start and its end, so the full
    // size is set by hand.
    Tween::KillAll(_check->Object());
    _check->Object().SetLocalScale(1.0f);
}

UiRect& SeasonPassRewardCell::InfoTarget() const
{
    // When the second slot is shown, no single icon stands for the reward, so the whole card is
    // the target.
    return _icons[1]->Object().IsActiveSelf() ? Card() : _icons[0]->GetRect();
}

UiRect& SeasonPassRewardCell::Card() const
{
    return _cardButton->GetRect();
}

SeasonPassRow& SeasonPassRow::Build(UiRect& parent)
{
    UiRect& root = Kit::Node(parent, "Tier", {{}, {1020, Height}, Anchor::Top});
    auto& row = root.Add<SeasonPassRow>();
    UiRect& line = Kit::Node(root, "Line", {{}, {LineWidth, Height}});
    // Set half a row down, the track runs from the middle of this row to the middle of the next,
    // so the tracks of stacked rows join.
    Kit::Capsule(line, "Track", Kit::ToneSprite("bar", Tone::Grey), {{0, -Height / 2}, {LineWidth, Height}});
    row._fill = Kit::Capsule(line, "Fill", Kit::ToneSprite("bar", Tone::Gold), {{}, {LineWidth, 0}}).GetRect();
    row._badge = Kit::Picture(root, "Badge", "profile/star_gold", {{}, {BadgeSide, BadgeSide}});
    row._levelLabel = Kit::Text(root, "Level", "", {{0, -4}, {90, 70}}, 54);
    row._free = SeasonPassRewardCell::Build(root, "Free", {-CardX, 0}, false);
    row._premium = SeasonPassRewardCell::Build(root, "Premium", {CardX, 0}, true);
    return row;
}

void SeasonPassRow::PlaceAt(int tier)
{
    Object().SetName(Format("Tier_{0:00}", tier));
    UiRect::Of(Object()).SetAnchoredPosition({0.0f, -static_cast<float>(tier) * Height});
    _levelLabel->SetText(std::to_string(tier));
}

void SeasonPassRow::SetProgress(int tier, float displayedLevel)
{
    // At a displayed level of 2.4, tier 1 is completed with a full line, tier 2 is current with a
    // share of 0.4, a fill 148 high centred at -74, and tier 3 is grey with no fill.
    const bool current = tier == static_cast<int>(std::floor(displayedLevel));
    const bool completed = displayedLevel >= static_cast<float>(tier);
    if (tier == 0)
        _badge->SetSpriteKey(StartBadge);
    else
        _badge->SetSpriteKey(current ? CurrentBadge : (completed ? CompletedBadge : FutureBadge));
    _badge->Object().SetLocalScale(tier > 0 && current ? CurrentBadgeScale : 1.0f);
    _levelLabel->Object().SetActive(tier > 0);
    const float share = Clamp01(displayedLevel - static_cast<float>(tier));
    _fill->Object().SetActive(share > 0.0f);
    // From the middle of this row down towards the next one.
    _fill->Place({0, -Height * share / 2}, {LineWidth, Height * share});
}
} // namespace Pourwell::SeasonPass

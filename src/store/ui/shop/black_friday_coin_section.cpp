/*
 * Switches the coin section between its normal look and the bonus look. BuildTitles must run
 * before Refresh, and AddCard hands over the parts of each card that change. Refresh, run on
 * enabling and on each tick, reads the period and the server time once and passes both to Show, so
 * the title and the cards agree on whether the bonus runs.
 */
#include "store/ui/shop/black_friday_coin_section.h"

#include "localization/loc.h"
#include "server/time/server_time.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/message_bottle.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/shop/ui_store_product_card.h"

namespace Pourwell::Store
{
void BlackFridayCoinSection::BuildTitles(UiRect& section)
{
    // The heading's parent is kept, so that Refresh switches the whole heading and not just its
    // text.
    _normalTitle = OfferKit::Heading(section, "Title", Kit::Key(LocKey::Common_Coins), Tone::Gold).GetRect().Parent();
    _bonusTitle = Kit::Node(section, "BonusTitle", {{}, {760, 216}});
    OfferKit::Heading(*_bonusTitle, "Title", Kit::Key(LocKey::Store_BlackFridayCoin), Tone::Violet)
        .GetRect()
        .Parent()
        ->SetAnchoredY(38);
    _remainingLabel = OfferKit::Timer(*_bonusTitle, {14, 6}, Anchor::Bottom);
}

void BlackFridayCoinSection::AddCard(UI_StoreProductCard& card)
{
    const RewardTile& gold = card.GoldSlot();
    Image& overlay = Kit::Rays(*gold.root, {0, 20}, 270, Color::Hex(0xc49bff));
    overlay.Object().SetAsFirstSibling();
    Label& original = Kit::Text(*gold.root, "Original", {}, {{0, 72}, {200, 48}, Anchor::Bottom}, 38);
    Label& ribbon = Kit::Sticker(card.GetRect(), "Bonus", {}, {{14, 20}, {128, 128}, Anchor::TopRight});
    // The sprite held now becomes NormalArt, to be put back when the bonus ends, so a card must be
    // added while it still wears its normal art.
    _cards.push_back(
        {card.ProductId(), gold.icon, gold.icon->GetSprite(), overlay.Object(), gold.amount, original, ribbon});
}

void BlackFridayCoinSection::OnUpdate()
{
    if (_ticker.Tick())
        Refresh();
}

void BlackFridayCoinSection::Refresh()
{
    const BlackFridayPeriod& period = BlackFridayRuntime::Period();
    const std::int64_t now = Server::ServerTime::NowUnix();
    const bool bonus = period.IsActive(now) && period.CoinBonusPercent >= 1 && !period.CoinBonusProducts.empty();
    _normalTitle->SetActive(!bonus);
    _bonusTitle->SetActive(bonus);
    if (bonus)
        _remainingLabel->SetText(MessageBottleOffer::FormatRemaining(period.RemainingSeconds(now)));
    for (const Card& card : _cards)
        Show(card, bonus, period, now);
}

void BlackFridayCoinSection::Show(const Card& card, bool bonus, const BlackFridayPeriod& period, std::int64_t now)
{
    const StoreProductEntry* entry = StoreRuntime::Catalog().Find(card.ProductId);
    const int base = entry ? entry->Gold : 0;
    // With a base of 1000 and a bonus of 500, the card shows 1,500 and strikes out 1,000. When the
    // bonus runs but gives this product nothing, the rays still show, while the old amount and the
    // ribbon stay hidden.
    const int extra = bonus ? BlackFridayOffer::BonusGold(card.ProductId, base, now, period) : 0;

    card.Art->SetSprite(extra > 0 ? Sprites::Find(Kit::CoinPileKey(base + extra)) : card.NormalArt);
    card.Overlay->SetActive(bonus);
    card.Amount->SetText(ToString(base + extra, "N0"));
    card.Original->SetText(Format("<s>{0:N0}</s>", base)).SetActive(extra > 0);
    card.RibbonText->SetText(Format("+{0}%", period.CoinBonusPercent));
    card.RibbonText->GetRect().Parent()->SetActive(extra > 0);
}
} // namespace Pourwell::Store

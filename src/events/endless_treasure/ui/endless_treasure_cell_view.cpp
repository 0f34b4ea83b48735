#include "events/endless_treasure/ui/endless_treasure_cell_view.h"

#include "base/format.h"
#include "events/common/ui/language_bound_text.h"
#include "localization/loc.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr Vec2 IconSize{130.0f, 130.0f};

std::string GoldText(int gold)
{
    return ToString(gold, "N0");
}
} // namespace

EndlessTreasureCellView& EndlessTreasureCellView::Create(UiRect& parent, std::string name)
{
    UiRect& root = Kit::Node(parent, std::move(name), {{}, Size});
    auto& view = root.Add<EndlessTreasureCellView>();
    view._freeBack = Kit::Card(root, "FreeBack", {{}, Size}, Tone::Cream);
    view._paidBack = Kit::Panel(root, "PaidBack", {{}, Size}, Tone::Violet);
    view._paidRays = Kit::Rays(*view._paidBack, {0, 26}, 300);
    view._paidChest = Kit::Picture(*view._paidBack, "Chest", "common/chest", {{0, 40}, {180, 160}});
    view._singleIcon = Kit::Picture(root, "Icon", "common/coin", {{0, 66}, IconSize});
    view._singleIcon->SetPreserveAspect();
    view._singleLabel = Kit::Text(root, "Amount", {}, {{0, -22}, {250, 56}}, 44, Tone::Blue);
    view._button = Kit::MakeButton(root);

    view._buttonPill =
        Kit::Capsule(root, "Price", Kit::ToneSprite("button", Tone::Green), {{0, 14}, {240, 80}, Anchor::Bottom})
            .GetRect();
    view._buttonLabel = Kit::Text(*view._buttonPill, "Label", {}, {{0, 4}, {210, 64}}, 40, Tone::Green);

    view._lockBadge = Kit::Picture(root, "Lock", "common/lock", {{-20, -20}, {90, 90}, Anchor::TopRight}).GetRect();
    view._checkBadge = Kit::Picture(root, "Check", "common/check", {{0, 40}, {150, 150}}).GetRect();
    view._infoButton =
        Kit::RoundButton(root, "InfoButton", "common/glyph_info", {{26, -26}, {72, 72}, Anchor::TopLeft});
    view._redDot = Kit::Badge(root, "RedDot", {}, {{-6, -6}, {44, 44}, Anchor::TopRight}).GetRect().Parent();
    view._button->SetEvent(&view, &EndlessTreasureCellView::OnButton);
    view._infoButton->SetEvent(&view, &EndlessTreasureCellView::OnInfo);
    root.SetActive(false);
    return view;
}

Ref<UiRect> EndlessTreasureCellView::LockBadge() const
{
    return _lockBadge;
}

bool EndlessTreasureCellView::IsShowingClaimed() const
{
    return _checkBadge && _checkBadge->Object().IsActiveSelf();
}

bool EndlessTreasureCellView::HasBundleInfo() const
{
    return _isPaid ? !_bundle.empty() : _bundle.size() >= 2;
}

UiRect& EndlessTreasureCellView::InfoTarget() const
{
    if (_isPaid && _paidChest)
        return _paidChest->GetRect();
    if (_singleIcon)
        return _singleIcon->GetRect();
    return Rect();
}

std::vector<EndlessTreasureCellView::RewardEntry> EndlessTreasureCellView::Entries(const Pourwell::Reward& reward,
                                                                                   const EndlessTreasureIconSet& icons)
{
    std::vector<RewardEntry> entries;
    if (reward.Gold > 0)
        entries.emplace_back(icons.Coin, GoldText(reward.Gold));
    for (const ItemGrant& grant : reward.Items)
        entries.emplace_back(icons.For(grant.Item), Format("x{0}", grant.Count));
    if (reward.UnlimitedHeartMinutes > 0)
        entries.emplace_back(icons.UnlimitedHeart,
                             EndlessTreasureLadderPresenter::HeartLabel(reward.UnlimitedHeartMinutes));
    return entries;
}

bool EndlessTreasureCellView::ShowsRedDot(const EndlessTreasureSlotModel& model)
{
    if (model.IsPaid)
        return model.State == EndlessTreasureCellState::Purchasable && !model.IsPending;
    return model.State == EndlessTreasureCellState::Claimable;
}

void EndlessTreasureCellView::Bind(const OptionalSlotModel& model, const EndlessTreasureIconSet& icons,
                                   const PriceOf& price, const ContentsOf& paidContents)
{
    SetActive(model.has_value());
    if (!model)
        return;
    _cell = model->Cell;
    _isPaid = model->IsPaid;
    _freeBack->SetActive(!_isPaid);
    _paidBack->SetActive(_isPaid);
    if (_isPaid)
    {
        if (const SpritePtr chest = icons.PaidChestFor(model->ProductId))
            _paidChest->SetSprite(chest);
        const std::optional<Pourwell::Reward> contents = paidContents ? paidContents(model->ProductId) : std::nullopt;
        _bundle = contents ? Entries(*contents, icons) : std::vector<RewardEntry>{};
        _infoButton->SetActive(!_bundle.empty());
        _singleIcon->SetActive(false);
        _singleLabel->SetActive(false);
    }
    else
        ShowSingle(Entries(model->Reward, icons), icons);

    const bool claimed = model->State == EndlessTreasureCellState::Claimed;
    _lockBadge->SetActive(model->State == EndlessTreasureCellState::Locked);
    _checkBadge->SetActive(claimed);
    _redDot->SetActive(ShowsRedDot(*model));

    std::function<std::string()> label = [] { return std::string(); };
    if (!claimed)
    {
        if (model->IsPending)
            label = [] { return std::string("..."); };
        else if (!_isPaid)
            label = [] { return Loc::Get(LocKey::Common_Free); };
        else if (price)
            label = [text = price(*model)] { return text; };
    }
    SetLanguageBoundText(*_buttonLabel, std::move(label));
    _buttonPill->SetActive(!_buttonLabel->Text().empty());
    _button->SetInteractable(!model->IsPending && !claimed);
}

void EndlessTreasureCellView::ShowSingle(const std::vector<RewardEntry>& entries, const EndlessTreasureIconSet& icons)
{
    if (entries.size() < 2)
    {
        _bundle.clear();
        _infoButton->SetActive(false);
        _singleIcon->SetActive(!entries.empty());
        _singleLabel->SetActive(true);
        _singleLabel->SetText(entries.empty() ? std::string() : entries.front().second);
        if (!entries.empty())
            _singleIcon->SetSprite(entries.front().first);
    }
    else
    {
        _bundle = entries;
        _infoButton->SetActive(true);
        _singleIcon->SetActive(true);
        _singleIcon->SetSprite(icons.BundleChest);
        _singleLabel->SetActive(false);
    }
    _singleIcon->Object().SetLocalScale(icons.ScaleFor(_singleIcon->GetSprite()));
}

void EndlessTreasureCellView::ShowClaimed()
{
    _lockBadge->SetActive(false);
    _checkBadge->SetActive(true);
    _redDot->SetActive(false);
    SetLanguageBoundText(*_buttonLabel, [] { return std::string(); });
    _buttonPill->SetActive(false);
    _button->SetInteractable(false);
}

void EndlessTreasureCellView::OnButton()
{
    Tapped.Raise(_cell);
}

void EndlessTreasureCellView::OnInfo()
{
    if (HasBundleInfo())
        InfoTapped.Raise(*this);
}
} // namespace Pourwell::EndlessTreasure

/*
 * Lays out rows for gold, hearts and the item types, pairing a label that shows the present amount
 * with a number field that sets it. Reads and writes go through the shared actions object, and
 * each setter's result is handed to Report for the status line. Hearts differ from the rest in
 * having an upper bound that the actions supply.
 */
#include "dev_menu/tabs/inventory_dev_tab.h"

#include "base/format.h"
#include "base/numbers.h"

namespace Pourwell
{
using Core::DiruItemType;

std::string InventoryDevTab::ItemLabel(DiruItemType item)
{
    switch (item)
    {
    case DiruItemType::FreezeTimer:
        return "시간 정지";
    case DiruItemType::Split:
        return "분할";
    case DiruItemType::FocusedFill:
        return "집중 채우기";
    case DiruItemType::Vacuum:
        return "클리너";
    case DiruItemType::None:
        break;
    }
    // None and any value without a case end up with the enum's own name, so a newly added item
    // still gets a label.
    return std::string(EnumName(item));
}

void InventoryDevTab::Build(IDevTabBuilder& builder)
{
    builder.Section("골드");
    builder.Label("현재 골드", Format("{0:N0}", _actions.Gold()), [this] { return Format("{0:N0}", _actions.Gold()); });
    builder.IntField("골드", "적용할 절대값", _actions.Gold(), 0, MaxInt, 100,
                     [this](int value) { Report(_actions.SetGold(value)); });

    const int maxHeart = _actions.MaxHeart();
    const auto hearts = [this] { return Format("{0}/{1}", _actions.Heart(), _actions.MaxHeart()); };
    builder.Section("하트");
    builder.Label("현재 하트", hearts(), hearts);
    builder.IntField("하트", Format("0~{0}", maxHeart), _actions.Heart(), 0, maxHeart, 1,
                     [this](int value) { Report(_actions.SetHeart(value)); });

    builder.Section("아이템");
    for (const DiruItemType item : Core::DiruItemTypes::All)
    {
        // The item is captured by value, because the loop variable is gone by the time the row's
        // callbacks run.
        const auto count = [this, item] { return Format("{0}", _actions.GetItemCount(item)); };
        builder.Label("현재 " + ItemLabel(item), count(), count);
        builder.IntField(ItemLabel(item), "적용할 절대값", _actions.GetItemCount(item), 0, MaxInt, 1,
                         [this, item](int value) { Report(_actions.SetItemCount(item, value)); });
    }
}

void InventoryDevTab::Report(const DevActionResult& result) const
{
    ReportDevResult(_status, result.Succeeded, result.Message);
}
} // namespace Pourwell

/*
 * Applies the developer menu's edits to gold, hearts, item counts and ad removal, and answers each
 * with a message for the menu. An edit first checks that the player data is initialized, and its
 * value where there is a range, then changes memory and calls the injected save.
 */
#include "app/dev/dev_player_data_actions.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "server/time/server_time.h"

namespace Pourwell
{
namespace
{
DevActionResult NotReady()
{
    return DevActionResult::Fail("플레이어 데이터가 준비되지 않았습니다");
}
} // namespace

DevPlayerDataActions::DevPlayerDataActions()
    : DevPlayerDataActions(Store::PlayerDataDiruItemInventoryRepository::Shared(), SaveController::SaveDurably)
{
}

DevPlayerDataActions::DevPlayerDataActions(Store::IDiruItemInventoryRepository& items, std::function<void()> save)
    : _items(items), _save(std::move(save))
{
}

DevActionResult DevPlayerDataActions::SetGold(int value)
{
    if (value < 0)
        return DevActionResult::Fail("골드는 0 이상이어야 합니다");
    if (!PlayerData::IsInitialized())
        return NotReady();
    return MutateAndSave([value] { PlayerData::SetGold(value); }, Format("골드를 {0}로 변경했습니다", value),
                         "골드를 저장하지 못했습니다");
}

DevActionResult DevPlayerDataActions::SetHeart(int value)
{
    // Readiness is checked before the range here, because the upper bound itself comes from
    // PlayerData.
    if (!PlayerData::IsInitialized())
        return NotReady();
    if (value < 0 || value > PlayerData::MaxHeart())
        return DevActionResult::Fail(Format("하트는 0에서 {0} 사이여야 합니다", PlayerData::MaxHeart()));
    const auto setHeart = [value] {
        // Without a fresh start of the refill, the next refresh would give the hearts back.
        PlayerData::SetLastHeartUsedTime(Server::ServerTime::NowUnix());
        PlayerData::SetHeart(value);
    };
    return MutateAndSave(setHeart, Format("하트를 {0}로 변경했습니다", value), "하트를 저장하지 못했습니다");
}

DevActionResult DevPlayerDataActions::SetItemCount(Core::DiruItemType item, int value)
{
    if (value < 0)
        return DevActionResult::Fail("아이템 수량은 0 이상이어야 합니다");
    if (!PlayerData::IsInitialized())
        return NotReady();
    // MutateAndSave cannot report a change that the inventory refuses, so this edit does its own
    // catching: a refusal returns before the save with one message, and an exception gets another.
    try
    {
        if (!TryChangeCount(item, value))
            return DevActionResult::Fail("아이템 수량을 변경하지 못했습니다");
        _save();
        return DevActionResult::Done(Format("{0} 수량을 {1}로 변경했습니다", item, value));
    }
    catch (const std::exception& error)
    {
        Log::Error("[DevMenu] {0} 수량 저장 실패: {1}", item, error);
        return DevActionResult::Fail("아이템 수량을 저장하지 못했습니다");
    }
}

DevActionResult DevPlayerDataActions::SetAdsRemoved(bool removed)
{
    if (!PlayerData::IsInitialized())
        return NotReady();
    return MutateAndSave([removed] { PlayerData::SetAdsRemove(removed); },
                         removed ? "광고 제거를 켰습니다" : "광고 제거를 껐습니다",
                         "광고 제거 상태를 변경하지 못했습니다");
}

DevActionResult DevPlayerDataActions::MutateAndSave(const std::function<void()>& mutation, std::string success,
                                                    std::string failure)
{
    // If the mutation throws, the save is not reached. The failure text answers for both steps
    // alike.
    const bool saved = Guarded("[DevMenu] 플레이어 데이터 저장 실패", [&] {
        mutation();
        _save();
    });
    return saved ? DevActionResult::Done(std::move(success)) : DevActionResult::Fail(std::move(failure));
}

// The inventory is asked only to add or to consume, so the target becomes a difference: going from
// 3 to 5 adds 2, going from 5 to 3 consumes 2, and an equal count does neither and succeeds. The
// count is the one read before the add, so after an add the return is true without trying to
// consume.
bool DevPlayerDataActions::TryChangeCount(Core::DiruItemType item, int value)
{
    const int count = _items.GetCount(item);
    if (count < value)
        _items.Add(item, value - count);
    return count <= value || _items.TryConsume(item, count - value);
}
} // namespace Pourwell

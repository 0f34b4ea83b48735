/*
 * Keeps tutorial progress as bits in saved integer masks and uses it to hand out a one-time item
 * gift. Each tutorial value goes through TutorialBit, and the mask repositories test or set that
 * bit through the PlayerData getter and setter they are built with. The profile tutorial has a
 * plain flag instead of a mask. The grant service reads and marks a progress repository, and is
 * the part here that triggers a save.
 */
#include "store/tutorial_progress.h"

#include "app/player/player_data.h"

namespace Pourwell::Store
{
namespace
{
/// The bits are a saved format, and five of them differ from the enumerator's value.
int BitNumberOf(DiruGimmickTutorialType type)
{
    // Ice, Layer and Hidden rotate among bits 0 to 2, and the last two swap 24 and 25. Changing a
    // number here would make existing saves report the wrong tutorial.
    switch (type)
    {
    case DiruGimmickTutorialType::Hidden:
        return 0;
    case DiruGimmickTutorialType::Ice:
        return 1;
    case DiruGimmickTutorialType::Layer:
        return 2;
    case DiruGimmickTutorialType::SignalGarage:
        return 24;
    case DiruGimmickTutorialType::PrinterFrame:
        return 25;
    default:
        return static_cast<int>(type);
    }
}
} // namespace

int TutorialBit(Core::DiruItemType item)
{
    // Items start at bit 0, so the item with value 3 gets 1 << 2 = 4. The check also keeps None
    // away from a negative shift.
    return Core::DiruItemTypes::IsReal(item) ? 1 << (static_cast<int>(item) - 1) : 0;
}

int TutorialBit(DiruGimmickTutorialType type)
{
    return IsDefined(type) ? 1 << BitNumberOf(type) : 0;
}

PlayerDataDiruItemTutorialProgressRepository::PlayerDataDiruItemTutorialProgressRepository()
    : TutorialMaskRepository(PlayerData::DiruItemTutorialCompletedMask, PlayerData::SetDiruItemTutorialCompletedMask)
{
}

PlayerDataDiruGimmickTutorialProgressRepository::PlayerDataDiruGimmickTutorialProgressRepository()
    : TutorialMaskRepository(PlayerData::DiruGimmickTutorialCompletedMask,
                             PlayerData::SetDiruGimmickTutorialCompletedMask)
{
}

bool PlayerDataProfileTutorialProgressRepository::IsCompleted() const
{
    return PlayerData::ProfileTutorialCompleted();
}

void PlayerDataProfileTutorialProgressRepository::MarkCompleted()
{
    // A repeated call leaves the player record untouched.
    if (!IsCompleted())
        PlayerData::SetProfileTutorialCompleted(true);
}

DiruItemTutorialGrantService::DiruItemTutorialGrantService(IDiruItemInventoryRepository& inventory,
                                                           IDiruItemTutorialProgressRepository& granted,
                                                           std::function<void()> save)
    : _inventory(inventory), _granted(granted), _save(std::move(save))
{
}

bool DiruItemTutorialGrantService::TryGrant(Core::DiruItemType item)
{
    // The completed bit makes the gift happen once; a second call returns false without adding or
    // saving.
    if (item == Core::DiruItemType::None || _granted.IsCompleted(item))
        return false;
    _inventory.Add(item, GrantAmount);
    _granted.MarkCompleted(item);
    // Saving comes last so that one save covers both the added items and the mark.
    _save();
    return true;
}
} // namespace Pourwell::Store

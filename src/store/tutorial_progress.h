#pragma once

#include "store/diru_item_inventory.h"

#include <functional>

namespace Pourwell::Store
{
POURWELL_ENUM(DiruGimmickTutorialType, Ice, Layer, Hidden, AxisLock, Lock, Key, Glass, Pipe, Wall, Connected, Garage,
              Generator, ColorPath, Lift, Barricade, CountdownAxis, TimeBlock, ColorGarage, RocketDock, MultiLayer,
              FloorPipe, RopeScissors, Stone, Portal, PrinterFrame, SignalGarage);

/// The bit of a tutorial in its saved mask; 0 for a value that names none.
int TutorialBit(Core::DiruItemType item);
int TutorialBit(DiruGimmickTutorialType type);

/// Which tutorials of one kind the player has been through.
template <typename Tutorial>
class ITutorialProgressRepository
{
public:
    virtual ~ITutorialProgressRepository() = default;

    virtual bool IsCompleted(Tutorial tutorial) const = 0;
    virtual void MarkCompleted(Tutorial tutorial) = 0;
};

using IDiruItemTutorialProgressRepository = ITutorialProgressRepository<Core::DiruItemType>;
using IDiruGimmickTutorialProgressRepository = ITutorialProgressRepository<DiruGimmickTutorialType>;

/// Tutorial progress as a bit mask behind a getter and a setter. It does not save.
template <typename Tutorial>
class TutorialMaskRepository : public ITutorialProgressRepository<Tutorial>
{
public:
    TutorialMaskRepository(std::function<int()> getMask, std::function<void(int)> setMask)
        : _getMask(std::move(getMask)), _setMask(std::move(setMask))
    {
    }

    bool IsCompleted(Tutorial tutorial) const override { return (_getMask() & TutorialBit(tutorial)) != 0; }

    void MarkCompleted(Tutorial tutorial) override
    {
        if (TutorialBit(tutorial) != 0 && !IsCompleted(tutorial))
            _setMask(_getMask() | TutorialBit(tutorial));
    }

private:
    std::function<int()> _getMask;
    std::function<void(int)> _setMask;
};

/// By default over the player record's mask of completed item tutorials.
class PlayerDataDiruItemTutorialProgressRepository : public TutorialMaskRepository<Core::DiruItemType>
{
public:
    PlayerDataDiruItemTutorialProgressRepository();
    using TutorialMaskRepository::TutorialMaskRepository;
};

/// By default over the player record's mask of completed gimmick tutorials.
class PlayerDataDiruGimmickTutorialProgressRepository : public TutorialMaskRepository<DiruGimmickTutorialType>
{
public:
    PlayerDataDiruGimmickTutorialProgressRepository();
    using TutorialMaskRepository::TutorialMaskRepository;
};

/// Whether the player has been through the profile tutorial.
class IProfileTutorialProgressRepository
{
public:
    virtual ~IProfileTutorialProgressRepository() = default;

    virtual bool IsCompleted() const = 0;
    virtual void MarkCompleted() = 0;
};

class PlayerDataProfileTutorialProgressRepository : public IProfileTutorialProgressRepository
{
public:
    bool IsCompleted() const override;
    void MarkCompleted() override;
};

/// Gives a few of an item the first time that its tutorial runs. Its collaborators must outlive it.
class DiruItemTutorialGrantService
{
public:
    static constexpr int GrantAmount = 2;

    DiruItemTutorialGrantService(IDiruItemInventoryRepository& inventory, IDiruItemTutorialProgressRepository& granted,
                                 std::function<void()> save);

    bool TryGrant(Core::DiruItemType item);

private:
    IDiruItemInventoryRepository& _inventory;
    IDiruItemTutorialProgressRepository& _granted;
    std::function<void()> _save;
};
} // namespace Pourwell::Store

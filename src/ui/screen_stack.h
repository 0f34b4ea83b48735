#pragma once

#include "ui/ui_stacked.h"

namespace Pourwell
{
/// Open screens, bottom first, whose sorting orders rise in even steps.
class ScreenStack
{
public:
    ScreenStack(int firstOrder, int stride) : _firstOrder(firstOrder), _stride(stride) {}

    bool IsEmpty() const { return _screens.empty(); }
    bool Contains(const Ref<UI_Stacked>& screen) const;
    Ref<UI_Stacked> Top() const { return IsEmpty() ? nullptr : _screens.back(); }
    int TopOrder() const { return _firstOrder + (CountOf(_screens) - 1) * _stride; }

    /// The lowest screen that is a T.
    template <typename T>
    Ref<T> Find() const
    {
        for (const Ref<UI_Stacked>& screen : _screens)
        {
            if (const Ref<T> found = screen.As<T>())
                return found;
        }
        return nullptr;
    }

    /// A copy, so that a loop over it may open and close screens.
    std::vector<Ref<UI_Stacked>> Snapshot() const { return _screens; }

    void Push(UI_Stacked& screen);
    /// These two answer false when the screen is not in the stack.
    bool Remove(const Ref<UI_Stacked>& screen);
    bool MoveToTop(const Ref<UI_Stacked>& screen);
    /// Forgets screens that were destroyed along with their scene.
    void RemoveDestroyed();
    /// Empties the stack, and returns what it held, top first.
    std::vector<Ref<UI_Stacked>> TakeAll();

private:
    void Renumber();

    int _firstOrder;
    int _stride;
    std::vector<Ref<UI_Stacked>> _screens;
};
} // namespace Pourwell

/*
 * Keeps the open screens in a list and derives each one's sorting order from its place in it,
 * renumbering the rest when a screen leaves.
 */
#include "ui/screen_stack.h"

namespace Pourwell
{
bool ScreenStack::Contains(const Ref<UI_Stacked>& screen) const
{
    return screen && std::ranges::find(_screens, screen) != _screens.end();
}

void ScreenStack::Push(UI_Stacked& screen)
{
    _screens.emplace_back(screen);
    // TopOrder counts the screen just added, so this follows the insertion. With a first order of
    // 100 and a stride of 10, the third screen gets 120.
    screen.SetOrder(TopOrder());
}

bool ScreenStack::Remove(const Ref<UI_Stacked>& screen)
{
    if (!Contains(screen))
        return false;
    std::erase(_screens, screen);
    Renumber();
    return true;
}

bool ScreenStack::MoveToTop(const Ref<UI_Stacked>& screen)
{
    if (!Remove(screen))
        return false;
    Push(*screen);
    return true;
}

void ScreenStack::RemoveDestroyed()
{
    if (std::erase(_screens, nullptr) > 0)
        Renumber();
}

std::vector<Ref<UI_Stacked>> ScreenStack::TakeAll()
{
    std::ranges::reverse(_screens);
    return std::exchange(_screens, {});
}

void ScreenStack::Renumber()
{
    int order = _firstOrder;
    for (const Ref<UI_Stacked>& screen : _screens)
    {
        if (screen)
            screen->SetOrder(order);
        // The order advances past an empty entry too, so that it keeps matching the index, as
        // TopOrder assumes.
        order += _stride;
    }
}
} // namespace Pourwell

/*
 * Switches the lobby's pages and slides them past each other. Taps enter through SelectFromUser
 * and code through Select, which updates the buttons and pages, raises Selected and then starts
 * the slide. The side from which a page comes depends on the order of the buttons on screen,
 * recorded in OnCreate, and not on the tab's index.
 */
#include "lobby/tabs/ui_lobby_tabs.h"

#include "engine/canvas/ui_tween.h"
#include "lobby/tabs/ui_lobby_tab_button.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Lobby
{
Ref<UiRect> UI_LobbyTabs::ButtonRect(int index) const
{
    return IsValid(index) && _tabs[index].button ? Ref<UiRect>(_tabs[index].button->GetRect()) : nullptr;
}

void UI_LobbyTabs::Select(int index, bool animate)
{
    if (!IsValid(index))
        return;
    // Finishes a slide that is still running, so its pages are at rest before the next one starts.
    _sequence.Complete();
    const int previous = std::exchange(_current, index);
    // The first selection has a previous index of -1 and does not slide, nor does selecting the
    // current tab again.
    const bool slides = animate && previous >= 0 && previous != index && _slideDuration > 0.0f;
    const bool fromRight = slides && _visualOrder[index] > _visualOrder[previous];
    // With a width of 1080, a page from the right starts at 1080 while the old one leaves towards
    // -1080; from the left the signs are swapped.
    const float offset = fromRight ? GetRect().Width() : -GetRect().Width();

    for (int other = 0; other < CountOf(_tabs); ++other)
    {
        const Tab& tab = _tabs[other];
        if (tab.emphasis)
            tab.emphasis->Select(other == index, animate);
        if (!tab.panel)
            continue;
        const bool isOutgoing = slides && other == previous;
        tab.panel->SetActive(other == index || isOutgoing);
        // The outgoing page is left where it is, since Slide moves it from there.
        if (!isOutgoing)
            tab.panel->SetAnchoredX(slides && other == index ? offset : 0.0f);
    }

    Selected.Raise(index);
    if (slides)
        Slide(_tabs[index].panel, _tabs[previous].panel, offset);
}

void UI_LobbyTabs::SelectFromUser(int index)
{
    // Has to be decided before Select, which overwrites _current. A tap on the current tab
    // therefore raises Selected but not UserSelected.
    const bool changes = IsValid(index) && index != _current;
    Select(index);
    if (changes)
        UserSelected.Raise(index);
}

void UI_LobbyTabs::OnCreate()
{
    for (int index = 0; index < CountOf(_tabs); ++index)
    {
        const Ref<Button>& button = _tabs[index].button;
        // A tab without a button has no place in the row, so its index stands in.
        _visualOrder.push_back(button ? button->Object().SiblingIndex() : index);
        if (button)
            Rebind(*button, [this, index] { SelectFromUser(index); });
    }
}

void UI_LobbyTabs::Slide(const Ref<UiRect>& incoming, const Ref<UiRect>& outgoing, float offset)
{
    const Sequence sequence(*this);
    if (incoming)
        sequence.Insert(0.0f, UiTween::MoveX(*incoming, 0.0f, _slideDuration).Ease(Ease::OutCubic));
    if (outgoing)
    {
        sequence.Insert(0.0f, UiTween::MoveX(*outgoing, -offset, _slideDuration).Ease(Ease::OutCubic));
        // The old page must stay active until it is out of view. The Ref is captured by value
        // because the callback outlives this call.
        sequence.OnComplete([outgoing] {
            outgoing->SetActive(false);
            outgoing->SetAnchoredX(0.0f);
        });
    }
    _sequence = sequence.Unscaled();
}
} // namespace Pourwell::Lobby

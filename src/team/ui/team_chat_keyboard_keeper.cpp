/*
 * Two helpers for the chat list. One switches off deselection on a background press while the
 * pointer is over the list and a line is being typed, so a drag leaves the field focused, and it
 * ends the typing itself on a click that was no drag. The other stores the list's speed in each
 * late update, and a later press reads it to decide whether the drag threshold applies.
 */
#include "team/ui/team_chat_keyboard_keeper.h"

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/ui_input.h"
#include "team/ui/team_chat_scroll.h"

namespace Pourwell::Team
{
TeamChatKeyboardKeeper& TeamChatKeyboardKeeper::Attach(UiRect& chatList, TextField& input)
{
    Ref<TeamChatKeyboardKeeper> found = chatList.Object().Get<TeamChatKeyboardKeeper>();
    TeamChatKeyboardKeeper& keeper = found ? *found : chatList.Add<TeamChatKeyboardKeeper>();
    keeper._input = input;
    return keeper;
}

void TeamChatKeyboardKeeper::OnPointerEnter(const PointerEvent&)
{
    // A setting that is already off is left alone, because Restore would later switch on what this
    // object had not switched off.
    if (_saved || !_input || !_input->IsFocused() || !UiInput::DeselectsOnBackgroundPress())
        return;
    UiInput::SetDeselectsOnBackgroundPress(false);
    _saved = true;
}

void TeamChatKeyboardKeeper::OnPointerExit(const PointerEvent&)
{
    Restore();
}

void TeamChatKeyboardKeeper::Restore()
{
    // Leaving the list and being disabled both come here; the exchange lets only the first of them
    // act.
    if (!std::exchange(_saved, false))
        return;
    UiInput::SetDeselectsOnBackgroundPress(true);
}

void TeamChatKeyboardKeeper::OnPointerClick(const PointerEvent& event)
{
    if (event.dragging || !_input || !_input->IsFocused())
        return;
    if (UiInput::Selected() == Ref<SceneObject>(_input->Object()))
        UiInput::Select(nullptr);
}

TeamChatScrollGrab& TeamChatScrollGrab::Attach(ScrollView& scroll)
{
    Ref<TeamChatScrollGrab> found = scroll.Object().Get<TeamChatScrollGrab>();
    TeamChatScrollGrab& grab = found ? *found : scroll.GetRect().Add<TeamChatScrollGrab>();
    grab._scroll = scroll;
    return grab;
}

void TeamChatScrollGrab::OnLateUpdate()
{
    _lastSpeed = _scroll ? _scroll->Velocity().Length() : 0.0f;
}

void TeamChatScrollGrab::OnDragPossible(PointerEvent& event)
{
    if (TeamChatScroll::GrabImmediately(_lastSpeed))
        event.useDragThreshold = false;
}
} // namespace Pourwell::Team

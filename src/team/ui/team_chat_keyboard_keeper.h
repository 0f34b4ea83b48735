#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace Pourwell
{
class ScrollView;
class TextField;
} // namespace Pourwell

namespace Pourwell::Team
{
/// On the chat list: dragging it keeps the keyboard up, a plain tap on it ends the typing.
class TeamChatKeyboardKeeper final : public UiComponent, public IHoverHandler, public IClickHandler
{
public:
    static TeamChatKeyboardKeeper& Attach(UiRect& chatList, TextField& input);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override { Restore(); }
    void Restore();

    Ref<TextField> _input;
    bool _saved = false;
};

/// On the chat list: a touch on a list that is still moving takes it at once.
class TeamChatScrollGrab final : public UiComponent, public IDragHandler
{
public:
    static TeamChatScrollGrab& Attach(ScrollView& scroll);

    void OnDragPossible(PointerEvent& event) override;

private:
    void OnLateUpdate() override;

    Ref<ScrollView> _scroll;
    float _lastSpeed = 0.0f;
};
} // namespace Pourwell::Team

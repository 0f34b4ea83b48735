/*
 * Runs a stack of popups that are looked up by name, so RegisterPopups has to come before any
 * opening by name. BasePopup and the manager call each other: Open pushes the popup through
 * AddStackPopup, which hides the one beneath, and Close pops it through RemoveStackPopup, which
 * opens the new top again.
 */
#include "ui/plugin/ui_popup_manager.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/tween/tween.h"
#include "ui/plugin/ui_extensions.h"

namespace Pourwell
{
namespace
{
constexpr float PopScale = 1.2f;
constexpr float GrowSeconds = 0.15f;
constexpr float SettleSeconds = 0.1f;
constexpr float CloseSeconds = 0.1f;
} // namespace

void BasePopup::Open(bool anime)
{
    // True only while Open runs, so it guards against re-entry and does not tell whether the popup
    // is showing. RemoveStackPopup relies on this to open a popup that is already in the stack.
    if (std::exchange(_isOpen, true))
        return;
    SetActive(true);
    Owner().AddStackPopup(*this);
    if (anime)
    {
        Object().SetLocalScale(0.0f);
        Sequence(Object())
            .Append(Tween::Scale(Object(), PopScale, GrowSeconds))
            .Append(Tween::Scale(Object(), 1.0f, SettleSeconds));
    }
    OnOpen();
    _isOpen = false;
}

void BasePopup::Close()
{
    if (std::exchange(_isClose, true))
        return;
    Owner().DimUISwitch(false);
    // Stops an opening animation that is still running, which would otherwise fight the shrink
    // over the scale.
    Tween::KillAll(Object());
    Tween::Scale(Object(), 0.0f, CloseSeconds).Link(*this).OnComplete([this] {
        SetActive(false);
        // Restored once hidden, so that a later opening without animation shows at full size.
        Object().SetLocalScale(1.0f);
        OnClose();
        // Runs when the shrink ends, after the removal below, so an empty stack means that no
        // other popup needs the dim.
        if (Owner()._popupStack.empty())
            Owner()._dim->SetActive(false);
    });
    Owner().RemoveStackPopup(*this);
    _isClose = false;
}

UIPopupManager& BasePopup::Owner() const
{
    return *Object().GetInParent<UIPopupManager>();
}

void UIPopupManager::Initialized()
{
    Init();
    RegisterPopups();
}

void UIPopupManager::Init()
{
    _order = FirstOrder;
    _dim->SetActive(false);
    _dimUI->SetActive(false);
    _popupStack.clear();
}

void UIPopupManager::RegisterPopups()
{
    // Inactive popups are included, so one that the scene keeps hidden is still found.
    for (const Ref<BasePopup>& popup : Object().GetAllInChildren<BasePopup>(Search::IncludeInactive))
    {
        if (_popupMap.emplace(popup->Name(), popup).second)
            popup->SetActive(false);
    }
    _isInitialized = true;
    Log::Info("[UIManager] Popup Register Done!");
}

void UIPopupManager::OpenPopup(const std::string& name, bool anime)
{
    if (const Ref<BasePopup> popup = Find(name))
        popup->Open(anime);
}

void UIPopupManager::ClosePopup(const std::string& name)
{
    if (const Ref<BasePopup> popup = Find(name))
        popup->Close();
}

void UIPopupManager::CloseAllPopups()
{
    for (const Ref<BasePopup>& popup : _popupStack)
        popup->SetActive(false);
    Init();
}

Ref<BasePopup> UIPopupManager::Find(const std::string& name) const
{
    const auto found = _popupMap.find(name);
    return found != _popupMap.end() ? found->second : nullptr;
}

Ref<BasePopup> UIPopupManager::FindOrWarn(const std::string& name) const
{
    if (!_popupMap.contains(name))
        Log::Warning("[UIManager] {0} 팝업이 없습니다.", name);
    return Find(name);
}

void UIPopupManager::AddStackPopup(BasePopup& popup)
{
    _dim->SetActive(true);
    if (const Ref<Canvas> canvas = popup.Object().Get<Canvas>())
    {
        canvas->SetOverrideSorting(true);
        // The first popup gets 5 and one opened over it gets 6, which draws it on top.
        canvas->SetSortingOrder(_order++);
    }
    // A popup opened again takes a new sorting order above but is not pushed twice.
    if (std::ranges::count(_popupStack, Ref<BasePopup>(popup)) > 0)
        return;
    if (!_popupStack.empty())
        _popupStack.back()->SetActive(false);
    _popupStack.emplace_back(popup);
}

void UIPopupManager::RemoveStackPopup(const BasePopup& popup)
{
    if (!_popupStack.empty() && _popupStack.back().Get() == &popup)
    {
        _popupStack.pop_back();
        --_order;
    }
    // This runs the uncovered popup's OnOpen again, so an OnOpen must bear being repeated.
    if (!_popupStack.empty())
        _popupStack.back()->Open(true);
}

void Loading_Popup::OnOpen()
{
    ApplicationEventSystem::SetIsDoingIAP(true);
}

void Loading_Popup::OnClose()
{
    // Comes when the closing shrink ends, not at the call to Close.
    ApplicationEventSystem::SetIsDoingIAP(false);
}

Notice_Popup::Notice_Popup(Ref<Label> messageText, Ref<SceneObject> exit)
    : _messageText(std::move(messageText)), _exit(std::move(exit))
{
}

void Notice_Popup::SetMessage(const std::optional<std::string>& productTitle, const std::string& msg)
{
    // Without a title the text still begins with the line break.
    _message = productTitle.value_or("") + "\n" + msg;
}

void Notice_Popup::OnOpen()
{
    // AddEvent replaces the earlier binding, so repeated openings do not pile up handlers.
    UIExtensions::AddEvent(*_exit, UIExtensions::TriggerType::PointerClick,
                           [self = Ref<Notice_Popup>(this)](const PointerEvent&) { self->Close(); });
    // The label is written only here, so a message has to be set before the popup opens.
    _messageText->SetText(_message);
}
} // namespace Pourwell

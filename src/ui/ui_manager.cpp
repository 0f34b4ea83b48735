/*
 * Opens, stacks and closes panels and popups, and keeps the shade and the scene's currency counter
 * in line with the top popup. Open reuses a screen or takes one from the pool, then pushes it and
 * plays its opening. Close takes the screen off its stack at once, but releases it only after its
 * closing animation. UpdateDim works everything out from the stacks as they stand, so it is called
 * after they have changed.
 */
#include "ui/ui_manager.h"

#include "app/game_events.h"
#include "app/managers/pool_manager.h"
#include "app/managers/resource_manager.h"
#include "app/managers/screen_manager.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/scene/scenes.h"
#include "freecash/free_cash_runtime.h"
#include "ui/screen_templates.h"
#include "ui/ui_dim.h"

namespace Pourwell
{
void UIManager::CloseAllPanels()
{
    // The stack is emptied before the first screen is released. No closing animation plays, and no
    // resume event is raised here.
    std::ranges::for_each(_panels.TakeAll(), Release);
}

void UIManager::CloseAllPopups()
{
    std::ranges::for_each(_popups.TakeAll(), Release);
    UpdateDim();
}

void UIManager::Clear()
{
    CloseAllPanels();
    CloseAllPopups();
    // CloseAllPopups only starts the shade's fade; this cuts it short.
    if (_dim)
        _dim->HideImmediate();
}

void UIManager::SetPopupToFront(const Ref<UI_Popup>& popup)
{
    if (_popups.MoveToTop(popup))
        UpdateDim();
}

SceneObject& UIManager::Root()
{
    if (!_root)
    {
        _root = SceneObject::Create("@UI_Root");
        _root->KeepAcrossScenes();
    }
    return *_root;
}

void UIManager::SetSceneCurrency(Ref<ISceneCurrency> currency)
{
    if (!currency)
        return;
    _sceneCurrency = std::move(currency);
    // A popup may already be open, so the new counter gets its order right away.
    UpdateSceneCurrency();
}

void UIManager::ClearSceneCurrency(const Ref<ISceneCurrency>& currency)
{
    // Only the counter now in use is cleared, so a late call for an earlier one does not drop its
    // successor.
    if (currency && currency == _sceneCurrency)
        std::exchange(_sceneCurrency, nullptr)->SetOverlayOrder(false, 0);
}

Ref<UI_Stacked> UIManager::Open(ScreenStack& stack, const Ref<UI_Stacked>& alreadyOpen, const std::type_info& type)
{
    _panels.RemoveDestroyed();
    _popups.RemoveDestroyed();
    // A screen that allows duplicates gets a second instance. Any other is brought to the front,
    // without a new opening animation or pause event.
    if (alreadyOpen && !alreadyOpen->AllowDuplicate())
    {
        stack.MoveToTop(alreadyOpen);
        UpdateDim();
        return alreadyOpen;
    }

    const Ref<SceneObject> object = Instantiate(type, true);
    if (!object)
        return nullptr;
    const Ref<UI_Stacked> screen = object->Get<UI_Stacked>();
    stack.Push(*screen);
    screen->PlayOpenAnimation();
    UpdateDim();
    GameEvents::OnGamePause.Raise();
    return screen;
}

void UIManager::Close(ScreenStack& stack, const Ref<UI_Stacked>& screen)
{
    // A second Close of the same screen stops here, so it neither raises the resume event again
    // nor replays the animation.
    if (!stack.Remove(screen))
        return;
    UpdateDim();
    // The screen has left its stack by now, so UIOpened tells whether others remain. The game also
    // stays paused while an SDK screen is presented.
    if (!UIOpened() && !FreeCash::FreeCashRuntime::IsSdkScreenPresented())
        GameEvents::OnGameResume.RaiseGuarded();
    // The callback holds its own reference, which may be empty by the time the animation ends;
    // Release checks for that.
    screen->PlayCloseAnimation([screen] { Release(screen); });
}

Ref<SceneObject> UIManager::Instantiate(const std::type_info& type, bool pooling)
{
    const std::string name = ClassNameOf(type);
    const std::shared_ptr<const Template> source = GameServices::Resource().Get<Template>(name);
    if (!source)
    {
        Log::Error("[UIManager] Instantiate<{0}>(): Failed to load prefab.", name);
        return nullptr;
    }
    return pooling ? GameServices::Pool().Pop(*source) : source->Instantiate(Root());
}

void UIManager::Prepare(const std::type_info& type)
{
    const std::string name = ClassNameOf(type);
    if (const std::shared_ptr<const Template> source = GameServices::Resource().Get<Template>(name))
        GameServices::Pool().Prepare(*source);
    else
        Log::Error("[UIManager] Prepare<{0}>(): Failed to load prefab.", name);
}

void UIManager::Release(const Ref<UI_Stacked>& screen)
{
    if (!screen || !screen->Object().IsActiveSelf())
        return;
    screen->OnRelease();
    // A screen that the pool does not take back is destroyed.
    if (!GameServices::Pool().Push(screen->Object()))
        screen->Object().Destroy();
}

void UIManager::UpdateDim()
{
    // Done ahead of the early return, so that the counter is also put back when the last popup
    // closes.
    UpdateSceneCurrency();
    if (_popups.IsEmpty())
    {
        if (_dim)
            _dim->Hide();
        return;
    }
    if (!_dim)
        _dim = UI_Dim::Create(Root(), ScreenManager::ReferenceResolution);
    // The shade goes just under the top popup. It covers the popup below only while the offset is
    // smaller than the step between two popups.
    _dim->SetOrder(TopPopupOrder() - DimOrderOffset);
    // Set on every update, because hiding the shade drops its handler.
    _dim->SetClickHandler([this] { HandleDimClick(); });
    _dim->SetHoldTarget(GetLatestPopup());
    _dim->Show();
}

void UIManager::UpdateSceneCurrency()
{
    const Ref<UI_Popup> top = GetLatestPopup();
    const bool kept = top && top->KeepsSceneCurrency();
    // A scene whose counter has not been handed over, as the lobby's, is searched for one the first time it is asked.
    if (kept && !_sceneCurrency)
        _sceneCurrency = FindSceneCurrency();
    if (_sceneCurrency)
        _sceneCurrency->SetOverlayOrder(kept && !IsCoveredByAPanel(_sceneCurrency),
                                        TopPopupOrder() - CurrencyOrderOffset);
}

bool UIManager::IsCoveredByAPanel(const Ref<ISceneCurrency>& counter) const
{
    // A panel fills the screen: a counter lifted from beneath it would float over the panel's own top. The counter of
    // the top panel itself, as the stage's, stays in view.
    const Ref<UI_Panel> topPanel = GetLatestPanel();
    if (!topPanel)
        return false;
    const Ref<Component> component = counter.As<Component>();
    // A counter that is not a component cannot be traced to a panel, so it counts as covered
    // whenever a panel is open.
    return !component || component->Object().GetInParent<UI_Panel>() != topPanel;
}

Ref<ISceneCurrency> UIManager::FindSceneCurrency()
{
    // A panel's own counter, as the shop's, is not the scene's.
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
    {
        const Ref<ISceneCurrency> counter = component.As<ISceneCurrency>();
        if (counter && &component->Object().Root() != &Root())
            return counter;
    }
    return nullptr;
}

void UIManager::HandleDimClick() const
{
    const Ref<UI_Popup> top = GetLatestPopup();
    // Taps are ignored until the popup has finished opening.
    if (!top || top->IsOpening())
        return;
    top->OnDimClicked();
    // The sound plays if the tap closed the popup, or if the popup asks for it regardless.
    // Contains comes first: it is false for a popup that its handler destroyed, which is then not
    // called again.
    if (!_popups.Contains(top) || top->DimTapPlaysSound())
        Setting::PlaySFX(AudioLibrarySounds::Button);
}
} // namespace Pourwell

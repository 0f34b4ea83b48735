#pragma once

#include "app/managers/manager.h"
#include "ui/scene_currency.h"
#include "ui/screen_stack.h"
#include "ui/ui_panel.h"
#include "ui/ui_popup.h"

#include <typeinfo>

namespace Pourwell
{
class UI_Dim;

/// Opens, stacks, closes and recycles panels and popups, and keeps the dim under the top popup. A screen's template
/// is found by its class name; without one, opening logs an error and gives an empty Ref.
class UIManager final : public ContentManager
{
public:
    static constexpr int InitOrderPanel = 10;
    static constexpr int InitOrderPopup = 100;
    static constexpr int PopupOrderStride = 10;
    static constexpr int DimOrderOffset = 5;
    static constexpr int CurrencyOrderOffset = 2;

    template <typename T>
    Ref<T> OpenPanel()
    {
        return Open(_panels, GetPanel<T>(), typeid(T)).template As<T>();
    }

    template <typename T>
    Ref<T> OpenPopup()
    {
        return Open(_popups, GetPopup<T>(), typeid(T)).template As<T>();
    }

    template <typename T>
    Ref<T> GetPanel() const
    {
        return _panels.Find<T>();
    }

    template <typename T>
    Ref<T> GetPopup() const
    {
        return _popups.Find<T>();
    }

    template <typename T>
    void ClosePanels()
    {
        for (const Ref<UI_Stacked>& panel : _panels.Snapshot())
            ClosePanel(panel.As<T>());
    }

    template <typename T>
    void ClosePopups()
    {
        for (const Ref<UI_Stacked>& popup : _popups.Snapshot())
            ClosePopup(popup.As<T>());
    }

    /// Builds the screen ahead, unseen, so that its next opening takes the copy built: a large one is built where the
    /// player waits anyway, as behind a change of scene's curtain.
    template <typename T>
    void Prepare()
    {
        Prepare(typeid(T));
    }

    /// A new instance under the UI root, neither pooled nor stacked.
    template <typename T>
    Ref<T> OpenSceneUI()
    {
        return CreateComponent<T>(Root(), false);
    }

    template <typename T>
    Ref<T> OpenCanvas()
    {
        return OpenSceneUI<T>();
    }

    template <typename T>
    Ref<T> CreateComponent(SceneObject& parent, bool pooling)
    {
        const Ref<SceneObject> object = Instantiate(typeid(T), pooling);
        if (!object)
            return nullptr;
        object->SetParent(parent, Keep::World);
        return object->Get<T>();
    }

    /// With the screen's animation, but without its OnClosed. One that is not open is ignored.
    void ClosePanel(const Ref<UI_Panel>& panel) { Close(_panels, panel); }
    void ClosePopup(const Ref<UI_Popup>& popup) { Close(_popups, popup); }
    /// At once.
    void CloseAllPanels();
    void CloseAllPopups();
    void Clear() override;

    Ref<UI_Panel> GetLatestPanel() const { return _panels.Top().As<UI_Panel>(); }
    Ref<UI_Popup> GetLatestPopup() const { return _popups.Top().As<UI_Popup>(); }
    bool UIOpened() const { return !_panels.IsEmpty() || !_popups.IsEmpty(); }
    bool IsOpen(const Ref<UI_Stacked>& screen) const { return _panels.Contains(screen) || _popups.Contains(screen); }
    int TopPopupOrder() const { return _popups.TopOrder(); }
    void SetPanelToFront(const Ref<UI_Panel>& panel) { _panels.MoveToTop(panel); }
    void SetPopupToFront(const Ref<UI_Popup>& popup);

    SceneObject& Root();

    Ref<ISceneCurrency> SceneCurrency() const { return _sceneCurrency; }
    void SetSceneCurrency(Ref<ISceneCurrency> currency);
    void ClearSceneCurrency(const Ref<ISceneCurrency>& currency);

private:
    Ref<UI_Stacked> Open(ScreenStack& stack, const Ref<UI_Stacked>& alreadyOpen, const std::type_info& type);
    void Close(ScreenStack& stack, const Ref<UI_Stacked>& screen);
    Ref<SceneObject> Instantiate(const std::type_info& type, bool pooling);
    void Prepare(const std::type_info& type);
    static void Release(const Ref<UI_Stacked>& screen);
    void UpdateDim();
    void UpdateSceneCurrency();
    Ref<ISceneCurrency> FindSceneCurrency();
    bool IsCoveredByAPanel(const Ref<ISceneCurrency>& counter) const;
    void HandleDimClick() const;

    ScreenStack _panels{InitOrderPanel, 1};
    ScreenStack _popups{InitOrderPopup, PopupOrderStride};
    Ref<SceneObject> _root;
    Ref<UI_Dim> _dim;
    Ref<ISceneCurrency> _sceneCurrency;
};
} // namespace Pourwell

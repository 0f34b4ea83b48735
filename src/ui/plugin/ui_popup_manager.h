#pragma once

#include "engine/scene/component.h"

#include <map>

// A small popup layer for a fixed set of popups that lie in a scene. It shares nothing with UIManager.
namespace Pourwell
{
class Label;
class UIPopupManager;

/// A popup below a UIPopupManager. Only the top one of the stack is shown.
class BasePopup : public Component
{
public:
    void Open(bool anime);
    void Close();

protected:
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;

private:
    UIPopupManager& Owner() const;

    bool _isOpen = false;
    bool _isClose = false;
};

/// Knows the popups below its object by name, and stacks them over its dim.
class UIPopupManager final : public Component
{
public:
    static constexpr int FirstOrder = 5;

    UIPopupManager(Ref<SceneObject> dim, Ref<SceneObject> dimUI) : _dim(std::move(dim)), _dimUI(std::move(dimUI)) {}

    void Initialized();
    bool IsInitialized() const { return _isInitialized; }
    /// Empties the stack and hides both dims.
    void Init();
    /// Hides the popups too. Of two with one name, the first counts.
    void RegisterPopups();

    // An unknown name is ignored.
    void OpenPopup(const std::string& name, bool anime);
    void ClosePopup(const std::string& name);
    /// At once, and without their OnClose.
    void CloseAllPopups();
    void DimUISwitch(bool on) { _dimUI->SetActive(on); }

    template <typename T>
    Ref<T> GetPopup(const std::string& name) const
    {
        return FindOrWarn(name).As<T>();
    }

private:
    friend class BasePopup;

    Ref<BasePopup> Find(const std::string& name) const;
    Ref<BasePopup> FindOrWarn(const std::string& name) const;
    void AddStackPopup(BasePopup& popup);
    /// Pops it if it is on top, and opens whatever is on top then.
    void RemoveStackPopup(const BasePopup& popup);

    Ref<SceneObject> _dim;
    Ref<SceneObject> _dimUI;
    std::map<std::string, Ref<BasePopup>> _popupMap;
    std::vector<Ref<BasePopup>> _popupStack;
    int _order = FirstOrder;
    bool _isInitialized = false;
};

/// Blocks the screen during a purchase.
class Loading_Popup final : public BasePopup
{
protected:
    void OnOpen() override;
    void OnClose() override;
};

/// Shows a message until its exit is tapped.
class Notice_Popup final : public BasePopup
{
public:
    Notice_Popup(Ref<Label> messageText, Ref<SceneObject> exit);

    void SetMessage(const std::optional<std::string>& productTitle, const std::string& msg);
    void EndMessage(std::string msg) { _message = std::move(msg); }

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    Ref<Label> _messageText;
    Ref<SceneObject> _exit;
    std::string _message;
};
} // namespace Pourwell

#pragma once

#include "app/managers/poolable.h"
#include "base/event.h"
#include "engine/canvas/ui_rect.h"

namespace Pourwell
{
class Canvas;
class GroupAlpha;
class Image;
class Label;
class UI_Button;

/// The base of everything that UIManager opens. It sits on the root object of its template.
class UI : public Component, public IPoolable
{
public:
    /// Runs on every enable, and does its work on the first only, for which it returns true. An override begins with
    /// `if (!Base::Initialize()) return false;`.
    virtual bool Initialize();
    /// Restores what an opening changed, just before the instance goes back to its pool.
    void OnRelease() override {}

    const std::string& PoolKey() const override { return _poolKey; }
    void SetPoolKey(std::string key) override { _poolKey = std::move(key); }

    /// The rectangle that transitions move: a popup's "Popup", a panel's "Panel", else the root's first child.
    Ref<UiRect> GetRect();
    UI& SetRectAnchor(float minX, float minY, float maxX, float maxY);
    UI& SetRectPivot(float x, float y);
    UI& SetRectAnchoredPosition(float x, float y);
    UI& SetSize(float x, float y);
    UI& SetOffset(float minX, float minY, float maxX, float maxY);

protected:
    /// An override calls this one.
    void OnEnable() override { Initialize(); }

    Ref<UiRect> _rect;

private:
    std::string _poolKey;
    bool _isInitialized = false;
};

/// A UI whose root is a canvas.
class UI_Canvas : public UI
{
public:
    bool Initialize() override;
    Ref<Canvas> GetCanvas() const { return _canvas; }

protected:
    void OnAttach() override;
    virtual void SetCanvas() {}
    /// The whole screen, for a template to build in.
    UiRect& RootRect() const { return UiRect::Of(Object()); }

    Ref<Canvas> _canvas;
};

/// A scene's own screen: an overlay at the reference resolution that sorts by itself.
class UI_Scene : public UI_Canvas
{
protected:
    void SetCanvas() override;
};
} // namespace Pourwell

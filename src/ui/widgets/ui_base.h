#pragma once

#include "engine/canvas/ui_rect.h"

#include <utility>

namespace Pourwell
{
/// A widget that sets itself up on creation or on first use, whichever comes first.
class UI_Base : public UiComponent
{
public:
    /// True on the call that did the work.
    bool EnsureInitialized()
    {
        if (std::exchange(_isInitialized, true))
            return false;
        OnInitialize();
        return true;
    }

protected:
    void OnCreate() override { EnsureInitialized(); }
    virtual void OnInitialize() {}

private:
    bool _isInitialized = false;
};
} // namespace Pourwell

#pragma once

namespace Pourwell
{
/// A scene's gold counter, which some popups want drawn above the dim.
class ISceneCurrency
{
public:
    virtual void SetOverlayOrder(bool lifted, int order) = 0;

protected:
    ~ISceneCurrency() = default;
};
} // namespace Pourwell

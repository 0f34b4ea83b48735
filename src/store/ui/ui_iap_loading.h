#pragma once

#include "engine/scene/component.h"

namespace Pourwell
{
class GroupAlpha;
class Image;
} // namespace Pourwell

namespace Pourwell::Store
{
/// The one overlay that blocks the screen while a purchase is with the platform. It outlives scenes, and gives up by
/// itself when no result comes.
class UI_IapLoading final : public Component
{
public:
    static constexpr std::string_view ResourceName = "UI_IapLoading";
    static constexpr float TimeoutSeconds = 120.0f;
    static constexpr float MinDisplaySeconds = 0.0f;

    static bool IsShowing();
    static void Open();
    static void Close();
    static void ResetStatics();

    void BuildLayout();
    void Hide() { _closeRequested = _shown; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static Ref<UI_IapLoading> EnsureInstance();

    void Show();
    void Vanish();
    void EndWhenDue();
    void ApplyPhase() const;

    Ref<GroupAlpha> _group;
    std::vector<Ref<Image>> _balls;
    /// The place of the highlight, in dots.
    float _phase = 0.0f;
    float _elapsed = 0.0f;
    bool _shown = false;
    bool _closeRequested = false;
};
} // namespace Pourwell::Store

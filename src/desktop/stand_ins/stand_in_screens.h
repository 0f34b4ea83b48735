#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tasks/task.h"
#include "ui/kit/basics.h"

// What the stand-ins draw over the game, where a phone would show a service's own screen.
namespace Pourwell::Desktop
{
struct TestAdOptions
{
    float seconds = 0.0f;
    bool isRewarded = false;
    std::function<void()> onClicked;
};

/// A full-screen card that counts down and then closes. It takes the app's focus for that long, as a real ad does.
/// Answers false when the player closed it early.
Task<bool> ShowTestAd(TestAdOptions options);

/// The strip at the bottom of the screen. It pays when it first shows, and again at intervals.
class TestBanner final : public Component
{
public:
    /// In canvas units, as is its width.
    static constexpr float Height = 150.0f;
    static constexpr float RefreshSeconds = 30.0f;

    static TestBanner& Create(std::function<void()> onImpression, std::function<void()> onClicked);

    /// Its width, and how far above the screen's bottom edge it stands.
    void Place(float width, float bottomGap);

private:
    void OnUpdate() override;

    Ref<UiRect> _strip;
    std::function<void()> _onImpression;
    float _untilImpression = 0.0f;
};

struct ServiceListRow
{
    std::string name;
    std::string value;
};

/// A sheet of the games service, which stays until the player closes it. Gives back the sheet's root.
UiRect& ShowServiceList(const Kit::Caption& title, const std::vector<ServiceListRow>& rows);

struct RewardsAppPrompt
{
    Kit::Caption title;
    Kit::Caption text;
    Kit::Caption action;
};

/// A sheet of the rewards app with one button. Answers false when the player closed it instead.
Task<bool> ShowRewardsAppPrompt(const RewardsAppPrompt& prompt);
} // namespace Pourwell::Desktop

#pragma once

#include "base/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"

#include <functional>
#include <string>
#include <string_view>

namespace Pourwell::Game
{
POURWELL_ENUM(StageExitIntent, Retry, Home);

/// An animated picture of a warning, on or below the root of its template.
class IContentExitWarningView
{
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    ~IContentExitWarningView() = default;
};

/// What the warning of one live event shows when a stage is left.
struct ContentExitWarningPresentation
{
    std::string Title;
    std::string Message;
    std::string ConfirmLabel;
    SpritePtr Illustration;
    /// Shown in place of the illustration.
    Template ContentView;
    /// Its line in a list of warnings; without one, the message.
    std::string ListLabel;
    SpritePtr ListIcon;
    float ListIconScale = 1.0f;
    /// A short counter on the card.
    std::string Badge;
};

/// What a live event puts in its step of the exit chain. One that never warns gives only routeAccepted.
struct ExitContent
{
    std::function<bool()> shouldWarn;
    std::function<ContentExitWarningPresentation(int levelIndex, StageExitIntent intent)> present;
    /// Returns whether it recorded a loss.
    std::function<bool(StageExitIntent intent, const std::string& logOwner)> routeAccepted;
    /// Shows the loss that routeAccepted recorded over the given-up stage, and says whether it did. It calls cover
    /// once it hides the stage, and finish when it closes.
    std::function<bool(std::function<void()> cover, std::function<void()> finish)> presentLoss;
};

/// A warning with the title and the button that all events share.
ContentExitWarningPresentation MakeExitWarning(StageExitIntent intent, std::string message, std::string listLabel,
                                               std::string badge = {});
} // namespace Pourwell::Game

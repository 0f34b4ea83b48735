/*
 * Fills the wording that exit warnings share and leaves the illustration, content view and list
 * icon at their defaults for the caller to set.
 */
#include "app/feature/stage_exit_stake.h"

#include "localization/loc.h"

namespace Pourwell::Game
{
ContentExitWarningPresentation MakeExitWarning(StageExitIntent intent, std::string message, std::string listLabel,
                                               std::string badge)
{
    // Every intent other than Retry gets the leave label.
    return {.Title = Loc::Get("Common_AreYouSure"),
            .Message = std::move(message),
            .ConfirmLabel = Loc::Get(intent == StageExitIntent::Retry ? "Fail_RetryStage" : "Common_Leave"),
            .ListLabel = std::move(listLabel),
            .Badge = std::move(badge)};
}
} // namespace Pourwell::Game

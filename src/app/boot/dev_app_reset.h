#pragma once

#include "app/dev_action_result.h"

namespace Pourwell
{
/// The developer's way back to the very beginning: the progress goes and the account stays.
class DevAppReset
{
public:
    /// Resets behind the loading screen and enters the first stage.
    static DevActionResult Restart();
};
} // namespace Pourwell

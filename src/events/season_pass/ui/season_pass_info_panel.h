#pragma once

#include "ui/live_event/ui_paged_info_popup.h"

namespace Pourwell::SeasonPass
{
/// How the pass works, step by step: keys from first clears, rewards on two tracks, and the bank.
class SeasonPassInfoPanel final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
};
} // namespace Pourwell::SeasonPass

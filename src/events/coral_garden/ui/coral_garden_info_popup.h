#pragma once

#include "ui/live_event/ui_paged_info_popup.h"

namespace Pourwell::CoralGarden
{
/// The tower's rules, page by page. The panel opens it from its info button, and once by itself.
class CoralGardenInfoPopup final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
};
} // namespace Pourwell::CoralGarden

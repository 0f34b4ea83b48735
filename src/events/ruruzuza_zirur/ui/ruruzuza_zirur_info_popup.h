#pragma once

#include "ui/live_event/ui_paged_info_popup.h"

namespace Pourwell::RuruzuzaZirur
{
/// The ladder's rules, page by page: from the panel's info button, and by itself at the first visit.
class RuruzuzaZirurInfoPopup final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
};
} // namespace Pourwell::RuruzuzaZirur

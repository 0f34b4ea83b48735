/*
 * Registers the race's panel and its start, reward and info popups with the screen templates in
 * one call.
 */
#include "events/otter_race/ui/otter_race_screens.h"

#include "events/otter_race/ui/otter_race_panel.h"
#include "events/otter_race/ui/otter_race_popups.h"
#include "ui/screen_templates.h"

namespace Pourwell::OtterRace
{
void RegisterOtterRaceScreens()
{
    RegisterScreens<OtterRacePanel, OtterRaceStartPopup, OtterRaceRewardPopup, OtterRaceInfoPopup>();
}
} // namespace Pourwell::OtterRace

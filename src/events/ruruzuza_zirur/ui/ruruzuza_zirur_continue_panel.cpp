/*
 * Swaps part of the failed popup for the multiplier gauge while leaving would break the streak.
 * Refresh asks the exit runtime whether to warn, then goes through Show or Hide, which switch the
 * panel and the objects it replaces in opposite directions.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_continue_panel.h"

#include "base/log.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_exit_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "ui/kit/kit.h"

namespace Pourwell::RuruzuzaZirur
{
RuruzuzaZirurContinuePanel& RuruzuzaZirurContinuePanel::Create(UiRect& slot, std::vector<Ref<SceneObject>> replaces)
{
    UiRect& root = Kit::Fill(slot, "RuruzuzaZirurPanel");
    auto& panel = root.Add<RuruzuzaZirurContinuePanel>();
    panel._replaces = std::move(replaces);
    Kit::Picture(root, "Icon", "firework/rocket", {{-330, 90}, {110, 110}});
    Kit::Text(root, "Title", Kit::Key("Firework_Title"), {{60, 90}, {560, 90}}, 58, Tone::Violet);
    panel._gauge = RuruzuzaZirurMultiplierGauge::Create(root, "Gauge", {{0, -70}, {780, 150}});
    // Hide is not used here, because it would also switch on the replaced objects, whatever state
    // they were in.
    root.SetActive(false);
    return panel;
}

bool RuruzuzaZirurContinuePanel::ShouldShow()
{
    return RuruzuzaZirurExitRuntime::ShouldShowWarning();
}

// An error while reading the snapshot ends in Hide, so the popup gets its replaced objects back
// instead of keeping an empty gap.
void RuruzuzaZirurContinuePanel::Refresh()
{
    if (!ShouldShow())
        return Hide();
    try
    {
        Show(RuruzuzaZirurRuntime::Service().Snapshot().Multiplier);
    }
    catch (const std::exception& error)
    {
        Log::Error("[RuruzuzaZirurContinuePanel] snapshot failed; hiding: {0}", error);
        Hide();
    }
}

void RuruzuzaZirurContinuePanel::Show(int multiplier)
{
    SetReplacedActive(false);
    Object().SetActive(true);
    if (_gauge)
        _gauge->Show(multiplier);
}

void RuruzuzaZirurContinuePanel::Hide()
{
    Object().SetActive(false);
    SetReplacedActive(true);
}

// Empty references are skipped, so one missing object does not stop the others from being
// switched.
void RuruzuzaZirurContinuePanel::SetReplacedActive(bool active) const
{
    for (const Ref<SceneObject>& replaced : _replaces)
    {
        if (replaced)
            replaced->SetActive(active);
    }
}
} // namespace Pourwell::RuruzuzaZirur

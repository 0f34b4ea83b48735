/*
 * Runs the tower's lobby icon: its look, its taps, the screens it opens on lobby entry and the
 * animation of newly gained levels. The enabled icon stores itself in a shared slot, through which
 * the static entry points find it. Refresh turns a snapshot into visible parts and keeps the lock
 * flag that taps and the progress animation test. A failed read travels on as an empty snapshot,
 * which the presenter and policies take as input.
 */
#include "events/coral_garden/ui/coral_garden_lobby_icon.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/ui/coral_garden_lobby_progress.h"
#include "events/coral_garden/ui/coral_garden_panel.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"
#include "events/coral_garden/ui/coral_garden_start_popup.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/kit/kit.h"

namespace Pourwell::CoralGarden
{
namespace
{
constexpr float ChipFontScale = 1.4f;
constexpr float ChipStartY = 90.0f;
constexpr float ChipEndY = 130.0f;

struct ActiveIcon
{
    Ref<CoralGardenLobbyIcon> _activeInstance;
};

Ref<CoralGardenLobbyIcon>& Active()
{
    return EngineState<ActiveIcon>()._activeInstance;
}

/// The panel after the start popup's start, bound to a fresh snapshot.
void OpenPanelAfterStart(Ref<CoralGardenStartPopup> popup, std::optional<CoralGardenSnapshot> fallback)
{
    // The snapshot is captured by value because this runs after the caller has returned. The popup
    // is passed as the owner of the handler.
    popup->Completed.Add(popup.Get(), [fallback] {
        CoralGardenPanel::OpenFromLobby(fallback);
        CoralGardenLobbyIcon::RefreshActive();
    });
}
} // namespace

void CoralGardenLobbyIcon::Build(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "CoralGardenIcon", "coral/icon", Tone::Blue);
    auto& icon = parts.root.Add<CoralGardenLobbyIcon>();
    icon._root = parts.root;
    icon._button = parts.button;
    icon._remainingLabel = parts.label;
    icon.SetShakeTarget(parts.picture.GetRect());
    // The parent of the badge's object is kept, so switching it in Refresh takes along everything
    // beneath it.
    icon._redDot = Kit::Badge(parts.root, "RedDot", "!", {{70, 80}, {56, 56}}).Object().Parent();
    Image& lock = Kit::Picture(parts.root, "Lock", "common/lock", {{58, -10}, {72, 72}});
    icon._lockedRoot = lock.Object();
    // Comes last because Refresh skips parts that are still null; any earlier and the label, dot
    // and lock would miss their first state.
    icon.Refresh();
}

std::optional<CoralGardenSnapshot> CoralGardenLobbyIcon::TrySnapshot()
{
    try
    {
        return CoralGardenRuntime::Service().Snapshot();
    }
    catch (const std::exception&)
    {
        // The lobby must still draw when the service throws, so the error becomes an empty
        // snapshot.
        return std::nullopt;
    }
}

void CoralGardenLobbyIcon::OnEnable()
{
    Active() = this;
    if (_button)
        _button->Rebind([this] { OnClicked(); });
    Refresh();
    RestartRefreshTimer();
}

void CoralGardenLobbyIcon::OnDisable()
{
    // Clears the slot only while it still holds this icon. If a new icon was enabled before the
    // old one went away, the slot already belongs to the new one.
    if (Active().Get() == this)
        Active() = {};
    if (_button)
        _button->ClearEvents();
    EventLobbyIcon::OnDisable();
}

void CoralGardenLobbyIcon::Refresh()
{
    const CoralGardenIconPresentation presentation = CoralGardenIconPresenter::Present(TrySnapshot());
    SetShown(presentation.IsVisible);
    if (_redDot)
        _redDot->SetActive(presentation.ShowsRedDot);
    if (_remainingLabel)
        _remainingLabel->SetText(presentation.RemainingLabel);
    if (_lockedRoot && _lockedRoot->IsActiveSelf() != presentation.IsLocked)
        _lockedRoot->SetActive(presentation.IsLocked);
    // OnClicked reads this flag and not a new snapshot, so a tap matches the lock shown on screen.
    _isLocked = presentation.IsLocked;
    if (!_isLocked)
        StopLockShake();
}

void CoralGardenLobbyIcon::RefreshActive()
{
    if (Active())
        Active()->Refresh();
}

void CoralGardenLobbyIcon::OnClicked()
{
    if (_isLocked)
        return PlayLockShake();
    // Read before the red dot is marked as seen, so the popup policy and the panel work from the
    // state before the tap.
    const std::optional<CoralGardenSnapshot> snapshot = TrySnapshot();
    Guarded("[CoralGardenLobbyIcon] red dot mark failed", [] { CoralGardenRuntime::Service().MarkRedDotSeen(); });
    if (CoralGardenStartPopupPolicy::ShouldShow(snapshot))
    {
        // If the popup does not open, control falls through to the panel, so the tap still leads
        // somewhere.
        if (const Ref<CoralGardenStartPopup> popup = GameServices::UI().OpenPopup<CoralGardenStartPopup>())
        {
            OpenPanelAfterStart(popup, snapshot);
            return Refresh();
        }
    }
    CoralGardenPanel::OpenFromLobby(snapshot);
    Refresh();
}

bool CoralGardenLobbyIcon::TryAutoOpenForLobbyEntry()
{
    const std::optional<CoralGardenSnapshot> snapshot = TrySnapshot();
    if (!snapshot || !snapshot->IsUnlocked)
        return false;
    // The start popup goes before the claimable panel, and both branches return, so one lobby
    // entry opens at most one of them.
    if (CoralGardenLobbyRouting::ShouldAutoOpenStart(snapshot))
    {
        const Ref<CoralGardenStartPopup> popup = GameServices::UI().OpenPopup<CoralGardenStartPopup>();
        if (!popup)
            return false;
        // Marked only once the popup is open; a failed open leaves the red dot as it was.
        CoralGardenRuntime::Service().MarkRedDotSeen();
        RefreshActive();
        OpenPanelAfterStart(popup, snapshot);
        return true;
    }
    if (CoralGardenLobbyRouting::ShouldAutoOpenClaimablePanel(snapshot))
    {
        if (!CoralGardenPanel::OpenFromLobby(snapshot))
            return false;
        RefreshActive();
        return true;
    }
    return false;
}

Task<> CoralGardenLobbyIcon::PlayProgressForLobbyEntryAsync(std::stop_token token)
{
    int steps = 0;
    // This empties the queue before the icon is checked. Steps that meet a hidden or locked icon
    // are therefore dropped, not kept for a later visit.
    if (!CoralGardenLobbyProgress::TryConsume(steps))
        co_return;
    const Ref<CoralGardenLobbyIcon> icon = Active();
    if (!icon || !icon->IsActiveAndEnabled() || icon->_isLocked || !icon->_root ||
        !icon->_root->Object().IsActiveInHierarchy())
        co_return;
    const Tween sequence = icon->PlayProgress(steps);
    // The lobby's entry sequence waits here until the animation finishes or is killed, or the
    // token stops the wait.
    co_await Wait::Until([sequence] { return !sequence.IsActive(); }, token);
}

// The chip pops up and rises during the first 0.3 s while the icon punches, holds for 0.25 s, then
// fades for 0.25 s, about 0.8 s in all. Without a label there is no font size to borrow, so only
// the punch plays.
Tween CoralGardenLobbyIcon::PlayProgress(int steps)
{
    Sequence sequence(*this);
    Ref<Label> chip;
    if (_remainingLabel)
    {
        chip = Kit::Text(*_root, "ProgressChip", Format("+{0}", steps), {{0, ChipStartY}, {200, 90}},
                         _remainingLabel->FontSize() * ChipFontScale, Tone::Gold);
        chip->Object().SetLocalScale(0.0f);
        sequence.Insert(0.0f, Tween::Scale(chip->Object(), 1.0f, 0.3f).Ease(Ease::OutBack));
        sequence.Insert(0.0f, UiTween::MoveY(chip->GetRect(), ChipEndY, 0.3f).Ease(Ease::OutQuad));
    }
    sequence.Insert(0.0f, Tween::PunchScale(_root->Object(), {0.15f, 0.15f}, 0.25f, 6, 0.6f));
    sequence.AppendInterval(0.25f);
    if (chip)
        sequence.Append(UiTween::Fade(*chip, 0.0f, 0.25f));
    // Cleanup hangs on the kill and not on a last step, so an animation cut short also removes its
    // chip and does not leave the icon at a mid-punch scale.
    sequence.Unscaled().OnKill([this, chip] {
        if (chip)
            chip->Object().Destroy();
        if (_root)
            _root->Object().SetLocalScale(1.0f);
    });
    return sequence;
}
} // namespace Pourwell::CoralGarden

#include "events/otter_race/ui/otter_race_panel.h"

#include "account/profile/profile_name_service.h"
#include "account/profile/profile_runtime.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_lobby_icon.h"
#include "events/otter_race/ui/otter_race_popups.h"
#include "events/otter_race/ui/otter_race_racer_view.h"
#include "events/otter_race/ui/otter_race_ranking.h"
#include "events/otter_race/ui/otter_race_reward_widgets.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::OtterRace
{
namespace
{
constexpr float TrackWidth = 1000.0f;

std::vector<int> WinsOf(const OtterRaceSnapshot& snapshot)
{
    std::vector<int> wins;
    for (const OtterRaceRacerSnapshot& racer : snapshot.Racers)
        wins.push_back(racer.Wins);
    return wins;
}

std::string PlayerName()
{
    std::string name;
    Guarded(
        "[OtterRacePanel] lookup failed", [&] { name = Profile::ProfileRuntime::Names().DisplayName(); },
        LogLevel::Warning);
    return name;
}

std::string ChestKey(int stage)
{
    return stage == 0 ? "common/chest" : (stage == 1 ? "common/chest_open" : "season_pass/chest_premium");
}
} // namespace

void OtterRacePanel::BuildLayout()
{
    UiRect& body = Kit::Panel(RootRect(), "Popup", {{}, {1080, 1920}}, Tone::Blue);
    UiRect& safe = Kit::SafeArea(body);
    Kit::Ribbon(safe, "Title", Kit::Key(LocKey::Otter_Title), {{0, -40}, {720, 150}, Anchor::Top});
    _closeButton = Kit::CloseButton(safe, {-20, -40});
    _infoButton =
        Kit::RoundButton(safe, "InfoButton", "common/glyph_question", {{40, -50}, {120, 120}, Anchor::TopLeft});

    UiRect& header = Kit::Card(safe, "Header", {{0, -200}, {1000, 420}, Anchor::Top});
    _stageLabel = Kit::Text(header, "Stage", "", {{0, -40}, {500, 80}, Anchor::Top}, 64, Tone::Cream);
    _remainingLabel = Kit::Tag(header, "Remaining", "", {{-40, -40}, {260, 70}, Anchor::TopRight}, Tone::Blue);
    Kit::Rays(header, {-300, -30}, 320);
    _chest = Kit::Picture(header, "Chest", "common/chest", {{-300, -30}, {230, 200}});
    _chestButton = Kit::MakeButton(_chest->GetRect());
    Kit::Text(header, "FirstPlace", Kit::Key(LocKey::Otter_FirstPlaceRewards), {{-300, -170}, {340, 60}}, 40);
    _noticeLabel = Kit::Paragraph(header, "Notice", "", {{170, -40}, {580, 230}}, 46);
    _tooltip = OtterRaceRewardTooltip::Build(safe, "Tooltip", {-200, -420});

    UiRect& track = Kit::Well(safe, "Track", {{0, -650}, {TrackWidth + 40, 5 * 196 + 40}, Anchor::Top}, Tone::Blue);
    for (int lane = 0; lane < OtterRaceConfig::BotCount + 1; ++lane)
    {
        OtterRaceRacerView& view = OtterRaceRacerView::Build(track, lane, TrackWidth);
        UiRect::Of(view.Object()).Place({0, (2 - lane) * 196.0f}, {TrackWidth, 196});
        _racers.emplace_back(view);
    }

    _actionRoot = Kit::Node(safe, "Action", {{0, 130}, {520, 170}, Anchor::Bottom});
    const Kit::ButtonParts action = Kit::TextButton(*_actionRoot, "ActionButton", "-", {{}, {500, 160}});
    _actionButton = action.button;
    _actionLabel = action.label;
    Label& gift = Kit::Badge(*_actionRoot, "Gift", "+", {{-10, -10}, {70, 70}, Anchor::TopRight});
    _giftBadge = *UiRect::Of(gift.Object()).Parent();
}

void OtterRacePanel::Set()
{
    Initialize();
    _closeButton->Rebind([this] {
        SkipPresentation();
        Close();
    });
    _infoButton->Rebind([] {
        if (const Ref<OtterRaceInfoPopup> info = GameServices::UI().OpenPopup<OtterRaceInfoPopup>())
            info->Set();
    });
    _chestButton->Rebind([this] { ToggleTooltip(); });
    _actionButton->Rebind([this] { OnAction(); });
    LocalizeProvider::OnLanguageChanged.Add(this, &OtterRacePanel::ApplyTexts);
    Refresh();
}

void OtterRacePanel::Refresh()
{
    Apply(OtterRaceLobbyIcon::TryGetSnapshot());
}

void OtterRacePanel::Apply(const std::optional<OtterRaceSnapshot>& snapshot)
{
    const int version = ++_presentationVersion;
    SkipPresentation();
    _snapshot = snapshot;
    ApplyTexts();
    _chest->SetSpriteKey(ChestKey(_presentation.ChestIndex));
    _tooltip->Hide();
    _actionRoot->Object().SetActive(false);
    if (!snapshot || snapshot->Racers.size() != _racers.size())
        return CompletePresentation(version);

    const std::vector<int> current = WinsOf(*snapshot);
    const std::vector<int> shown = snapshot->PresentedWins.size() == current.size() ? snapshot->PresentedWins : current;
    BindRacers(*snapshot, shown);
    if (shown == current)
        return CompletePresentation(version);

    // The racers swim from where the player last saw them; ranks follow at the end.
    _presenting = true;
    const std::vector<int> ranks = OtterRaceRanking::Ranks(current);
    for (std::size_t lane = 0; lane < _racers.size(); ++lane)
        _racers[lane]->SwimTo(current[lane], ranks[lane]);
    _presentationTween = Tween::DelayedCall(*this, OtterRaceRacerView::SwimSeconds, [this, version] {
                             CompletePresentation(version);
                         }).Unscaled();
}

void OtterRacePanel::ApplyTexts()
{
    _presentation = OtterRacePanelPresenter::Present(_snapshot);
    _stageLabel->SetText(_presentation.StageLabel);
    _remainingLabel->SetText(_presentation.RemainingLabel);
    _noticeLabel->SetText(_presentation.Notice);
    _actionLabel->SetText(_presentation.ActionLabel);
}

void OtterRacePanel::BindRacers(const OtterRaceSnapshot& snapshot, const std::vector<int>& shownWins)
{
    const std::vector<int> ranks = OtterRaceRanking::Ranks(shownWins);
    const std::string name = PlayerName();
    for (std::size_t lane = 0; lane < _racers.size(); ++lane)
        _racers[lane]->Bind(snapshot.Racers[lane], snapshot.TargetWins, shownWins[lane], ranks[lane], name);
}

void OtterRacePanel::CompletePresentation(int version)
{
    if (version != _presentationVersion)
        return;
    _presenting = false;
    Guarded("[OtterRacePanel] hook failed", [] { OtterRaceRuntime::Service().MarkPresented(); }, LogLevel::Warning);
    RevealAction();
}

void OtterRacePanel::RevealAction()
{
    const bool shown = _presentation.Action != OtterRaceActionKind::None;
    _actionRoot->Object().SetActive(shown);
    if (!shown)
        return;
    _actionLabel->SetText(_presentation.ActionLabel);
    _giftBadge->Object().SetActive(_presentation.ShowsGiftBadge);
    _actionButton->SetInteractable(true);
    _actionRoot->Object().SetLocalScale(0.92f);
    Tween::Scale(_actionRoot->Object(), 1.0f, 0.25f).Ease(Ease::OutCubic).Unscaled();
}

void OtterRacePanel::OnAction()
{
    switch (_presentation.Action)
    {
    case OtterRaceActionKind::Start:
    {
        std::optional<OtterRaceCommandResult> result;
        Guarded("[OtterRacePanel] command threw", [&] { result = OtterRaceRuntime::Service().Start(); });
        Apply(result && result->Succeeded ? std::optional(result->Snapshot) : OtterRaceLobbyIcon::TryGetSnapshot());
        break;
    }
    case OtterRaceActionKind::Claim:
    {
        const int stage = _presentation.ClaimStage >= 0 ? _presentation.ClaimStage : (_snapshot ? _snapshot->Stage : 0);
        Close();
        OtterRaceLobbyIcon::OpenRewardPopup(stage);
        break;
    }
    case OtterRaceActionKind::Continue:
    {
        std::optional<OtterRaceCommandResult> result;
        Guarded("[OtterRacePanel] command threw", [&] { result = OtterRaceRuntime::Service().Retry(); });
        Close();
        if (result && result->Succeeded)
            OtterRaceLobbyIcon::OpenStartPopup();
        break;
    }
    case OtterRaceActionKind::None:
        break;
    }
}

void OtterRacePanel::ToggleTooltip()
{
    if (_presenting)
        return;
    if (_tooltip->IsShown())
        return _tooltip->Hide();
    const std::vector<OtterRaceStageConfig>& stages = OtterRaceRuntime::Config().Stages;
    const int stage = std::clamp<int>(_presentation.ChestIndex, 0, std::max<int>(0, stages.size() - 1));
    if (!stages.empty())
        _tooltip->Show(stages[stage].Reward);
}

void OtterRacePanel::SkipPresentation()
{
    _presentationTween.Kill();
    if (!_presenting || !_snapshot)
        return;
    const std::vector<int> current = WinsOf(*_snapshot);
    BindRacers(*_snapshot, current);
    _presenting = false;
}

void OtterRacePanel::OnRelease()
{
    ++_presentationVersion;
    LocalizeProvider::OnLanguageChanged.Remove(this);
    SkipPresentation();
    _tooltip->Hide();
    Guarded("[OtterRacePanel] hook failed", [] { OtterRaceRuntime::Service().MarkPresented(); }, LogLevel::Warning);
    Guarded("[OtterRacePanel] icon refresh failed", [] { OtterRaceLobbyIcon::RefreshActive(); }, LogLevel::Warning);
    UI_Popup::OnRelease();
}
} // namespace Pourwell::OtterRace

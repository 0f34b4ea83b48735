/*
 * Runs the dialog between the player and leaving or restarting a stage. The heart page comes
 * first; confirming it builds the exit chain, whose warnings take over the same popup, and
 * confirming those commits the losses and calls Leave. A caller's own warnings use the same page
 * with their own callback and no chain. An empty _onWarningConfirmed marks the heart page, and
 * _transitionPending blocks confirming and cancelling once the player is on the way out.
 */
#include "game_scene/ui/exit/game_exit_confirm_popup.h"

#include "engine/scene/time.h"
#include "game_scene/ui/exit/fail_warning_card_view.h"
#include "game_scene/ui/exit/stage_exit.h"
#include "game_scene/ui/stage_looks.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Game
{
using Analytics::StageEndResult;

namespace
{
/// The warnings appear under the finger, where a double tap must not accept them.
constexpr float ContentWarningConfirmGuardSeconds = 0.35f;
} // namespace

bool GameExitConfirmPopup::Initialize()
{
    if (!StagePopup::Initialize())
        return false;
    _confirmButton->SetEvent(this, &GameExitConfirmPopup::OnConfirm);
    _closeButton->SetEvent(this, &GameExitConfirmPopup::CloseWithCancel);
    return true;
}

void GameExitConfirmPopup::OnEnable()
{
    StagePopup::OnEnable();
    LocalizeProvider::OnLanguageChanged.Add(this, &GameExitConfirmPopup::LocalizeTexts);
}

void GameExitConfirmPopup::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void GameExitConfirmPopup::OnRelease()
{
    StagePopup::OnRelease();
    _onWarningConfirmed = {};
    _shownWarnings.clear();
    _warningChain.reset();
    _confirmUnlockAt = 0.0f;
    // Left set, it would make the next use of the popup ignore its buttons.
    _transitionPending = false;
}

void GameExitConfirmPopup::ShowHeartConfirmation(int levelIndex, StageExitIntent intent)
{
    _levelIndex = levelIndex;
    _intent = intent;
    // From here on OnConfirm takes a tap as an answer to the heart page. The chain also comes back
    // here when its warnings cannot be presented.
    _onWarningConfirmed = {};
    _shownWarnings.clear();
    _warningChain.reset();
    _titleLabel->SetText(StageTitleText::Current(levelIndex));
    _confirmLabel->SetText(Loc::Get(intent == StageExitIntent::Retry ? LocKey::Fail_RetryStage : LocKey::Common_Home));
    _listRoot->SetActive(false);
    _cardView->SetActive(true);
    _cardView->ShowHeart(false);
}

void GameExitConfirmPopup::SetContentWarning(int levelIndex, const ContentExitWarningPresentation& presentation,
                                             std::function<void()> onConfirmed)
{
    SetContentWarnings(levelIndex, {presentation}, std::move(onConfirmed));
}

void GameExitConfirmPopup::SetContentWarnings(int levelIndex, const Presentations& presentations,
                                              std::function<void()> onConfirmed)
{
    _levelIndex = levelIndex;
    _warningChain.reset();
    ShowWarnings(presentations, [this, onConfirmed = std::move(onConfirmed)] {
        Close();
        if (onConfirmed)
            onConfirmed();
    });
}

void GameExitConfirmPopup::ShowWarnings(const Presentations& presentations, std::function<void()> onConfirmed)
{
    _onWarningConfirmed = std::move(onConfirmed);
    ShowPresentations(presentations);
}

void GameExitConfirmPopup::ShowPresentations(const Presentations& presentations)
{
    // An empty list makes at() throw. The first warning also gives the confirm label for a whole
    // list.
    const ContentExitWarningPresentation& first = presentations.at(0);
    const bool asList = presentations.size() > 1;
    _shownWarnings = presentations;
    _titleLabel->SetText(asList ? Loc::Get(LocKey::Common_AreYouSure) : first.Title);
    _confirmLabel->SetText(first.ConfirmLabel);
    _cardView->SetActive(!asList);
    _listRoot->SetActive(asList);
    if (asList)
        BuildList(presentations);
    else
        _cardView->ShowContent(first);
}

void GameExitConfirmPopup::LocalizeTexts()
{
    if (!_onWarningConfirmed)
    {
        // OnConfirm empties the callback while the warnings are still on screen, so without this
        // check a change of language during the exit would bring the heart page back.
        if (!_transitionPending)
            ShowHeartConfirmation(_levelIndex, _intent);
        return;
    }
    // A caller's own warnings keep the words it gave; the list's title and subtitle follow.
    Presentations presentations = _shownWarnings;
    if (_warningChain)
    {
        // If the count has changed, say two now against three shown, or one cannot be presented,
        // the old wording stays, so the page still lists what the player was asked about.
        if (const auto warnings = _warningChain->TryCollectWarnings();
            warnings && warnings->size() == presentations.size())
        {
            presentations.clear();
            for (const ContentExitWarning& warning : *warnings)
                presentations.push_back(warning.Presentation);
        }
    }
    ShowPresentations(presentations);
}

void GameExitConfirmPopup::OnConfirm()
{
    if (_transitionPending || Time::UnscaledNow() < _confirmUnlockAt)
        return;
    // Moved out of the member first, because OnRelease clears that member and must not destroy the
    // function while it runs. On the heart page, a retry without a heart does not start the chain,
    // while going home needs none.
    if (const std::function<void()> confirm = std::exchange(_onWarningConfirmed, {}))
        confirm();
    else if (_intent == StageExitIntent::Home || StageExit::HasHeartForRetry(_levelIndex))
        RunExitChain();
}

void GameExitConfirmPopup::RunExitChain()
{
    const auto result = std::make_shared<GameExitChainResult>();
    const auto show = [this](const Presentations& presentations, std::function<void()> confirm) {
        // Warnings shown at 10.00 seconds accept a tap from 10.35 on.
        _confirmUnlockAt = Time::UnscaledNow() + ContentWarningConfirmGuardSeconds;
        ShowWarnings(presentations, std::move(confirm));
        return true;
    };
    _warningChain = GameExitChainFactory::For(_levelIndex, _intent, "GameExitConfirmPopup", result);
    // Either action can reset _warningChain while RunList is still on the stack, as
    // ShowHeartConfirmation does. That works because RunList touches no member of the chain after
    // calling them.
    _warningChain->RunList(
        show, [this, result] { Leave(*result); }, [this] { ShowHeartConfirmation(_levelIndex, _intent); });
}

void GameExitConfirmPopup::Leave(const GameExitChainResult& result)
{
    _transitionPending = true;
    // Handed to StageExit instead of being called here, so the popup stays up until the exit
    // closes it.
    const auto close = WhileOpen([this] { Close(); });
    // A retry that broke VadiruVidiz goes home instead of restarting, but still reports
    // RetryMidgame. The other losses do not change the route.
    if (_intent == StageExitIntent::Home)
        StageExit::GoHome(StageEndResult::ExitMidgame, close);
    else if (result.VadiruVidizBroken)
        StageExit::GoHome(StageEndResult::RetryMidgame, close);
    else
        StageExit::Retry(_levelIndex, StageEndResult::RetryMidgame, close);
}

void GameExitConfirmPopup::CloseWithCancel()
{
    if (!_transitionPending)
        Close();
}
} // namespace Pourwell::Game

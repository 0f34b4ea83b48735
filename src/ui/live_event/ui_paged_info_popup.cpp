/*
 * Lays out a rules popup and reveals its pages one after another. BuildPages records the page
 * objects, which has to happen before Begin turns them into hidden alpha groups. ShowNextStep
 * fades in the group at _currentStep and is called again when that fade ends or a tap cuts it
 * short. Once the index passes the last group, _sequenceComplete is set and the next tap closes
 * the popup.
 */
#include "ui/live_event/ui_paged_info_popup.h"

#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "ui/kit/kit.h"
#include "ui/live_event/info_row.h"
#include "ui/widgets/shared_text_size.h"

namespace Pourwell
{
namespace
{
constexpr float PageHeight = 210.0f;
constexpr float PageGap = 24.0f;
constexpr float CardPadding = 40.0f;
} // namespace

void UI_PagedInfoPopup::BuildPages(const Kit::Caption& title, const std::vector<Page>& pages)
{
    const auto count = static_cast<float>(pages.size());
    // Three pages need 3 * 210 + 2 * 24 + 2 * 40 = 758. The max keeps an empty list from
    // subtracting a gap.
    const float cardHeight = count * PageHeight + std::max(0.0f, count - 1.0f) * PageGap + 2.0f * CardPadding;
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(), {.title = title, .size = {InfoRow::PopupWidth, cardHeight + 400.0f}, .hasCloseButton = true});
    _closeButton = frame.closeButton;
    _animationSteps.clear();
    std::vector<Ref<Label>> texts;
    for (std::size_t index = 0; index < pages.size(); ++index)
    {
        // Measured from the card's middle: with three pages the centres lie at 234, 0 and -234.
        const float y =
            cardHeight * 0.5f - CardPadding - PageHeight * 0.5f - (PageHeight + PageGap) * static_cast<float>(index);
        UiRect& page = Kit::Well(frame.card, Format("Page_{0}", index), {{0, y}, {InfoRow::Width, PageHeight}});
        texts.emplace_back(InfoRow::Fill(page, pages[index].pictureKey, Kit::Key(pages[index].textKey)));
        _animationSteps.emplace_back(page.Object());
    }
    // The rules read as one text: each page at the size at which the longest of them fits.
    RootRect().Add<SharedTextSize>().Bind(std::move(texts));
    _continueButton =
        Kit::TextButton(frame.footer, "ContinueButton", Kit::Key("Common_Continue"), {{}, Kit::WideButton});
}

bool UI_PagedInfoPopup::Set()
{
    Initialize();
    if (!IsAlive() || !Object().IsActiveInHierarchy() || !_rect)
        return false;
    if (_continueButton)
        _continueButton->Rebind([this] { Continue(); });
    if (_closeButton)
        _closeButton->Rebind([this] { Close(); });
    Begin();
    return true;
}

void UI_PagedInfoPopup::Begin()
{
    _revealTween.Kill();
    _currentStep = 0;
    _animationGroups.clear();
    // Without pages there is nothing to reveal, so the first tap already finishes.
    _sequenceComplete = _animationSteps.empty();
    for (const Ref<SceneObject>& step : _animationSteps)
    {
        if (!step)
        {
            // An empty entry keeps the groups at the same indices as the steps; ShowNextStep
            // passes over it.
            _animationGroups.emplace_back();
            continue;
        }
        GroupAlpha& group = step->GetOrAdd<GroupAlpha>();
        group.SetAlpha(0.0f);
        _animationGroups.emplace_back(group);
    }
    ShowNextStep();
}

void UI_PagedInfoPopup::ShowNextStep()
{
    while (_currentStep < CountOf(_animationGroups) && !_animationGroups[_currentStep])
        ++_currentStep;
    if (_currentStep >= CountOf(_animationGroups))
    {
        _sequenceComplete = true;
        return;
    }
    _revealTween.Kill();
    _revealTween = UiTween::Fade(*_animationGroups[_currentStep], 1.0f, RevealDuration).Unscaled().Link(*this);
    _revealTween.OnComplete([this] {
        _revealTween = {};
        ++_currentStep;
        ShowNextStep();
    });
}

void UI_PagedInfoPopup::Continue()
{
    if (_sequenceComplete)
    {
        FinishPages();
        return;
    }
    // Killed first, so that the fade's completion cannot advance _currentStep a second time for
    // this tap. A tap during the last fade only completes the reveal; closing takes another one.
    _revealTween.Kill();
    if (_currentStep < CountOf(_animationGroups) && _animationGroups[_currentStep])
        _animationGroups[_currentStep]->SetAlpha(1.0f);
    ++_currentStep;
    ShowNextStep();
}

void UI_PagedInfoPopup::FinishPages()
{
    // Reached only through Continue: the close button calls Close directly and skips this hook.
    OnPagesFinished();
    Close();
}

void UI_PagedInfoPopup::Close()
{
    if (IsClosing())
        return;
    _revealTween.Kill();
    // The base closes before the handlers run, so a handler that opens another screen finds this
    // popup already told to close.
    UI_Popup::Close();
    // Once for each opening: a handler that opens the next screen must not run twice.
    Completed.RaiseGuardedAs("[UI_PagedInfoPopup] A completion handler failed");
    Completed.Clear();
}

void UI_PagedInfoPopup::OnRelease()
{
    _revealTween.Kill();
    if (_continueButton)
        _continueButton->ClearEvents();
    if (_closeButton)
        _closeButton->ClearEvents();
    // Handlers still waiting at release are dropped without being raised.
    Completed.Clear();
    UI_Popup::OnRelease();
}
} // namespace Pourwell

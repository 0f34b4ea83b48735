#include "ui/live_event/ui_paged_info_popup.h"

#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "ui/kit/kit.h"

namespace Pourwell
{
namespace
{
constexpr float PopupWidth = 900.0f;
constexpr float PageHeight = 250.0f;
constexpr float PageGap = 24.0f;
constexpr float CardPadding = 40.0f;
constexpr float PictureSize = 200.0f;
constexpr float PictureX = -270.0f;
constexpr float TextX = 110.0f;
constexpr float TextWidth = 500.0f;
constexpr float TextSize = 48.0f;
} // namespace

void UI_PagedInfoPopup::BuildPages(const Kit::Caption& title, const std::vector<Page>& pages)
{
    const auto count = static_cast<float>(pages.size());
    const float cardHeight = count * PageHeight + std::max(0.0f, count - 1.0f) * PageGap + 2.0f * CardPadding;
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = title, .size = {PopupWidth, cardHeight + 400.0f}, .hasCloseButton = true});
    _closeButton = frame.closeButton;
    _animationSteps.clear();
    for (std::size_t index = 0; index < pages.size(); ++index)
    {
        const float y =
            cardHeight * 0.5f - CardPadding - PageHeight * 0.5f - (PageHeight + PageGap) * static_cast<float>(index);
        UiRect& page = Kit::Well(frame.card, Format("Page_{0}", index), {{0, y}, {PopupWidth - 120.0f, PageHeight}});
        Kit::Picture(page, "Picture", pages[index].pictureKey, {{PictureX, 0}, {PictureSize, PictureSize}});
        Kit::Paragraph(page, "Text", Kit::Key(pages[index].textKey), {{TextX, 0}, {TextWidth, PageHeight - 30.0f}},
                       TextSize);
        _animationSteps.emplace_back(page.Object());
    }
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
    _sequenceComplete = _animationSteps.empty();
    for (const Ref<SceneObject>& step : _animationSteps)
    {
        if (!step)
        {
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
    _revealTween.Kill();
    if (_currentStep < CountOf(_animationGroups) && _animationGroups[_currentStep])
        _animationGroups[_currentStep]->SetAlpha(1.0f);
    ++_currentStep;
    ShowNextStep();
}

void UI_PagedInfoPopup::FinishPages()
{
    OnPagesFinished();
    Close();
}

void UI_PagedInfoPopup::Close()
{
    if (IsClosing())
        return;
    _revealTween.Kill();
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
    Completed.Clear();
    UI_Popup::OnRelease();
}
} // namespace Pourwell

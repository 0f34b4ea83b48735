#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/basics.h"
#include "ui/ui_popup.h"

#include <vector>

namespace Pourwell
{
/// A live event's rules, page after page: each page fades in after the last, a tap finishes the page that is fading
/// and starts the next, and the tap after the last page closes the popup.
class UI_PagedInfoPopup : public UI_Popup
{
public:
    static constexpr float RevealDuration = 0.2f;

    /// What one page shows: a picture beside a line of text.
    struct Page
    {
        std::string pictureKey;
        std::string textKey;
    };

    /// Raised once when the popup closes; its handlers are then dropped.
    Event<> Completed;

    /// Starts the reveal; false when the popup cannot be shown.
    bool Set();
    /// A tap on the continue button or the dim.
    void Continue();
    bool IsSequenceComplete() const { return _sequenceComplete; }
    int CurrentStep() const { return _currentStep; }

    bool AllowDuplicate() const override { return false; }
    bool DimTapPlaysSound() const override { return true; }
    void OnDimClicked() override { Continue(); }
    void Close() override;
    void OnRelease() override;

protected:
    /// The standard layout: the title, the pages from top to bottom on the card, and a continue button.
    void BuildPages(const Kit::Caption& title, const std::vector<Page>& pages);
    /// Runs before the popup closes after the last page, as a guide that marks itself completed does.
    virtual void OnPagesFinished() {}

private:
    void Begin();
    void ShowNextStep();
    void FinishPages();

    Ref<UI_Button> _continueButton;
    Ref<UI_Button> _closeButton;
    std::vector<Ref<SceneObject>> _animationSteps;
    Tween _revealTween;
    std::vector<Ref<GroupAlpha>> _animationGroups;
    int _currentStep = 0;
    bool _sequenceComplete = false;
};
} // namespace Pourwell

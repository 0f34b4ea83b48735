#pragma once

#include "account/shell/review_prompt.h"
#include "engine/tween/tween.h"
#include "ui/ui_popup.h"

namespace Pourwell
{
struct PointerEvent;
}

namespace Pourwell::Account
{
/// One star of the rating, which pops when it is filled.
class ReviewStar final : public Component
{
public:
    void SetFilled(bool filled);
    void PlayPunch(bool loop);
    void StopPunch();

private:
    void OnDisable() override { StopPunch(); }

    Tween _punch;
};

/// Asks for a rating, and sends a good one on to the store's review sheet. The rating itself goes nowhere.
class ReviewPromptPopup final : public UI_Popup
{
public:
    /// Opens it once for a player who has come far enough. Returns whether it did.
    static bool TryAutoOpen();

    void BuildLayout();
    void Set();
    int Rating() const { return _rating; }
    void SetRating(int rating);

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }

private:
    void SelectStarAt(const PointerEvent& event);
    void RefreshStars();
    void OnRate();
    void OnReviewFinished();

    std::vector<Ref<ReviewStar>> _stars;
    Ref<UI_Button> _rateButton;
    std::shared_ptr<IReviewProvider> _provider;
    int _rating = ReviewPromptPolicy::MaxRating;
    bool _submitted = false;
};
} // namespace Pourwell::Account

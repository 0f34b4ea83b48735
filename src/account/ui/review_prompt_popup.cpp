/*
 * Asks for a star rating and passes a high one on to the review provider. TryAutoOpen decides
 * whether to open the popup, records that it did and calls Set, which readies the provider and
 * starts at the full rating. Presses and drags on the star row go through SelectStarAt and
 * SetRating to RefreshStars. OnRate then either closes the popup or waits for the provider, whose
 * OnReviewFinished closes it.
 */
#include "account/ui/review_prompt_popup.h"

#include "account/ui/message_layout.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/pointer_triggers.h"
#include "engine/system/preferences.h"
#include "localization/loc.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
namespace
{
using namespace ReviewPromptPolicy;

constexpr Vec2 PunchScale{1.2f, 0.8f};
constexpr float PunchSeconds = 0.12f;
constexpr float PunchReturnSeconds = 0.2f;
constexpr float PunchPauseSeconds = 2.0f;
constexpr float StarPitch = 148.0f;
} // namespace

void ReviewStar::SetFilled(bool filled)
{
    Object().Get<Image>()->SetSpriteKey(filled ? "profile/star_gold" : "profile/star_grey");
}

void ReviewStar::PlayPunch(bool loop)
{
    // Brings the star back to scale 1, so a punch cut short does not become the start of the next.
    StopPunch();
    const Sequence pop = Sequence(*this)
                             .Append(Tween::Scale(Object(), PunchScale, PunchSeconds))
                             .Append(Tween::Scale(Object(), 1.0f, PunchReturnSeconds));
    if (loop)
        pop.AppendInterval(PunchPauseSeconds).Loops(Tween::Forever);
    _punch = pop.Unscaled();
}

void ReviewStar::StopPunch()
{
    _punch.Kill();
    Object().SetLocalScale(1.0f);
}

bool ReviewPromptPopup::TryAutoOpen()
{
    if (!ShouldAutoOpen(PlayerData::ClearLevel(), DefaultPromptLevel, IsPrompted(Preferences::GetInt(PromptedPrefKey))))
        return false;
    const Ref<ReviewPromptPopup> popup = GameServices::UI().OpenPopup<ReviewPromptPopup>();
    if (!popup)
        return false;
    // Written only once the popup is open, so an attempt that fails to open it can be made again.
    Preferences::SetInt(PromptedPrefKey, PromptGeneration);
    Preferences::Save();
    popup->Set();
    return true;
}

void ReviewPromptPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Review_Title), .size = {900, 1060}});
    Kit::Picture(frame.card, "Otter", "profile/avatar_pink", {{0, 170}, {240, 240}});
    Kit::Picture(frame.card, "Frame", "profile/frame_plain", {{0, 170}, {300, 300}});
    Kit::Paragraph(frame.card, "Text_Info", Kit::Key(LocKey::Review_Desc), {{0, -45}, {740, 110}});

    UiRect& row = Kit::Node(frame.card, "Stars", {{0, -205}, {780, 180}});
    row.Add<HitArea>();
    row.Add<PointerTrigger>().Down.Add(this, &ReviewPromptPopup::SelectStarAt);
    row.Add<DragTrigger>().Dragged.Add(this, &ReviewPromptPopup::SelectStarAt);
    for (int index = 0; index < MaxRating; ++index)
    {
        // With five stars MaxRating / 2 is 2, so they stand at -296, -148, 0, 148 and 296.
        const Vec2 position{StarPitch * static_cast<float>(index - MaxRating / 2), 0.0f};
        Image& star = Kit::Picture(row, Format("Star{0}", index + 1), {}, {position, {140, 140}});
        _stars.emplace_back(star.Object().Add<ReviewStar>());
    }

    _rateButton = FadingButton(frame.footer, "Button_Rate", Kit::Key(LocKey::Review_Rate), OnlyButtonBox);
    _rateButton->SetEvent(this, &ReviewPromptPopup::OnRate);
    frame.closeButton->SetEvent(this, &ReviewPromptPopup::Close);
}

void ReviewPromptPopup::Set()
{
    if (!_provider)
        _provider = ReviewProviders::Create();
    _provider->OnFinished.Add(this, &ReviewPromptPopup::OnReviewFinished);
    _submitted = false;
    _rateButton->SetInteractable(true);
    // SetRating would not do here: the field starts at MaxRating, so it would see no change and
    // leave the stars undrawn.
    _rating = MaxRating;
    RefreshStars();
}

void ReviewPromptPopup::SetRating(int rating)
{
    rating = Clamp(rating, 1, MaxRating);
    // exchange returns the old rating, so a drag that stays on one star does not restart the
    // punches at each event.
    if (std::exchange(_rating, rating) != rating)
        RefreshStars();
}

void ReviewPromptPopup::SelectStarAt(const PointerEvent& event)
{
    const auto distance = [&](const Ref<ReviewStar>& star) {
        return std::abs(UiRect::Of(star->Object()).ScreenRect().Center().x - event.position.x);
    };
    // The nearest centre by x alone is picked, so the gaps between stars and points past the ends
    // of the row still give a rating.
    SetRating(static_cast<int>(std::ranges::min_element(_stars, {}, distance) - _stars.begin()) + 1);
}

void ReviewPromptPopup::RefreshStars()
{
    for (int index = 0; index < CountOf(_stars); ++index)
    {
        _stars[index]->SetFilled(index < _rating);
        // A full rating keeps all the stars punching in a loop; a lower one pops each filled star
        // once.
        if (index < _rating)
            _stars[index]->PlayPunch(_rating == MaxRating);
        else
            _stars[index]->StopPunch();
    }
}

void ReviewPromptPopup::OnRate()
{
    if (std::exchange(_submitted, true))
        return;
    if (!SendsToStore(_rating))
    {
        Close();
        return;
    }
    _rateButton->SetInteractable(false);
    _provider->RequestReview();
}

void ReviewPromptPopup::OnReviewFinished()
{
    // The player may have closed the popup while the review was still running.
    if (IsActiveAndEnabled())
        Close();
}
} // namespace Pourwell::Account

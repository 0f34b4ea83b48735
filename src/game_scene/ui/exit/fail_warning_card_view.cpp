/*
 * Fills one card with a message, an optional badge and either a picture or an instantiated content
 * view, then pulses it once. ShowHeart goes through ShowContent, which calls Clear first so that
 * no view, animation or tween of the previous content is left. Disabling the card clears it too.
 */
#include "game_scene/ui/exit/fail_warning_card_view.h"

#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
constexpr float PulseScale = 1.18f;
constexpr float PulseDuration = 0.45f;

Ref<IContentExitWarningView> AnimationOf(const Ref<SceneObject>& view)
{
    return view ? view->GetInChildren<IContentExitWarningView>(Search::IncludeInactive) : nullptr;
}
} // namespace

FailWarningCardView& FailWarningCardView::Create(UiRect& card)
{
    auto& view = Kit::Fill(card, "WarningCard").Add<FailWarningCardView>();
    Kit::Rays(view.GetRect(), {0, 64}, 420, Color::Hex(0xff8a80, 0.55f));
    // Parent of the picture, the badge and any content view, so they pulse together while the
    // message stays still.
    view._pulseTarget = Kit::Node(view.GetRect(), "Picture", {{0, 64}, {310, 310}});
    view._picture = Kit::Picture(*view._pulseTarget, "Image", {}, {{}, {310, 310}});
    view._badgeText = Kit::Badge(*view._pulseTarget, "Badge", {}, {{140, -100}, {130, 90}});
    view._info = Kit::Paragraph(view.GetRect(), "Info", {}, {{0, 24}, {740, 130}, Anchor::Bottom}, 54);
    return view;
}

SpritePtr FailWarningCardView::HeartPicture(bool unlimited)
{
    return Sprites::Find(unlimited ? "common/heart_unlimited" : "common/heart_broken");
}

void FailWarningCardView::ShowHeart(bool unlimited)
{
    ShowContent({.Message = Loc::Get(unlimited ? LocKey::Fail_QuitConfirm : LocKey::Fail_LoseOneLife),
                 .Illustration = HeartPicture(unlimited)});
}

void FailWarningCardView::ShowContent(const ContentExitWarningPresentation& presentation)
{
    Clear();
    _info->SetText(presentation.Message);
    _badgeText->SetText(presentation.Badge);
    // Switches the label's parent, so that whatever surrounds the text is hidden with it.
    _badgeText->Object().Parent()->SetActive(!presentation.Badge.empty());
    _picture->SetSprite(presentation.Illustration ? presentation.Illustration : HeartPicture(false));
    _picture->SetActive(!presentation.ContentView);
    if (presentation.ContentView)
    {
        _contentView = presentation.ContentView.Instantiate(_pulseTarget->Object());
        // Puts the view before the badge among the siblings, so the badge draws on top.
        _contentView->SetAsFirstSibling();
    }
    if (const auto animation = AnimationOf(_contentView))
        animation->Play();

    // Two passes of 0.225 seconds, up to 1.18 and back, make 0.45 in all. Unscaled time keeps the
    // pulse going while the game is paused.
    _pulse = Tween::Scale(_pulseTarget->Object(), PulseScale, PulseDuration * 0.5f).Loops(2, LoopType::Yoyo).Unscaled();
}

void FailWarningCardView::Clear()
{
    // A killed pulse can stop anywhere between 1 and 1.18, so the scale is reset before the next
    // one starts.
    _pulse.Kill();
    _pulseTarget->Object().SetLocalScale(1.0f);
    if (const auto animation = AnimationOf(_contentView))
        animation->Stop();
    if (const Ref<SceneObject> view = std::exchange(_contentView, {}))
        view->Destroy();
}
} // namespace Pourwell::Game

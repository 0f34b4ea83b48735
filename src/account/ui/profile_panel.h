/*
 * Declares the panel that slides the player's profile in and out, with the state of its tweens,
 * its tutorial hand and a pending sign-in.
 */
#pragma once

#include "account/ui/profile_card_view.h"
#include "engine/tween/tween.h"
#include "ui/ui_panel.h"

namespace Pourwell::Profile
{
/// The player's own profile, with the way to its editor. It slides in from below.
class ProfilePanel final : public UI_Panel
{
public:
    void BuildLayout();
    void Refresh();

    void Close() override;
    void OnRelease() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshUserId();
    void CopyUserId();
    void OpenEditor();
    void OpenAchievements();
    float HiddenY() const;
    void StartEditTutorial();
    void RemoveTutorialPointer();

    ProfileCardView _card;
    Ref<UiRect> _body;
    Ref<Image> _dim;
    Ref<UiRect> _editButton;
    Ref<UiRect> _userIdRow;
    Ref<Label> _userId;
    // Empty while no hand is shown.
    Ref<SceneObject> _tutorialGuide;
    Tween _slide;
    Tween _userIdCopied;
    // Stays set from the first Close until OnRelease, so further calls do not restart the slide.
    bool _isSlidingOut = false;
    bool _achievementsSignInPending = false;
};
} // namespace Pourwell::Profile

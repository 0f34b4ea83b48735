/*
 * Runs the player's own profile panel: its card, user id row, editor button and achievements
 * button. OnEnable fills the contents, slides the body up from below while the dim fades in, and
 * only then points a hand at the edit button if the tutorial is not completed. Close slides the
 * body back down and leaves the real closing to UI_Panel::Close at the end. Both directions share
 * one slide tween, which is killed before a new one starts.
 */
#include "account/ui/profile_panel.h"

#include "account/profile/profile_runtime.h"
#include "account/ui/profile_edit_popup.h"
#include "app/managers/resource_manager.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/ui_tween.h"
#include "engine/system/device.h"
#include "events/achievements/achievement_save_data.h"
#include "levels/sources/stage_source_mode_repository.h"
#include "localization/loc.h"
#include "platform/social/social_manager.h"
#include "server/game_server.h"
#include "store/tutorial_progress.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/diru_item_tutorial_guide.h"
#include "ui/ui_manager.h"

namespace Pourwell::Profile
{
namespace
{
constexpr float SlideInSeconds = 0.24f;
constexpr float SlideInOvershoot = 1.2f;
constexpr float SlideOutSeconds = 0.18f;
constexpr float SlideOutOvershoot = 1.1f;
constexpr float OpenBottomMargin = 160.0f;
constexpr float DimAlpha = 0.7f;
constexpr float UserIdCopiedDuration = 1.0f;
constexpr Vec2 EditPointerOffset{39.0f, -57.0f};
} // namespace

void ProfilePanel::BuildLayout()
{
    _dim = Kit::Fill(RootRect(), "Dim").Add<Image>(Color::Hex(0x0b1230, DimAlpha));
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Profile_Title), .size = {960, 1420}, .footerHeight = 190});
    _body = frame.body;
    _body->Object().SetName("Panel");
    frame.closeButton->SetEvent(this, &ProfilePanel::Close);

    _card.Build(frame.card);
    const Kit::ButtonParts edit =
        Kit::SquareButton(_card.Header(), "EditButton", "common/pencil", {{300, -76}, {128, 128}}, Tone::Green);
    _editButton = UiRect::Of(edit.button.SetEvent(this, &ProfilePanel::OpenEditor).Object());

    _userIdRow = Kit::Well(frame.footer, "UserId", {{20, 0}, {660, 112}, Anchor::Left}, Tone::Blue);
    _userId = Kit::Text(*_userIdRow, "Text", {}, {{-46, 0}, {510, 70}}, 44, Tone::Blue);
    Kit::Picture(*_userIdRow, "Copy", "profile/copy", {{-22, 0}, {80, 80}, Anchor::Right});
    Kit::MakeButton(*_userIdRow).SetEvent(this, &ProfilePanel::CopyUserId);
    Kit::SquareButton(frame.footer, "AchievementsButton", "common/trophy", {{-20, 0}, {140, 140}, Anchor::Right},
                      Tone::Violet)
        .button.SetEvent(this, &ProfilePanel::OpenAchievements);
}

void ProfilePanel::OnEnable()
{
    UI_Panel::OnEnable();
    ProfileRuntime::Names().Changed.Add(this, &ProfilePanel::Refresh);
    ProfileRuntime::Stats().Changed.Add(this, &ProfilePanel::Refresh);
    Refresh();

    _slide.Kill();
    // The start values are set by hand, since a reused panel may still stand where its last slide
    // left it.
    _body->SetAnchoredY(HiddenY());
    _dim->SetColor(_dim->GetColor().WithAlpha(0.0f));
    // The tutorial waits for the end of the slide, when the edit button has reached the place the
    // hand must point to.
    _slide = Sequence(*this)
                 .Append(UiTween::MoveY(*_body, 0.0f, SlideInSeconds).Ease(Ease::OutBack, SlideInOvershoot))
                 .Join(UiTween::Fade(*_dim, DimAlpha, SlideInSeconds))
                 .Unscaled()
                 .OnComplete([this] { StartEditTutorial(); });
}

void ProfilePanel::OnDisable()
{
    RemoveTutorialPointer();
    _slide.Kill();
    _userIdCopied.Kill();
    UI_Panel::OnDisable();
}

void ProfilePanel::OnRelease()
{
    // Close turns away calls while this flag is set, so a panel that is opened again needs it
    // cleared here.
    _isSlidingOut = false;
    UI_Panel::OnRelease();
}

float ProfilePanel::HiddenY() const
{
    // The taller of body and root decides, so the whole body gets below the screen. A body of 1420
    // in a root of 1920 gives -(1920 + 160) = -2080.
    return -(std::max(_body->Height(), RootRect().Height()) + OpenBottomMargin);
}

void ProfilePanel::Close()
{
    // A second tap during the slide would otherwise start it over from where the body stands.
    if (std::exchange(_isSlidingOut, true))
        return;
    RemoveTutorialPointer();
    _slide.Kill();
    _slide = Sequence(*this)
                 .Append(UiTween::MoveY(*_body, HiddenY(), SlideOutSeconds).Ease(Ease::InBack, SlideOutOvershoot))
                 .Join(UiTween::Fade(*_dim, 0.0f, SlideOutSeconds))
                 .Unscaled()
                 .OnComplete([this] { UI_Panel::Close(); });
}

void ProfilePanel::Refresh()
{
    const ProfileStatsSnapshot stats = ProfileRuntime::Stats().Snapshot();
    const Achievements::AchievementSaveData& records = PlayerData::Feature<Achievements::AchievementSaveData>();
    // ProductionLevel runs one ahead of the cleared levels: at 12 the card shows 11.
    const PublicProfile own{.ClearLevel = Core::StageSourceModeRepository().ProductionLevel() - 1,
                            .FirstTryWins = stats.FirstTryWins,
                            .LongestWinStreak = stats.LongestWinStreak,
                            .Showcase = ShowcaseOf(records)};
    _card.Show(PublicProfileCard::From(ProfileRuntime::Names().DisplayName(), own));
    RefreshUserId();
}

void ProfilePanel::RefreshUserId()
{
    const std::string id = Server::GameServer::UserId();
    // Without an id there is nothing to copy, so the whole row goes, its copy button included.
    _userIdRow->SetActive(!id.empty());
    _userId->SetText(Loc::Get(LocKey::Profile_IdN, id));
}

void ProfilePanel::CopyUserId()
{
    Device::SetClipboard(Server::GameServer::UserId());
    _userId->SetText(Loc::Get(LocKey::Profile_IdCopied));
    // A repeated tap starts the wait over; otherwise the earlier call would bring the id back too
    // soon.
    _userIdCopied.Kill();
    _userIdCopied = Tween::DelayedCall(*this, UserIdCopiedDuration, [this] { RefreshUserId(); }).Unscaled();
}

void ProfilePanel::OpenEditor()
{
    // Pressing the button completes the tutorial whether or not the popup opens. The lobby button
    // reads the same progress when this panel closes and drops its red dot.
    Store::PlayerDataProfileTutorialProgressRepository().MarkCompleted();
    RemoveTutorialPointer();
    if (const Ref<ProfileEditPopup> editor = GameServices::UI().OpenPopup<ProfileEditPopup>())
        editor->Set();
}

void ProfilePanel::OpenAchievements()
{
    if (std::exchange(_achievementsSignInPending, true))
        return;
    // The answer may come after the panel is gone, so the Ref is tested before the flag is
    // touched. Showing the achievements does not need the panel.
    Platform::SocialManager::ManualSignIn([self = Ref<ProfilePanel>(this)](bool signedIn) {
        if (self)
            self->_achievementsSignInPending = false;
        if (signedIn)
            Platform::SocialManager::ShowAchievements();
    });
}

void ProfilePanel::StartEditTutorial()
{
    if (_tutorialGuide || Store::PlayerDataProfileTutorialProgressRepository().IsCompleted())
        return;
    auto& guide = RootRect().CreateChild("ProfileEditTutorialGuide").Add<View::DiruItemTutorialGuide>();
    _tutorialGuide = guide.Object();
    guide.Bind(*GetCanvas(), GameServices::Resource().Get<Sprite>("Tutorial_Pointer"), Color::Clear());
    // The hand only shows the way to the editor: the player may still close the panel, and is shown it again next time.
    guide.SetBlocking(false);
    guide.ShowButton(_editButton, EditPointerOffset);
}

void ProfilePanel::RemoveTutorialPointer()
{
    // Emptying the field first makes a repeated call do nothing, as when Close and then OnDisable
    // both ask for the removal.
    if (const Ref<SceneObject> guide = std::exchange(_tutorialGuide, nullptr))
        guide->Destroy();
}
} // namespace Pourwell::Profile

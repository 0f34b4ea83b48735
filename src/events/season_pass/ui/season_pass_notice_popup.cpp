/*
 * Shows one popup for two cases, a new season and an ended one, which differ in texts, picture and
 * whether the time left is counted down. Set stores the case and hooks both buttons and the
 * language event; either button ends in Accept, which runs the stored callback and closes.
 * ApplyTexts reads the stored case, so it can run again at any time after Set.
 */
#include "events/season_pass/ui/season_pass_notice_popup.h"

#include "base/format.h"
#include "engine/scene/time.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"

namespace Pourwell::SeasonPass
{
void SeasonPassNoticePopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = "-", .size = {900, 1080}, .tone = Tone::Violet});
    _title = frame.title;
    _closeButton = frame.closeButton;
    Kit::Rays(frame.card, {0, 110}, 560);
    _illustration = Kit::Picture(frame.card, "Illustration", "season_pass/ticket", {{0, 110}, {360, 360}});
    const std::array<Kit::Box, 3> stars{Kit::Box{{-230, 240}, {60, 60}}, Kit::Box{{240, 200}, {46, 46}},
                                        Kit::Box{{-200, -10}, {40, 40}}};
    for (std::size_t index = 0; index < stars.size(); ++index)
        _stars.Add(Kit::Picture(frame.card, Format("Sparkle{0}", index), "profile/star_gold", stars[index]).GetRect());
    _timer = Kit::Tag(frame.card, "Timer", "", {{0, -110}, {320, 76}}, Tone::Gold);
    _description = Kit::Paragraph(frame.card, "Description", "", {{0, -238}, {760, 176}});
    const Kit::ButtonParts go = Kit::TextButton(frame.footer, "ContinueButton", "-", {{}, Kit::WideButton});
    _continueButton = go.button;
    _buttonLabel = go.label;
}

void SeasonPassNoticePopup::Set(bool ended, std::int64_t endUnix, std::function<void()> onContinue)
{
    Initialize();
    _continue = std::move(onContinue);
    _accepted = false;
    _endUnix = endUnix;
    // When this is false, OnUpdate leaves the timer as ApplyTexts wrote it: the finished text for
    // an ended season, blank for one without an end time.
    _showTimer = !ended && endUnix > 0;
    _ended = ended;
    ApplyTexts();
    LocalizeProvider::OnLanguageChanged.Add(this, &SeasonPassNoticePopup::ApplyTexts);
    _illustration->SetSpriteKey(ended ? "common/chest_open" : "season_pass/ticket");
    _continueButton->Rebind([this] { Accept(); });
    // Closing counts as accepting, so the callback runs whichever button the player takes.
    _closeButton->Rebind([this] { Accept(); });
    // Writes the time left at once, since ApplyTexts has just blanked the timer of a running
    // season.
    OnUpdate();
}

void SeasonPassNoticePopup::ApplyTexts()
{
    _title->SetText(Loc::Get(_ended ? LocKey::Pass_Title : LocKey::Pass_NewSeason));
    _timer->SetText(_ended ? Loc::Get(LocKey::Time_Finished) : "");
    _description->SetText(Loc::Get(_ended ? LocKey::Pass_EndedDesc : LocKey::Pass_NoticeDesc));
    _buttonLabel->SetText(Loc::Get(_ended ? LocKey::Common_Continue : LocKey::Common_Start));
}

void SeasonPassNoticePopup::Accept()
{
    // The flag goes up before the callback runs, so a second tap finds it set and does nothing.
    if (std::exchange(_accepted, true))
        return;
    // The callback is moved to a local first, so that it outlives a release during its own call,
    // which clears _continue.
    if (auto onContinue = std::exchange(_continue, nullptr))
        onContinue();
    Close();
}

void SeasonPassNoticePopup::OnEnable()
{
    UI_Popup::OnEnable();
    _stars.Capture();
}

void SeasonPassNoticePopup::OnDisable()
{
    _stars.Restore();
    UI_Popup::OnDisable();
}

void SeasonPassNoticePopup::OnUpdate()
{
    _stars.Move(Time::UnscaledDelta());
    if (_showTimer && _timer)
        _timer->SetText(SeasonPassPanel::RemainingText(_endUnix - Server::ServerTime::NowUnix()));
}

void SeasonPassNoticePopup::OnRelease()
{
    _continue = nullptr;
    LocalizeProvider::OnLanguageChanged.Remove(this);
    UI_Popup::OnRelease();
}
} // namespace Pourwell::SeasonPass

/*
 * Acts out the rewards app: a link status that decides which screens may open, and prompts whose
 * accept button links the account or hands out a grant. Initialize restores the status from the
 * RewardsApp document. The three screen calls all run through Present, which checks the status,
 * waits for the player and raises the events in a fixed order. The status lives both in memory and
 * in the file, and Link updates both.
 */
#include "base/date_time.h"
#include "base/uuid.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_screens.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "freecash/free_cash_link_client.h"
#include "localization/loc_key.h"
#include "platform/sdk/sdk.h"
#include "server/time/server_time.h"

namespace Pourwell::Desktop
{
using namespace FreeCash;

namespace
{
constexpr std::string_view StatusKey = "status";

/// Links at the tap of a button, and then hands out a grant for each tap of another.
class RewardsAppStandIn final : public IFreeCashLinkClient
{
public:
    FreeCashLinkStatus CurrentStatus() const override { return _status; }
    bool CanShowOffer() const override { return _status == FreeCashLinkStatus::Linked; }
    bool CanShowRewardHub() const override { return _status == FreeCashLinkStatus::Linked; }

    void Initialize(const FreeCashLinkConfig&) override
    {
        // Read before the answer, so a status written to the file while the script holds the
        // answer back is not seen until the next Initialize.
        const auto stored = ParseEnum<FreeCashLinkStatus>(StandInFiles::RewardsApp.Read()[StatusKey].StringOr(), true);
        StandInScript::Answer(StandInCall::RewardsAppStart, [this, stored](bool ok) {
            if (ok)
                SetStatus(stored.value_or(FreeCashLinkStatus::Eligible));
            else
                ErrorOccurred.Raise({FreeCashLinkErrorCode::NetworkFailure, "The rewards app did not answer."});
        });
    }

    void StartLinking(FreeCashLinkPlacement) override
    {
        Present(
            FreeCashLinkScreen::Linking, FreeCashLinkStatus::Eligible,
            {Kit::Key(LocKey::Settings_LinkAccount), Kit::Key(LocKey::Device_LinkNote), Kit::Key(LocKey::Store_Link)});
    }

    void ShowRewardHub() override
    {
        Present(
            FreeCashLinkScreen::RewardHub, FreeCashLinkStatus::Linked,
            {Kit::Key(LocKey::Device_HubTitle), Kit::Key(LocKey::Device_HubNote), Kit::Key(LocKey::Device_HubAction)});
    }

    void ShowOffer() override
    {
        Present(FreeCashLinkScreen::Offer, FreeCashLinkStatus::Linked,
                {Kit::Key(LocKey::Device_OfferTitle), Kit::Key(LocKey::Device_OfferNote),
                 Kit::Key(LocKey::Device_OfferAction)});
    }

private:
    void SetStatus(FreeCashLinkStatus status)
    {
        _status = status;
        StatusChanged.Raise(status);
    }

    // Shows one screen at a time, and only in the status it needs. ShowOffer while still Eligible
    // raises InvalidState, with neither a presented nor a dismissed event.
    Task<> Present(FreeCashLinkScreen screen, FreeCashLinkStatus needed, RewardsAppPrompt prompt)
    {
        if (_status != needed || _isPresenting)
        {
            ErrorOccurred.Raise({FreeCashLinkErrorCode::InvalidState, "That screen cannot be shown now."});
            co_return;
        }
        // Set before the event, so a listener that asks for another screen at once is turned down.
        _isPresenting = true;
        ScreenPresented.Raise(screen);
        const bool accepted = co_await ShowRewardsAppPrompt(prompt);
        // Cleared before the events below, so that their listeners may open the next screen.
        _isPresenting = false;
        if (accepted && screen == FreeCashLinkScreen::Linking)
            Link();
        else if (accepted)
            ReportEarnGrant(NewUuid());
        // Comes last: by the time the screen is reported as dismissed, the link or the grant has
        // already been announced.
        ScreenDismissed.Raise(screen,
                              accepted ? FreeCashLinkScreenResult::Completed : FreeCashLinkScreenResult::Cancelled);
    }

    void Link()
    {
        // Stored before any event is raised, so a listener that reads the file finds the new
        // status there.
        SetRewardsAppStatus(EnumName(FreeCashLinkStatus::Linked));
        SetStatus(FreeCashLinkStatus::Linked);
        LinkCompleted.Raise(DateTime::FromUnix(Server::ServerTime::NowUnix()).ToIso());
    }

    FreeCashLinkStatus _status = FreeCashLinkStatus::NotInitialized;
    bool _isPresenting = false;
};
} // namespace

void InstallRewardsAppStandIn()
{
    Platform::Sdk<IFreeCashLinkClient>::Install(std::make_shared<RewardsAppStandIn>());
}

// Changes the file alone. A running client keeps its status until it is initialized again, which
// is why Link also calls SetStatus.
void SetRewardsAppStatus(const std::string& status)
{
    StandInFiles::RewardsApp.Set(StatusKey, status);
}

// Raises the event on whichever client is installed, so one must be installed first. Each grant is
// for 1 gold and is told apart by its id.
void ReportEarnGrant(const std::string& grantId)
{
    Platform::Sdk<IFreeCashLinkClient>::Get().InGameRewardGrantRequested.Raise({grantId, {{"gold", 1.0}}});
}
} // namespace Pourwell::Desktop

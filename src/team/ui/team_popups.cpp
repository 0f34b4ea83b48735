/*
 * Opens team popups by type through the UI manager and passes the caller's arguments on to their
 * Set, so that callers need none of the popup headers.
 */
#include "team/ui/team_popups.h"

#include "app/root/game_services.h"
#include "team/ui/team_detail_popup.h"
#include "team/ui/team_info_popup.h"
#include "team/ui/team_manage_popups.h"
#include "team/ui/team_send_lives_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
// Set runs after the manager has returned the popup; when it returns none, the request is dropped
// silently.
template <typename Popup, typename... Args>
void Open(const Args&... args)
{
    if (const Ref<Popup> popup = GameServices::UI().OpenPopup<Popup>())
        popup->Set(args...);
}
} // namespace

void TeamPopups::OpenDetail(const std::string& teamId)
{
    Open<TeamDetailPopup>(teamId);
}

void TeamPopups::OpenInfo()
{
    Open<TeamInfoPopup>();
}

void TeamPopups::OpenEdit()
{
    Open<TeamEditPopup>();
}

void TeamPopups::OpenJoinRequests()
{
    Open<TeamJoinRequestsPopup>();
}

void TeamPopups::OpenSendLives()
{
    Open<TeamSendLivesPopup>();
}
} // namespace Pourwell::Team

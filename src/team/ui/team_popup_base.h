#pragma once

#include "team/team_service.h"
#include "team/ui/team_ui_paths.h"
#include "ui/kit/kit.h"
#include "ui/ui_popup.h"

namespace Pourwell::Team
{
/// The base of the team popups. Each Set opens a session; an answer that arrives after its session ended (the popup
/// closed or was set again) touches nothing.
class TeamPopupBase : public UI_Popup
{
public:
    static constexpr std::string_view TitlePath = TeamUiPaths::Title;
    static constexpr std::string_view ClosePath = TeamUiPaths::Close;
    static constexpr std::string_view Content = TeamUiPaths::Content;
    static constexpr std::string_view Buttons = TeamUiPaths::Buttons;

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

protected:
    int Session() const { return _session; }
    bool IsLive(int session) const { return _live && session == _session && IsAlive(); }
    int BeginSession();
    void EndSession();
    void SubscribeChanged(TeamService* service, std::function<void()> handler);
    void DropChanged();
    /// For as long as this opening lasts, a change of language writes the title of that key again and then runs
    /// redraw, which writes the rest.
    void FollowLanguage(std::string titleKey, std::function<void()> redraw);
    /// Begins a session, writes the title and binds the close button.
    void WireBase(const std::string& title);
    void Bind(std::string_view path, std::function<void()> action);
    std::stop_token Token() { return DestroyToken(); }

    /// The standard frame of the kit, its pieces renamed to lie at the paths above.
    Kit::PopupFrame BuildFrame(Vec2 size, float footerHeight = 230.0f);

private:
    int _session = 0;
    bool _live = false;
    TeamService* _changedSource = nullptr;
};
} // namespace Pourwell::Team

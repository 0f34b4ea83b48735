/*
 * Gives the team popups their sessions, subscriptions and named frame. WireBase begins a session,
 * and with it drops the handlers of the one before, so a popup subscribes after that call. Async
 * work keeps the session number and asks IsLive with it before it touches the popup.
 */
#include "team/ui/team_popup_base.h"

#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
void TeamPopupBase::OnRelease()
{
    UI_Popup::OnRelease();
    EndSession();
}

int TeamPopupBase::BeginSession()
{
    EndSession();
    _live = true;
    return _session;
}

void TeamPopupBase::EndSession()
{
    _live = false;
    // Moves on at every end, so a number taken earlier never matches again after a reopening, even
    // though _live is true once more.
    ++_session;
    DropChanged();
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void TeamPopupBase::FollowLanguage(std::string titleKey, std::function<void()> redraw)
{
    // Removed first, so that a second call replaces the handler instead of adding another.
    LocalizeProvider::OnLanguageChanged.Remove(this);
    LocalizeProvider::OnLanguageChanged.Add(this, [this, titleKey = std::move(titleKey), redraw = std::move(redraw)] {
        TeamViewKit::Text(RootRect(), TitlePath, Loc::Get(titleKey));
        redraw();
    });
}

void TeamPopupBase::SubscribeChanged(TeamService* service, std::function<void()> handler)
{
    DropChanged();
    if (!service || !handler)
        return;
    // Remembered so that DropChanged unsubscribes from this very service, whichever one is current
    // by then.
    _changedSource = service;
    service->Changed.Add(this, std::move(handler));
}

void TeamPopupBase::DropChanged()
{
    if (_changedSource)
        _changedSource->Changed.Remove(this);
    _changedSource = nullptr;
}

void TeamPopupBase::WireBase(const std::string& title)
{
    BeginSession();
    TeamViewKit::Text(RootRect(), TitlePath, title);
    Bind(ClosePath, [this] { Close(); });
}

void TeamPopupBase::Bind(std::string_view path, std::function<void()> action)
{
    TeamViewKit::Bind(RootRect(), path, std::move(action));
}

Kit::PopupFrame TeamPopupBase::BuildFrame(Vec2 size, float footerHeight)
{
    // The title starts empty; WireBase writes it at TitlePath, which relies on the names given
    // below.
    Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = "", .size = size, .footerHeight = footerHeight});
    // The team screens find their pieces by these names, which the kit's other popups do not share.
    frame.card.Object().SetName("Content");
    frame.footer.Object().SetName("Buttons");
    frame.title.Object().SetName("Text_Title");
    if (const Ref<SceneObject> header = frame.title.Object().Parent())
        header->SetName("Header");
    if (frame.closeButton)
        frame.closeButton->Object().SetName("Button_Close");
    return frame;
}
} // namespace Pourwell::Team

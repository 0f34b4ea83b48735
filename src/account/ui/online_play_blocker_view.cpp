/*
 * Covers the game with a shade and a bouncing "reconnecting" line while online play is offline.
 * The online-play runtime creates it through the registered template. While enabled, it listens to
 * the gate and to session expiry, and both lead to Apply, which shows or hides the cover and
 * starts or stops the bounce. Hiding works through the group's alpha and not by disabling the
 * object, because OnDisable would drop the subscriptions that bring the cover back.
 */
#include "account/ui/online_play_blocker_view.h"
#include "account/ui/session_popups.h"

#include "engine/canvas/ui_tween.h"
#include "engine/scene/templates.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "ui/kit/kit.h"

namespace Pourwell::Account
{
namespace
{
/// Over everything, the curtain too.
constexpr int SortingOrder = 30000;
constexpr Color Shade{0.0f, 0.0f, 0.0f, 0.65f};
} // namespace

void OnlinePlayBlockerView::RegisterTemplate()
{
    // OnEnable uses the label and the group that BuildLayout creates, so the layout has to exist
    // by the time the component is enabled.
    Templates::Register(Server::OnlinePlayRuntime::BlockerResourcePath,
                        [](SceneObject& root) { root.Add<OnlinePlayBlockerView>().BuildLayout(); });
}

void OnlinePlayBlockerView::BuildLayout()
{
    Canvas& canvas = Object().Add<Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    UiRect& content = Kit::Fill(canvas.GetRect(), "Content");
    content.Add<Image>(Shade);
    _content = content.Add<GroupAlpha>();

    UiRect& panel = Kit::Panel(content, "Panel", {{}, {820.0f, 780.0f}});
    UiRect& card = Kit::Card(panel, "Card", {{0.0f, 76.0f}, {730.0f, 540.0f}});
    Kit::Picture(card, "Icon", "common/offline", {{0.0f, 80.0f}, {300.0f, 300.0f}});
    Kit::Paragraph(card, "Advice", Kit::Key("Net_CheckInternet"), {{0.0f, -156.0f}, {640.0f, 150.0f}});
    // The line's top edge is at -234 and the card's bottom edge at -194. A bounce of 16 therefore
    // still leaves 24 between them.
    const Kit::Box line{{0.0f, -284.0f}, {660.0f, 100.0f}};
    _reconnectingLabel =
        Kit::Text(panel, "Reconnecting", Kit::Key("Net_Reconnecting"), line, 66.0f, Tone::Blue).GetRect();
}

void OnlinePlayBlockerView::Apply(Server::OnlinePlayState state)
{
    // An ended session no longer waits on the network: its popup, which leads back to the title, must stay in reach.
    const bool offline = state == Server::OnlinePlayState::Offline && !Server::SessionExpiryRuntime::IsExpired();
    if (offline)
        SpeakThePlayersLanguage();
    // Alpha alone would leave an invisible cover that still catches taps, so hits and interaction
    // are switched along with it.
    _content->SetAlpha(offline ? 1.0f : 0.0f);
    _content->SetInteractable(offline);
    _content->SetBlocksHits(offline);
    if (offline)
        StartBounce();
    else
        StopBounce();
}

void OnlinePlayBlockerView::OnEnable()
{
    // Read before the first Apply, which may call StopBounce and write this position back. It is
    // also right on a later enable, because OnDisable has put the label back at rest.
    _reconnectingRestPosition = _reconnectingLabel->AnchoredPosition();
    Server::OnlinePlayRuntime::Gate().StateChanged.Add(this, &OnlinePlayBlockerView::Apply);
    // Expiry need not change the gate's state, so the same state is applied again to let an ended
    // session lift the cover.
    Server::SessionExpiryRuntime::Expired().Add(this, [this] { Apply(Server::OnlinePlayRuntime::Gate().State()); });
    Apply(Server::OnlinePlayRuntime::Gate().State());
}

void OnlinePlayBlockerView::OnDisable()
{
    Server::OnlinePlayRuntime::Gate().StateChanged.Remove(this);
    Server::SessionExpiryRuntime::Expired().Remove(this);
    StopBounce();
}

// A repeated offline notice leaves the running bounce alone. One round takes 0.35 up, 0.35 down
// and 0.12 of rest, 0.82 seconds in all, in unscaled time so that it goes on while the game is
// paused.
void OnlinePlayBlockerView::StartBounce()
{
    if (_bounceSequence)
        return;
    const float rest = _reconnectingRestPosition.y;
    _bounceSequence = Sequence(*this)
                          .Append(UiTween::MoveY(*_reconnectingLabel, rest + BounceHeight, BounceDuration))
                          .Append(UiTween::MoveY(*_reconnectingLabel, rest, BounceDuration).Ease(Ease::InQuad))
                          .AppendInterval(BounceRestDuration)
                          .Loops(Tween::Forever)
                          .Unscaled();
}

// Killing the tween leaves the label wherever it was, up to 16 above its line, so the position is
// restored here.
void OnlinePlayBlockerView::StopBounce()
{
    _bounceSequence.Kill();
    _reconnectingLabel->SetAnchoredPosition(_reconnectingRestPosition);
}
} // namespace Pourwell::Account

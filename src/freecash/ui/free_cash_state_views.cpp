/*
 * Draws three invitations to the rewards app: a banner, a stage icon and a gold tag. Their shared
 * base subscribes on enabling to the language, the manager and, if the player's record is open,
 * the service; each signal leads to Refresh, which passes the service or null to the view's
 * Render. Render asks the service what to show and switches the content node on or off. Each
 * Create builds the nodes, adds the view, fills in its parts and then calls Refresh, since a
 * refresh made during the add does nothing.
 */
#include "freecash/ui/free_cash_state_views.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/scene_gold_pill_anchor.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/kit/kit.h"

namespace Pourwell::FreeCash
{
void FreeCashStateView::OnEnable()
{
    Subscribe();
    Refresh();
}

void FreeCashStateView::OnDisable()
{
    Unsubscribe();
}

void FreeCashStateView::OnUpdate()
{
    // _service is set only by a Subscribe that found the player's record open; until then nothing
    // is polled.
    if (_service)
        Guarded("[FreeCash] Standing check failed", [this] { _service->NoticeStandingChange(); });
}

void FreeCashStateView::Subscribe()
{
    Unsubscribe();
    LocalizeProvider::OnLanguageChanged.Add(this, &FreeCashStateView::Refresh);
    try
    {
        // Each pointer is stored before its Add, so Unsubscribe can still undo the manager's part
        // when fetching the service throws.
        _manager = &FreeCashRuntime::Manager();
        _manager->StateChanged.Add(this, &FreeCashStateView::Refresh);
        if (PlayerData::IsInitialized())
        {
            _service = &FreeCashRuntime::Service();
            _service->Changed.Add(this, &FreeCashStateView::Refresh);
        }
    }
    catch (const std::exception& error)
    {
        Log::Error("[FreeCash] {0} subscribe failed: {1}", ViewName(), error.what());
    }
}

void FreeCashStateView::Unsubscribe()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
    if (_manager)
        _manager->StateChanged.Remove(this, &FreeCashStateView::Refresh);
    if (_service)
        _service->Changed.Remove(this, &FreeCashStateView::Refresh);
    _manager = nullptr;
    _service = nullptr;
}

void FreeCashStateView::Refresh()
{
    if (!HasParts())
        return;
    try
    {
        // Asks for the service again instead of using _service, so a record opened since Subscribe
        // is noticed here.
        Render(PlayerData::IsInitialized() ? &FreeCashRuntime::Service() : nullptr);
    }
    catch (const std::exception& error)
    {
        Log::Error("[FreeCash] {0} refresh failed: {1}", ViewName(), error.what());
        // The failed Render may have left the view half updated. Given null, each view hides its
        // content.
        Guarded("[FreeCash] Hiding a view failed", [this] { Render(nullptr); });
    }
}

FreeCashBanner& FreeCashBanner::Create(UiRect& parent, FreeCashBannerPlacement placement, const Kit::Box& box)
{
    UiRect& content = Kit::Node(parent, "FreeCashBanner", box);
    UiRect& face = Kit::Panel(content, "Face", {{}, box.size}, Tone::Green);
    const float height = box.size.y;
    // Sizes follow the box's height. In a 900 by 200 box the picture is 220 square, taller than
    // the face, and the label is 900 - 320 = 580 wide, 160 high, with text of size 60.
    Kit::Picture(face, "Cash", "freecash/cash", {{20, 0}, {height * 1.1f, height * 1.1f}, Anchor::Left});
    Label& label = Kit::Text(face, "Text", {}, {{height * 0.55f, 0}, {box.size.x - height * 1.6f, height * 0.8f}},
                             height * 0.3f, Tone::Green);
    label.SetWrap(true);
    // The view sits on the parent, not on content, so hiding content does not disable it: it keeps
    // its subscriptions and can show itself again.
    auto& banner = parent.Object().Add<FreeCashBanner>();
    banner._placement = placement;
    banner._content = content;
    banner._face = face;
    banner._label = label;
    banner._button = Kit::MakeButton(face);
    // The trigger is worked out once, here, so _placement has to be set before this line.
    banner._button->AddEvent([trigger = banner.Trigger()] { FreeCashEntry::OpenDirect(trigger); });
    banner.Refresh();
    // It was enabled before it had its parts, so that its enabling did not start the rise.
    if (placement == FreeCashBannerPlacement::Settings && banner.IsActiveAndEnabled() &&
        content.Object().IsActiveSelf())
        banner.PlayFlyIn();
    return banner;
}

void FreeCashBanner::OnEnable()
{
    // The base refreshes first, so the active state tested below is the current answer. While
    // Create is still adding the banner, _content is null and the rise is left to Create.
    FreeCashStateView::OnEnable();
    if (_placement == FreeCashBannerPlacement::Settings && _content && _content->Object().IsActiveSelf())
        PlayFlyIn();
}

void FreeCashBanner::OnDisable()
{
    FreeCashStateView::OnDisable();
    StopFlyIn();
}

void FreeCashBanner::PlayFlyIn()
{
    StopFlyIn();
    SceneObject& face = _face->Object();
    // Scale 0 hides the face at its resting place during the delay, while content stays active.
    face.SetLocalScale(0.0f);
    _flyIn = Sequence(face)
                 .AppendInterval(FlyInDelay)
                 .AppendCallback([this, face = Ref<UiRect>(_face)] {
                     if (!face)
                         return;
                     // The scale must be back at 1 before the distance is measured, because
                     // OffscreenDistance multiplies the face's height by it.
                     face->Object().SetLocalScale(1.0f);
                     face->SetAnchoredPosition({0, OffscreenDistance()});
                 })
                 .Append(UiTween::Move(*_face, {}, FlyInDuration).Ease(Ease::OutBack, FlyInOvershoot));
    _flyIn.Unscaled();
}

float FreeCashBanner::OffscreenDistance() const
{
    const UiRect* parent = _face->Parent();
    const Ref<Canvas> canvas = _face->Object().GetInParent<Canvas>();
    if (!parent || !canvas)
        return FlyInFallbackDistance;
    const UiRect& screen = UiRect::Of(canvas->Root().Object());
    const float canvasBottom = parent->ScreenToLocal(screen.ScreenRect().Min()).y;
    const Vec2 scale = _face->Object().LocalScale();
    // The face's top edge in its parent's space, where canvasBottom is measured too. With
    // canvasBottom at -900 and a face 200 high, pivot 0.5, y 0 and scale 1, top is 100 and
    // distance is -900 - 100 - 40 = -1040. That start puts the top at -940, 40 below the canvas's
    // edge.
    const float top = _face->ReadLocalPosition().y + _face->Height() * (1.0f - _face->Pivot().y) * std::abs(scale.y);
    const float distance = canvasBottom - top - FlyInOffscreenMargin;
    // A positive result would make the face drop from above, so it is cut to 0.
    return distance < 0.0f ? distance : 0.0f;
}

// Killing the sequence can leave the face shrunk or part of the way up, so the resting scale and
// position are put back by hand. PlayFlyIn relies on this to start from a known state.
void FreeCashBanner::StopFlyIn()
{
    _flyIn.Kill();
    if (!_face)
        return;
    _face->Object().SetLocalScale(1.0f);
    _face->SetAnchoredPosition({});
}

FreeCashEntryTrigger FreeCashBanner::Trigger() const
{
    switch (_placement)
    {
    case FreeCashBannerPlacement::HeartRefill:
        return FreeCashEntryTrigger::HeartBanner;
    case FreeCashBannerPlacement::CoinShop:
        return FreeCashEntryTrigger::ShopBanner;
    default:
        return FreeCashEntryTrigger::SettingsBanner;
    }
}

void FreeCashBanner::Render(FreeCashService* service)
{
    const FreeCashBannerMode mode = service ? service->ResolveBanner(_placement) : FreeCashBannerMode::Hidden;
    const bool shown = mode != FreeCashBannerMode::Hidden;
    _content->SetActive(shown);
    if (!shown)
    {
        _label->SetText({});
        return;
    }
    if (mode == FreeCashBannerMode::Link)
        _label->SetText(Loc::Get(LocKey::FreeCash_BannerLink, Format("{0:N0}", service->LinkReward().Gold)));
    else
        _label->SetText(Loc::Get(LocKey::FreeCash_BannerEarn, Format("{0:N0}", service->Config().EarnMissionGold)));
}

FreeCashEntryIcon& FreeCashEntryIcon::Create(UiRect& parent, IconPlacement placement, const Kit::Box& box)
{
    UiRect& content = Kit::Node(parent, "FreeCashEntryIcon", box);
    Kit::Capsule(content, "Disc", Kit::ToneSprite("round", Tone::Green), {{0, 12}, box.size * 0.85f});
    Kit::Picture(content, "Cash", "freecash/cash", {{0, 18}, box.size * 0.7f});
    Label& label =
        Kit::Tag(content, "Gold", {}, {{}, {box.size.x * 1.1f, box.size.y * 0.3f}, Anchor::Bottom}, Tone::Gold);
    auto& icon = parent.Object().Add<FreeCashEntryIcon>();
    icon._placement = placement;
    icon._content = content;
    icon._label = label;
    icon._button = Kit::MakeButton(content);
    const FreeCashEntryTrigger trigger =
        placement == IconPlacement::Clear ? FreeCashEntryTrigger::ClearIcon : FreeCashEntryTrigger::FailIcon;
    icon._button->AddEvent([trigger] { FreeCashEntry::OpenDirect(trigger); });
    icon.Refresh();
    return icon;
}

void FreeCashEntryIcon::Render(FreeCashService* service)
{
    FreeCashBannerMode mode = FreeCashBannerMode::Hidden;
    if (service)
        mode = _placement == IconPlacement::Clear ? service->ResolveClearIcon() : service->ResolveFailIcon();
    // The fail screen invites only to the link: any other mode becomes Hidden, so the mission gold
    // below is used by the clear icon alone.
    if (_placement == IconPlacement::Fail && mode != FreeCashBannerMode::Link)
        mode = FreeCashBannerMode::Hidden;
    const bool shown = mode != FreeCashBannerMode::Hidden;
    _content->SetActive(shown);
    if (!shown)
    {
        _label->SetText({});
        return;
    }
    const int gold = mode == FreeCashBannerMode::Link ? service->LinkReward().Gold : service->Config().EarnMissionGold;
    _label->SetText(Format(GoldFormat, gold));
}

FreeCashGoldTag& FreeCashGoldTag::Create(UiRect& parent)
{
    constexpr Vec2 TagSize{236.0f, 60.0f};
    // The tag rides above the anchor's point, clear of the title ribbons that the stage's popups raise under the
    // counter.
    constexpr float Lift = 20.0f;
    constexpr float CashSize = 84.0f;
    UiRect& content = Kit::Node(parent, "FreeCashGoldTag", {{}, TagSize});
    Label& label = Kit::Tag(content, "Gold", {}, {{16, Lift}, {TagSize.x - 32, TagSize.y}}, Tone::Green);
    Kit::Picture(content, "Cash", "freecash/cash", {{-16, Lift + 4}, {CashSize, CashSize}, Anchor::Left});
    // Moves content to the gold counter at each late update, so the position given in the box
    // above does not last while a counter is active. Being on content, it rests while Render keeps
    // the tag hidden.
    content.Object().Add<SceneGoldPillAnchor>();
    auto& tag = parent.Object().Add<FreeCashGoldTag>();
    tag._content = content;
    tag._label = label;
    tag.Refresh();
    return tag;
}

void FreeCashGoldTag::Render(FreeCashService* service)
{
    const bool shown = service && service->ShouldShowGoldTag();
    _content->SetActive(shown);
    _label->SetText(shown ? Format(GoldFormat, service->LinkReward().Gold) : std::string());
}
} // namespace Pourwell::FreeCash

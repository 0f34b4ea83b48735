/*
 * Builds the widget trees of the three Arena screens in code: the board, the rules popup and the
 * intro. Each BuildLayout creates its nodes under RootRect and keeps in members the ones that
 * openings, refreshes and the claim work on later. Texts that depend on the season or the player
 * start out empty here. Each BuildLayout is meant to run once for its screen, before that screen
 * is filled or opened, because a second run would add the whole tree again.
 */
#include "base/format.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/ui_particles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "events/arena/ui/arena_entrance.h"
#include "events/arena/ui/arena_row_view.h"
#include "events/arena/ui/arena_screens.h"
#include "ui/kit/kit.h"
#include "ui/live_event/info_row.h"
#include "ui/ui_below_edge.h"
#include "ui/widgets/shared_text_size.h"

namespace Pourwell::Arena
{
namespace
{
constexpr float TitleTop = -110.0f;
// Offsets from the top edge are negative downwards. The info button, 110 high, hangs from here and
// ends at 240 + 110 = 350, so the list's top inset of 380 has to grow if this moves down.
constexpr float RemainTop = -240.0f;
constexpr float IntroCardY = -260.0f;
constexpr Vec2 IntroCardSize{900.0f, 380.0f};
constexpr float EnterBottom = 230.0f;
constexpr Vec2 EnterSize{520.0f, 220.0f};
/// On a short screen the entrance's button comes down towards the bottom, as far as this, rather than lie on the card.
constexpr float EnterLowestBottom = 40.0f;
constexpr float EnterGapBelowCard = 40.0f;

/// The deep blue of the Arena's sea, under everything of its screens.
void Backdrop(UiRect& parent)
{
    // Taking the hits here keeps a tap between the controls from reaching whatever lies under the
    // screen.
    Kit::Fill(parent, "Backdrop").Add<Image>("store/backdrop/night").SetHitTarget(true);
}
} // namespace

void ArenaBoardPanel::BuildLayout()
{
    UiRect& body = Kit::Fill(RootRect(), "Panel");
    Backdrop(body);
    // The backdrop belongs to the body and runs to the screen's edges, while the controls keep
    // within the safe area.
    UiRect& safeArea = Kit::SafeArea(body);
    // The list, the rank's card and the claim button all hang from this one node, so the opening
    // can slide them in together without touching their own places.
    UiRect& listGroup = Kit::Fill(safeArea, "ListGroup");
    // Kit::Ribbon returns a part inside the ribbon; its parent is kept so that the opening moves
    // the whole ribbon and not just that part.
    UiRect& title = *Kit::Ribbon(safeArea, "Title", Kit::Key("Arena_Title"), {{0, TitleTop}, {760, 150}, Anchor::Top})
                         .GetRect()
                         .Parent();
    _openTrophy = Kit::Node(safeArea, "Trophy", {{-385, TitleTop - 5}, {130, 130}, Anchor::Top});
    Kit::Picture(*_openTrophy, "Picture", "common/trophy", {{}, {130, 130}});
    // Set around the trophy's x of -385. They follow TitleTop, but a trophy moved sideways needs
    // these x values moved too.
    for (const Vec2 place : {Vec2{-460, TitleTop + 45}, Vec2{-310, TitleTop + 55}, Vec2{-470, TitleTop - 50}})
        _openStars.emplace_back(
            Kit::Picture(safeArea, "Star", "common/star", {place, {46, 46}, Anchor::Top}).GetRect());
    UiRect& pill =
        Kit::Capsule(safeArea, "Remain", Sprites::Find("common/pill"), {{0, RemainTop}, {340, 76}, Anchor::Top})
            .GetRect();
    _openTimer = pill;
    Kit::Picture(pill, "Clock", "common/clock", {{-125, 0}, {72, 72}});
    _remainLabel = Kit::Text(pill, "Text", "", {{30, 0}, {230, 64}}, 44);
    _infoButton =
        Kit::RoundButton(safeArea, "InfoButton", "common/glyph_info", {{90, RemainTop}, {110, 110}, Anchor::TopLeft});
    _closeButton = Kit::CloseButton(safeArea, {-70, -240});
    // CanChoreographOpen needs both of these groups filled. The trophy, the timer and the stars
    // stay out of them, since they are kept in members of their own.
    _openHeaderGroup = {title, _infoButton->GetRect(), _closeButton->GetRect()};
    _openListGroup = {listGroup};

    // Between the info button and the list of the result.
    _resultTop = Kit::Card(listGroup, "ResultTop", {{0, -360}, {960, 170}, Anchor::Top});
    // The card reaches from 360 to 360 + 170 = 530 below the top, which leaves 10 before the
    // result's list at 540.
    Kit::Paragraph(*_resultTop, "Caption", Kit::Key("Arena_Rank"), {{-250, 50}, {360, 60}}, 44);
    _resultRank = Kit::Text(*_resultTop, "Rank", "", {{-250, -30}, {360, 100}}, 84, Tone::Gold);
    _resultRewardIcon = Kit::Picture(*_resultTop, "RewardIcon", "common/coin", {{130, 0}, {110, 110}});
    _goldFlyFrom = _resultRewardIcon->GetRect();
    _resultReward = Kit::Text(*_resultTop, "Reward", "", {{300, 0}, {220, 100}}, 72, Tone::Gold);

    // Built with the insets of a running season: 1920 - 380 - 116 = 1424, eight rows at 178. The
    // result's insets leave 1068, six at the same 178, so a change of row height or spacing
    // touches both pairs.
    UiRect& listRoot = Kit::Fill(listGroup, "List", {.bottom = ActiveListInsets.y, .top = ActiveListInsets.x});
    _listRoot = listRoot;
    _scroll = ScrollView::Build(listRoot);
    _scroll->SetEdges(ScrollEdges::Clamped);
    _content = _scroll->Content();

    // Over the list, at the edge past which the player's own row has scrolled.
    UiRect& sticky = Kit::Node(listRoot, "MyRow", {{}, {1080, ArenaRowView::Size.y}, Anchor::Bottom});
    // A child of the list's root and not of the scrolled content, so it stays in place while the
    // rows move beneath it.
    _stickyMyRow = ArenaRowView::Create(sticky, "StickyMyRow");
    _stickyMyRow->Object().SetActive(false);

    // Reaches from 110 to 310 above the bottom, just within the 312 that ResultListInsets keeps
    // clear of rows.
    _resultBottom = Kit::Node(listGroup, "ResultBottom", {{0, 110}, {600, 200}, Anchor::Bottom});
    const Kit::ButtonParts action = Kit::TextButton(*_resultBottom, "ActionButton", "", {{}, Kit::WideButton});
    _actionButton = action.button;
    _actionLabel = action.label;
}

void ArenaInfoPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key("Arena_Title"), .size = {InfoRow::PopupWidth, 1180}});
    // The whole body acts as a button, so a tap on it does the same as one on the dim; the close
    // button below skips the reveal and closes at once.
    Kit::MakeButton(frame.body).Rebind([this] { Continue(); });
    // One more icon would also need a text Arena_Info4 and another formula for y, which centres
    // exactly three steps.
    constexpr std::array Icons{"common/star", "common/trophy", "common/chest"};
    // Three steps, the middle one in the card's middle, all within the card.
    constexpr float StepHeight = 240.0f;
    constexpr float StepPitch = 260.0f;
    for (std::size_t i = 0; i < Icons.size(); ++i)
    {
        // Gives 260, 0 and -260. Cards 240 high leave gaps of 20 and take up 760 of the popup's
        // 1180.
        const float y = StepPitch * (1.0f - static_cast<float>(i));
        UiRect& step = Kit::Card(frame.card, "Step" + std::to_string(i + 1), {{0, y}, {InfoRow::Width, StepHeight}});
        // The same texts that opening sets, here so that they follow a change of language while it is open.
        _descriptions.emplace_back(InfoRow::Fill(step, Icons[i], Kit::Key(Format("Arena_Info{0}", i + 1))));
        // Starts invisible, for the reveal to fade in. Groups and descriptions are added in the
        // same order, so one index serves both.
        _groups.emplace_back(step.Add<GroupAlpha>(0.0f));
    }
    // Bound after the loop, once all three descriptions exist, so that they share one text size.
    RootRect().Add<SharedTextSize>().Bind(_descriptions);
    Kit::Text(frame.footer, "Hint", Kit::Key("Common_TapToContinue"), {{}, {800, 100}}, 56);
    frame.closeButton->Rebind([this] { Close(); });
}

void ArenaIntroPanel::BuildEntranceScene(UiRect& parent)
{
    UiRect& scene = Kit::Node(parent, "EntranceScene", {{0, 260}, {600, 600}});
    Kit::Rays(scene, {}, 760);
    UiRect& dim = Kit::Node(scene, "DimLight", {{}, {720, 720}});
    Image& glow = dim.Add<Image>();
    glow.SetMaterial(Material::Load("ArenaDimLight"));
    glow.SetColor(Color::Hex(0xfff1b0));
    glow.SetHitTarget(false);
    UiRect& trophy = Kit::Node(scene, "Trophy", {{}, {480, 480}});
    UiRig& rig = trophy.Add<UiRig>(ArenaEntranceAnimator::RigName);
    rig.SetMaterial(Material::Load("ArenaTrophyLeak"));

    UiRect& stars = Kit::Node(scene, "Stars", {{}, {10, 10}});
    stars.Add<UiParticles>();
    // Neither loops nor starts by itself: the 24 stars burst out only when the emitter is played.
    // On unscaled time they fly on even if the game's time is stopped. A star living 1 second
    // keeps its size for 0.6 and then shrinks to nothing.
    ParticleEmitter& star = stars.CreateChild("Fx_Star").Add<ParticleEmitter>(
        ParticleSettings{.sprites = {Sprites::Find("particles/star")},
                         .loop = false,
                         .playOnEnable = false,
                         .unscaledTime = true,
                         .bursts = {{0.0f, 24}},
                         .lifetime = {0.7f, 1.2f},
                         .speed = {4.0f, 9.0f},
                         .size = {0.3f, 0.6f},
                         .spin = {-200.0f, 200.0f},
                         .colors = {Color::Hex(0xfff2a8), Color::Hex(0xffd54a)},
                         .drag = 2.5f,
                         .sizeOverLife = {{0.6f, 1.0f}, {1.0f, 0.0f}}});

    ArenaEntranceLight& light = scene.Add<ArenaEntranceLight>();
    light.DimLight = dim;
    light.Trophy = trophy;
    light.Star = star;
    _light = light;
    // Added last, because it takes the rig and the light, whose references are filled in just
    // above.
    _animator = scene.Add<ArenaEntranceAnimator>(rig, light);
}

void ArenaIntroPanel::BuildLayout()
{
    UiRect& body = Kit::Fill(RootRect(), "Panel");
    Backdrop(body);
    UiRect& safeArea = Kit::SafeArea(body);
    BuildEntranceScene(safeArea);
    _title = Kit::Ribbon(safeArea, "Title", Kit::Key("Arena_Title"), {{0, TitleTop - 40}, {760, 150}, Anchor::Top})
                 .GetRect()
                 .Parent();
    _closeButton = Kit::CloseButton(safeArea, {-70, -110});

    UiRect& card = Kit::Card(safeArea, "Card", {{0, IntroCardY}, IntroCardSize});
    // In the card's 380 this text covers 20 to 160 above the middle and the next one 0 to 160
    // below it, so longer texts have only a gap of 20 between them.
    _desc01 = Kit::Paragraph(card, "Desc01", "", {{0, 90}, {800, 140}}, 50);
    _desc02 = Kit::Paragraph(card, "Desc02", "", {{0, -80}, {800, 160}}, 46);

    // The slot finds the button's place on the screen; the opening moves the group within it.
    UiRect& enterSlot = Kit::Node(safeArea, "EnterSlot", {{0, EnterBottom}, EnterSize, Anchor::Bottom});
    // Below the card of texts, centred above it: the slot's place is given from the bottom of its parent.
    const float cardBottom = IntroCardY - IntroCardSize.y / 2.0f;
    // The edge is worked out from the parent's current height at each call. At 1920 it lies at 960
    // - 450 = 510; less the gap of 40 and the button's 220, the slot may stand at up to 250, so
    // the preferred 230 fits. At 1700 only 140 is left, and the button has to come down.
    // cardBottom is captured by value, as the callback outlives this method.
    enterSlot.Add<UiBelowEdge>(UiBelowEdge::Placement{
        .edge = [cardBottom](const UiRect& slot) { return slot.Parent()->Height() / 2.0f + cardBottom; },
        .gapBelowEdge = EnterGapBelowCard,
        .preferred = EnterBottom,
        .lowest = EnterLowestBottom});
    UiRect& enterGroup = Kit::Node(enterSlot, "EnterGroup", {{}, EnterSize});
    _enterGroup = enterGroup.Add<GroupAlpha>();
    const Kit::ButtonParts enter = Kit::TextButton(enterGroup, "EnterButton", "", {{}, EnterSize});
    _enterButton = enter.button;
    _enterLabel = enter.label;
}
} // namespace Pourwell::Arena

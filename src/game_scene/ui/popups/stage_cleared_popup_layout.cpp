/*
 * Builds the cleared popup's layout and keeps it on the free part of the screen. BuildLayout lays
 * out the frame, reward card, buttons, event slots, confetti and coin spawner, and stores the
 * parts that are needed again in fields. PlaceBody then works from those parts: it reads the
 * ribbon, the board slot and the safe area, and moves the body and scales the board to fit. It
 * runs whenever ShowBannerSlot switches the board and again on each late update, so it must give
 * the same answer when nothing has changed.
 */
#include "app/economy/level_economy.h"
#include "engine/animation/ui_particles.h"
#include "freecash/ui/free_cash_state_views.h"
#include "game_scene/ui/popups/stage_cleared_popup.h"
#include "localization/loc.h"
#include "ui/effects/ui_sprite_spawner.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
// The height the body is raised to when a board is shown and there is room; PlaceBody clamps it,
// and without a board the body stays at 0.
constexpr float BodyYAboveBanner = 170.0f;
/// An event's board hangs below the popup.
constexpr Kit::Box BoardBox{{0, -740}, {960, 360}};
/// Between the board and the banner below it, and between the ribbon and the notch above it.
constexpr float BoardRoomMargin = 12.0f;
// At this scale the 360 high board is 288 high; PlaceBody lets the popup overlap the edges rather
// than shrink it further.
constexpr float SmallestBoardScale = 0.8f;

void AddConfetti(UiRect& root)
{
    UiRect& confetti = Kit::Node(root, "Confetti", {{0, 420}, {}});
    confetti.Add<UiParticles>();
    confetti.Add<ParticleEmitter>(
        ParticleSettings{.sprites = {Sprites::Find("particles/confetti")},
                         .unscaledTime = true,
                         .bursts = {{0.05f, 50}, {0.3f, 30}},
                         .shape = EmitterShape::Box,
                         .shapeSize = {6.0f, 0.5f},
                         .spread = 130.0f,
                         .lifetime = {2.0f, 3.2f},
                         .speed = {5.0f, 14.0f},
                         .size = {0.26f, 0.42f},
                         .rotation = {0.0f, 360.0f},
                         .spin = {-200.0f, 200.0f},
                         .flutter = {0.8f, 2.2f},
                         .colors = {Color::Hex(0xffe066), Color::Hex(0xff8a80), Color::Hex(0x8be04e),
                                    Color::Hex(0x62c4ff), Color::Hex(0xc49bff)},
                         .gravity = 9.0f,
                         .drag = 1.8f,
                         .alphaOverLife = {{0.75f, 1.0f}, {1.0f, 0.0f}}});
}
} // namespace

void StageClearedPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.size = {900, 1080}, .hasCloseButton = false});
    _body = frame.body;
    _ribbonTitle = frame.title;
    BuildReward(frame.card);
    _claimButton = Kit::TextButton(frame.footer, "ClaimButton", Kit::Key(LocKey::Common_Claim), {{}, Kit::HalfButton});
    _rewardAdButton =
        Kit::IconTextButton(frame.footer, "RewardAdButton", "common/ad", "x2", {{}, Kit::HalfButton}, Tone::Violet);
    // A child of the body, so the board moves with it and PlaceBody can count its edges in the
    // body's own coordinates.
    _bannerSlot = Kit::Node(frame.body, "EventBoard", BoardBox);
    // Hangs from the root and not from the body: PlaceBody moves the body by this rectangle, which
    // must not move along.
    _boardRoom = Kit::SafeArea(Kit::Fill(RootRect(), "BoardRoom"));
    // The row's foot, -500 - 60 = -560, meets the top of BoardBox, so moving one calls for moving
    // the other.
    _rowSlot = Kit::Node(frame.body, "EventRow", {{0, -500}, {960, 120}});

    AddConfetti(RootRect());
    FreeCash::FreeCashGoldTag::Create(RootRect());
    _coinSpawner = Kit::Fill(RootRect(), "CoinSpawner").Add<UI_SpriteSpawner>(Sprites::Find("common/coin"));
    UI_SpriteSpawner::Settings& flight = _coinSpawner->GetSettings();
    flight.startScaleMin = 0.28f;
    flight.startScaleMax = 0.36f;
    flight.endScale = 0.26f;
    flight.delaySeconds = 0.3f;
    flight.spawnStagger = 0.35f;
    flight.totalDuration = 0.6f;
    _coinSpawner->SetTargets(Kit::Node(RootRect(), "CoinBend", {{260, 420}, {}}), {});
}

void StageClearedPopup::BuildReward(UiRect& card)
{
    Kit::Rays(card, {0, -10}, 600);
    // Created empty, since its words depend on the language and are set apart from the layout.
    _levelCompleteLabel = Kit::Text(card, "LevelComplete", {}, {{0, -28}, {740, 110}, Anchor::Top}, 80, Tone::Blue);
    Kit::Picture(card, "Coins", "common/coin_pile_3", {{0, 10}, {430, 380}});
    _amountLabel = Kit::Text(card, "Amount", Format("+{0}", LevelEconomy::GoldPerClear),
                             {{0, 34}, {500, 140}, Anchor::Bottom}, 120, Tone::Gold);
    // The first star names Kit::Box because the list's element type is deduced from it; the bare
    // braces after it could not supply one.
    for (const Kit::Box& star :
         {Kit::Box{{-280, 110}, {76, 76}}, {{290, 130}, {92, 92}}, {{300, -130}, {56, 56}}, {{-300, -100}, {50, 50}}})
        Kit::Picture(card, "Star", "common/star", star);

    const Kit::CounterParts medals =
        Kit::Counter(card, "MedalRow", "hud/medal", {{-34, 60}, {200, 80}, Anchor::BottomRight});
    _arenaMedalLabel = medals.value;
    FreeCash::FreeCashEntryIcon::Create(card, FreeCash::IconPlacement::Clear,
                                        {{20, 20}, {150, 170}, Anchor::BottomLeft});
}

void StageClearedPopup::ShowBannerSlot(bool shown)
{
    _bannerSlot->SetActive(shown);
    // Comes after the switch, because PlaceBody reads the slot's active flag to choose between the
    // centred and the raised position.
    PlaceBody();
}

void StageClearedPopup::PlaceBody()
{
    if (!_bannerSlot->Object().IsActiveSelf())
    {
        _body->SetAnchoredY(0.0f);
        return;
    }
    // From the ribbon's top to the board's foot, the popup stands between the notch and the banner: raised by its
    // rule, and lower or higher where that would leave one of them over it. Where even that leaves too little room,
    // the margins give way, and then the board shrinks, hanging where it did.
    const SceneObject& space = RootRect().Object();
    const Rect root = RootRect().LocalRect();
    const Rect room = _boardRoom->RectIn(space);
    // Measured in the body's own space, so the body's present offset does not feed back into the
    // next placement.
    const float title = UiRect::Of(*_ribbonTitle->Object().Parent()).RectIn(_body->Object()).YMax();
    const float boardTop = BoardBox.position.y + BoardBox.size.y / 2.0f;
    // What the room leaves below the board's top edge decides the scale. With the ribbon's top at
    // 600 and the board's at -560, a room 1480 high leaves 320 of 360, a scale of 0.89; a room
    // 1800 high gives the full 1.
    const float boardScale = Clamp((room.height - (title - boardTop)) / BoardBox.size.y, SmallestBoardScale, 1.0f);
    _bannerSlot->Object().SetLocalScale({boardScale, boardScale});
    // The slot is placed by its centre, so the centre rises as the board shrinks and the top edge
    // stays at -560: at scale 0.8 it is -560 - 144 = -704.
    _bannerSlot->SetAnchoredY(boardTop - BoardBox.size.y * boardScale / 2.0f);

    const float foot = boardTop - BoardBox.size.y * boardScale;
    const float margin = Clamp((room.height - (title - foot)) / 2.0f, 0.0f, BoardRoomMargin);
    const float lowest = room.y - root.Center().y - foot + margin;
    const float highest = room.YMax() - root.Center().y - title - margin;
    // With the ribbon at 600, the foot at -920 and a centred room from -900 to 900, the limits are
    // 32 and 288, and 170 stands. In a room 1400 high the board is at 0.8 and the limits cross,
    // 148 over 100; Clamp needs ordered limits, so the middle, 124, is taken and 24 runs over at
    // either end.
    _body->SetAnchoredY(lowest <= highest ? Clamp(BodyYAboveBanner, lowest, highest) : (lowest + highest) / 2.0f);
}
} // namespace Pourwell::Game

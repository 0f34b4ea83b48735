/*
 * Builds the pieces of the one-plus-one popup: an open box with a paid and a free half, a smaller
 * closed box, and for winter a night sky, snow and a sleigh. While building, it stores the labels
 * and buttons that the popup later refreshes, and collects the animated parts in one Pieces value.
 * That value is moved into GiftBoxIntro at the end, so a part has to be entered before then to
 * take part in the intro.
 */
#include "engine/animation/ui_particles.h"
#include "localization/loc.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/gift_packs/gift_box_intro.h"
#include "store/ui/gift_packs/one_plus_one_pack_popup.h"
#include "ui/effects/ambient_motions.h"

namespace Pourwell::Store
{
namespace
{
constexpr float GlowSpinSpeed = 20.0f;
constexpr Vec2 HalfSize{470.0f, 840.0f};
// The halves sit at x -252 and 252. Their centres are 504 apart and each is 470 wide, which leaves
// a gap of 34 between them.
constexpr Vec2 HalfPlace{252.0f, 20.0f};
constexpr Vec2 LidSize{720.0f, 330.0f};
constexpr Vec2 BodySize{640.0f, 440.0f};
// Scales the open box's lid and body down together, so the closed box keeps their proportions: the
// body of 640 by 440 becomes 460.8 by 316.8.
constexpr float ClosedShare = 0.72f;

// Carries what BuildHalf made back to BuildPack. The references point at nodes that live in the
// scene, so this is only a short-lived bundle.
struct Half
{
    UiRect& panel;
    UiRect& sheet;
    RewardLabels labels;
    Kit::ButtonParts button;
};

// Both halves share this code. The side is -1 or 1 and only mirrors the horizontal place, while
// tone and names tell the halves apart.
Half BuildHalf(UiRect& body, std::string name, float side, Tone tone, std::string buttonName)
{
    UiRect& panel = Kit::Panel(body, std::move(name), {{HalfPlace.x * side, HalfPlace.y}, HalfSize}, tone);
    UiRect& sheet = Kit::Card(panel, "Sheet", {{0, -24}, {422, 630}, Anchor::Top});
    sheet.Add<ColumnLayout>(StackOptions{.spacing = 8});
    const RewardLabels labels = RewardLabels::Create(sheet, {{}, {320, 250}}, {{}, {400, 0}}, {130, 146}, 3);
    labels.UnlimitedHeart.root->Parent()->Add<SizeFitter>(Fit::Height);
    return {panel, sheet, labels,
            Kit::TextButton(panel, std::move(buttonName), {}, {{0, 44}, {380, 128}, Anchor::Bottom})};
}

void BuildClosedBox(UiRect& body, const std::string& box, GiftBoxIntro::Pieces& pieces)
{
    UiRect& closed = Kit::Node(body, "ClosedBox", {{}, {LidSize.x * ClosedShare, 500}});
    pieces.closedBox = closed;
    pieces.closedBody =
        Kit::Picture(closed, "Body", "store/box_body_" + box, {{0, -90}, BodySize * ClosedShare}).GetRect();
    pieces.closedLid = Kit::Picture(closed, "Lid", "store/box_lid_" + box, {{0, 130}, LidSize * ClosedShare}).GetRect();
}

void BuildWinterSky(UiRect& root, GiftBoxIntro::Pieces& pieces)
{
    UiRect& night = Kit::Fill(root, "Night");
    night.Add<Image>(Color::Hex(0x101a52, 0.85f)).SetHitTarget(false);
    // The group starts at alpha 0, so the night stays invisible until its alpha is raised through
    // this piece.
    pieces.night = night.Add<GroupAlpha>(0.0f);

    UiRect& snow = Kit::Node(root, "Snow", {});
    snow.Add<UiParticles>(1.0f);
    // Loops without end. At 16 flakes a second living 3.25 seconds on average, about 52 are in the
    // air once it has settled. A flake that lives 3 seconds fades in over the first 0.6 and out
    // over the last 0.6.
    snow.Add<ParticleEmitter>(
        ParticleSettings{.sprites = {Sprites::Find("store/snowflake")},
                         .loop = true,
                         .unscaledTime = true,
                         .rate = 16.0f,
                         .shape = EmitterShape::Box,
                         .shapeSize = {1400.0f, 2200.0f},
                         .direction = 265.0f,
                         .spread = 30.0f,
                         .lifetime = {2.5f, 4.0f},
                         .speed = {70.0f, 150.0f},
                         .size = {24.0f, 60.0f},
                         .spin = {-60.0f, 60.0f},
                         .alphaOverLife = {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {1.0f, 0.0f}}});
    pieces.snow = snow.Object();
    // Set only for the winter look; otherwise the piece keeps its default.
    pieces.openFlakeSprite = Sprites::Find("store/snowflake");
}
} // namespace

UiRect& OnePlusOnePackPopup::BuildPack(const Look& look)
{
    // The night, snow, flake sprite and sleigh are filled in only for winter, so code that reads
    // the pieces must cope with their defaults.
    GiftBoxIntro::Pieces pieces;
    if (look.isWinter)
        BuildWinterSky(RootRect(), pieces);
    UiRect& body = Kit::Node(RootRect(), "Popup", {{0, -40}, {1040, 1600}});
    pieces.glow = Kit::Picture(body, "Glow", "common/rays", {{}, {1700, 1700}});
    pieces.glow->SetColor(Color::Hex(0xffd966));
    pieces.glow->GetRect().Add<UiSpin>(-GlowSpinSpeed);
    pieces.body = Kit::Picture(body, "Body", "store/box_body_" + look.box, {{0, -520}, BodySize}).GetRect();
    pieces.lid = Kit::Picture(body, "Lid", "store/box_lid_" + look.box, {{0, 760}, LidSize}).GetRect();

    const Half paid = BuildHalf(body, "PaidBox", -1, look.paidTone, "BuyButton");
    const Half free = BuildHalf(body, "FreeBox", 1, look.freeTone, "ClaimButton");
    _paid = paid.labels;
    _buyButton = paid.button;
    // The button's own label doubles as the price text, which Refresh later replaces with the
    // purchased text.
    _priceText = paid.button.label;
    _free = free.labels;
    _claimButton = free.button;
    _claimText = free.button.label;
    // Covers the corner of the free half; Refresh hides it once the pack is purchased.
    _freeLock = Kit::Picture(free.panel, "Lock", "common/lock", {{-4, 110}, {110, 110}, Anchor::BottomRight}).Object();
    pieces.popParts = {paid.panel, free.panel};

    // The parent of the returned element is kept, not the element itself. The sale tag and the
    // timer are handled in the same way.
    pieces.title = Kit::Ribbon(body, "Title", Kit::Key(look.titleKey), {{0, 620}, {900, 190}}).GetRect().Parent();
    pieces.saleTag = Kit::Sticker(body, "SaleTag", "1+1", {{-420, 470}, {190, 190}}).GetRect().Parent();
    pieces.plus = Kit::Capsule(body, "Plus", Kit::ToneSprite("round", Tone::Gold), {{0, 110}, {136, 136}}).GetRect();
    Kit::Picture(*pieces.plus, "Sign", "common/glyph_plus", {{0, 8}, {96, 96}});
    Label& slogan = Kit::Text(body, "Slogan", Kit::Key(LocKey::BlackFriday_Buy1Get1), {{0, 488}, {640, 80}}, 58);
    _timerText = OfferKit::Timer(body, {14, -540});
    pieces.riseParts = {slogan.GetRect(), _timerText->GetRect().Parent()};
    pieces.lateParts = {OfferKit::Deco(body, "common/coin_pile_3", {-370, -650}, 250),
                        OfferKit::Deco(body, "common/coin_pile_2", {380, -660}, 230)};

    BuildClosedBox(body, look.box, pieces);
    if (look.isWinter)
        pieces.sleigh = Kit::Picture(body, "Sleigh", "store/sleigh", {{0, 560}, {560, 340}}).GetRect();
    _closeButton = Kit::CloseButton(body, {-4, 50});
    // Hangs on the root instead of the body, so it is not tied to the body's 1040 by 1600 area.
    _busyBlocker = OfferKit::BusyBlocker(RootRect());
    // Pieces is moved from here and must not be used afterwards.
    _intro = Object().Add<GiftBoxIntro>(std::move(pieces));
    // The sheet stacks its children in a column, so a derived class can append rows of its own
    // below the reward labels.
    return free.sheet;
}
} // namespace Pourwell::Store

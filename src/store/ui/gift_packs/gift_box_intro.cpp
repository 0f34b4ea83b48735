/*
 * Builds the gift box entrance as one timed sequence over pieces the layout has already placed.
 * The constructor records each piece's rest pose; PrepareIntro hides the pieces, PlayIntro moves
 * them back to those poses, and StopIntro puts them there at once. The Insert helpers take a start
 * time and add their tweens to the shared sequence, so each stage is timed from the end of the one
 * before. Pieces hidden by scale or alpha can be posed while the sequence is built, but those that
 * must stay unseen until their turn are posed in callbacks.
 */
#include "store/ui/gift_packs/gift_box_intro.h"

#include "app/root/game_services.h"
#include "engine/canvas/ui_tween.h"
#include "store/ui/gift_packs/gift_box_spray.h"
#include "ui/effects/ui_bursts.h"

namespace Pourwell::Store
{
namespace
{
constexpr float ScaleInDuration = 0.24f;
constexpr float WobbleDelay = 0.3f;
constexpr float WobbleDuration = 0.32f;
constexpr float WobbleAngle = -9.0f;
constexpr Vec2 WobbleSquash{0.06f, -0.06f};

constexpr float OpenDuration = 0.3f;
constexpr float OpenOvershoot = 1.2f;
constexpr float GlowStartScale = 0.4f;
constexpr float GlowFadeDuration = 0.18f;
constexpr float GlowGrowDuration = 0.35f;
constexpr float PopDelay = 0.06f;
constexpr float PopDuration = 0.42f;
constexpr float PopOvershoot = 1.6f;
constexpr Color WinterBurstTint{1.0f, 0.87f, 0.45f, 1.0f};

constexpr float LateStagger = 0.1f;
constexpr float LateDuration = 0.28f;
constexpr float LateStartScale = 0.3f;
constexpr float LateOvershoot = 2.2f;
constexpr float TagStampScale = 1.9f;
constexpr float TagStampAngle = 28.0f;
// 0.28 * 0.6 gives 0.168 seconds, so the stamp lands before the next late piece is halfway in.
constexpr float TagStampDuration = LateDuration * 0.6f;
constexpr Vec2 TagPunch{-0.14f, -0.14f};
constexpr float TagPunchDuration = 0.22f;
constexpr float PlusSpinAngle = 540.0f;
constexpr float PlusDuration = LateDuration * 1.5f;
constexpr float PlusOvershoot = 1.4f;
constexpr float RiseDistance = 40.0f;

constexpr float SleighDuration = 1.5f;
constexpr float SleighTravel = 1500.0f;
constexpr float SleighBob = 26.0f;
// An even count brings the yoyo back to the rest height at the end, and also halfway, after two of
// the four legs, when the box is dropped.
constexpr int SleighBobs = 4;
constexpr float NightfallDuration = 0.25f;
constexpr float DaybreakDuration = 0.3f;
constexpr float DropDuration = 0.45f;
constexpr float DropStartScale = 0.3f;
constexpr Vec2 LandingSquash{0.12f, -0.14f};
constexpr float LandingDuration = 0.26f;
constexpr float LandingRest = 0.12f;
constexpr float LandingDustDepth = 0.4f;

GroupAlpha& FadeGroup(const Ref<UiRect>& piece)
{
    // The group is added on first use, so a faded piece needs none from the layout.
    return piece->Object().GetOrAdd<GroupAlpha>();
}

// Goes through screen space, so the two pieces may have different parents. It reads where the
// other piece is at the moment of the call.
void PlaceAt(UiRect& piece, const UiRect& other, Vec2 scale)
{
    piece.SetAnchoredPosition(piece.AnchoredPositionAt(other.LocalToScreen({})));
    piece.Object().SetLocalScale(scale);
}

std::vector<Ref<UiRect>> Joined(std::vector<Ref<UiRect>> first, const std::vector<Ref<UiRect>>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
} // namespace

// The poses are read here once, so the layout must have placed the pieces before this is
// constructed.
GiftBoxIntro::GiftBoxIntro(Pieces pieces) : _pieces(std::move(pieces))
{
    for (const Ref<UiRect>& piece : Joined(Joined(ScaledPieces(), FadedPieces()), {_pieces.sleigh}))
        _rest.push_back(RestPose::Of(piece));
}

const RestPose& GiftBoxIntro::RestOf(const Ref<UiRect>& piece) const
{
    // The result is dereferenced unchecked: only pieces recorded by the constructor may be asked
    // for. The glow, the night and the snow are not among them.
    return *std::ranges::find(_rest, piece, &RestPose::rect);
}

std::vector<Ref<UiRect>> GiftBoxIntro::FadedPieces() const
{
    return Joined({_pieces.title, _pieces.saleTag}, _pieces.riseParts);
}

std::vector<Ref<UiRect>> GiftBoxIntro::ScaledPieces() const
{
    return Joined(Joined({_pieces.closedBox, _pieces.lid, _pieces.body, _pieces.plus}, _pieces.popParts),
                  _pieces.lateParts);
}

void GiftBoxIntro::PrepareIntro()
{
    // Stopping first ends a running intro and restores the poses, so hiding starts from a known
    // state.
    StopIntro();
    _pieces.closedBox->SetActive(true);
    for (const Ref<UiRect>& piece : ScaledPieces())
        piece->Object().SetLocalScale(0.0f);
    for (const Ref<UiRect>& piece : FadedPieces())
        FadeGroup(piece).SetAlpha(0.0f);
    _pieces.glow->SetAlpha(0.0f);
}

void GiftBoxIntro::StopIntro()
{
    // Killed before the poses are restored, or a running tween could overwrite them.
    _intro.Kill();
    for (const RestPose& pose : _rest)
        pose.Restore();
    for (const Ref<UiRect>& piece : FadedPieces())
        FadeGroup(piece).SetAlpha(1.0f);
    _pieces.closedBox->SetActive(false);
    // The glow has no rest pose, so its alpha and scale are set back by hand to 1.
    _pieces.glow->SetAlpha(1.0f);
    _pieces.glow->Object().SetLocalScale(1.0f);
    // The winter pieces come all or none, so the sleigh answers for the snow and the night as
    // well.
    if (_pieces.sleigh)
    {
        _pieces.sleigh->SetActive(false);
        _pieces.snow->SetActive(false);
        _pieces.night->SetAlpha(0.0f);
    }
    // There is no spray until the box has opened.
    if (_spray)
        _spray->Destroy();
}

void GiftBoxIntro::PlayIntro()
{
    const Sequence intro(*this);
    const float wobbleAt = WobbleDelay + (_pieces.sleigh ? InsertSleighDrop(intro) : InsertArrival(intro));
    SceneObject& box = _pieces.closedBox->Object();
    intro.Insert(wobbleAt, Tween::PunchRotation(box, WobbleAngle, WobbleDuration, 7, 0.7f))
        .Insert(wobbleAt, Tween::PunchScale(box, WobbleSquash, WobbleDuration, 5, 0.6f));

    const float openAt = wobbleAt + WobbleDuration;
    InsertOpening(intro, openAt);
    InsertPops(intro, openAt + PopDelay);
    // The late pieces wait for the longer of the two: the open box settles after 0.3 seconds, the
    // pops after 0.06 + 0.42 = 0.48.
    InsertLatePieces(intro, openAt + std::max(OpenDuration, PopDelay + PopDuration));
    // Unscaled time keeps the entrance running at its own pace whatever the game's time scale is.
    _intro = intro.Unscaled();
}

float GiftBoxIntro::InsertArrival(const Sequence& intro) const
{
    const RestPose& box = RestOf(_pieces.closedBox);
    intro.Insert(0.0f, Tween::Scale(box.Object(), box.scale, ScaleInDuration).Ease(Ease::OutBack));
    // Ready at 0 although the box grows for 0.24 seconds: the wobble delay of 0.3 covers that and
    // leaves a short pause.
    return 0.0f;
}

float GiftBoxIntro::InsertSleighDrop(const Sequence& intro) const
{
    const RestPose sleigh = RestOf(_pieces.sleigh);
    const RestPose box = RestOf(_pieces.closedBox);
    _pieces.snow->SetActive(true);
    // Starts as far left of its rest position as it ends to the right, so at constant speed it
    // passes that position at half time, just when the box drops.
    sleigh.rect->SetAnchoredX(sleigh.position.x - SleighTravel).SetActive(true);
    // Four legs of 0.375 seconds fill the 1.5 seconds of the flight.
    const Tween bob = UiTween::MoveY(*sleigh.rect, sleigh.position.y + SleighBob, SleighDuration / SleighBobs);
    intro.Insert(0.0f, UiTween::Fade(*_pieces.night, 1.0f, NightfallDuration))
        .Insert(0.0f, UiTween::MoveX(*sleigh.rect, sleigh.position.x + SleighTravel, SleighDuration).Ease(Ease::Linear))
        .Insert(0.0f, bob.Ease(Ease::InOutSine).Loops(SleighBobs, LoopType::Yoyo))
        .InsertCallback(SleighDuration, [sleigh] { sleigh.rect->SetActive(false); });

    const float dropAt = SleighDuration / 2.0f;
    const float landAt = dropAt + DropDuration;
    const Vec2 dustOffset{0.0f, -LandingDustDepth * box.rect->Height()};
    // The callback stands before the tweens of the same time, because they have to start from the
    // pose it sets. The box is at scale zero until then, and the sleigh's place is known only when
    // the callback runs.
    intro.InsertCallback(dropAt, [sleigh, box] { PlaceAt(*box.rect, *sleigh.rect, box.scale * DropStartScale); })
        .Insert(dropAt, UiTween::Move(*box.rect, box.position, DropDuration).Ease(Ease::InQuad))
        .Insert(dropAt, Tween::Scale(box.Object(), box.scale, DropDuration))
        .Insert(landAt, Tween::PunchScale(box.Object(), LandingSquash, LandingDuration, 5, 0.5f))
        .InsertCallback(landAt, [box, dustOffset] { UiBurst::Play(box.rect, Color::White(), 8, 0, dustOffset); });
    // 0.75 + 0.45 + 0.12 = 1.32 seconds. The sleigh is still flying out until 1.5.
    return landAt + LandingRest;
}

void GiftBoxIntro::InsertOpening(const Sequence& intro, float at)
{
    intro.InsertCallback(at, [this] { PlayBurst(); });
    // Only winter has a night to lift.
    if (_pieces.night)
        intro.Insert(at, UiTween::Fade(*_pieces.night, 0.0f, DaybreakDuration));
    InsertOpenPiece(intro, at, _pieces.lid, _pieces.closedLid);
    InsertOpenPiece(intro, at, _pieces.body, _pieces.closedBody);

    SceneObject& glow = _pieces.glow->Object();
    // Set while the sequence is built, which does not show because PrepareIntro left the glow at
    // alpha 0.
    glow.SetLocalScale(GlowStartScale);
    // The last callback of this moment: the burst and both open pieces have by then taken their
    // places from the closed box.
    intro.InsertCallback(at, [this] { _pieces.closedBox->SetActive(false); })
        .Insert(at, UiTween::Fade(*_pieces.glow, 1.0f, GlowFadeDuration))
        .Insert(at, Tween::Scale(glow, 1.0f, GlowGrowDuration).Ease(Ease::OutCubic));
}

void GiftBoxIntro::PlayBurst()
{
    GameServices::Sound().PlaySFX(AudioLibrarySounds::StageClear_Confetti);
    UiRect& spray = _pieces.closedBox->Parent()->CreateChild("Spray").CopyPlacement(*_pieces.closedBox);
    // Kept so that StopIntro can destroy a spray that is still in flight.
    _spray = spray.Object();
    if (_pieces.openFlakeSprite)
    {
        // Behind the box and what comes out of it.
        _spray->SetSiblingIndex(std::min(_pieces.lid->Object().SiblingIndex(), _pieces.body->Object().SiblingIndex()));
        GiftBoxSpray::PlayFlakes(spray, _pieces.openFlakeSprite);
        UiBurst::Play(spray, WinterBurstTint, 10, 0);
    }
    else
    {
        UiBurst::Play(spray, Color::White(), 16, 0);
        GiftBoxSpray::PlayConfetti(spray);
    }
}

void GiftBoxIntro::InsertOpenPiece(const Sequence& intro, float at, const Ref<UiRect>& piece,
                                   const Ref<UiRect>& closedPiece) const
{
    const RestPose rest = RestOf(piece);
    // Makes the open piece begin as wide as its closed counterpart: 150 over 200 gives 0.75 of the
    // rest scale. The clamp keeps a wider closed piece from starting it above its rest scale.
    const Vec2 startScale = rest.scale * Clamp01(closedPiece->Width() / piece->Width());
    intro.InsertCallback(at, [piece, closedPiece, startScale] { PlaceAt(*piece, *closedPiece, startScale); })
        .Insert(at, Tween::Scale(rest.Object(), rest.scale, OpenDuration).Ease(Ease::OutCubic))
        .Insert(at, UiTween::Move(*piece, rest.position, OpenDuration).Ease(Ease::OutBack, OpenOvershoot));
}

void GiftBoxIntro::InsertPops(const Sequence& intro, float at) const
{
    for (const Ref<UiRect>& piece : _pieces.popParts)
    {
        const RestPose& rest = RestOf(piece);
        // Each part starts at the closed box with scale zero, placed before its tweens begin, and
        // all of them share one start time.
        intro.InsertCallback(at, [piece, box = _pieces.closedBox] { PlaceAt(*piece, *box, {}); })
            .Insert(at, Tween::Scale(rest.Object(), rest.scale, PopDuration).Ease(Ease::OutBack, PopOvershoot))
            .Insert(at, UiTween::Move(*piece, rest.position, PopDuration).Ease(Ease::OutBack, PopOvershoot));
    }
}

void GiftBoxIntro::InsertLatePieces(const Sequence& intro, float at) const
{
    // Gives the current time and moves on by the stagger: from 1.10 the title gets 1.10, the tag
    // 1.20, the plus 1.30, and the rising and late parts follow in list order.
    const auto nextTurn = [&at] { return std::exchange(at, at + LateStagger); };
    intro.Insert(nextTurn(), UiTween::Fade(FadeGroup(_pieces.title), 1.0f, LateDuration));
    InsertStamp(intro, nextTurn());
    InsertPlus(intro, nextTurn());
    for (const Ref<UiRect>& piece : _pieces.riseParts)
    {
        const float turn = nextTurn();
        const Vec2 rest = RestOf(piece).position;
        // Lowered at once rather than at its turn; its alpha is still 0, so the jump is not seen.
        piece->SetAnchoredY(rest.y - RiseDistance);
        intro.Insert(turn, UiTween::Move(*piece, rest, LateDuration).Ease(Ease::OutCubic))
            .Insert(turn, UiTween::Fade(FadeGroup(piece), 1.0f, LateDuration));
    }
    for (const Ref<UiRect>& piece : _pieces.lateParts)
    {
        const float turn = nextTurn();
        const RestPose rest = RestOf(piece);
        // These are hidden by scale alone, so the starting scale waits for their turn; set
        // earlier, it would show them at 0.3 of their size.
        intro.InsertCallback(turn, [rest] { rest.Object().SetLocalScale(rest.scale * LateStartScale); })
            .Insert(turn, Tween::Scale(rest.Object(), rest.scale, LateDuration).Ease(Ease::OutBack, LateOvershoot));
    }
}

void GiftBoxIntro::InsertStamp(const Sequence& intro, float at) const
{
    const RestPose& rest = RestOf(_pieces.saleTag);
    SceneObject& tag = rest.Object();
    // Enlarged and tilted while still transparent, then brought down to rest like a stamp.
    tag.SetLocalScale(rest.scale * TagStampScale);
    tag.SetLocalRotation(rest.rotation + TagStampAngle);
    intro.Insert(at, UiTween::Fade(FadeGroup(rest.rect), 1.0f, TagStampDuration / 2.0f))
        .Insert(at, Tween::Scale(tag, rest.scale, TagStampDuration).Ease(Ease::InQuad))
        .Insert(at, Tween::Rotate(tag, rest.rotation, TagStampDuration).Ease(Ease::InQuad))
        .Insert(at + TagStampDuration, Tween::PunchScale(tag, TagPunch, TagPunchDuration, 6, 0.6f));
}

void GiftBoxIntro::InsertPlus(const Sequence& intro, float at) const
{
    const RestPose& rest = RestOf(_pieces.plus);
    // One and a half turns ahead of rest, unwound while the scale grows from the zero PrepareIntro
    // set.
    rest.Object().SetLocalRotation(rest.rotation + PlusSpinAngle);
    intro.Insert(at, Tween::Rotate(rest.Object(), rest.rotation, PlusDuration).Ease(Ease::OutCubic))
        .Insert(at, Tween::Scale(rest.Object(), rest.scale, PlusDuration).Ease(Ease::OutBack, PlusOvershoot));
}
} // namespace Pourwell::Store

#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "ui/effects/rest_pose.h"

namespace Pourwell::Store
{
/// The entrance of a one-plus-one pack: a gift box arrives, wobbles and bursts, and the offer pops out of it piece by
/// piece. Stopped at any moment, it leaves every piece as the layout placed it.
class GiftBoxIntro final : public Component
{
public:
    struct Pieces
    {
        Ref<UiRect> closedBox;
        Ref<UiRect> closedLid;
        Ref<UiRect> closedBody;
        Ref<UiRect> lid;
        Ref<UiRect> body;
        Ref<Image> glow;
        /// These come out of the box together.
        std::vector<Ref<UiRect>> popParts;

        // These follow in turn.
        Ref<UiRect> title;
        Ref<UiRect> saleTag;
        Ref<UiRect> plus;
        std::vector<Ref<UiRect>> riseParts;
        std::vector<Ref<UiRect>> lateParts;

        // Winter's, all or none. Without flakes the box sprays confetti.
        Ref<UiRect> sleigh;
        Ref<GroupAlpha> night;
        Ref<SceneObject> snow;
        SpritePtr openFlakeSprite;
    };

    explicit GiftBoxIntro(Pieces pieces);

    void PrepareIntro();
    void PlayIntro();
    void StopIntro();
    /// Until all has come out of the box, the buy button among it.
    bool IsPlaying() const { return _intro.IsPlaying(); }

private:
    const RestPose& RestOf(const Ref<UiRect>& piece) const;
    std::vector<Ref<UiRect>> FadedPieces() const;
    std::vector<Ref<UiRect>> ScaledPieces() const;

    /// Each of the first two gives the time at which the box is ready.
    float InsertArrival(const Sequence& intro) const;
    float InsertSleighDrop(const Sequence& intro) const;
    void InsertOpening(const Sequence& intro, float at);
    void InsertOpenPiece(const Sequence& intro, float at, const Ref<UiRect>& piece,
                         const Ref<UiRect>& closedPiece) const;
    void InsertPops(const Sequence& intro, float at) const;
    void InsertLatePieces(const Sequence& intro, float at) const;
    void InsertStamp(const Sequence& intro, float at) const;
    void InsertPlus(const Sequence& intro, float at) const;
    void PlayBurst();

    Pieces _pieces;
    std::vector<RestPose> _rest;
    Tween _intro;
    /// The flakes or the confetti.
    Ref<SceneObject> _spray;
};
} // namespace Pourwell::Store

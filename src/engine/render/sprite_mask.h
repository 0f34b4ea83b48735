#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace Pourwell
{
/// An unseen sprite that cuts the drawables that ask for it with SetMasking. Several masks act as their union.
class SpriteMask : public Component
{
public:
    explicit SpriteMask(SpritePtr sprite = {}) { SetSprite(std::move(sprite)); }

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// It covers where the sprite's alpha reaches this.
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    /// Limits it to what is sorted above the back order, up to and including the front order.
    void SetRange(std::string_view layerName, int backOrder, int frontOrder);
    bool ActsOn(Sorting sorting) const;

    MaskShape Shape(const Affine& worldToScreen) const;

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    SpritePtr _sprite;
    Mesh _mesh;
    float _alphaCutoff = 0.5f;
    Sorting _back{MinInt, MinInt};
    Sorting _front{MaxInt, MaxInt};
};
} // namespace Pourwell

#pragma once

#include "base/enum.h"
#include "base/json.h"
#include "base/vectors.h"

namespace Pourwell
{
/// The edge to which a decoration keeps its distance. A strip spans the width and stands on the bottom edge.
POURWELL_ENUM(BackdropAnchor, Left, Center, Right, BottomStrip);

/// A seasonal picture on the backdrop of a stage, as a settings file gives it.
struct BackdropDecor
{
    /// A sprite's key. An entry without one is skipped.
    std::string Sprite;
    BackdropAnchor HorizontalAnchor = BackdropAnchor::Left;
    /// From the top left corner of a 1080 x 1920 screen, with y pointing down.
    Vec2 Position;
    float Scale = 1.0f;
    int SortingOrder = 20;

    POURWELL_JSON_FIELDS(Sprite, HorizontalAnchor, Position, Scale, SortingOrder)
};
} // namespace Pourwell

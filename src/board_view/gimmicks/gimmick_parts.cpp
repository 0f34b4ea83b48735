/*
 * Offers shared helpers that build a gimmick's sprites, numbers and masks as children of the
 * object passed in, and that turn cells into a world area. Add looks up its drawing through Find,
 * and Stretch can then fit the piece to a size in cells. The one state kept is the frame in which
 * each sound was last asked for, which PlayOncePerFrame uses to drop repeats.
 */
#include "board_view/gimmicks/gimmick_parts.h"

#include "app/settings/setting.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/text/world_text.h"
#include "simulation/board/cell_bounds.h"

namespace Pourwell::View::GimmickParts
{
namespace
{
constexpr float SmallestCount = 0.1f;

struct SoundFrames
{
    std::map<AudioLibrarySounds, int> lastPlayed;
};
} // namespace

SpritePtr Find(std::string_view name)
{
    return Sprites::Find("board/gimmicks/" + std::string(name));
}

WorldSprite& Add(SceneObject& parent, std::string name, std::string_view drawing, int order, Vec2 position)
{
    return WorldSprite::Create(parent, std::move(name), Find(drawing), Sorting::In(BoardLayers::Box, order), position);
}

WorldSprite& Stretch(WorldSprite& piece, Vec2 size)
{
    // A piece without a sprite has no size to divide by, so it keeps its scale.
    if (piece.GetSprite())
        piece.Object().SetLocalScale(size / piece.GetSprite()->WorldSize());
    return piece;
}

WorldText& AddCount(SceneObject& parent, Sorting sorting, Vec2 box, float fontSize, const TextStyle& style)
{
    const TextFormat format{.fontSize = fontSize,
                            .autoSize = true,
                            .minFontSize = SmallestCount,
                            .wrap = false,
                            .bold = true,
                            .style = style};
    return parent.CreateChild("Count").Add<WorldText>(format, box, sorting);
}

SpriteMask& AddMask(SceneObject& parent, std::string name, Vec2 size)
{
    SceneObject& mask = parent.CreateChild(std::move(name));
    mask.SetLocalScale(size);
    return mask.Add<SpriteMask>(Sprites::White());
}

Rect AreaOf(std::span<const Core::CellPos> cells)
{
    const Core::CellBounds bounds = Core::CellBounds::Of(cells);
    // Positions are cell centres, hence the half cell on each side: columns 2 and 3 span 1.5 to
    // 3.5.
    return Rect::FromMinMax(bounds.Min.ToVec2(), bounds.Max.ToVec2()).Expanded(0.5f);
}

void PlayOncePerFrame(AudioLibrarySounds sound)
{
    // No frame has the number -1, so a sound's first request plays.
    int& frame = EngineState<SoundFrames>().lastPlayed.try_emplace(sound, -1).first->second;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        Setting::PlaySFX(sound);
}
} // namespace Pourwell::View::GimmickParts

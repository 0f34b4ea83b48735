/*
 * Draws a track of nodes joined by segments for a stage with several boards, and animates the step
 * from one board to the next. The layout functions hold no state: they turn a board count into
 * positions, and a current board into filled or empty parts. Show sets the whole track at once and
 * rebuilds its children when the count has changed, while PlayBoardCleared animates one segment
 * and then the node after it. Both work on the lists that Rebuild fills, so a clear has nothing to
 * play before the first Show.
 */
#include "game_scene/ui/hud/ui_deep_stage_progress.h"

#include "base/format.h"

namespace Pourwell::Game
{
namespace
{
constexpr float DefaultLineHeight = 9.0f;
/// Each half of a node reaches this far over the middle, so that no seam shows.
constexpr float HalfOverlap = 0.5f;

SpritePtr SkinSprite(std::string_view piece, Core::StageDifficulty difficulty)
{
    const char* tone = "green";
    if (difficulty == Core::StageDifficulty::Hard)
        tone = "violet";
    else if (difficulty == Core::StageDifficulty::VeryHard)
        tone = "red";
    return Sprites::Find(Format("stage_track/{0}_{1}", piece, tone));
}

Image& AddImage(UiRect& parent, std::string name, Vec2 pivot = Anchor::Center, float x = 0.0f)
{
    auto& image = parent.CreateChild(std::move(name)).SetPivot(pivot).SetAnchoredX(x).Add<Image>();
    image.SetHitTarget(false);
    return image;
}
} // namespace

// The limits win over the art's spacing: 2 nodes would take 65.5 but get 131, 3 take exactly 131,
// and 4 would take 196.5 but get 196.
float DeepStageProgressLayout::Span(int count)
{
    return count < 2 ? 0.0f : Clamp(static_cast<float>(count - 1) * ArtSpacing, MinSpan, MaxSpan);
}

// Positions are centred on zero: 3 nodes span 131 and lie at -65.5, 0 and 65.5. The early return
// also keeps a count of 1 from dividing by zero.
float DeepStageProgressLayout::NodeX(int index, int count)
{
    return count < 2 ? 0.0f : Span(count) * (static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f);
}

bool DeepStageProgressLayout::IsReached(int node, int currentBoard)
{
    return currentBoard >= node;
}

float DeepStageProgressLayout::SegmentFill(int segment, int currentBoard)
{
    return segment < currentBoard ? 1.0f : 0.0f;
}

void UI_DeepStageProgress::Show(int currentBoard, int boardCount)
{
    // Completed first, so that the tween can neither write over the state set below nor reach for
    // a segment that Rebuild has removed.
    _clearTween.Complete();
    if (boardCount != _count)
        Rebuild(boardCount);
    for (int node = 0; node < CountOf(_dots); ++node)
    {
        _dots[node]->SetEnabled(DeepStageProgressLayout::IsReached(node, currentBoard));
        _dots[node]->Object().SetLocalScale(1.0f);
    }
    for (int segment = 0; segment < CountOf(_fills); ++segment)
        SetFill(segment, DeepStageProgressLayout::SegmentFill(segment, currentBoard));
}

void UI_DeepStageProgress::SetDifficulty(Core::StageDifficulty difficulty)
{
    _difficulty = difficulty;
    // Before the first Show there is no track to skin. The stored difficulty is then applied at
    // the end of Rebuild.
    if (_track)
        ApplySkin();
}

void UI_DeepStageProgress::PlayBoardCleared(int clearedBoard)
{
    // The last board has no segment after it: 3 boards have 2 fills, so clearing board 2 plays
    // nothing.
    if (clearedBoard < 0 || clearedBoard >= CountOf(_fills))
        return;
    _clearTween.Complete();

    const Ref<Image> dot = _dots[clearedBoard + 1];
    dot->SetEnabled(false);
    SetFill(clearedBoard, 0.0f);
    const auto fill = [this, clearedBoard](float amount) { SetFill(clearedBoard, amount); };
    const auto pop = [dot](float scale) {
        dot->SetEnabled(true);
        dot->Object().SetLocalScale(scale);
    };
    _clearTween = Sequence(*this)
                      .Append(Tween::Progress(*this, FillSeconds, fill))
                      .Append(Tween::Progress(*this, DotPopSeconds, pop).Ease(Ease::OutBack));
}

void UI_DeepStageProgress::Rebuild(int count)
{
    Object().DestroyChildren();
    _nodeHalves.clear();
    _dots.clear();
    _fills.clear();
    _count = count;

    _track = AddImage(GetRect(), "Track");
    _track->GetRect().SetWidth(DeepStageProgressLayout::Span(count));
    for (int segment = 0; segment < count - 1; ++segment)
    {
        const float x = DeepStageProgressLayout::NodeX(segment, count);
        Image& fill = AddImage(GetRect(), Format("Fill{0}", segment), Anchor::Left, x);
        fill.SetColor(FillColor);
        _fills.emplace_back(fill.GetRect());
    }
    for (int node = 0; node < count; ++node)
        AddNode(node);
    ApplySkin();
}

void UI_DeepStageProgress::AddNode(int index)
{
    const Vec2 position{DeepStageProgressLayout::NodeX(index, _count), 0.0f};
    UiRect& node = GetRect().CreateChild(Format("Node{0}", index)).Place(position, {});
    _nodeHalves.emplace_back(AddImage(node, "Left", Anchor::Right, HalfOverlap));
    // Both halves use the same sprite. This one keeps its pivot on the right edge, and the scale
    // of -1 mirrors it so that it reaches rightwards from -0.5, one unit over the left half.
    _nodeHalves.emplace_back(AddImage(node, "Right", Anchor::Right, -HalfOverlap));
    _nodeHalves.back()->Object().SetLocalScale({-1.0f, 1.0f});
    _dots.emplace_back(AddImage(node, "Dot"));
}

void UI_DeepStageProgress::ApplySkin()
{
    const SpritePtr line = SkinSprite("line", _difficulty);
    _track->SetSprite(line).GetRect().SetHeight(line ? line->size.y : DefaultLineHeight);
    for (const Ref<Image>& half : _nodeHalves)
        half->SetSprite(SkinSprite("node", _difficulty)).SetNativeSize();
    for (const Ref<Image>& dot : _dots)
        dot->SetSprite(SkinSprite("dot", _difficulty)).SetNativeSize();
}

void UI_DeepStageProgress::SetFill(int segment, float amount)
{
    using DeepStageProgressLayout::NodeX;
    const float length = NodeX(segment + 1, _count) - NodeX(segment, _count);
    _fills[segment]->SetSize({Clamp01(amount) * length, FillHeight});
}
} // namespace Pourwell::Game

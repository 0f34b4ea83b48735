#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell::Game
{
/// The spacing of the track's nodes, in canvas units.
namespace DeepStageProgressLayout
{
inline constexpr float ArtSpacing = 65.5f;
inline constexpr float MinSpan = 131.0f;
inline constexpr float MaxSpan = 196.0f;

float Span(int count);
float NodeX(int index, int count);
bool IsReached(int node, int currentBoard);
float SegmentFill(int segment, int currentBoard);
} // namespace DeepStageProgressLayout

/// The way through a stage of several boards: a node for each, joined by segments that fill as boards are cleared.
/// It makes its own children.
class UI_DeepStageProgress final : public UiComponent
{
public:
    static constexpr Color FillColor = Color::Hex(0x00ff0c);
    static constexpr float FillHeight = 5.0f;
    static constexpr float FillSeconds = 0.35f;
    static constexpr float DotPopSeconds = 0.25f;

    /// Boards count from 0. A running clear animation is completed first.
    void Show(int currentBoard, int boardCount);
    void SetDifficulty(Core::StageDifficulty difficulty);
    void PlayBoardCleared(int clearedBoard);

private:
    void Rebuild(int count);
    void AddNode(int index);
    void ApplySkin();
    void SetFill(int segment, float amount);

    std::vector<Ref<Image>> _nodeHalves;
    std::vector<Ref<Image>> _dots;
    std::vector<Ref<UiRect>> _fills;
    Ref<Image> _track;
    int _count = 0;
    Core::StageDifficulty _difficulty = Core::StageDifficulty::Normal;
    Tween _clearTween;
};
} // namespace Pourwell::Game

#pragma once

#include "base/vectors.h"

/// How the pieces of a board pop in: in a wave from one cell, each dropping, growing and landing with a bounce.
namespace Pourwell::View::StageEntryTransition
{
/// The seconds that the wave takes to cross the board, and that one piece takes to come in.
inline constexpr float EnterWave = 0.35f;
inline constexpr float EnterRise = 0.34f;
/// A share of the wave, to either side.
inline constexpr float WaveJitter = 0.06f;
inline constexpr float ActorsDuration = EnterWave * (1.0f + WaveJitter) + EnterRise;

inline constexpr float ActorStartScale = 0.3f;
inline constexpr float ActorDropHeight = 0.6f;
inline constexpr float ActorLandAt = 0.4f;

/// The wait before an entry, and before the first one since the app started.
inline constexpr float EnterHold = 0.1f;
inline constexpr float GrandHold = 0.4f;

// The slow frames after a load must not swallow the entry.
inline constexpr float MaxStep = 1.0f / 30.0f;
inline constexpr float FirstStep = 1.0f / 60.0f;
inline constexpr int FirstStepFrames = 3;

float ClampStep(float delta, int frame);
float EaseOut(float t);
/// The scale of a piece after it has landed.
float Thud(float v);
/// At a share of its entry.
float ActorScale(float u);
float ActorHeight(float u);
float WaveDelay(Vec2 at, Vec2 origin, float reach, float spread);
/// The distance to the farthest corner.
float WaveReach(Vec2 origin, const Rect& board);
} // namespace Pourwell::View::StageEntryTransition

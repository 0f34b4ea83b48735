#pragma once

namespace Pourwell::Analytics
{
/// Where in the arena a stage lies. The default marks a stage outside it.
class StageArenaContext
{
public:
    StageArenaContext() = default;
    StageArenaContext(int round, int lap);

    static StageArenaContext None() { return {}; }

    int Round() const { return _round; }
    int Lap() const { return _lap; }

private:
    int _round = 0;
    int _lap = 0;
};

/// The level whose content was really loaded. The default means that this is not known.
class StageContentContext
{
public:
    StageContentContext() = default;
    StageContentContext(int playedLevel, bool isFallback);

    static StageContentContext Original(int playedLevel) { return {playedLevel, false}; }
    static StageContentContext Fallback(int playedLevel) { return {playedLevel, true}; }

    int PlayedLevel() const { return _playedLevel; }
    bool IsFallback() const { return _isFallback; }

private:
    int _playedLevel = 0;
    bool _isFallback = false;
};
} // namespace Pourwell::Analytics

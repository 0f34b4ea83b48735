#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Pourwell::Core
{

/// One flag per grain cell, packed so that a row can be read 64 cells at a time.
class GrainMask
{
public:
    static constexpr int WordBits = 64;

    GrainMask(int width, int height)
        : _width(std::max(width, 0)), _height(std::max(height, 0)), _rowWords((_width + WordBits - 1) / WordBits),
          _words(static_cast<size_t>(_rowWords) * static_cast<size_t>(_height))
    {
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    /// False outside the mask.
    bool Get(int x, int y) const { return InBounds(x, y) && (_words[WordAt(x, y)] & BitAt(x)) != 0; }

    /// Does nothing outside the mask.
    void Set(int x, int y, bool value = true)
    {
        if (!InBounds(x, y))
            return;
        uint64_t& word = _words[WordAt(x, y)];
        word = value ? word | BitAt(x) : word & ~BitAt(x);
    }

    void SetRect(int x, int y, int width, int height)
    {
        for (int row = y; row < y + height; ++row)
        {
            for (int column = x; column < x + width; ++column)
                Set(column, row);
        }
    }

    void Clear() { std::ranges::fill(_words, 0); }

    /// Bit b of word w is column 64 w + b; bits past the width are zero.
    std::span<const uint64_t> Row(int y) const { return {_words.data() + WordAt(0, y), RowWords()}; }
    std::span<uint64_t> Row(int y) { return {_words.data() + WordAt(0, y), RowWords()}; }

    bool operator==(const GrainMask&) const = default;

private:
    size_t RowWords() const { return static_cast<size_t>(_rowWords); }
    size_t WordAt(int x, int y) const
    {
        return static_cast<size_t>(y) * RowWords() + static_cast<size_t>(x) / WordBits;
    }
    static uint64_t BitAt(int x) { return uint64_t{1} << (static_cast<unsigned>(x) % WordBits); }

    int _width;
    int _height;
    int _rowWords;
    std::vector<uint64_t> _words;
};

} // namespace Pourwell::Core

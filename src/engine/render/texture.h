#pragma once

#include "base/vectors.h"
#include "engine/render/bitmap.h"

#include <functional>
#include <memory>

namespace Pourwell
{
enum class TextureFilter
{
    /// Square texels, for pixel art.
    Point,
    Smooth,
    /// Smooth, and clean when drawn much smaller than it is. For pictures that seldom change.
    Mipmapped
};

enum class TextureWrap
{
    Clamp,
    Repeat
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels to draw with. It needs no graphics context: the renderer uploads it when it is first drawn and after each
/// change, and frees its copy when the last pointer goes.
class Texture
{
public:
    using Loader = std::function<Bitmap()>;
    /// Makes the pixels from what a reader has read; it touches nothing else, so it may run on another thread.
    using Decoder = std::function<Bitmap()>;
    /// Reads, on the game's thread, what the pixels are made from, and returns the work that makes them.
    using Reader = std::function<Decoder()>;

    static TexturePtr Create(Bitmap pixels, TextureFilter filter = TextureFilter::Smooth,
                             TextureWrap wrap = TextureWrap::Clamp);
    /// The loader runs when the pixels are first needed. Drawing does not keep them, so they are not held twice.
    static TexturePtr CreateLazy(int width, int height, Loader loader, TextureFilter filter, TextureWrap wrap);
    /// A lazy texture whose pixels can also be made on another thread: see ReadAhead.
    static TexturePtr CreateRead(int width, int height, Reader reader, TextureFilter filter, TextureWrap wrap);
    /// One white texel.
    static const TexturePtr& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFilter Filter() const { return _filter; }
    TextureWrap Wrap() const { return _wrap; }

    const Bitmap& Pixels();
    /// Runs the loader now, so that the first drawing only uploads. The pixels are let go once uploaded; a texture that
    /// has been uploaded already is not read again.
    void LoadAhead();
    bool IsLoadedAhead() const { return _isLoadedAhead; }
    /// Reads now what the pixels are made from, and returns the work that makes them, for another thread; nothing when
    /// the texture has no reader, or its pixels are loaded or uploaded already.
    Decoder ReadAhead();
    /// Keeps pixels that ReadAhead's work made, as LoadAhead would, unless the texture was loaded meanwhile.
    void KeepLoadedAhead(Bitmap pixels);
    /// Whether its pixels can be made again from what they were loaded from, so that it may be let go.
    bool CanLoadAgain() const { return static_cast<bool>(_loader); }
    /// Drops the pixels that LoadAhead or ReadAhead's work made before they were uploaded.
    void ForgetLoadedAhead();
    /// Replaces all pixels, bottom row first. Throws ArgumentError when their number is wrong.
    void SetPixels(std::span<const Color32> pixels);
    /// For changing the rows from firstRow on in place; only those are uploaded again.
    Bitmap& EditRows(int firstRow, int rowCount);
    /// Replaces the texels of a rectangle, whose lower left corner is given. A texture whose loader makes its pixels,
    /// with the rectangle, keeps none: only the renderer's copy changes, and one that has not been uploaded yet drops
    /// the rectangle, which its first upload loads. A texture that holds its pixels has them changed. Throws
    /// ArgumentError for a mipmapped texture, or a rectangle that does not lie in the texture.
    void ReplaceRegion(Vec2Int corner, Bitmap pixels);

    /// Drawn at the screen's scale, as the canvas draws pictures: on a screen at most half the size that the art was
    /// made for, the finest level of a mipmapped texture would never be shown, and it is not uploaded.
    bool ScalesWithScreen() const { return _scalesWithScreen; }
    void SetScalesWithScreen(bool scales) { _scalesWithScreen = scales; }

private:
    friend class TextureUploader;

    struct Region
    {
        Vec2Int corner;
        Bitmap pixels;
    };

    Texture(int width, int height, TextureFilter filter, TextureWrap wrap);

    void CopyRegion(Vec2Int corner, const Bitmap& pixels);

    int _width;
    int _height;
    TextureFilter _filter;
    TextureWrap _wrap;
    Bitmap _pixels;
    Loader _loader;
    Reader _reader;
    /// The loader's pixels wait in _pixels for their first upload.
    bool _isLoadedAhead = false;
    bool _isUploaded = false;
    bool _scalesWithScreen = false;
    int _firstChangedRow = 0;
    int _endChangedRow = 0;
    /// Replaced since the last upload, in order.
    std::vector<Region> _changedRegions;
};
} // namespace Pourwell

/*
 * Holds a texture's pixels and notes what has changed for the uploader. While a loader is set, the
 * pixels can be made again, and _pixels is empty or holds only what was loaded ahead. Asking for
 * Pixels, or editing through SetPixels or EditRows, drops the loader, and from then on the texture
 * keeps its pixels itself. Changes are noted as one span of rows for held pixels, or as a list of
 * regions for a lazy texture that is already uploaded.
 */
#include "engine/render/texture.h"

#include "base/errors.h"

namespace Pourwell
{
Texture::Texture(int width, int height, TextureFilter filter, TextureWrap wrap)
    : _width(width), _height(height), _filter(filter), _wrap(wrap)
{
    if (width <= 0 || height <= 0)
        throw ArgumentError("A texture needs at least one texel.");
}

TexturePtr Texture::Create(Bitmap pixels, TextureFilter filter, TextureWrap wrap)
{
    // The constructor is private, so make_shared cannot be used.
    TexturePtr texture(new Texture(pixels.Width(), pixels.Height(), filter, wrap));
    texture->_pixels = std::move(pixels);
    return texture;
}

TexturePtr Texture::CreateLazy(int width, int height, Loader loader, TextureFilter filter, TextureWrap wrap)
{
    TexturePtr texture(new Texture(width, height, filter, wrap));
    texture->_loader = std::move(loader);
    return texture;
}

TexturePtr Texture::CreateRead(int width, int height, Reader reader, TextureFilter filter, TextureWrap wrap)
{
    // Without another thread, this loader reads and decodes in one go. It holds a copy of the
    // reader, as the original is moved into the texture.
    TexturePtr texture = CreateLazy(width, height, [reader] { return reader()(); }, filter, wrap);
    texture->_reader = std::move(reader);
    return texture;
}

const TexturePtr& Texture::White()
{
    static const TexturePtr white = Create(Bitmap(1, 1, Color::White().ToBytes()), TextureFilter::Point);
    return white;
}

const Bitmap& Texture::Pixels()
{
    if (_loader)
    {
        // Pixels loaded ahead are taken as they are, without a second load.
        if (!_isLoadedAhead)
            _pixels = _loader();
        _loader = nullptr;
        _reader = nullptr;
        _isLoadedAhead = false;
    }
    return _pixels;
}

void Texture::LoadAhead()
{
    if (!_loader || _isLoadedAhead || _isUploaded)
        return;
    _pixels = _loader();
    _isLoadedAhead = true;
}

Texture::Decoder Texture::ReadAhead()
{
    if (!_reader || !_loader || _isLoadedAhead || _isUploaded)
        return nullptr;
    return _reader();
}

void Texture::KeepLoadedAhead(Bitmap pixels)
{
    // The texture may have been loaded or uploaded while the work ran; the late pixels are then
    // dropped.
    if (!_loader || _isLoadedAhead || _isUploaded)
        return;
    // Pixels of another size are dropped without an error, and the loader still supplies them when
    // they are needed.
    if (pixels.Width() != _width || pixels.Height() != _height)
        return;
    _pixels = std::move(pixels);
    _isLoadedAhead = true;
}

void Texture::ForgetLoadedAhead()
{
    if (!_loader || !_isLoadedAhead)
        return;
    _pixels = Bitmap();
    _isLoadedAhead = false;
}

void Texture::SetPixels(std::span<const Color32> pixels)
{
    // Pixels() runs the loader of a lazy texture even though all it made is then replaced.
    if (pixels.size() != Pixels().Pixels().size())
        throw ArgumentError("The number of pixels must match the texture.");
    std::ranges::copy(pixels, EditRows(0, _height).Pixels().begin());
}

Bitmap& Texture::EditRows(int firstRow, int rowCount)
{
    // Makes sure that there are pixels to edit, and drops the loader, which would not know of the
    // edit.
    Pixels();
    const int first = Clamp(firstRow, 0, _height);
    // A first row at or past the end means no change yet. Otherwise the span grows to cover both
    // edits: rows 2 to 4, then 10 and 11, give 2 up to 12, with the rows between.
    const bool wasUnchanged = _firstChangedRow >= _endChangedRow;
    _firstChangedRow = wasUnchanged ? first : std::min(_firstChangedRow, first);
    _endChangedRow = std::max(_endChangedRow, Clamp(firstRow + rowCount, 0, _height));
    return _pixels;
}

void Texture::ReplaceRegion(Vec2Int corner, Bitmap pixels)
{
    if (_filter == TextureFilter::Mipmapped)
        throw ArgumentError("A mipmapped texture cannot replace a region.");
    const bool fits =
        corner.x >= 0 && corner.y >= 0 && corner.x + pixels.Width() <= _width && corner.y + pixels.Height() <= _height;
    if (!fits)
        throw ArgumentError("The region must lie in the texture.");
    // Without a loader the texture holds its own pixels, so they are edited in place.
    if (!_loader)
    {
        CopyRegion(corner, pixels);
        return;
    }
    if (!_isUploaded)
    {
        // Pixels loaded ahead lack the rectangle.
        ForgetLoadedAhead();
        return;
    }
    // Only the uploaded copy needs the change, so the rectangle waits here; an empty one is left
    // out.
    if (pixels.Width() > 0 && pixels.Height() > 0)
        _changedRegions.push_back({corner, std::move(pixels)});
}

void Texture::CopyRegion(Vec2Int corner, const Bitmap& pixels)
{
    Bitmap& held = EditRows(corner.y, pixels.Height());
    for (int y = 0; y < pixels.Height(); ++y)
    {
        // Rows lie one after another: in a region 4 wide, row 2 starts at pixel 8.
        const std::span<const Color32> row = pixels.Pixels().subspan(static_cast<std::size_t>(y) * pixels.Width(),
                                                                     static_cast<std::size_t>(pixels.Width()));
        std::ranges::copy(row, &held.At(corner.x, corner.y + y));
    }
}
} // namespace Pourwell

/*
 * Decodes PNG and JPEG bytes into pixels and encodes pixels as PNG, with an SDL surface in
 * between. Decode converts what it loads to 32-bit RGBA before copying the rows; EncodePng copies
 * them the other way and gathers the written bytes in a string. RowFromBottom flips the rows in
 * both directions, as a surface starts at the top and a Bitmap at the bottom.
 */
#include "engine/render/bitmap.h"

#include "base/errors.h"
#include "base/format.h"

#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace Pourwell
{
namespace
{
constexpr int BitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface)
{
    return {surface, &SDL_FreeSurface};
}

/// Surfaces have their top row first.
void* RowFromBottom(const SDL_Surface& surface, int y)
{
    // Rows are found by the pitch, which can exceed the width's bytes. With three rows, y 0 lies
    // two pitches in.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // The count of objects, not of bytes, as SDL expects; a smaller one would mean a failed write.
    return count;
}
} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height)
{
    if (width < 0 || height < 0)
        throw ArgumentError(Format("A picture cannot be {0} x {1}.", width, height));
    // Widened before multiplying: 50000 x 50000 would overflow an int.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    const Surface decoded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), CountOf(bytes)), SDL_TRUE));
    // RGBA32 means this byte order on any machine, which lets whole rows be copied to and from
    // Color32.
    const Surface rgba = Own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.At(0, y), RowFromBottom(*rgba, y), sizeof(Color32) * rgba->w);
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, BitsPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw IoError(SDL_GetError());
    for (int y = 0; y < _height; ++y)
        std::memcpy(RowFromBottom(*surface, y), &_pixels[IndexOf(0, y)], sizeof(Color32) * _width);

    std::string bytes;
    SDL_RWops stream{};
    stream.write = &AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // SDL_FALSE leaves the stream open: it lies on the stack and has no close function.
    if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0)
        throw IoError(SDL_GetError());
    return bytes;
}

std::size_t Bitmap::IndexOf(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw RangeError(Format("Pixel ({0}, {1}) is outside a picture of {2} x {3}.", x, y, _width, _height));
    return static_cast<std::size_t>(y) * _width + x;
}
} // namespace Pourwell

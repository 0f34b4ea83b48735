#include "engine/render/gl/texture_uploader.h"

#include <GLES3/gl3.h>
#include <array>
#include <bit>

namespace Pourwell
{
namespace
{
/// Down to an eighth, which is as far as the margins in an atlas reach.
constexpr int MipmapLevels = 4;
/// On a screen of at most half the art's size, a picture drawn at the screen's scale is sampled from its second
/// mipmap level or a coarser one.
constexpr float HalfScale = 0.5f;

Color32 Premultiplied(Color32 color)
{
    constexpr int Full = 255;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + Full / 2) / Full); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

int LevelCount(const Texture& texture)
{
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    return texture.Filter() == TextureFilter::Mipmapped ? std::min<int>(MipmapLevels, std::bit_width(longestSide)) : 1;
}

/// Premultiplied, and each texel the mean of a square of step by step, as the next mipmap level is made.
Color32 PremultipliedMean(std::span<const Color32> pixels, int sourceWidth, int x, int y, int step)
{
    std::array<int, 4> sum{};
    for (int dy = 0; dy < step; ++dy)
    {
        const Color32* row = pixels.data() + static_cast<std::ptrdiff_t>(y * step + dy) * sourceWidth + x * step;
        for (int dx = 0; dx < step; ++dx)
        {
            const Color32 texel = Premultiplied(row[dx]);
            sum[0] += texel.r;
            sum[1] += texel.g;
            sum[2] += texel.b;
            sum[3] += texel.a;
        }
    }
    const int count = step * step;
    const auto mean = [&](int channel) { return static_cast<std::uint8_t>((channel + count / 2) / count); };
    return {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
}

/// The rows from firstRow to endRow of the level that skips this many of the finest, premultiplied.
std::vector<Color32> PremultipliedRows(const Bitmap& pixels, int firstRow, int endRow, int skippedLevels)
{
    const int step = 1 << skippedLevels;
    const int width = pixels.Width() / step;
    if (step == 1)
    {
        const std::span<const Color32> source = pixels.Pixels().subspan(
            static_cast<std::size_t>(firstRow * width), static_cast<std::size_t>((endRow - firstRow) * width));
        std::vector<Color32> rows(source.size());
        std::ranges::transform(source, rows.begin(), &Premultiplied);
        return rows;
    }
    // The level has the picture's size over the step, rounded down, so that every square lies in the picture.
    std::vector<Color32> rows(static_cast<std::size_t>(width * (endRow - firstRow)));
    Color32* target = rows.data();
    for (int y = firstRow; y < endRow; ++y)
    {
        for (int x = 0; x < width; ++x)
            *target++ = PremultipliedMean(pixels.Pixels(), pixels.Width(), x, y, step);
    }
    return rows;
}
} // namespace

TextureUploader::~TextureUploader()
{
    for (const auto& [texture, copy] : _copies)
        glDeleteTextures(1, &copy.handle);
}

void TextureUploader::BeginFrame()
{
    _uploadCount = 0;
    std::erase_if(_copies, [](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone)
            glDeleteTextures(1, &entry.second.handle);
        return gone;
    });
}

void TextureUploader::Bind(const TexturePtr& texture, int unit)
{
    Copy& copy = _copies[texture.get()];
    const bool isNew = copy.handle == 0;
    if (isNew)
    {
        copy.original = texture;
        glGenTextures(1, &copy.handle);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.handle);

    if (isNew)
    {
        copy.skippedLevels = SkippedLevelsOf(*texture);
        Allocate(*texture, copy);
        UploadAll(*texture, copy);
    }
    else if (texture->_firstChangedRow < texture->_endChangedRow)
    {
        Upload(*texture, copy, texture->_pixels, texture->_firstChangedRow, texture->_endChangedRow);
    }
    else if (!texture->_changedRegions.empty())
    {
        UploadRegions(*texture);
    }
    texture->_firstChangedRow = 0;
    texture->_endChangedRow = 0;
    texture->_changedRegions.clear();
}

void TextureUploader::Release(Texture& texture)
{
    const auto found = _copies.find(&texture);
    if (found == _copies.end() || !texture._loader)
        return;
    glDeleteTextures(1, &found->second.handle);
    _copies.erase(found);
    texture._isUploaded = false;
    texture._firstChangedRow = 0;
    texture._endChangedRow = 0;
}

int TextureUploader::SkippedLevelsOf(const Texture& texture) const
{
    const bool isSmallEnough = texture.Width() >= 2 && texture.Height() >= 2;
    return texture.ScalesWithScreen() && _artScale <= HalfScale && LevelCount(texture) > 1 && isSmallEnough ? 1 : 0;
}

void TextureUploader::UploadAll(Texture& texture, const Copy& copy)
{
    texture._isUploaded = true;
    // The loader makes the regions replaced before, too.
    texture._changedRegions.clear();
    if (!texture._loader)
    {
        Upload(texture, copy, texture._pixels, 0, texture.Height());
        return;
    }
    if (!texture._isLoadedAhead)
    {
        Upload(texture, copy, texture._loader(), 0, texture.Height());
        return;
    }
    // The loader stays, for a context made anew, and the pixels loaded ahead are not kept twice.
    Upload(texture, copy, texture._pixels, 0, texture.Height());
    texture._pixels = Bitmap();
    texture._isLoadedAhead = false;
}

void TextureUploader::Allocate(const Texture& texture, const Copy& copy)
{
    const bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(texture) - copy.skippedLevels, GL_RGBA8,
                   texture.Width() >> copy.skippedLevels, texture.Height() >> copy.skippedLevels);

    // Blending two mipmaps would double the cost of every pixel on a software rasteriser.
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureUploader::Upload(const Texture& texture, const Copy& copy, const Bitmap& pixels, int firstRow, int endRow)
{
    if (pixels.Width() != texture.Width() || pixels.Height() != texture.Height())
        return;
    // In the texels of the level uploaded: a changed row changes the coarser texel that it lies in.
    const int skipped = copy.skippedLevels;
    const int first = firstRow >> skipped;
    const int end = std::min(CeilDivide(endRow, 1 << skipped), texture.Height() >> skipped);
    const std::vector<Color32> premultiplied = PremultipliedRows(pixels, first, end, skipped);

    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.Width() >> skipped, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
    if (texture.Filter() == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    ++_uploadCount;
}

void TextureUploader::UploadRegions(Texture& texture)
{
    // Such a texture has neither mipmaps nor skipped levels.
    for (const Texture::Region& region : texture._changedRegions)
    {
        const std::vector<Color32> premultiplied = PremultipliedRows(region.pixels, 0, region.pixels.Height(), 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.corner.x, region.corner.y, region.pixels.Width(),
                        region.pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
        ++_uploadCount;
    }
}
} // namespace Pourwell

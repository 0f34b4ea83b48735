#include "engine/render/gl/texture_uploader.h"

#include <GLES3/gl3.h>
#include <bit>

namespace Pourwell
{
namespace
{
/// Down to an eighth, which is as far as the margins in an atlas reach.
constexpr int MipmapLevels = 4;

Color32 Premultiplied(Color32 color)
{
    constexpr int Full = 255;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + Full / 2) / Full); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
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
        Allocate(*texture);
        UploadAll(*texture);
    }
    else if (texture->_firstChangedRow < texture->_endChangedRow)
    {
        Upload(*texture, texture->_pixels, texture->_firstChangedRow, texture->_endChangedRow);
    }
    texture->_firstChangedRow = 0;
    texture->_endChangedRow = 0;
}

void TextureUploader::UploadAll(Texture& texture)
{
    texture._isUploaded = true;
    if (!texture._loader)
    {
        Upload(texture, texture._pixels, 0, texture.Height());
        return;
    }
    if (!texture._isLoadedAhead)
    {
        Upload(texture, texture._loader(), 0, texture.Height());
        return;
    }
    // The loader stays, for a context made anew, and the pixels loaded ahead are not kept twice.
    Upload(texture, texture._pixels, 0, texture.Height());
    texture._pixels = Bitmap();
    texture._isLoadedAhead = false;
}

void TextureUploader::Allocate(const Texture& texture)
{
    const bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    const int levels = mipmapped ? std::min<int>(MipmapLevels, std::bit_width(longestSide)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());

    // Blending two mipmaps would double the cost of every pixel on a software rasteriser.
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureUploader::Upload(const Texture& texture, const Bitmap& pixels, int firstRow, int endRow)
{
    if (pixels.Width() != texture.Width() || pixels.Height() != texture.Height())
        return;
    const auto width = static_cast<std::size_t>(pixels.Width());
    const std::span<const Color32> rows = pixels.Pixels().subspan(firstRow * width, (endRow - firstRow) * width);
    std::vector<Color32> premultiplied(rows.size());
    std::ranges::transform(rows, premultiplied.begin(), &Premultiplied);

    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, pixels.Width(), endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
    if (texture.Filter() == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    ++_uploadCount;
}
} // namespace Pourwell

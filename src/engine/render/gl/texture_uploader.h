#pragma once

#include "engine/render/texture.h"

#include <unordered_map>

namespace Pourwell
{
/// Keeps the graphics context's copies of textures, with premultiplied alpha, up to date.
class TextureUploader
{
public:
    TextureUploader() = default;
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;
    ~TextureUploader();

    /// Frees the copies of textures that are gone, and starts counting uploads anew.
    void BeginFrame();
    void Bind(const TexturePtr& texture, int unit);
    /// Frees the copy of a texture that can load its pixels again, which is uploaded anew when it is next bound.
    void Release(Texture& texture);
    int UploadCount() const { return _uploadCount; }
    /// The screen's size over the size that the art was made for. Each texture takes the one in force when it is
    /// first uploaded.
    void SetArtScale(float scale) { _artScale = scale; }

private:
    struct Copy
    {
        std::weak_ptr<Texture> original;
        unsigned handle = 0;
        /// The finest mipmap levels that the screen never shows, which are left out.
        int skippedLevels = 0;
    };

    int SkippedLevelsOf(const Texture& texture) const;
    void Allocate(const Texture& texture, const Copy& copy);
    /// The first upload, which runs a lazy texture's loader unless its pixels were loaded ahead.
    void UploadAll(Texture& texture, const Copy& copy);
    void Upload(const Texture& texture, const Copy& copy, const Bitmap& pixels, int firstRow, int endRow);
    void UploadRegions(Texture& texture);

    std::unordered_map<const Texture*, Copy> _copies;
    int _uploadCount = 0;
    float _artScale = 1.0f;
};
} // namespace Pourwell

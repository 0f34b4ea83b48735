/*
 * Lays pictures out on shared pages and makes a sprite for each, going by the sizes in the index
 * alone. PackAtlas takes the pictures tallest first, gives some a texture of their own and puts
 * the others on the shelves of a page. Pixels come later: each texture gets a reader that loads
 * the files and returns a decoder, which turns those bytes into a bitmap without touching the
 * disk. The layout must be final before a page's texture is created, since its size, regions and
 * pixel positions come from it.
 */
#include "engine/render/atlas.h"

#include "base/log.h"
#include "engine/system/resources.h"

#include <numeric>

namespace Pourwell
{
namespace
{
constexpr int PageSize = 2048;
// Even the longest side allowed gives a cell of 1040 texels, which fits an empty page.
constexpr int LargestSharedSide = 1024;
constexpr int LargestSharedArea = 640 * 640;
/// One texel of the smallest mipmap. Pictures start at multiples of it and their edges are repeated this far, so no
/// level of detail mixes two of them.
constexpr int Margin = 8;

struct Placement
{
    // Index into the list given to PackAtlas, needed because placements follow the order of
    // height.
    std::size_t picture = 0;
    std::string file;
    Vec2Int texels;
    /// The lower left corner of the margin.
    Vec2Int corner;
};

struct Page
{
    std::vector<Placement> placements;
    Vec2Int size;
    Vec2Int cursor;
};

Vec2Int CellSize(Vec2Int texels)
{
    // Rounds up to whole margins and adds one on each side: 100 by 30 texels become 13 + 2 by 4 +
    // 2 margins, so 120 by 48.
    return Vec2Int{CeilDivide(texels.x, Margin) + 2, CeilDivide(texels.y, Margin) + 2} * Margin;
}

/// A picture's file as it lies on disk; reading it is the part of loading that must stay on the game's thread.
std::string ReadPicture(const std::string& file)
{
    return Resources::TryReadText(file).value_or("");
}

Bitmap DecodePicture(const std::string& file, std::string_view bytes, Vec2Int texels)
{
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    // Texture and sprite were sized from the index before the file was read, so a picture of
    // another size is refused too. The bitmap returned in its place has the expected size, and the
    // rest of the page still composes.
    if (bitmap && bitmap->Width() == texels.x && bitmap->Height() == texels.y)
        return std::move(*bitmap);
    Log::Error("[Sprites] The baked picture {0} is missing or damaged.", file);
    return Bitmap(texels.x, texels.y);
}

/// The files of a page's pictures, in the order of its placements.
std::vector<std::string> ReadPictures(const Page& page)
{
    std::vector<std::string> files;
    files.reserve(page.placements.size());
    for (const Placement& placement : page.placements)
        files.push_back(ReadPicture(placement.file));
    return files;
}

Bitmap Compose(const Page& page, const std::vector<std::string>& files)
{
    Bitmap atlas(page.size.x, page.size.y);
    for (std::size_t index = 0; index < page.placements.size(); ++index)
    {
        const Placement& placement = page.placements[index];
        Bitmap picture = DecodePicture(placement.file, files[index], placement.texels);
        const Vec2Int cell = CellSize(placement.texels);
        for (int y = 0; y < cell.y; ++y)
        {
            // Clamping repeats the edges into the margin. For a picture 100 wide in a cell of 120,
            // x from 0 to 8 reads column 0, and x from 107 to 119 reads column 99.
            const Color32* source = &picture.At(0, Clamp(y - Margin, 0, picture.Height() - 1));
            Color32* target = &atlas.At(placement.corner.x, placement.corner.y + y);
            for (int x = 0; x < cell.x; ++x)
                target[x] = source[Clamp(x - Margin, 0, picture.Width() - 1)];
        }
    }
    return atlas;
}

/// Fills shelves from the bottom up; pictures must come tallest first.
void Place(std::vector<Page>& pages, Placement placement)
{
    const Vec2Int cell = CellSize(placement.texels);
    // Starts a new shelf above everything placed so far. Two cells 1040 wide and 120 high need
    // 2080 texels side by side, so the second goes to x 0, y 120.
    if (!pages.empty() && pages.back().cursor.x + cell.x > PageSize)
        pages.back().cursor = {0, pages.back().size.y};
    // Only the last page is tried; room left on earlier ones is not filled.
    if (pages.empty() || pages.back().cursor.y + cell.y > PageSize)
        pages.emplace_back();

    Page& page = pages.back();
    placement.corner = page.cursor;
    page.placements.push_back(std::move(placement));
    page.cursor.x += cell.x;
    page.size = {std::max(page.size.x, page.cursor.x), std::max(page.size.y, page.cursor.y + cell.y)};
}

bool StandsAlone(const BakedPicture& picture)
{
    const Vec2Int texels = picture.texels;
    return picture.repeat || picture.alone || std::max(texels.x, texels.y) > LargestSharedSide ||
           texels.x * texels.y > LargestSharedArea;
}

SpritePtr MakeSprite(const BakedPicture& picture, TexturePtr texture, Vec2Int corner)
{
    // Must hold four entries, as at() throws on fewer.
    const std::vector<float>& border = picture.border;
    return std::make_shared<const Sprite>(Sprite{
        .name = picture.key.substr(picture.key.rfind('/') + 1),
        .texture = std::move(texture),
        .region = Rect::FromMinMax(corner.ToVec2(), (corner + picture.texels).ToVec2()),
        .size = picture.size,
        .pivot = picture.pivot,
        .pixelsPerUnit = picture.pixelsPerUnit,
        .border = {border.at(0), border.at(1), border.at(2), border.at(3)},
    });
}

TexturePtr OwnTexture(const BakedPicture& picture)
{
    // Captures copies, since it may run after the list of pictures is gone. The bytes are read
    // while the inner function is being made, so that one only decodes.
    const auto reader = [file = picture.file, texels = picture.texels]() -> Texture::Decoder {
        return [file, texels, bytes = ReadPicture(file)] { return DecodePicture(file, bytes, texels); };
    };
    return Texture::CreateRead(picture.texels.x, picture.texels.y, reader, TextureFilter::Mipmapped,
                               picture.repeat ? TextureWrap::Repeat : TextureWrap::Clamp);
}
} // namespace

std::vector<SpritePtr> PackAtlas(const std::vector<BakedPicture>& pictures, bool keepFullDetail)
{
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Stable, so pictures of equal height keep their order and the same list gives the same
    // layout.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t index) { return pictures[index].texels.y; });

    std::vector<SpritePtr> sprites(pictures.size());
    std::vector<Page> pages;
    for (const std::size_t index : tallestFirst)
    {
        const BakedPicture& picture = pictures[index];
        if (StandsAlone(picture))
        {
            const TexturePtr texture = OwnTexture(picture);
            texture->SetScalesWithScreen(!keepFullDetail);
            sprites[index] = MakeSprite(picture, texture, {});
        }
        else
            Place(pages, {index, picture.file, picture.texels, {}});
    }

    for (const Page& page : pages)
    {
        const auto reader = [page]() -> Texture::Decoder {
            return [page, files = ReadPictures(page)] { return Compose(page, files); };
        };
        const TexturePtr texture =
            Texture::CreateRead(page.size.x, page.size.y, reader, TextureFilter::Mipmapped, TextureWrap::Clamp);
        texture->SetScalesWithScreen(!keepFullDetail);
        for (const Placement& placement : page.placements)
        {
            // Skips the margin, so the sprite's region covers the picture alone.
            const Vec2Int corner = placement.corner + Vec2Int{Margin, Margin};
            sprites[placement.picture] = MakeSprite(pictures[placement.picture], texture, corner);
        }
    }
    return sprites;
}
} // namespace Pourwell

#include "engine/render/preload.h"

#include "engine/render/sprite.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/background.h"
#include "engine/tasks/wait.h"

#include <array>
#include <deque>
#include <set>

namespace Pourwell
{
namespace
{
struct PreloadQueue
{
    /// Each texture once, in the order asked for.
    std::deque<TexturePtr> toLoad;
    std::vector<TexturePtr> loaded;
    std::vector<RenderPreload::Warming> shaders;
    std::set<const Texture*> known;
};

PreloadQueue& Queue()
{
    return EngineState<PreloadQueue>();
}

/// The textures of these folders that no preload has asked for yet, which are now known.
std::vector<TexturePtr> NewTexturesOf(const std::vector<std::string>& folders)
{
    std::vector<TexturePtr> textures;
    for (const std::string& folder : folders)
    {
        for (const SpritePtr& sprite : Sprites::FindAll(folder + "/"))
        {
            if (Queue().known.insert(sprite->texture.get()).second)
                textures.push_back(sprite->texture);
        }
    }
    return textures;
}
/// The end of the next frame in which the condition holds, after what opened in it.
Task<> EndOfFrameWhen(std::function<bool()> condition, std::stop_token cancel)
{
    do
    {
        co_await Wait::NextFrame(cancel);
        co_await Wait::EndOfFrame(cancel);
    } while (!condition());
}
} // namespace

void RenderPreload::Folder(std::string_view folder)
{
    PreloadQueue& queue = Queue();
    for (const SpritePtr& sprite : Sprites::FindAll(std::string(folder) + "/"))
    {
        if (queue.known.insert(sprite->texture.get()).second)
            queue.toLoad.push_back(sprite->texture);
    }
}

void RenderPreload::Shader(MaterialPtr material, TexturePtr texture)
{
    if (material && texture)
        Queue().shaders.push_back({std::move(material), std::move(texture)});
}

void RenderPreload::MipmapMaking()
{
    // Each side a power of two or not, and each with as many levels as the uploader makes, since the rasteriser's code
    // differs by the level that it reads from.
    constexpr std::array<Vec2Int, 4> Sizes{{{8, 8}, {12, 8}, {8, 12}, {12, 12}}};
    for (const Vec2Int size : Sizes)
        Queue().loaded.push_back(Texture::Create(Bitmap(size.x, size.y), TextureFilter::Mipmapped));
}

Task<> RenderPreload::InBackgroundAsync(std::vector<std::string> folders, std::function<bool()> mayUpload,
                                        std::stop_token cancel)
{
    std::vector<TexturePtr> read;
    for (const TexturePtr& texture : NewTexturesOf(folders))
    {
        // At the end of a frame, after what opened in it: the game's thread only reads the files.
        co_await Wait::NextFrame(cancel);
        co_await Wait::EndOfFrame(cancel);
        Texture::Decoder decoder = texture->ReadAhead();
        if (!decoder)
            continue;
        texture->KeepLoadedAhead(co_await Background::Run(std::move(decoder)));
        if (texture->IsLoadedAhead())
            read.push_back(texture);
    }
    // A texture drawn meanwhile has been uploaded already, and the renderer passes over it.
    for (TexturePtr& texture : read)
    {
        co_await EndOfFrameWhen(mayUpload, cancel);
        Queue().loaded.push_back(std::move(texture));
    }
}

bool RenderPreload::LoadNext()
{
    PreloadQueue& queue = Queue();
    if (queue.toLoad.empty())
        return false;
    const TexturePtr texture = std::move(queue.toLoad.front());
    queue.toLoad.pop_front();
    texture->LoadAhead();
    queue.loaded.push_back(texture);
    return true;
}

bool RenderPreload::IsLoaded()
{
    return Queue().toLoad.empty();
}

std::vector<RenderPreload::Warming> RenderPreload::TakeReady()
{
    PreloadQueue& queue = Queue();
    std::vector<Warming> ready = std::exchange(queue.shaders, {});
    for (TexturePtr& texture : std::exchange(queue.loaded, {}))
        ready.push_back({nullptr, std::move(texture)});
    return ready;
}
} // namespace Pourwell

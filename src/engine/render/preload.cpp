#include "engine/render/preload.h"

#include "engine/render/sprite.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/background.h"
#include "engine/tasks/wait.h"

#include <algorithm>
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
    std::vector<TexturePtr> letGo;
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
/// The end of the next frame, after what opened in it; false once the preload is called off.
Task<bool> NextFrameEnd(std::stop_token cancel)
{
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    co_return !cancel.stop_requested();
}

/// The end of the next frame in which the condition holds; false once the preload is called off. The condition is asked
/// only while it is not, so it may refer to what calls it off.
Task<bool> EndOfFrameWhen(std::function<bool()> condition, std::stop_token cancel)
{
    while (co_await NextFrameEnd(cancel))
    {
        if (condition())
            co_return true;
    }
    co_return false;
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
    std::vector<TexturePtr> unread = NewTexturesOf(folders);
    std::ranges::reverse(unread);
    std::vector<TexturePtr> read;
    // The game's thread only reads the files, at the end of a frame.
    while (!unread.empty() && co_await NextFrameEnd(cancel))
    {
        const TexturePtr texture = std::move(unread.back());
        unread.pop_back();
        Texture::Decoder decoder = texture->ReadAhead();
        if (!decoder)
            continue;
        texture->KeepLoadedAhead(co_await Background::Run(std::move(decoder)));
        if (texture->IsLoadedAhead())
            read.push_back(texture);
    }
    // What is left unread, a later preload may read.
    for (const TexturePtr& texture : unread)
        Queue().known.erase(texture.get());

    // Called off, as when the scene changes behind its curtain, what is read is handed over at once. A texture drawn
    // meanwhile has been uploaded already, and the renderer passes over it.
    bool isCalledOff = cancel.stop_requested();
    for (TexturePtr& texture : read)
    {
        if (!isCalledOff)
            isCalledOff = !co_await EndOfFrameWhen(mayUpload, cancel);
        Queue().loaded.push_back(std::move(texture));
    }
}

void RenderPreload::LetGo(const std::vector<std::string>& folders)
{
    PreloadQueue& queue = Queue();
    for (const std::string& folder : folders)
    {
        for (const SpritePtr& sprite : Sprites::FindAll(folder + "/"))
        {
            const TexturePtr& texture = sprite->texture;
            if (!texture->CanLoadAgain() || std::ranges::find(queue.letGo, texture) != queue.letGo.end())
                continue;
            texture->ForgetLoadedAhead();
            // What is let go before the renderer has it is not uploaded after all.
            std::erase(queue.toLoad, texture);
            std::erase(queue.loaded, texture);
            queue.known.erase(texture.get());
            queue.letGo.push_back(texture);
        }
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

std::vector<TexturePtr> RenderPreload::TakeLetGo()
{
    return std::exchange(Queue().letGo, {});
}
} // namespace Pourwell

#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/tasks/task.h"

#include <functional>
#include <stop_token>

namespace Pourwell
{
/// Pictures and shaders to make ready while a loading screen shows, so that the first frame that draws one pays
/// neither for reading and uploading it nor for compiling its shader. The pictures are read a few in each frame, and
/// the renderer uploads what has been read, and compiles what is asked for, before it draws its next frame.
namespace RenderPreload
{
/// The textures of the sprites of one folder of drawings, such as "store" (not those of the folders in it).
void Folder(std::string_view folder);
/// Its shader, which is compiled and drawn with the texture once.
void Shader(MaterialPtr material, TexturePtr texture = Texture::White());

/// Has the rasteriser build its code for making mipmaps, for each kind of size that it builds it anew for, so that the
/// first upload of a mipmapped picture of each kind does not pay some 70 ms for it.
void MipmapMaking();

/// Reads the textures of these folders on another thread, one at a time, outside a loading screen: the game's thread
/// only reads their files. Once all are read, it hands them to the renderer to upload, one at the end of each frame in
/// which mayUpload holds; called off, it hands over at once what it has read, for the frame behind a change of scene.
/// A texture drawn before it is read is loaded as it is drawn, and one drawn before it is handed over only uploaded.
Task<> InBackgroundAsync(std::vector<std::string> folders, std::function<bool()> mayUpload, std::stop_token cancel);

/// Lets go of the textures of these folders: their pixels read ahead at once, and the renderer's copies before it draws
/// its next frame. One drawn again is loaded anew as it is drawn, and a later preload may read it again.
void LetGo(const std::vector<std::string>& folders);

/// Reads the next picture that is waiting; false when none is left.
bool LoadNext();
bool IsLoaded();

struct Warming
{
    MaterialPtr material;
    TexturePtr texture;
};

/// For the renderer: what is ready to upload or compile, which it is now given.
std::vector<Warming> TakeReady();
/// For the renderer: the textures whose copies it frees, which it is now given.
std::vector<TexturePtr> TakeLetGo();
} // namespace RenderPreload
} // namespace Pourwell

#include "app/boot/drawing_preload.h"

#include "engine/render/preload.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "engine/text/text_layout.h"

#include <array>

namespace Pourwell::DrawingPreload
{
namespace
{
/// The folders of drawings whose pictures the popups that open over the lobby are made of.
constexpr std::array PopupFolders{"common", "store", "store/backdrop", "profile"};

void AskForShaders()
{
    for (const std::string& name : Resources::List("shaders"))
        RenderPreload::Shader(Material::Load(name));
    RenderPreload::Shader(Material::Additive());
    RenderPreload::Shader(TextLayout::GlyphMaterial(), TextLayout::GlyphTexture());
}
} // namespace

Task<> RunAsync(std::stop_token cancel)
{
    AskForShaders();
    for (const char* folder : PopupFolders)
        RenderPreload::Folder(folder);
    while (RenderPreload::LoadNext())
        co_await Wait::NextFrame(cancel);
}
} // namespace Pourwell::DrawingPreload
